#pragma once
// The abutment's answers to the shared arbitrary-load tables (common/report/forces/anyload_force_tables.h)
// that are the same wherever its report prints them: the loads themselves, the step direction, the
// wall's centre offset, the footing's length and one load's forces by itself. Which loads are listed
// and which results are the cases is each place's own (the footing's underside in chapter 2, the
// wall base in the wall chapter).

#include "abutment/calc/loads/arbitrary_loads.h"
#include "abutment/calc/loads/model_distributed_terms.h"
#include "common/report/forces/anyload_force_tables.h"

namespace abutment {

class CTarvoACalc;

class AbutmentAnyloadModel : public report::AnyloadForceModel {
public:
    explicit AbutmentAnyloadModel(const CTarvoACalc& model);

    bool GetAnyload(CAnyloadInfo& out, int index) const override;
    int StepDirection() const override;
    double MemberCentreOffset(int direction) const override;
    double FootingLength(int direction) const override;
    void LoadForce(int direction, const CAnyloadInfo& load, CForceList& out, int& bits, int atMember) const override;

protected:
    const CTarvoACalc& Abutment() const { return model_; }

private:
    const CTarvoACalc& model_;
    calc::ModelDistributedLoadTerms distributed_;
    calc::ArbitraryLoadForces forces_;
};

}  // namespace abutment

#pragma once
// The distributed-load terms of the abutment's own footing and wall, for the arbitrary-load forces
// of its calculations (the tests of those forces hand in stand-ins of their own).

#include "abutment/calc/loads/arbitrary_loads.h"
#include "abutment/calc/loads/distributed_loads.h"

namespace abutment::calc {

class ModelDistributedLoadTerms : public DistributedLoadTerms {
public:
    explicit ModelDistributedLoadTerms(const CTarvoACalc& model) : model_(model) {}
    int ClipLoadAboveFooting(double& start, double& length, double& value, double& endValue,
                             double level) const override {
        return calc::ClipLoadAboveFooting(model_, start, length, value, endValue, level);
    }
    void CalcFootingDistributedLoad(int direction, const CAnyloadInfo& load, double factor, double& v,
                                    double& m) const override {
        calc::CalcFootingDistributedLoad(model_, direction, load, factor, v, m);
    }

private:
    const CTarvoACalc& model_;
};

}  // namespace abutment::calc

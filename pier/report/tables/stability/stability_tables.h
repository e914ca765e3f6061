#pragma once
// The data of the pier's direct-foundation stability check: the allowable values, the embedment
// depths with the slope per direction, and the ground data (the shared tables,
// common/report/tables/direct_foundation_tables.h, over the pier's model: its footing lengths, its
// supporting ground's coefficients and its wording of the bearing-capacity methods).

#include "common/report/tables/direct_foundation_tables.h"

namespace pier {

class PierReportContext;

class StabilityTables : public report::DirectFoundationTables {
public:
    explicit StabilityTables(PierReportContext& context);

protected:
    const CTarvoSafetyDirectInfo& DirectInfo() const override;
    bool SlopeInDirection(int direction) const override;
    int StepDirection() const override;
    double FootingDimension(int direction) const override;
    double GroundKh(int direction) const override;
    const char* BearingMethodName(int method) const override;

private:
    PierReportContext& pier_;
};

}  // namespace pier

#pragma once
// The pier's side of the stability write-ups that both programs share (common/report/stability):
// the pier's answers to their questions (PierStabilitySource, over the run's model and document)
// and the base of the pier's own write-ups (the bearing capacity), which adds the pier's model to
// the shared formula rows and number formats.

#include "common/report/stability/stability_write_up.h"

namespace pier {

class CTarvoPCalc;
class CVelquinDoc;
class PierReportContext;

class PierStabilitySource : public report::StabilitySource {
public:
    explicit PierStabilitySource(PierReportContext& context) : context_(context) {}

    const CTarvoSafetyFoundResult* FindDirectResult(int direction, int caseIndex) const override;
    const CTarvoCalcCaseBase* FindCalcCase(int direction, int loadCaseIndex) const override;
    const CTarvoSafetyDirectInfo& DirectInfo() const override;
    const CTarvoSafetyBasicInfo& BasicInfo(int direction) const override;
    int StepDirection() const override;
    double StepSign(int direction) const override;
    int HorizontalFace(int face, double* start, double* width) const override;
    int UsesH14Formula() const override;
    int PrintState(int direction, int caseIndex) const override;
    int FirstPrintedResult(int direction) const override;
    bool RoundsPressuresAlongStep() const override { return false; }
    int DirectResultCount(int direction) const override;
    double FootingLength(int direction) const override;
    int IsSlopeBearingCase(int direction, int caseIndex) const override;
    // The pier asks the edition with the block's method code (0: the road-bridge formula).
    int BearingUsesH14(int method) const override;
    // Up to 道路公団設計要領(H21), code 4.
    int LastBearingMethod() const override { return 4; }

    CTarvoPCalc& Model() const;
    CVelquinDoc& Document() const;
    PierReportContext& Context() const { return context_; }

private:
    PierReportContext& context_;
};

// Holds the pier's source ahead of the shared write-up base that refers to it.
class PierStabilitySourceHolder {
protected:
    explicit PierStabilitySourceHolder(PierReportContext& context) : pierSource_(context) {}
    PierStabilitySource pierSource_;
};

class StabilityWriteUp : private PierStabilitySourceHolder, public report::StabilityWriteUp {
public:
    explicit StabilityWriteUp(PierReportContext& context)
        : PierStabilitySourceHolder(context), report::StabilityWriteUp(BaseContext(context), pierSource_) {}

protected:
    CTarvoPCalc& Model() const { return pierSource_.Model(); }
    CVelquinDoc& Document() const { return pierSource_.Document(); }

private:
    static report::ReportContext& BaseContext(PierReportContext& context);
};

}  // namespace pier

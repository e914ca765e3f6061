#pragma once
// The abutment's side of the RC check write-up that it shares with the pier (common/report/rc): the
// abutment model answering what the writers read beyond the check positions (the load cases of the
// two directions, the footing's shear-span option and level-1 shear roots, the name of the
// expressway manual), and the base that makes a shared writer an abutment writer.

#include "abutment/report/abutment_report_context.h"
#include "common/report/rc/rc_report_source.h"

namespace abutment {

class AbutmentRcSource final : public report::RcReportSource {
public:
    explicit AbutmentRcSource(AbutmentReportContext& context) : context_(context) {}

    // The abutment has no cap beam: beamList finds nothing.
    const CTarvoCalcCaseBase* CalcCase(int direction, int index, bool beamList) const override;
    bool FootingShearSpanOption() const override;
    const CShearCheckRoot* FootingShearRoot(int section, int side) const override;
    std::string_view ExpresswayManualName() const override { return kExpresswayManual; }
    // A case not computed leaves the stress judgement empty.
    std::string_view NotComputedVerdict() const override { return ""; }

    static constexpr const char* kExpresswayManual = "日本道路公団設計要領第二集";

private:
    AbutmentReportContext& context_;
};

struct AbutmentRcSourceHolder {
    explicit AbutmentRcSourceHolder(AbutmentReportContext& context) : rcSource(context) {}
    AbutmentRcSource rcSource;
};

template <class Writer>
class AbutmentRcWriter : private AbutmentRcSourceHolder, public Writer {
public:
    explicit AbutmentRcWriter(AbutmentReportContext& context)
        : AbutmentRcSourceHolder(context), Writer(context, rcSource) {}
};

}  // namespace abutment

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
    const CRcResultRootBase* FootingLevel2Position(int kind, int section, int side, int index) const override;
    const CTarvoSafetyLV2Base* Level2Case(int direction, int index) const override;
    bool PileFoundation() const override;
    double FootingShearTauC() const override;
    // The abutment's level-2 footing blocks: the shear table joins the reduction word of a pile
    // foundation, a direct foundation's summary caption ends after the buoyancy, the hoop rows show
    // the hoops entered without an arrangement, σsy "%10.1f" / "%10.0f", and Ce is not the pier's.
    Level2Style FootingLevel2Style() const override;

    static constexpr const char* kExpresswayManual = "日本道路公団設計要領第二集";
    static constexpr const char* kEffectiveDepthFactor = "断面の有効高ｄに関する補正係数";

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

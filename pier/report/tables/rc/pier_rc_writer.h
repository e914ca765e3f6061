#pragma once
// The pier's side of the shared RC check write-up (common/report/rc): the pier model answering
// what the writers read beyond the check positions (load cases of the pier's and the cap beam's
// lists, the footing's shear-span option and shear roots, the cap beam's shear results, the name of
// the expressway manual), and the base that makes a shared writer a pier writer with the pier's
// model at hand, as pier::TableWriter does for the input tables.

#include "common/report/rc/rc_report_source.h"
#include "pier/report/pier_report_context.h"
// The pier's table writers (pier::TableWriter) stand beside these writers in the chapters.
#include "pier/report/tables/common/table_writer.h"

namespace pier {

class CTarvoPCalc;
class CVelquinDoc;

class PierRcSource final : public report::RcReportSource {
public:
    explicit PierRcSource(PierReportContext& context) : context_(context) {}

    const CTarvoCalcCaseBase* CalcCase(int direction, int index, bool beamList) const override;
    bool FootingShearSpanOption() const override;
    const CShearCheckRoot* FootingShearRoot(int section, int side) const override;
    const CRcShearAnswerInfo* BeamShearResult(int side, int direction, int positionIndex) const override;
    std::string_view ExpresswayManualName() const override { return "NEXCO(旧日本道路公団)設計要領第二集"; }
    const CRcResultRootBase* FootingLevel2Position(int kind, int section, int side, int index) const override;
    const CTarvoSafetyLV2Base* Level2Case(int direction, int index) const override;
    bool PileFoundation() const override;
    double FootingShearTauC() const override;

private:
    PierReportContext& context_;
};

// The source is built before the shared writer that keeps a reference to it.
struct PierRcSourceHolder {
    explicit PierRcSourceHolder(PierReportContext& context) : rcSource(context) {}
    PierRcSource rcSource;
};

template <class Writer>
class PierRcWriter : private PierRcSourceHolder, public Writer {
public:
    explicit PierRcWriter(PierReportContext& context)
        : PierRcSourceHolder(context), Writer(context, rcSource), pier_(context) {}

protected:
    // Editions (index) from which the level-2 data exist, and the newest one.
    static constexpr int kFirstLevel2Edition = 3;
    static constexpr int kNewestEdition = 4;

    // The model of the run; ask again for every call (a load replaces it).
    CTarvoPCalc& Model() const { return pier_.Model(); }
    CVelquinDoc& Document() const { return pier_.Document(); }
    PierReportContext& Context() const { return pier_; }

private:
    PierReportContext& pier_;
};

}  // namespace pier

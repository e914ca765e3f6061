/*
 * Fetches the stored result behind a footing force-totals table and hands the rest of the printing
 * to one shared block writer, shared_, built on the same report context. Apart from the observer
 * set-up and that lookup, the methods forward their arguments as they are. The heights and the
 * negative failure codes of the shared writer come back unchanged, so a caller can add up the
 * return values or test their sign.
 */
#include "pier/report/chapters/footing_level2/footing_level2_total_sections.h"

#include "common/rc/positions/rc_result_base.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier {

FootingLevel2TotalSections::FootingLevel2TotalSections(PierReportContext& context)
    : ForceTableWriter(context), shared_(context) {}

void FootingLevel2TotalSections::SetObserver(report::TableObserver* observer) {
    // shared_ is a writer of its own with its own observer. Setting the base alone would leave the
    // tables drawn by the shared blocks unreported.
    ForceTableWriter::SetObserver(observer);
    shared_.SetObserver(observer);
}

int FootingLevel2TotalSections::PrintFootingLevel2ForceTotals(graphics::DrawingSurface* surface, int y,
                                                              int itemNumber, int kind, int section, int side,
                                                              std::ptrdiff_t position, int caseIndex,
                                                              bool firstOnPage) const {
    return shared_.PrintLevel2ForceSummary(surface, y, itemNumber, kind, section, side, position, caseIndex,
                                           firstOnPage);
}

int FootingLevel2TotalSections::PrintLevel2ForceTotalsTable(graphics::DrawingSurface* surface,
                                                            graphics::Point& position, int kind, int section,
                                                            int side, std::ptrdiff_t checkPosition, int caseIndex,
                                                            bool slabMode) const {
    CTarvoPCalc& model = Model();
    // In slab mode section is the index of a footing slab, and the lookup reads none of kind, side
    // and checkPosition. Otherwise all four choose one check position.
    const CRcResultRootBase* root = nullptr;
    if (slabMode)
        root = model.GetFootingSlabRoot(section);
    else
        root = calc::GetFootingCheckPosition(model, kind, section, side, checkPosition, 0);
    // With no root the result stays null and still goes to the shared table, so a missing position
    // and a missing case take the same path.
    const CRcResultBase* result = root != nullptr ? root->GetResult(caseIndex, 1) : nullptr;
    // The flag is true for a shear position outside slab mode. A slab call passes false whatever
    // kind holds, so the slab table keeps the form with a single total.
    return shared_.PrintLevel2ForceSummaryTable(surface, position, result, !slabMode && kind == 1, section,
                                                caseIndex);
}

int FootingLevel2TotalSections::PrintFootingLevel2ShearWriteUpItem(graphics::DrawingSurface* surface, int y,
                                                                   int section, int side, std::ptrdiff_t position,
                                                                   int item, bool firstOnPage) const {
    return shared_.PrintLevel2ShearCapacityPart(surface, y, section, side, position, item, firstOnPage);
}

int FootingLevel2TotalSections::PrintFootingLevel2ShearFormula(graphics::DrawingSurface* surface,
                                                               graphics::Point& position) const {
    return shared_.PrintLevel2ShearCapacityFormula(surface, position);
}

int FootingLevel2TotalSections::PrintFootingLevel2ShearLegend(graphics::DrawingSurface* surface,
                                                              graphics::Point& position) const {
    return shared_.PrintLevel2ShearCapacityLegend(surface, position);
}

int FootingLevel2TotalSections::PrintFootingLevel2HoopLegend(graphics::DrawingSurface* surface,
                                                             graphics::Point& position) const {
    return shared_.PrintLevel2ShearReinforcementLegend(surface, position);
}

int FootingLevel2TotalSections::PrintFootingLevel2ShearDataTable(graphics::DrawingSurface* surface,
                                                                 graphics::Point& position, int section, int side,
                                                                 std::ptrdiff_t checkPosition) const {
    return shared_.PrintLevel2ShearCapacityData(surface, position, section, side, checkPosition);
}

}  // namespace pier

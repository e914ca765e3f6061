/*
 * Computes the weight forces of the pier's parts and prints one item of them per call, returning
 * the height taken or a negative failure. The section keeps no results between calls: each call
 * computes the parts it needs into a local array, while the solids behind them sit in a table of
 * the shared model that each computation fills anew. That is why the part to be printed has to be
 * computed last. Measuring, without a surface, and drawing follow the same path.
 */
#include "pier/report/sections/self_weight_section.h"

#include "common/model/forces/force_list.h"
#include "common/model/loads/kh_info.h"
#include "common/model/loads/unit_weight.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "pier/calc/forces/body_weight_forces.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pier {

namespace self_weight_detail {

// The values double as item / 2 and as indices into the parts, the captions and the unit weights,
// so a new order here must be carried through those tables.
enum Part { kBeam = 0, kColumn = 1, kFooting = 2, kDeducted = 3 };

constexpr const char* kPartCaptions[] = {"梁部", "柱部", "底版部", "控除部"};
constexpr int kFootingBottomChapter = 2;

// The part's forces, its solids left in the model's solid table.
CForceList ComputePart(CTarvoPCalc& model, int direction, int part) {
    CForceList out;
    switch (part) {
    case kBeam: calc::CalcBeamWeightForces(model, direction, out, 0, 0.0); break;
    case kColumn: calc::CalcColumnWeightForces(model, direction, out, 0, 0.0); break;
    case kFooting: calc::CalcFootingWeightForces(model, direction, out); break;
    default: calc::CalcFootingVoidWeightForces(model, direction, out); break;
    }
    return out;
}

}  // namespace self_weight_detail

using namespace self_weight_detail;

SelfWeightSection::SelfWeightSection(PierReportContext& context)
    : ForceTableWriter(context), tables_(context), notes_(context) {}

void SelfWeightSection::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    tables_.SetObserver(observer);
    notes_.SetObserver(observer);
}

int SelfWeightSection::PrintSelfWeightForces(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                             int section, int direction, int item, int firstOnPage) {
    if (item < 0 || item >= kItemCount) return 0;
    CTarvoPCalc& model = Model();
    if (model.GetCalcCaseCount(direction) == 0) return 0;

    // The parts the item needs, its own computed last so that the solid table holds it.
    const int own = item / 2;
    std::array<CForceList, 4> parts{};
    const auto compute = [&](int part) { parts[static_cast<std::size_t>(part)] = ComputePart(model, direction, part); };
    const auto weight = [&](int part) { return parts[static_cast<std::size_t>(part)].m_dV; };
    if (item == 8) {
        for (int part = kBeam; part <= kDeducted; ++part) compute(part);
    } else {
        // Earlier parts are computed for their weights, which decide what item carries the
        // headings. Item 4 runs beam, column, then footing; item 6 runs beam, column, then the
        // deducted volume, and leaves the footing out.
        for (int part = kBeam; part < std::min(own, static_cast<int>(kFooting)); ++part) compute(part);
        compute(own);
        // Written as a negation so that a NaN weight is left out too. The totals item has no such
        // exit.
        if (!(weight(own) > 0.0)) return 0;
    }
    // The first solids item of a direction: the beam's, else the column's, else the footing's.
    const bool directionFirst =
        (item == 0) || (item == 2 && !(weight(kBeam) > 0.0)) ||
        (item == 4 && !(weight(kBeam) > 0.0) && !(weight(kColumn) > 0.0));
    const bool sectionFirst = directionFirst && (direction == 0 || model.GetCalcCaseCount(0) == 0);

    const int pitch = Pitch();
    const report::ReportPage& page = Page();
    graphics::Point at{Mm(8.0), y};
    if (firstOnPage == 0 && !sectionFirst) at.y += (item % 2 == 0 ? 2 : 1) * pitch;
    if (sectionFirst) {
        at.y += page.PrintChapterTitle(surface, at.y, chapterNumber, GetChapterName(kFootingBottomChapter, 1)) + pitch;
        at.y += page.PrintSectionTitle(surface, at.y, chapterNumber, section, kTitle) + pitch;
        at.y += notes_.PrintVolumeFormulaNotes(surface, at, IsCircularColumn() ? 2 : 0) + pitch;
    }
    if (directionFirst) {
        notes_.PrintBracketCaption(surface, at, GetDirectionName(direction, 0));
        // The measuring call adds the caption's line here, so that the height counts it.
        if (!surface) at.y += pitch;
    }

    const int mode = model.HasInertiaForceCase(direction) ? BodyWeightTables::kCombined : BodyWeightTables::kVertical;
    const CUnitWeight& weights = model.GetUnitWeight();
    const CKhInfo& kh = model.GetKhInfo();
    // A copy, so that a table writer that moves its position leaves at.y alone; the height is
    // added once, in the return value.
    graphics::Point table = at;
    int height = 0;
    if (item < 8 && item % 2 == 0) {
        static constexpr std::array<double CUnitWeight::*, 4> kUnitWeights = {
            &CUnitWeight::m_dBeamConcrete, &CUnitWeight::m_dColumnConcrete, &CUnitWeight::m_dFootingConcrete,
            &CUnitWeight::m_dFootingConcrete};
        const int layout = own == kColumn ? ColumnPartsLayout()
                           : own == kBeam ? BodyWeightTables::kColumnParts
                                          : BodyWeightTables::kRectangularParts;
        height = tables_.PrintBodyVolumeTable(surface, table, kPartCaptions[own], weights.*kUnitWeights[own], layout);
    } else if (item < 8) {
        // The deducted volume takes the footing's coefficient, as it takes the footing's unit
        // weight above.
        const double coefficient = own == kBeam     ? kh.GetBeamKh(direction)
                                   : own == kColumn ? kh.GetColumnKh(direction)
                                                    : kh.GetFootingKh(direction);
        height = tables_.PrintBodyWeightForceTable(surface, table, coefficient, mode);
    } else {
        // Vertical mode totals V and Mx; combined mode adds H and My. The row number is also the
        // index into kComponents, so the order there must hold.
        const int rows = mode == BodyWeightTables::kVertical ? 2 : 4;
        std::vector<ForceNotes::TotalsRow> totals(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row) totals[static_cast<std::size_t>(row)].kind = row;
        static constexpr std::array<double CForceList::*, 4> kComponents = {&CForceList::m_dV, &CForceList::m_dMx,
                                                                            &CForceList::m_dH, &CForceList::m_dMy};
        for (int part = kBeam; part <= kDeducted; ++part) {
            const CForceList& forces = parts[static_cast<std::size_t>(part)];
            if (!(forces.m_dV > 0.0)) continue;
            // The deducted part has a positive weight and is marked for subtraction: weights of
            // 300, 500, 900 and 40 enter as +300, +500, +900 and −40.
            const int subtract = part == kDeducted ? 1 : 0;
            for (ForceNotes::TotalsRow& row : totals)
                row.terms.push_back({subtract, forces.*kComponents[static_cast<std::size_t>(row.kind)], kPartCaptions[part]});
        }
        height = notes_.PrintTotalsBlock(surface, table, totals);
    }
    // Passed on as it is: adding the offset first could hide a failure, as -1 with 60 above it
    // would become 59.
    if (height < 0) return height;
    return at.y - y + height;
}

}  // namespace pier

/*
 * Prints the weight and inertia of the surcharge soil and the buoyancy of body and soil as a
 * series of numbered items, one table per call. Each call turns its item number into a part and a
 * kind of table, recomputes the forces it needs and returns 0 when the part weighs nothing, so a
 * caller can step through the numbers and skip the empty ones. The body tables are not given the
 * forces; they print what the latest calculation left behind, which makes the order of
 * calculations matter. Captions and headings hang on the first item of a block, direction or
 * section.
 */
#include "pier/report/chapters/forces/soil_force_sections.h"

#include "common/model/forces/force_list.h"
#include "common/model/loads/kh_info.h"
#include "common/model/loads/unit_weight.h"
#include "common/model/soil/surcharge_soil.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/calc/forces/soil_forces.h"
#include "pier/model/tarvo_pcalc.h"

#include <array>
#include <vector>

namespace pier {

namespace soil_sections_detail {

// The three parts of the surcharge soil (and of its buoyancy): the soil block, the column inside it
// and the footing inside it, both deducted.
enum SoilPart { kSoil = 0, kColumnInSoil = 1, kFootingInSoil = 2 };
// The parts of the body's buoyancy: the column and the footing below the water, the void under the
// step below it (deducted).
enum BodyPart { kColumnPart = 0, kFootingPart = 1, kVoidPart = 2 };

// Part numbers other than the first two fall to the footing. Besides returning the list, a call
// replaces what the body tables will print, so the part to be shown has to be computed last.
CForceList ComputeSoilPart(CTarvoPCalc& model, int direction, int part, double gamma, double top) {
    CForceList out;
    switch (part) {
    case kSoil: calc::CalcSoilBlockForces(model, direction, gamma, top, out); break;
    case kColumnInSoil: calc::CalcColumnSoilForces(model, 1, direction, gamma, top, out); break;
    default: calc::CalcFootingInSoilForces(model, direction, gamma, top, out); break;
    }
    return out;
}

CForceList ComputeBodyPart(CTarvoPCalc& model, int direction, int part, double waterLevel) {
    CForceList out;
    switch (part) {
    case kColumnPart: calc::CalcColumnBuoyancyForces(model, direction, waterLevel, out); break;
    case kFootingPart: calc::CalcFootingBuoyancyForces(model, direction, waterLevel, out); break;
    default: calc::CalcFootingVoidBuoyancyForces(model, direction, waterLevel, out); break;
    }
    return out;
}

// The test is strictly above zero, so a part with zero or negative vertical force is dropped from
// the tables and from the totals rows alike.
bool Weighs(const CForceList& part) { return part.m_dV > 0.0; }

// A totals row of the parts that weigh something, the first one added, the others taken away.
ForceNotes::TotalsRow TotalsOf(int kind, const std::array<CForceList, 3>& parts, const std::array<int, 3>& subtract) {
    // `kind` is used directly as an index, so this order (V, Mx, H, My) has to agree with the kSum
    // constants of ForceNotes.
    static constexpr std::array<double CForceList::*, 4> kComponents = {&CForceList::m_dV, &CForceList::m_dMx,
                                                                        &CForceList::m_dH, &CForceList::m_dMy};
    ForceNotes::TotalsRow row;
    row.kind = kind;
    // The flags decide the sign, 1 meaning taken away. Soil 500, column 40 and footing 0 with
    // flags 0, 1, 1 give two terms, 500 and less 40; the footing leaves no term.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (Weighs(parts[i])) row.terms.push_back({subtract[i], parts[i].*kComponents[static_cast<std::size_t>(kind)], ""});
    return row;
}

double WaterLevelOf(const CTarvoPCalc& model, int state) {
    CWaterLevelInfo water;
    model.GetWaterLevel(water, state);
    return water.m_dHw;
}

}  // namespace soil_sections_detail

using namespace soil_sections_detail;

SoilForceSections::SoilForceSections(PierReportContext& context)
    : ForceTableWriter(context), bodies_(context), summary_(context), notes_(context) {}

void SoilForceSections::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    bodies_.SetObserver(observer);
    summary_.SetObserver(observer);
    notes_.SetObserver(observer);
}

bool SoilForceSections::HasSurchargeSoil() const { return Model().GetSoilData().m_nShape != 0; }

bool SoilForceSections::HasBuoyancyCases(int direction, int state) const {
    return calc::AnyFlagInTable(Model(), direction, state, 1) != 0;
}

// One condition serves both to skip a block and to find which block comes first. If the two uses
// differed, the section heading could wait for a block that is not printed.
bool SoilForceSections::HasBuoyancyBlock(int direction, int state) const {
    return Model().GetCalcCaseCount(direction) > 0 && HasBuoyancyCases(direction, state) &&
           WaterLevelOf(Model(), state) > 0.0;
}

// Moves the caller's point past the title and the formula notes, unlike the table calls, which
// work on a copy.
void SoilForceSections::PrintSectionOpener(graphics::DrawingSurface* surface, graphics::Point& at, int chapterNumber,
                                           int section, const char* title) {
    const int pitch = Pitch();
    at.y += Page().PrintSectionTitle(surface, at.y, chapterNumber, section, title) + pitch;
    at.y += notes_.PrintVolumeFormulaNotes(surface, at, IsCircularColumn() ? 2 : 0) + pitch;
}

// A force table stands one line below the volume table it belongs to; other items are set off by
// two.
int SoilForceSections::BlankLinesAbove(bool forceTable) const { return (forceTable ? 1 : 2) * Pitch(); }

int SoilForceSections::PrintSurchargeSoilForces(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                int section, int direction, int item, int firstOnPage) {
    if (item < 0 || item >= kSurchargeItemCount) return 0;
    CTarvoPCalc& model = Model();
    if (model.GetCalcCaseCount(direction) == 0 || !HasSurchargeSoil()) return 0;
    const bool horizontal = item >= 7;
    // Items 0 to 6 are the vertical set and those from 7 on repeat it for the horizontal force.
    // Within a set, k / 2 is the part, an odd k its force table, and 6 the totals. Item 10 gives k
    // 3: the force table of the column inside the soil, horizontal.
    const int k = horizontal ? item - 7 : item;
    const double kh = model.GetKhInfo().GetSurchargeKh(direction);
    // All three conditions must hold: an inertia case in this direction, a coefficient above
    // 0.0001 and the soil's inertia switched on. Otherwise the whole horizontal set takes no room.
    if (horizontal && !(model.HasInertiaForceCase(direction) && kh > 0.0001 && model.GetSoilData().m_nSeismicInertia != 0))
        return 0;
    // The horizontal items take the soil up to the limit of its inertia, the totals too.
    const double top = horizontal ? calc::GetSoilInertiaTopLevel(model) : -1.0;
    const double gamma = model.GetUnitWeight().m_dSurcharge;

    // The parts the item needs, its own computed last so that the solid table holds it.
    std::array<CForceList, 3> parts{};
    const auto compute = [&](int part) { parts[static_cast<std::size_t>(part)] = ComputeSoilPart(model, direction, part, gamma, top); };
    const int own = k == 6 ? -1 : k / 2;
    // The totals need all three parts. A single part needs the soil block as well, since the test
    // below drops every item when there is no soil; for the soil block itself one calculation is
    // enough.
    if (own < 0) {
        for (int part : {kColumnInSoil, kFootingInSoil, kSoil}) compute(part);
    } else {
        if (own != kSoil) compute(kSoil);
        compute(own);
    }
    if (!Weighs(parts[kSoil])) return 0;
    // A deducted part that weighs nothing loses both its volume table and its force table, in step
    // with the totals row, which leaves it out too.
    if (own > 0 && !Weighs(parts[static_cast<std::size_t>(own)])) return 0;

    // Direction 1 opens the section when direction 0 has no load case. The opener then starts at y
    // without blank lines, even in the middle of a page.
    const bool sectionFirst = item == 0 && (direction == 0 || model.GetCalcCaseCount(0) == 0);
    const bool forceTable = k < 6 && k % 2 == 1;
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    if (firstOnPage == 0 && !sectionFirst) at.y += BlankLinesAbove(forceTable);
    if (sectionFirst) PrintSectionOpener(surface, at, chapterNumber, section, kSurchargeTitle);
    if (item == 0) {
        notes_.PrintBracketCaption(surface, at, GetDirectionName(direction, 0));
        if (!surface) at.y += pitch;
    }

    int height = 0;
    graphics::Point table = at;
    if (k == 6) {
        const std::array<int, 3> subtract{0, 1, 1};
        height = notes_.PrintTotalsBlock(surface, table,
                                         {TotalsOf(horizontal ? ForceNotes::kSumH : ForceNotes::kSumV, parts, subtract),
                                          TotalsOf(horizontal ? ForceNotes::kSumMy : ForceNotes::kSumMx, parts, subtract)});
    } else if (forceTable) {
        height = bodies_.PrintBodyWeightForceTable(surface, table, kh,
                                                   horizontal ? BodyWeightTables::kSeismic : BodyWeightTables::kVertical);
    } else {
        static constexpr const char* kCaptions[] = {"鉛直力", "控除:柱部", "控除:底版部"};
        // The soil block's caption names the force being worked out, so it changes for the
        // horizontal set; the deducted parts keep theirs.
        const char* caption = own == kSoil && horizontal ? "水平力" : kCaptions[own];
        const int layout = own == kColumnInSoil ? ColumnPartsLayout() : BodyWeightTables::kRectangularParts;
        height = bodies_.PrintBodyVolumeTable(surface, table, caption, gamma, layout);
    }
    if (height < 0) return height;
    if (height == 0) return 0;
    return at.y - y + height;
}

int SoilForceSections::PrintBuoyancyForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                           int direction, int state, int item, int firstOnPage) {
    if (item < 0 || item >= kBuoyancyItemCount) return 0;
    if (!HasBuoyancyBlock(direction, state)) return 0;
    CTarvoPCalc& model = Model();
    const double hw = WaterLevelOf(model, state);
    const bool columnInWater = calc::IsColumnBaseBelowLevel(model, hw) != 0;
    const CUnitWeight& weights = model.GetUnitWeight();
    // The weight the soil loses under water, per unit volume: 18 in air and 9 submerged give 9.
    // With this as its unit weight, the ordinary soil calculation yields buoyancy.
    const double soilGamma = weights.m_dSurcharge - weights.m_dSurchargeSubmerged;
    CWaterLevelInfo water;
    model.GetWaterLevel(water, state);
    CForceList soilBuoyancy;
    // Done before the parts below, so that the item's own part remains the last calculation when
    // its table is printed.
    calc::CalcSubmergedSoilForces(model, direction, water, soilBuoyancy);
    const bool soilUnderWater = soilBuoyancy.m_dV > 0.0;

    std::array<CForceList, 3> body{};
    std::array<CForceList, 3> soil{};
    const auto computeBody = [&](int part) { body[static_cast<std::size_t>(part)] = ComputeBodyPart(model, direction, part, hw); };
    const auto computeSoil = [&](int part) {
        // The water level takes the place of the soil's top level, so the calculation is bounded
        // by the water.
        soil[static_cast<std::size_t>(part)] = ComputeSoilPart(model, direction, part, soilGamma, hw);
    };
    if (item <= 5) {
        // Items 0 to 5 are volume and force table in pairs for column, footing and void. The
        // column's pair is dropped when its base is not below the water.
        if (item <= 1 && !columnInWater) return 0;
        const int own = item / 2;
        computeBody(own);
        if (!Weighs(body[static_cast<std::size_t>(own)])) return 0;
    } else if (item == 6 || item == 14) {
        // The body's totals and the final summary need all three body parts. The summary takes the
        // soil from soilBuoyancy, so the soil parts are not computed for it.
        for (int part : {kColumnPart, kFootingPart, kVoidPart}) computeBody(part);
    } else {
        if (!soilUnderWater) return 0;
        // Items 7 to 12 pair up as soil, column and footing: 9 gives 1, 12 gives 2. Item 13 would
        // give 3, past the end of the array, so it is marked as the totals instead.
        const int own = item == 13 ? -1 : (item - 7) / 2;
        if (own < 0) {
            for (int part : {kColumnInSoil, kFootingInSoil, kSoil}) computeSoil(part);
        } else {
            if (own != kSoil) computeSoil(kSoil);
            computeSoil(own);
            if (!Weighs(soil[static_cast<std::size_t>(own)])) return 0;
        }
    }

    // The block opens with the column's part when the column stands in the water, else the footing's.
    const int opener = columnInWater ? 0 : 2;
    const bool opens = item == opener;
    // The direction's caption comes with state 0, or with the other state when state 0 has no
    // block to print.
    const bool directionCaption = opens && (state == 0 || !HasBuoyancyBlock(direction, 0));
    // The section heading comes with the chapter's first block.
    bool sectionHeading = false;
    if (opens) {
        // Blocks are numbered direction * 2 + state and the first one that exists takes the
        // heading. If direction 0 has none and direction 1 has both, that is block 2: direction 1,
        // state 0.
        for (int block = 0; block < 4; ++block)
            if (HasBuoyancyBlock(block / 2, block % 2)) {
                sectionHeading = block == direction * 2 + state;
                break;
            }
    }

    // Listed one by one because the parity changes: the force tables are odd among the body's
    // items but even among the soil's, which start at 7.
    const bool forceTable = item == 1 || item == 3 || item == 5 || item == 8 || item == 10 || item == 12;
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    if (firstOnPage == 0 && !sectionHeading) at.y += BlankLinesAbove(forceTable);
    if (sectionHeading) PrintSectionOpener(surface, at, chapterNumber, section, kBuoyancyTitle);
    const auto line = [&](const std::string& text) {
        TextLine(surface, at.x, at.y, text);
        at.y += pitch;
    };
    if (directionCaption) {
        line(report::FormatText("[%s]", GetDirectionName(direction, 0)));
        at.y += pitch;
    }
    if (opens) {
        line(report::FormatText("■%s (Hw=%s m)", GetLoadStateName(state, 1), FormatNumber("%8.3f", hw).c_str()));
        at.y += pitch;
    }
    // The body's caption moves to the footing's table when the column is out of the water, since
    // item 0 is not printed then.
    if (item == 0 || (item == 2 && opens)) line("[躯体の浮力]");
    if (item == 7) line("[上載土の浮力]");
    if (item == 14) line("[浮力による作用力集計]");

    int height = 0;
    graphics::Point table = at;
    switch (item) {
    case 0: height = bodies_.PrintBodyVolumeTable(surface, table, "柱部", weights.m_dWater, ColumnPartsLayout()); break;
    case 2: height = bodies_.PrintBodyVolumeTable(surface, table, "底版部", weights.m_dWater, BodyWeightTables::kRectangularParts); break;
    case 4:
        height = bodies_.PrintBodyVolumeTable(surface, table, "控除:底版部", weights.m_dWater, BodyWeightTables::kRectangularParts);
        break;
    case 7: height = bodies_.PrintBodyVolumeTable(surface, table, "上載土部", soilGamma, BodyWeightTables::kRectangularParts); break;
    case 9: height = bodies_.PrintBodyVolumeTable(surface, table, "控除:柱部", soilGamma, ColumnPartsLayout()); break;
    case 11:
        height = bodies_.PrintBodyVolumeTable(surface, table, "控除:底版部", soilGamma, BodyWeightTables::kRectangularParts);
        break;
    case 6:
    case 13: {
        // Column, footing, less the void; the soil less the column and the footing inside it.
        const std::array<CForceList, 3>& parts = item == 6 ? body : soil;
        const std::array<int, 3> signs = item == 6 ? std::array<int, 3>{0, 0, 1} : std::array<int, 3>{0, 1, 1};
        height = notes_.PrintTotalsBlock(surface, table,
                                         {TotalsOf(ForceNotes::kSumV, parts, signs), TotalsOf(ForceNotes::kSumMx, parts, signs)});
        break;
    }
    case 14: {
        std::vector<CForceTotalsItem> v, mx;
        // The net buoyancy of the body, with the void taken off: 300 + 200 - 50 gives 450. The
        // moments follow the same signs.
        const double bodyV = body[kColumnPart].m_dV + body[kFootingPart].m_dV - body[kVoidPart].m_dV;
        const double bodyMx = body[kColumnPart].m_dMx + body[kFootingPart].m_dMx - body[kVoidPart].m_dMx;
        // Force and moment are added under the same test, so both rows of the summary list the
        // same contributors in the same order.
        if (bodyV > 0.0) {
            v.push_back({0, bodyV, "躯体"});
            mx.push_back({0, bodyMx, "躯体"});
        }
        if (soilUnderWater) {
            v.push_back({0, soilBuoyancy.m_dV, "上載土"});
            mx.push_back({0, soilBuoyancy.m_dMx, "上載土"});
        }
        height = summary_.PrintBuoyancySummaryTable(surface, table, v, mx);
        break;
    }
    // Items 1, 3, 5, 8, 10 and 12 end here. One call serves them all because the table shows the
    // part computed last; buoyancy has no horizontal force, hence the coefficient 0.
    default: height = bodies_.PrintBodyWeightForceTable(surface, table, 0.0, BodyWeightTables::kVertical); break;
    }
    if (height < 0) return height;
    if (height == 0) return 0;
    return at.y - y + height;
}

}  // namespace pier

/*
 * Prints the weight forces of a footing at one check position (own weight, soil on top, buoyancy)
 * as numbered small items, so that a caller can place them one at a time.
 * PrintFootingWeightForceItem works out the position and the gap and picks the printer of the
 * force kind; that printer describes its force as a CompositePart of callbacks, and
 * PrintCompositeItem runs the callbacks for the step asked for. Items share no results: each call
 * calculates its forces afresh. A null surface measures instead of drawing, and 0 means that the
 * item takes no space.
 */
#include "pier/report/chapters/footing/footing_weight_items.h"

#include "common/model/forces/force_list.h"
#include "common/model/loads/unit_weight.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/report/text/report_text.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_part_forces.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/model/tarvo_pcalc.h"

#include <vector>

namespace pier {

namespace footing_weight_detail {

// A part weighs something.
bool Present(const CForceList& part) { return part.m_dV > 0.00001; }

// hw is written even when the result is false. Both conditions count: a depth of 2.0 with the
// buoyancy flag off gives false, and so does the flag with a depth of 0.
bool WaterApplies(const CTarvoPCalc& model, int w, double& hw) {
    CWaterLevelInfo water;
    model.GetWaterLevel(water, w);
    hw = water.m_dHw;
    return water.m_nBuoyancy == 1 && water.m_dHw > 0.0;
}

}  // namespace footing_weight_detail

using namespace footing_weight_detail;

FootingWeightItems::FootingWeightItems(PierReportContext& context)
    : ForceTableWriter(context), lever_(context), bodies_(context), notes_(context), summary_(context) {}

// The four helpers are table writers of their own, so each needs the observer as well; a helper
// added later has to be added here too.
void FootingWeightItems::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    lever_.SetObserver(observer);
    bodies_.SetObserver(observer);
    notes_.SetObserver(observer);
    summary_.SetObserver(observer);
}

// The gap depends on the place of the item: none for the first on a page, one pitch before items 1
// and up, two pitches before item 0 of soil or buoyancy, and none before item 0 of the own weight,
// which opens the sequence.
int FootingWeightItems::PrintFootingWeightForceItem(graphics::DrawingSurface* surface, int y, int itemNumber,
                                                    int kind, int section, int side, std::ptrdiff_t position,
                                                    int forceKind, int item, bool firstOnPage, int level1) {
    int gap = 0;
    if (!firstOnPage) {
        if (item != 0)
            gap = Pitch();
        else if (forceKind != FootingForceItems::kSelfWeight)
            gap = 2 * Pitch();
    }
    double fromFace = 0.0, overhang = 0.0;
    // Fills fromFace and overhang too. Their difference is the footing length beyond the check
    // position: an overhang of 3.0 m checked 1.0 m from the face leaves 2.0 m.
    const double fromCentre =
        calc::GetFootingCheckPositionValue(Model(), kind, section, side, position, fromFace, overhang, level1);
    graphics::Point at{Mm(8.0), y + gap};
    int height = 0;
    switch (forceKind) {
    case FootingForceItems::kSelfWeight:
        height = PrintSelfWeightForceItem(surface, at, itemNumber, section, position, item, fromCentre, fromFace,
                                          overhang);
        break;
    case FootingForceItems::kSurcharge:
        height = PrintSurchargeSoilForceItem(surface, at, itemNumber, section, side, item, fromCentre,
                                             overhang - fromFace, level1);
        break;
    case FootingForceItems::kBuoyancy:
        height = PrintBuoyancyForceItem(surface, at, itemNumber, section, side, item, fromCentre, overhang - fromFace,
                                        level1);
        break;
    default: return 0;
    }
    // The gap counts only together with a printed item, so an absent item leaves no blank space.
    // Soil item 0 of height 40 in mid-page with a pitch of 5 returns 50; a height of 0 returns 0,
    // not 10.
    return height > 0 ? height + gap : 0;
}

// Runs the printer without a surface until one item reports a height, so the answer follows the
// very conditions used for printing. firstOnPage is true to keep the gap out, and the item number
// 0 is never drawn.
bool FootingWeightItems::KindPrints(int kind, int section, int side, std::ptrdiff_t position, int forceKind, int items,
                                    int level1) {
    for (int item = 0; item < items; ++item)
        if (PrintFootingWeightForceItem(nullptr, 0, 0, kind, section, side, position, forceKind, item, true, level1) > 0)
            return true;
    return false;
}

int FootingWeightItems::PrintFormulaNotes(graphics::DrawingSurface* surface, graphics::Point& position) {
    const int notes = notes_.PrintVolumeFormulaNotes(surface, position, 0);
    position.y += notes + Pitch();
    return notes + Pitch();
}

// If the step direction is the section's own, the force is shown as a body table; otherwise one
// lever-arm line is enough, with the part taken as uniform over lengthBeyond.
int FootingWeightItems::PrintPartForce(graphics::DrawingSurface* surface, graphics::Point& position, int section,
                                       const CForceList& part, double lengthBeyond) {
    if (Model().GetStepDirection() == calc::GetFootingSectionDirection(section)) {
        // The table gets a copy of the position, so the height is added to the real one exactly
        // once, whether or not the table moves its argument.
        graphics::Point table = position;
        const int height = bodies_.PrintBodyWeightForceTable(surface, table, 0.0, BodyWeightTables::kVertical);
        if (height > 0) position.y += height;
        return height;
    }
    const int height = lever_.PrintLeverArmMomentLine(surface, position, part, FootingForceItems::UniformPartLever(lengthBeyond));
    position.y += height;
    return height;
}

// The deduction is passed as a positive amount with flag 1, the gross with flag 0: 500 less 80
// goes in as {0, 500} and {1, 80}. Without a gross, only the deduction term is listed.
int FootingWeightItems::PrintPartTotal(graphics::DrawingSurface* surface, graphics::Point& position,
                                       const CForceList* gross, const CForceList& deduction) {
    ForceNotes::TotalsRow v{ForceNotes::kSumV, {}}, mx{ForceNotes::kSumMx, {}};
    if (gross != nullptr) {
        v.terms.push_back({0, gross->m_dV, ""});
        mx.terms.push_back({0, gross->m_dMx, ""});
    }
    v.terms.push_back({1, deduction.m_dV, ""});
    mx.terms.push_back({1, deduction.m_dMx, ""});
    const int height = notes_.PrintTotalsBlock(surface, position, {v, mx});
    if (height > 0) position.y += height;
    return height;
}

// Steps k of one part: 0 headings and gross volumes, 1 gross force, 2 deduction volumes, 3
// deduction force, 4 total. The steps may be called separately, so each calculates what it needs;
// the volume tables are not handed the result, so keep the calculation ahead of them.
int FootingWeightItems::PrintCompositeItem(graphics::DrawingSurface* surface, graphics::Point& position, int section,
                                           int k, const CompositePart& part, double lengthBeyond) {
    CForceList gross, deduction;
    const int start = position.y;
    switch (k) {
    case 0: {
        if (part.before) part.before();
        part.gross(gross);
        if (!Present(gross)) return 0;
        if (part.after) part.after();
        const int table =
            bodies_.PrintBodyVolumeTable(surface, position, "", part.gamma, BodyWeightTables::kRectangularParts);
        if (table <= 0) return 0;
        // The headings have already moved position in both modes, but the table's height is added
        // only when measuring; when drawing, position is taken to include it. Headings of 20 and a
        // table of 30 give 50 either way.
        return position.y - start + (surface == nullptr ? table : 0);
    }
    case 1:
        part.gross(gross);
        return Present(gross) ? PrintPartForce(surface, position, section, gross, lengthBeyond) : 0;
    case 2:
        part.deduction(deduction);
        return Present(deduction) ? bodies_.PrintBodyVolumeTable(surface, position, part.deductionTitle, part.gamma,
                                                                 BodyWeightTables::kRectangularParts)
                                  : 0;
    case 3:
        part.deduction(deduction);
        return Present(deduction) ? PrintPartForce(surface, position, section, deduction, lengthBeyond) : 0;
    case 4:
        part.gross(gross);
        // Without a deduction the gross force is already the result, so no total is printed.
        // totalNeedsGross also drops the total when only the deduction exists.
        if (part.totalNeedsGross && !Present(gross)) return 0;
        part.deduction(deduction);
        if (!Present(deduction)) return 0;
        return PrintPartTotal(surface, position, Present(gross) ? &gross : nullptr, deduction);
    default: return 0;
    }
}

int FootingWeightItems::PrintSelfWeightForceItem(graphics::DrawingSurface* surface, graphics::Point& position,
                                                 int itemNumber, int section, std::ptrdiff_t checkPosition, int item,
                                                 double fromCentre, double fromFace, double overhang) {
    CTarvoPCalc& model = Model();
    const double gamma = model.GetUnitWeight().m_dFootingConcrete;
    CompositePart part;
    part.gamma = gamma;
    part.deductionTitle = "控除部";
    // The -1.0 stands where the buoyancy printer passes its water depth. The callbacks capture
    // locals by reference, so they must not outlive this call.
    part.gross = [&](CForceList& out) { calc::CalcFootingPartWeight(model, section, fromCentre, -1.0, gamma, out); };
    part.deduction = [&](CForceList& out) {
        calc::CalcFootingPartDeduction(model, section, fromCentre, -1.0, gamma, out);
    };
    // This opening also carries the line naming the check position, counted from 1 (index 0 prints
    // as 1), with its distances from the column centre and face.
    part.before = [&] {
        TextLine(surface, position.x, position.y,
                 report::FormatText("照査位置 %d : 柱中心から %s m (柱端から %s m)", static_cast<int>(checkPosition) + 1,
                                    Number("%10.3f", fromCentre).c_str(), Number("%10.3f", fromFace).c_str()));
        position.y += 2 * Pitch();
        TextLine(surface, position.x, position.y, report::FormatText("(%d)躯体自重による作用力", itemNumber));
        position.y += 2 * Pitch();
        PrintFormulaNotes(surface, position);
    };
    return PrintCompositeItem(surface, position, section, item, part, overhang - fromFace);
}

int FootingWeightItems::PrintSurchargeSoilForceItem(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    int itemNumber, int section, int side, int item,
                                                    double fromCentre, double lengthBeyond, int level1) {
    CTarvoPCalc& model = Model();
    // Applies to every item alike: with soil shape 0, or no surcharge acting on this side, the
    // whole force kind measures 0 and KindPrints returns false.
    if (model.GetSoilData().m_nShape == 0 || calc::SurchargeActsOnSide(model, side, level1) == 0) return 0;
    const double gamma = model.GetUnitWeight().m_dSurcharge;
    CompositePart part;
    part.gamma = gamma;
    part.deductionTitle = "控除:底版部";
    part.totalNeedsGross = true;
    part.gross = [&](CForceList& out) { calc::CalcSurchargeSoilWeight(model, section, fromCentre, gamma, -1.0, out); };
    part.deduction = [&](CForceList& out) {
        calc::CalcSurchargeSoilDeduction(model, section, fromCentre, gamma, -1.0, out);
    };
    part.before = [&] {
        TextLine(surface, position.x, position.y, report::FormatText("(%d)上載土による作用力", itemNumber));
        position.y += 2 * Pitch();
        PrintFormulaNotes(surface, position);
    };
    return PrintCompositeItem(surface, position, section, item, part, lengthBeyond);
}

// Level 2 knows only state 1. At level 1 a state shows only if it is flagged in the table for the
// section's direction.
bool FootingWeightItems::ShowsBuoyancyGroup(int section, int w, int level1) const {
    if (level1 == 0) return w == 1;
    return calc::AnyFlagInTable(Model(), calc::GetFootingSectionDirection(section), w, -1) != 0;
}

int FootingWeightItems::PrintBuoyancyForceItem(graphics::DrawingSurface* surface, graphics::Point& position,
                                               int itemNumber, int section, int side, int item, double fromCentre,
                                               double lengthBeyond, int level1) {
    CTarvoPCalc& model = Model();
    const int groups = level1 != 0 ? 2 : 1;
    if (item < 0 || item >= groups * kBuoyancyGroup) return 0;
    // At level 1 the items run through two groups, one per water state: item kBuoyancyGroup + 5 is
    // state 1, k = 5. Within a group, k below 5 is the footing, 5 to 9 the soil, the rest the
    // summary.
    const int w = level1 != 0 ? item / kBuoyancyGroup : 1;
    const int k = item % kBuoyancyGroup;
    if (!ShowsBuoyancyGroup(section, w, level1)) return 0;
    double hw = 0.0;
    if (!WaterApplies(model, w, hw)) return 0;
    const CUnitWeight& weights = model.GetUnitWeight();
    const double gammaW = weights.m_dWater;
    // Soil under water loses the difference of its two unit weights: 18 less 9 would give 9 per
    // unit volume.
    const double gammaB = weights.m_dSurcharge - weights.m_dSurchargeSubmerged;
    const int pitch = Pitch();

    CForceList net;
    const auto computeNet = [&] { calc::CalcSurchargeSoilBuoyancy(model, section, side, fromCentre, gammaB, hw, net, level1); };
    CompositePart body;
    body.gamma = gammaW;
    body.deductionTitle = "控除:底版部";
    body.gross = [&](CForceList& out) { calc::CalcFootingPartWeight(model, section, fromCentre, hw, gammaW, out); };
    body.deduction = [&](CForceList& out) {
        calc::CalcFootingPartDeduction(model, section, fromCentre, hw, gammaW, out);
    };
    if (k < 5) {
        // At level 1 the heading and formula notes are left out for state 1 when state 0 has water
        // too, so they are not repeated.
        body.before = [&] {
            double ordinary = 0.0;
            if (w != 0 && level1 != 0 && WaterApplies(model, 0, ordinary)) return;
            TextLine(surface, position.x, position.y, report::FormatText("(%d)浮力による作用力", itemNumber));
            position.y += 2 * pitch;
            PrintFormulaNotes(surface, position);
        };
        // Runs once the gross is known to be present, so the state name, Hw and caption stand only
        // above a real table.
        body.after = [&] {
            TextLine(surface, position.x, position.y,
                     report::FormatText("《%s》 (Hw=%s m)", GetLoadStateName(w, 1), FormatNumber("%8.3f", hw).c_str()));
            position.y += 2 * pitch;
            TextLine(surface, position.x, position.y, "[躯体の浮力]");
            position.y += pitch;
        };
        return PrintCompositeItem(surface, position, section, k, body, lengthBeyond);
    }
    if (k < 10) {
        // The net soil buoyancy decides for all five soil steps: if it is nil, the gross and
        // deduction tables are dropped as well.
        computeNet();
        if (!Present(net)) return 0;
        CompositePart soil;
        soil.gamma = gammaB;
        soil.deductionTitle = "控除:底版部";
        soil.gross = [&](CForceList& out) { calc::CalcSurchargeSoilWeight(model, section, fromCentre, gammaB, hw, out); };
        soil.deduction = [&](CForceList& out) {
            calc::CalcSurchargeSoilDeduction(model, section, fromCentre, gammaB, hw, out);
        };
        soil.after = [&] {
            TextLine(surface, position.x, position.y, "[上載土の浮力]");
            position.y += pitch;
        };
        // k - 5 maps 5..9 onto the steps 0..4.
        return PrintCompositeItem(surface, position, section, k - 5, soil, lengthBeyond);
    }
    // The summary: the footing less its deduction, and the soil's net buoyancy.
    CForceList part, deduction;
    body.gross(part);
    body.deduction(deduction);
    computeNet();
    std::vector<CForceTotalsItem> v, mx;
    // v and mx are filled in pairs, so entry i of both belongs to the same part. A footing of 120
    // with a deduction of 20 enters as 100.
    if (Present(part)) {
        v.push_back({0, part.m_dV - deduction.m_dV, "躯体"});
        mx.push_back({0, part.m_dMx - deduction.m_dMx, "躯体"});
    }
    if (Present(net)) {
        v.push_back({0, net.m_dV, "上載土"});
        mx.push_back({0, net.m_dMx, "上載土"});
    }
    if (v.empty()) return 0;
    const int caption = notes_.PrintBracketCaption(surface, position, "浮力による作用力集計");
    // As with the tables above, position is moved by hand only when measuring.
    if (surface == nullptr) position.y += caption;
    const int table = summary_.PrintBuoyancySummaryTable(surface, position, v, mx);
    if (table <= 0) return 0;
    return caption + table;
}

}  // namespace pier

/*
 * Works out the weights, overload and buoyancy acting on the footing beyond a check position and
 * prints them row by row. PrintFootingForceItem picks the row function of an item; that function
 * recalculates the parts it needs, prints one table or line and returns its height, or 0 when the
 * row has nothing to show. The calculations leave their body blocks on the shared model, so
 * RunPart reads the block list straight after each one and a volume table must follow the run it
 * belongs to. With a null surface the same path only measures, so heights must come out alike with
 * and without drawing.
 */
#include "abutment/report/chapters/footing/footing_weight_blocks.h"

#include "abutment/calc/blocks/block_records.h"
#include "abutment/calc/blocks/soil_blocks.h"
#include "abutment/calc/footing/overhang_terms.h"
#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/calc/stability/stability_forces.h"
#include "abutment/figures/footing/footing_figures.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/soil/water_level_info.h"
#include "common/model/text/design_rounding.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/safety_results.h"
#include "common/rc/positions/rc_position.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace abutment {

namespace footing_weight_detail {

// A part is present when its vertical force exceeds this.
constexpr double kPresent = 0.00001;
// Rows of one water-level state of the buoyancy item.
constexpr int kBuoyancyStateRows = 15;

// Looks at the vertical force alone: a part with a zero or negative force counts as absent even if
// it has blocks. Functions that return an empty Part for a case that does not apply rely on
// failing this test.
bool IsPresent(const FootingWeightBlocks::Part& part) { return part.forces.m_dV > kPresent; }

// Runs one calculation and pairs its forces with the blocks it left on the model. The list must be
// read after the call; read earlier, it would show the blocks of whatever calculation ran before.
template <class Calculation>
FootingWeightBlocks::Part RunPart(CTarvoACalc& model, Calculation&& calculation) {
    FootingWeightBlocks::Part part;
    calculation(part.forces);
    part.blocks = report::ForceTables::ListedParts(model.GetBodyBlocks());
    return part;
}

report::CForceTerm WeightTerm(double value, bool deducted) {
    report::CForceTerm term;
    term.m_nSubtract = deducted ? 1 : 0;
    term.m_dValue = value;
    return term;
}

}  // namespace footing_weight_detail

using namespace footing_weight_detail;

FootingWeightBlocks::FootingWeightBlocks(AbutmentReportContext& context)
    : ForceTables(context), abutment_(context), notes_(context) {}

// Fetches the whole table for one entry. The index is not checked and must lie from 0 to
// kUnitWeightCount - 1.
double FootingWeightBlocks::UnitWeight(int index) const {
    std::array<double, CTarvoACalc::kUnitWeightCount> w{};
    abutment_.Model().GetUnitWeights(w);
    return w[static_cast<std::size_t>(index)];
}

// ---- the parts ----

FootingWeightBlocks::Part FootingWeightBlocks::SelfWeightBody(int section, double x) {
    CTarvoACalc& model = abutment_.Model();
    const double gamma = UnitWeight(CTarvoACalc::kWeightFootingConcrete);
    // The -1.0 takes the place where BuoyancyBody passes a water height; self weight has no water
    // level to stop at.
    return RunPart(model, [&](CForceList& f) { calc::CalcOverhangTopWeight(model, section, x, -1.0, gamma, f); });
}

// Must use the same position and unit weight as SelfWeightBody, since TotalsRow takes the one from
// the other.
FootingWeightBlocks::Part FootingWeightBlocks::SelfWeightDeduction(int section, double x) {
    CTarvoACalc& model = abutment_.Model();
    const double gamma = UnitWeight(CTarvoACalc::kWeightFootingConcrete);
    return RunPart(model, [&](CForceList& f) { calc::CalcOverhangUndersideWeight(model, section, x, -1.0, gamma, f); });
}

// No unit weight is passed, so the calculation finds its own. BackfillRow labels the volume table
// with kWeightBackfill, and the two have to agree. The heel test is left to the caller.
FootingWeightBlocks::Part FootingWeightBlocks::Backfill(int section, double x) {
    CTarvoACalc& model = abutment_.Model();
    return RunPart(model, [&](CForceList& f) { calc::CalcOverhangBackfill(model, section, x, f); });
}

// For the soil's weight the callers pass the full unit weight and a cap of -1.0; for its buoyancy
// they pass a difference of unit weights and the water height as cap.
FootingWeightBlocks::Part FootingWeightBlocks::Surcharge(int section, double x, double gamma, double cap) {
    CTarvoACalc& model = abutment_.Model();
    return RunPart(model, [&](CForceList& f) { calc::CalcOverhangSurchargeTotal(model, section, x, gamma, cap, f); });
}

FootingWeightBlocks::Part FootingWeightBlocks::SurchargeBackfillPart(int section, double x, double gamma, double cap) {
    CTarvoACalc& model = abutment_.Model();
    // Away from the heel there is no backfill to deduct, and the empty part makes the table, the
    // force row and the deduction term drop out together.
    if (calc::IsHeelSection(model, section) == 0) return {};
    return RunPart(model, [&](CForceList& f) {
        calc::CalcSurchargeSoilForce(model, 0, calc::GetFootingSectionDirection(section), x, gamma, cap, f);
    });
}

FootingWeightBlocks::Part FootingWeightBlocks::SurchargeFootingPart(int section, double x, double gamma, double cap) {
    CTarvoACalc& model = abutment_.Model();
    return RunPart(model, [&](CForceList& f) { calc::CalcOverhangSoilOutline(model, section, x, gamma, cap, f); });
}

// The same calculation as the self weight, but with the unit weight of water and the water height
// as limit.
FootingWeightBlocks::Part FootingWeightBlocks::BuoyancyBody(int section, double x, double hw) {
    CTarvoACalc& model = abutment_.Model();
    const double gw = UnitWeight(CTarvoACalc::kWeightWater);
    return RunPart(model, [&](CForceList& f) { calc::CalcOverhangTopWeight(model, section, x, hw, gw, f); });
}

FootingWeightBlocks::Part FootingWeightBlocks::BuoyancyDeduction(int section, double x, double hw) {
    CTarvoACalc& model = abutment_.Model();
    const double gw = UnitWeight(CTarvoACalc::kWeightWater);
    return RunPart(model, [&](CForceList& f) { calc::CalcOverhangUndersideWeight(model, section, x, hw, gw, f); });
}

FootingWeightBlocks::Part FootingWeightBlocks::BuoyancyBackfill(int section, double x, double hw) {
    CTarvoACalc& model = abutment_.Model();
    if (calc::IsHeelSection(model, section) == 0) return {};
    // Buoyancy is the drop from the backfill's unit weight to the entry stored right after it, so
    // the order of the table matters. Entries of 19.0 and 10.0, for example, give 9.0.
    const double gamma = UnitWeight(CTarvoACalc::kWeightBackfill) - UnitWeight(CTarvoACalc::kWeightBackfill + 1);
    return RunPart(model, [&](CForceList& f) {
        // This lambda builds the blocks itself, so it also has to empty the force list first. When
        // no block arises, the model's blocks are cleared as well; otherwise RunPart would list
        // those of an earlier calculation beside a zero force.
        f.Clear();
        if (calc::BuildBackfillBlocks(model, 1, calc::GetFootingSectionDirection(section), x, hw) > 0)
            calc::SumBodyBlocks(model, gamma, 0.0, f);
        else
            calc::ClearBodyBlocks(model);
    });
}

// Soil shape 0 means no soil at all. Side 0 then takes the soil in every case, while the other
// side takes it only if the footing option for the level in hand says so.
bool FootingWeightBlocks::SurchargeActs(int side, int level1) const {
    const CTarvoACalc& model = abutment_.Model();
    if (model.GetSoilBlock().m_nShape == 0) return false;
    if (side == 0) return true;
    return model.GetFootingOptionRecord().Get(level1 != 0 ? kFootLowerSurcharge : kFootLowerBarsSurcharge) != 0;
}

// Returns 0.0 when buoyancy does not act, which callers use as the test. Level 1 also needs a
// stability case that takes buoyancy in the given state (0 ordinary, 1 seismic); level 2 goes
// straight to the water level. If only ordinary cases take buoyancy, state 1 gives 0.0 at level 1
// even though a water level is entered.
double FootingWeightBlocks::BuoyancyWaterHeight(int section, int state, int level1) const {
    const CTarvoACalc& model = abutment_.Model();
    if (level1 != 0) {
        // A stability case of the direction in the state that takes water, as the force tables count it.
        const int direction = calc::GetFootingSectionDirection(section);
        bool taken = false;
        // Stops at the first matching case, as one is enough. Missing results, cases without
        // buoyancy and results whose load case is not found are passed over.
        for (int c = 0; c < model.GetSafetyResultCount(direction) && !taken; ++c) {
            const CTarvoSafetyBase* result = model.FindSafetyResult(direction, c);
            if (result == nullptr || result->GetBuoyancy() == 0) continue;
            const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(direction, result->GetCaseIndex());
            if (loadCase == nullptr) continue;
            const int seismic = loadCase->m_inertiaDirection != CaseInertiaDirection::None ? 1 : 0;
            taken = seismic == state;
        }
        if (!taken) return 0.0;
    }
    CWaterLevelInfo water;
    model.GetWaterLevel(water, state);
    // Both the buoyancy flag and a positive height are required, so a height entered with the flag
    // off has no effect.
    return water.m_nBuoyancy == 1 && water.m_dHw > 0.0 ? water.m_dHw : 0.0;
}

// notes_ is a separate table writer, so it needs the observer as well as this object's own base.
void FootingWeightBlocks::SetObserver(report::TableObserver* observer) {
    TableWriter::SetObserver(observer);
    notes_.SetObserver(observer);
}

// Prints the moment it is given and does not multiply V by the lever. The caller must pass
// matching values, and the product of the rounded figures on paper may differ slightly from the
// printed result.
int FootingWeightBlocks::PrintCantileverMomentLine(graphics::DrawingSurface* surface, const graphics::Point& point,
                                                   double v, double lever, double mx) {
    const char* force = IsSi() ? "%10.1f" : "%10.2f";
    const ForceFormulaRow row = {{"Mx", cell::kLeftMiddle},
                                 {"="},
                                 {"V ･ X"},
                                 {"="},
                                 {Number(force, v)},
                                 {"@MM[][*]"},
                                 {Number("%10.3f", lever)},
                                 {"="},
                                 {Number(force, mx), cell::kRightMiddle},
                                 {UnitText(37), cell::kLeftMiddle}};
    return DrawFormulaRows(surface, point.x, point.y, {row}, 0);
}

// ---- rows ----

int FootingWeightBlocks::PrintFootingForceItem(graphics::DrawingSurface* surface, int y, int itemNumber, int kind,
                                               int section, int side, std::ptrdiff_t position, int item, int row,
                                               bool firstOnPage, int level1) {
    // A missing position returns -1, which keeps it apart from the 0 of a row that merely has
    // nothing to print.
    const CRcPosition* p = calc::GetFootingCheckPosition(abutment_.Model(), kind, section, side, position, level1);
    if (p == nullptr) return -1;
    const int pitch = Pitch();
    int lead = 0;
    // Blank space above the row, left out at the top of a page. With a pitch of 10, row 3 of an
    // item gets 10, row 0 of items 1 to 4 gets 20, and row 0 of item 0 gets none.
    if (!firstOnPage) lead = row != 0 ? pitch : (item >= 1 && item <= 4 ? 2 * pitch : 0);
    const int at = y + lead;
    const double x = p->m_dDistance;
    int height = 0;
    switch (item) {
    case 0: height = SelfWeightRow(surface, at, itemNumber, section, position, row, x, p->m_dReference); break;
    case 1: height = BackfillRow(surface, at, itemNumber, section, row, x); break;
    case 2: height = SurchargeRow(surface, at, itemNumber, section, side, row, x, level1); break;
    case 3: height = OverloadRow(surface, at, itemNumber, section, row, x); break;
    case 4: height = BuoyancyRow(surface, at, itemNumber, section, side, row, x, level1); break;
    default: return 0;
    }
    // The lead counts only when the row printed something; otherwise each absent part would leave
    // a blank gap.
    return height > 0 ? height + lead : 0;
}

int FootingWeightBlocks::CaptionWithNotes(graphics::DrawingSurface* surface, graphics::Point& at,
                                          const std::string& caption) {
    const int top = at.y;
    TextLine(surface, at.x, at.y, caption);
    at.y += 2 * Pitch();
    const int notes = notes_.PrintVolumeFormulaNotes(surface, at, 0);
    // When drawing, the notes move at.y themselves; when measuring, only their returned height
    // tells how far. Adding it in both cases would count the notes twice, and leaving it out would
    // measure the caption too short.
    if (surface == nullptr) at.y += notes;
    at.y += Pitch();
    return at.y - top;
}

// The table works on a copy of the point, so the caller's point moves by the returned height alone
// and stays put when nothing was printed.
int FootingWeightBlocks::VolumeTable(graphics::DrawingSurface* surface, graphics::Point& at, const Part& part,
                                     const std::string& title, double gamma) {
    graphics::Point p = at;
    const int h = PrintBodyVolumeTable(surface, p, part.blocks, title, gamma, kRectangularParts, kAlikeWidths);
    if (h > 0) at.y += h;
    return h;
}

// Prints how V and Mx of a part arise. Along the step direction, or when blocksAlways is set as
// for the backfill, the blocks are tabled one by one; otherwise one formula line is enough.
int FootingWeightBlocks::ForceRow(graphics::DrawingSurface* surface, graphics::Point& at, const Part& part,
                                  int section, double x, bool blocksAlways) {
    if (!IsPresent(part)) return 0;
    const CTarvoACalc& model = abutment_.Model();
    const bool stepDirection = calc::GetFootingSectionDirection(section) == model.GetStepDirection();
    int h = 0;
    if (blocksAlways || stepDirection) {
        graphics::Point p = at;
        h = PrintBodyWeightForceTable(surface, p, part.blocks, 0.0, kVertical, kAlikeWidths);
    } else {
        // Across the step the part is one rectangle over the length beyond the position.
        const double length = calc::GetSectionOverhang(model, section, x).length;
        // The lever is half the overhang, rounded to the three decimals the line shows: a length
        // of 2.5 gives 1.250.
        h = PrintCantileverMomentLine(surface, at, part.forces.m_dV, RoundDesignValue(length / 2.0, 3),
                                      part.forces.m_dMx);
    }
    if (h > 0) at.y += h;
    return h;
}

// Prints sums only when at least one deduction is present, since a total of a single part would
// repeat its force row. With a first part of V 100 and a deduction of 20, the V terms are 100 and
// 20, the second marked as subtracted.
int FootingWeightBlocks::TotalsRow(graphics::DrawingSurface* surface, graphics::Point& at, const Part& first,
                                   const std::vector<const Part*>& deductions) {
    bool anyDeduction = false;
    for (const Part* d : deductions) anyDeduction = anyDeduction || IsPresent(*d);
    if (!anyDeduction) return 0;
    ForceTables::TotalsRow v{kSumV, {}}, mx{kSumMx, {}};
    if (IsPresent(first)) {
        v.terms.push_back(WeightTerm(first.forces.m_dV, false));
        mx.terms.push_back(WeightTerm(first.forces.m_dMx, false));
    }
    for (const Part* d : deductions) {
        if (!IsPresent(*d)) continue;
        v.terms.push_back(WeightTerm(d->forces.m_dV, true));
        mx.terms.push_back(WeightTerm(d->forces.m_dMx, true));
    }
    const int h = PrintTotalsBlock(surface, at, {v, mx});
    at.y += h;
    return h;
}

// Rows 0 and 1 are the volumes and forces of the body, 2 and 3 those of the deduction, and 4 the
// totals. Without a body the whole item drops out, whatever the deduction.
int FootingWeightBlocks::SelfWeightRow(graphics::DrawingSurface* surface, int y, int itemNumber, int section,
                                       std::ptrdiff_t position, int row, double x, double fromFace) {
    const Part body = SelfWeightBody(section, x);
    if (!IsPresent(body)) return 0;
    const double gamma = UnitWeight(CTarvoACalc::kWeightFootingConcrete);
    graphics::Point at{Mm(8.0), y};
    switch (row) {
    case 0: {
        const double fromCentre = calc::GetSectionDistance(abutment_.Model(), section, x);
        // The position counts from 0 and is printed from 1. The heading gives the same place
        // twice, measured from the wall centre and from the wall edge.
        TextLine(surface, at.x, at.y,
                 report::FormatText("照査位置 %d : 壁中心から %s m (壁端から %s m)", static_cast<int>(position) + 1,
                                    Number("%10.3f", fromCentre).c_str(), Number("%10.3f", fromFace).c_str()));
        at.y += 2 * Pitch();
        CaptionWithNotes(surface, at, report::FormatText("(%d)躯体自重による作用力", itemNumber));
        VolumeTable(surface, at, body, "", gamma);
        return at.y - y;
    }
    case 1: return ForceRow(surface, at, body, section, x);
    case 2: {
        const Part deduction = SelfWeightDeduction(section, x);
        return IsPresent(deduction) ? VolumeTable(surface, at, deduction, "控除部", gamma) : 0;
    }
    case 3: return ForceRow(surface, at, SelfWeightDeduction(section, x), section, x);
    case 4: {
        const Part deduction = SelfWeightDeduction(section, x);
        return TotalsRow(surface, at, body, {&deduction});
    }
    default: return 0;
    }
}

// Has only two rows because nothing is deducted from the backfill, so no total is needed. Sections
// off the heel print nothing.
int FootingWeightBlocks::BackfillRow(graphics::DrawingSurface* surface, int y, int itemNumber, int section, int row,
                                     double x) {
    if (calc::IsHeelSection(abutment_.Model(), section) == 0) return 0;
    const Part backfill = Backfill(section, x);
    if (!IsPresent(backfill)) return 0;
    graphics::Point at{Mm(8.0), y};
    if (row == 0) {
        CaptionWithNotes(surface, at, report::FormatText("(%d)裏込め土による作用力", itemNumber));
        VolumeTable(surface, at, backfill, "", UnitWeight(CTarvoACalc::kWeightBackfill));
        return at.y - y;
    }
    return row == 1 ? ForceRow(surface, at, backfill, section, x, true) : 0;
}

// Rows 0 and 1 cover the whole soil outline, 2 and 3 the share taken off for the backfill, 4 and 5
// the share taken off for the footing, and 6 the net total. The parts have to use the same unit
// weight and cap for the subtraction to hold.
int FootingWeightBlocks::SurchargeRow(graphics::DrawingSurface* surface, int y, int itemNumber, int section, int side,
                                      int row, double x, int level1) {
    if (!SurchargeActs(side, level1)) return 0;
    const double gamma = UnitWeight(CTarvoACalc::kWeightSurchargeSoil);
    graphics::Point at{Mm(8.0), y};
    switch (row) {
    case 0: {
        const Part soil = Surcharge(section, x, gamma, -1.0);
        if (!IsPresent(soil)) return 0;
        CaptionWithNotes(surface, at, report::FormatText("(%d)上載土による作用力", itemNumber));
        VolumeTable(surface, at, soil, "", gamma);
        return at.y - y;
    }
    case 1: return ForceRow(surface, at, Surcharge(section, x, gamma, -1.0), section, x);
    case 2: {
        const Part part = SurchargeBackfillPart(section, x, gamma, -1.0);
        return IsPresent(part) ? VolumeTable(surface, at, part, "控除:裏込め土部", gamma) : 0;
    }
    case 3: return ForceRow(surface, at, SurchargeBackfillPart(section, x, gamma, -1.0), section, x);
    case 4: {
        const Part part = SurchargeFootingPart(section, x, gamma, -1.0);
        return IsPresent(part) ? VolumeTable(surface, at, part, "控除:底版部", gamma) : 0;
    }
    case 5: return ForceRow(surface, at, SurchargeFootingPart(section, x, gamma, -1.0), section, x);
    // Only the forces of the three parts are used here, so it does not matter that each run puts
    // its own blocks on the model.
    case 6: {
        const Part soil = Surcharge(section, x, gamma, -1.0);
        const Part backfill = SurchargeBackfillPart(section, x, gamma, -1.0);
        const Part footing = SurchargeFootingPart(section, x, gamma, -1.0);
        return IsPresent(soil) ? TotalsRow(surface, at, soil, {&backfill, &footing}) : 0;
    }
    default: return 0;
    }
}

// Row 0 is the caption with the figure, row 1 the ordinary state and row 2 the seismic one. The
// figure does not depend on the load cases, but each table appears only if a case takes the
// overload in that state.
int FootingWeightBlocks::OverloadRow(graphics::DrawingSurface* surface, int y, int itemNumber, int section, int row,
                                     double x) {
    CTarvoACalc& model = abutment_.Model();
    if (calc::IsHeelSection(model, section) == 0) return 0;
    const int pitch = Pitch();
    const int left = Mm(8.0);
    if (row == 0) {
        TextLine(surface, left, y, report::FormatText("(%d)過載荷重による作用力", itemNumber));
        const int top = y + 2 * pitch;
        if (surface != nullptr) {
            const double fromCentre = calc::GetSectionDistance(model, section, x);
            DrawnFigure(surface, {0, top, Mm(120.0), top + Mm(50.0)}, "過載荷重図", [&](graphics::Rect& box) {
                figures::DrawFootingOverloadFigure(model, *surface, box, fromCentre);
            });
        }
        // Fixed height, two pitches and the 50 mm box, so measuring without a surface gives the
        // same result as drawing.
        return 2 * pitch + Mm(50.0);
    }
    if (row != 1 && row != 2) return 0;
    const int seismic = row == 2 ? 1 : 0;
    // Only for a state that some case of the direction takes the overload in, as the force tables do.
    const int direction = calc::GetFootingSectionDirection(section);
    bool taken = false;
    for (int c = 0; c < model.GetSafetyResultCount(direction) && !taken; ++c) {
        const CTarvoSafetyBase* result = model.FindSafetyResult(direction, c);
        if (result == nullptr) continue;
        const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(direction, result->GetCaseIndex());
        if (loadCase == nullptr || loadCase->m_nOverload == 0 ||
            calc::IsOverloadApplied(model, direction, result->GetCaseIndex()) == 0)
            continue;
        // Plain assignment is enough because the loop ends as soon as this is true; a later case
        // can only overwrite a false.
        taken = (loadCase->m_inertiaDirection != CaseInertiaDirection::None ? 1 : 0) == seismic;
    }
    if (!taken) return 0;
    CForceList force;
    calc::OverhangOverloadRecord r;
    calc::CalcOverhangOverload(model, section, x, seismic, force, &r);
    // Written as a negated comparison so that a value that is not a number is turned away too.
    if (!(r.v > kPresent)) return 0;

    auto table = NewTable(5, 8, pitch, false);
    const int height = pitch + TableHeight(*table);
    // The height depends on the rows alone. Measuring has to leave here, since the column widths
    // below need a real surface for the text widths.
    if (surface == nullptr) return height;
    TextLine(surface, left, y, report::FormatText("■%s", GetLoadStateName(seismic, 1)));
    const bool si = IsSi();
    const char* forceFormat = si ? "%8.1f" : "%8.2f";
    // The formatted strings serve both the value rows and the formulas, so a figure reads the same
    // in both. S and M come from the calculation record, not from multiplying the rounded strings.
    const std::string q = Number(si ? "%8.2f" : "%8.3f", r.q), b = Number("%8.3f", r.length),
                      l = Number("%8.3f", r.width), s = Number(forceFormat, r.v), m = Number(forceFormat, r.m),
                      lever = Number("%8.3f", r.lever);
    const struct {
        const char* label;
        const char* symbol;
        std::string value;
        int unit;
    } rows[3] = {{"荷重強度", "ｑ", q, 30}, {"橋軸方向作用幅", "Ｂ", b, 12}, {"直角方向作用幅", "Ｌ", l, 12}};
    for (int i = 0; i < 3; ++i) {
        table->SetCell(i, 0, rows[i].label, cell::kLeftMiddle);
        table->SetCell(i, 1, rows[i].symbol, cell::kLeftMiddle);
        table->SetCell(i, 2, "=", cell::kDefault);
        table->SetCell(i, 3, rows[i].value, cell::kRightMiddle);
        table->SetCell(i, 4, UnitText(rows[i].unit), cell::kLeftMiddle);
    }
    const std::string formulas[2] = {" " + q + " @MM[][*] " + b + " @MM[][*] " + l, " " + s + " @MM[][*] " + lever};
    const char* symbols[2] = {"Ｓ", "Ｍ"};
    const std::string results[2] = {s, m};
    const int units[2] = {17, 37};
    for (int i = 0; i < 2; ++i) {
        table->SetCell(3 + i, 1, symbols[i], cell::kLeftMiddle);
        table->SetCell(3 + i, 2, "=", cell::kDefault);
        // The formula runs on into column 4.
        table->SetCell(3 + i, 3, formulas[i], cell::kLeftMiddle | cell::kMergeRight);
        table->SetCell(3 + i, 5, "=", cell::kDefault);
        table->SetCell(3 + i, 6, results[i], cell::kRightMiddle);
        table->SetCell(3 + i, 7, UnitText(units[i]), cell::kLeftMiddle);
    }
    // Columns 3 and 4 are left out because the merged formulas span both; fitting column 3 to a
    // formula would push the values and their units apart.
    for (int c : {0, 1, 2, 5, 6, 7}) FitColumn(*surface, *table, c);
    // Column 3 holds the values, columns 3 and 4 together the widest formula.
    int values = 0, units34 = 0, widest = 0;
    for (int i = 0; i < 3; ++i) {
        values = std::max(values, TextWidth(*surface, rows[i].value));
        units34 = std::max(units34, TextWidth(*surface, UnitText(rows[i].unit)));
    }
    for (const std::string& f : formulas) widest = std::max(widest, TextWidth(*surface, *table, f));
    table->SetColumnWidth(3, values + Mm(2.0));
    // Column 4 must hold the units and also whatever part of the widest formula column 3 leaves
    // over. With values 10 mm, units 4 mm and a formula of 30 mm, column 3 gets 12 and column 4
    // the larger of 6 and 20, so the pair is 32 mm wide.
    table->SetColumnWidth(4, std::max(units34 + Mm(2.0), widest + Mm(2.0) - table->GetColumnWidth(3)));
    DrawTable(*surface, *table, left + Mm(5.0), y + pitch);
    return height;
}

int FootingWeightBlocks::BuoyancyRow(graphics::DrawingSurface* surface, int y, int itemNumber, int section, int side,
                                     int row, double x, int level1) {
    // Level 1: 常時 (the first water level) then 地震時; level 2 the seismic state alone.
    const int state = level1 != 0 ? row / kBuoyancyStateRows : 1;
    // The row number holds the state and the row within it. At level 1, row 20 is state 1, row 5;
    // at level 2 the state is 1 throughout.
    const int r = row % kBuoyancyStateRows;
    // Past this limit level 2 would start the same seismic rows over again, because its state is
    // fixed and the remainder wraps round.
    if (level1 == 0 && row >= kBuoyancyStateRows) return 0;
    const double hw = BuoyancyWaterHeight(section, state, level1);
    if (!(hw > 0.0)) return 0;
    CTarvoACalc& model = abutment_.Model();
    const bool heel = calc::IsHeelSection(model, section) != 0;
    const bool soil = SurchargeActs(side, level1);
    const double gw = UnitWeight(CTarvoACalc::kWeightWater);
    // As with the backfill, this is the soil's unit weight less the entry stored right after it.
    const double soilGamma =
        UnitWeight(CTarvoACalc::kWeightSurchargeSoil) - UnitWeight(CTarvoACalc::kWeightSurchargeSoil + 1);
    const double backfillGamma = UnitWeight(CTarvoACalc::kWeightBackfill) - UnitWeight(CTarvoACalc::kWeightBackfill + 1);
    // 0 gives the whole soil, 1 the share over the backfill and any other number the share over
    // the footing, each up to the water height. Without acting soil all are empty, and their rows
    // vanish.
    const auto soilPart = [&](int which) -> Part {
        if (!soil) return {};
        if (which == 0) return Surcharge(section, x, soilGamma, hw);
        if (which == 1) return SurchargeBackfillPart(section, x, soilGamma, hw);
        return SurchargeFootingPart(section, x, soilGamma, hw);
    };
    graphics::Point at{Mm(8.0), y};
    const int pitch = Pitch();
    switch (r) {
    case 0: {
        const Part body = BuoyancyBody(section, x, hw);
        if (!IsPresent(body)) return 0;
        // At level 1 the seismic block shares the caption of an ordinary block printed above it.
        const bool captioned = level1 != 0 && state == 1 && BuoyancyWaterHeight(section, 0, level1) > 0.0 &&
                               IsPresent(BuoyancyBody(section, x, BuoyancyWaterHeight(section, 0, level1)));
        // If the ordinary state has no water height or no body force, the seismic block is the
        // first to print and must carry the item caption itself. Testing this may recalculate the
        // ordinary body and so replace the model's blocks.
        if (!captioned) CaptionWithNotes(surface, at, report::FormatText("(%d)浮力による作用力", itemNumber));
        TextLine(surface, at.x, at.y,
                 report::FormatText("《%s》 (Hw=%s m)", GetLoadStateName(state, 1), Number("%8.3f", hw).c_str()));
        at.y += 2 * pitch;
        // The caption gets a copy of the point, so the step down by one pitch below is the only
        // movement counted.
        graphics::Point label = at;
        PrintBracketCaption(surface, label, "躯体の浮力");
        at.y += pitch;
        const Part again = BuoyancyBody(section, x, hw);  // the blocks of the body, not the ordinary state's
        VolumeTable(surface, at, again, "", gw);
        return at.y - y;
    }
    case 1: return ForceRow(surface, at, BuoyancyBody(section, x, hw), section, x);
    case 2: {
        const Part d = BuoyancyDeduction(section, x, hw);
        return IsPresent(d) ? VolumeTable(surface, at, d, "控除:底版部", gw) : 0;
    }
    case 3: return ForceRow(surface, at, BuoyancyDeduction(section, x, hw), section, x);
    case 4: {
        const Part body = BuoyancyBody(section, x, hw);
        const Part d = BuoyancyDeduction(section, x, hw);
        return IsPresent(body) ? TotalsRow(surface, at, body, {&d}) : 0;
    }
    case 5: {
        if (!heel) return 0;
        const Part b = BuoyancyBackfill(section, x, hw);
        if (!IsPresent(b)) return 0;
        graphics::Point label = at;
        PrintBracketCaption(surface, label, "裏込め土の浮力");
        at.y += pitch;
        const Part again = BuoyancyBackfill(section, x, hw);
        VolumeTable(surface, at, again, "", backfillGamma);
        return at.y - y;
    }
    // The backfill is always tabled by blocks, as in BackfillRow, even across the step.
    case 6: return heel ? ForceRow(surface, at, BuoyancyBackfill(section, x, hw), section, x, true) : 0;
    case 7: {
        const Part s = soilPart(0);
        if (!IsPresent(s)) return 0;
        graphics::Point label = at;
        PrintBracketCaption(surface, label, "上載土の浮力");
        at.y += pitch;
        const Part again = soilPart(0);
        VolumeTable(surface, at, again, "", soilGamma);
        return at.y - y;
    }
    case 8: return ForceRow(surface, at, soilPart(0), section, x);
    case 9: {
        if (!heel) return 0;
        const Part p = soilPart(1);
        return IsPresent(p) ? VolumeTable(surface, at, p, "控除:裏込め土部", soilGamma) : 0;
    }
    case 10: return heel ? ForceRow(surface, at, soilPart(1), section, x) : 0;
    case 11: {
        const Part p = soilPart(2);
        return IsPresent(p) ? VolumeTable(surface, at, p, "控除:底版部", soilGamma) : 0;
    }
    case 12: return ForceRow(surface, at, soilPart(2), section, x);
    case 13: {
        const Part s = soilPart(0), b = heel ? soilPart(1) : Part{}, f = soilPart(2);
        return IsPresent(s) ? TotalsRow(surface, at, s, {&b, &f}) : 0;
    }
    case 14: {
        // One row per present part: the body less its deduction, the backfill, the soil net.
        const Part body = BuoyancyBody(section, x, hw), deduction = BuoyancyDeduction(section, x, hw);
        const Part backfill = heel ? BuoyancyBackfill(section, x, hw) : Part{};
        const Part s = soilPart(0), sb = heel ? soilPart(1) : Part{}, sf = soilPart(2);
        std::vector<report::CForceTerm> v, mx;
        // Values arrive already netted, so each term goes in with the subtract flag 0. V and Mx
        // are added in pairs to keep the two lists in step.
        const auto add = [&](const char* name, double dv, double dm) {
            v.push_back({0, dv, name});
            mx.push_back({0, dm, name});
        };
        const auto net = [](const Part& p, const Part& less) {
            return std::make_pair(p.forces.m_dV - (IsPresent(less) ? less.forces.m_dV : 0.0),
                                  p.forces.m_dMx - (IsPresent(less) ? less.forces.m_dMx : 0.0));
        };
        if (IsPresent(body)) {
            const auto [dv, dm] = net(body, deduction);
            add("躯体", dv, dm);
        }
        if (IsPresent(backfill)) add("裏込め土", backfill.forces.m_dV, backfill.forces.m_dMx);
        if (IsPresent(s)) {
            // The soil loses both of its deductions: 50 with 10 over the backfill and 5 over the
            // footing leaves 40, then 35. The footing share comes off only if present, the same
            // rule net applies to the first.
            auto [dv, dm] = net(s, sb);
            if (IsPresent(sf)) {
                dv -= sf.forces.m_dV;
                dm -= sf.forces.m_dMx;
            }
            add("上載土", dv, dm);
        }
        if (v.empty()) return 0;
        graphics::Point label = at;
        PrintBracketCaption(surface, label, "浮力による作用力集計");
        at.y += pitch;
        graphics::Point table = at;
        const int h = PrintVerticalForceTotals(surface, table, v, mx);
        // The table moved a copy of the point, so the height is put together from the caption's
        // pitch and the table's own height.
        return pitch + h;
    }
    default: return 0;
    }
}

}  // namespace abutment

/*
 * Measures and draws the report blocks for the forces on the part of the footing beyond a check
 * position: earth pressures, ground or pile reactions, arbitrary loads and the summary. The block
 * writers take a surface or null; with null they go through the same steps and return the height
 * without drawing, and a negative result means that a needed record was not found. The Next…Run
 * methods hand such a null-surface call to the page as a measuring function and get back the run
 * of cases or rows to place. PlaceFootingForceItems walks through the items in order, gives out
 * their numbers and passes the measuring and drawing calls to a placer. The level fixed at
 * construction decides whether the cases come from the stability results or from the seismic
 * cases.
 */
#include "abutment/report/chapters/footing/footing_force_blocks.h"

#include "abutment/report/chapters/footing/footing_force_items.h"
#include "abutment/report/chapters/footing/footing_weight_blocks.h"

#include "abutment/calc/footing/overhang_terms.h"
#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_kind.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/load_names.h"
#include "common/model/forces/force_list.h"
#include "common/model/forces/force_names.h"
#include "common/model/forces/force_table.h"
#include "common/model/text/design_rounding.h"
#include "common/model/text/name_tables.h"
#include "common/model/soil/water_level_info.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/report/layout/report_page.h"
#include "common/report/forces/section_force_tables.h"
#include "common/report/pages/page_flow.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace abutment {

namespace footing_force_detail {

// The load kinds whose names fix the width of the summary's item column.
constexpr int kNamedKinds = 17;

// The result may be null; the writers test it and return -1 before they read the distances stored
// in the position.
const CRcPosition* CheckPosition(const CTarvoACalc& model, int kind, int section, int side, std::ptrdiff_t position,
                                int level1) {
    return calc::GetFootingCheckPosition(model, kind, section, side, position, level1);
}

// The name of the load case a stability result of the direction stands for; "" when missing.
std::string CaseName(const CTarvoACalc& model, int direction, const CTarvoSafetyBase& result) {
    // The load case is found by the index stored in the result, not by the result's own place in
    // the list, which is what the callers' caseIndex counts. The two must not be exchanged.
    const CTarvoCalcCaseInfo* loadCase = model.GetCalcCases().GetCalcCase(direction, result.GetCaseIndex());
    return loadCase != nullptr ? loadCase->m_strName : std::string();
}

}  // namespace footing_force_detail

using namespace footing_force_detail;

// The level is reduced to 0 or 1, so a value such as 2 counts as level 1. The pile tables are
// built from the reduced member and not from the parameter, which requires level1_ to be declared
// before piles_ in the class, because members are initialised in the order of their declaration.
FootingForceBlocks::FootingForceBlocks(AbutmentReportContext& context, int level1)
    : ForceTables(context), abutment_(context), level1_(level1 != 0 ? 1 : 0), piles_(context, level1_) {}

// The pile tables are a writer of their own and would not report to the observer unless it is
// handed on here. The SectionForceTables objects need no such step, since they are created per
// call and get the current observer then.
void FootingForceBlocks::SetObserver(report::TableObserver* observer) {
    TableWriter::SetObserver(observer);
    piles_.SetObserver(observer);
}

// Forces and moments share this format: one decimal in SI units, two otherwise, so 123.456 prints
// as 123.5 or 123.46. It is also passed to the summary tables so that their figures agree with the
// item tables.
std::string FootingForceBlocks::ForceText(double value) const { return Number(IsSi() ? "%10.1f" : "%10.2f", value); }

// The section fixes the direction, and the level fixes the list that is counted: seismic cases for
// level 2, stability results for level 1. Case indices run from 0 to this count less one, and the
// tables show them increased by 1.
int FootingForceBlocks::CaseCount(int section) const {
    const int direction = calc::GetFootingSectionDirection(section);
    if (level1_ == 0) return abutment_.Model().GetEqCaseRoot().GetCaseCount(direction);
    return abutment_.Model().GetSafetyResultCount(direction);
}

// Type 1 selects the pile reactions for the reaction item; with every other type the ground
// reaction is considered instead.
bool FootingForceBlocks::PileFoundation() const { return abutment_.Model().GetFoundationType() == 1; }

// Looks into the same two lists as CaseCount. Writers call it before they read a case, so that a
// case without a record ends as -1 while measuring and not halfway through a drawn table.
bool FootingForceBlocks::CaseExists(int section, int caseIndex) const {
    const int direction = calc::GetFootingSectionDirection(section);
    if (level1_ == 0) return abutment_.Model().GetEqCaseRoot().GetCase(direction, caseIndex) != nullptr;
    return abutment_.Model().FindSafetyResult(direction, caseIndex) != nullptr;
}

// A level-1 case without a stability result or without a load case gets an empty label; the name
// cell then stays blank and the table is still printed.
std::string FootingForceBlocks::CaseLabel(int section, int caseIndex) const {
    // A level-2 case stands for the seismic state; it has no load case name of its own.
    if (level1_ == 0) return "地震時";
    const CTarvoACalc& model = abutment_.Model();
    const int direction = calc::GetFootingSectionDirection(section);
    const CTarvoSafetyBase* result = model.FindSafetyResult(direction, caseIndex);
    return result != nullptr ? CaseName(model, direction, *result) : std::string();
}

// One case with the load kind is enough to make the whole item appear. The item's table still
// lists the other cases, so its writers must cope with cases in which the load does not act. The
// level comes from the parameter here and not from the member.
bool FootingForceBlocks::HasFootingForceKind(int kind, int section, int side, std::ptrdiff_t position, int loadKind,
                                             int level1) const {
    const CRcPosition* p = calc::GetFootingCheckPosition(abutment_.Model(), kind, section, side, position, level1);
    if (p == nullptr) return false;
    for (std::size_t c = 0; c < p->GetResultCount(); ++c) {
        const CRcResultBase* result = p->GetResult(static_cast<std::ptrdiff_t>(c), 0);
        if (result != nullptr && result->FindElement(loadKind) != nullptr) return true;
    }
    return false;
}

// For the weights, overload and buoyancy the value is the number of rows to try, not the number
// that print: buoyancy at level 1 offers 30 rows and PlaceFootingForceItems keeps those with a
// height above 0. For the earth pressures, reactions and arbitrary loads it is a plain 0 or 1, and
// their true length comes from the cases or rows.
int FootingForceBlocks::GetFootingForceItemCount(int kind, int section, int side, std::ptrdiff_t position, int item,
                                                 int level1) const {
    const CTarvoACalc& model = abutment_.Model();
    const auto has = [&](int loadKind) { return HasFootingForceKind(kind, section, side, position, loadKind, level1); };
    switch (item) {
    case kSelfWeight: return 5;
    case kBackfill:  // the section below the backfill
        return calc::IsHeelSection(model, section) != 0 ? 2 : 0;
    case kSurcharge: return has(ForceKind::SurchargeSoil) ? 7 : 0;
    case kOverload: return has(ForceKind::AbutmentSurchargeLoad) ? 3 : 0;
    case kBuoyancy: return has(ForceKind::Buoyancy) ? (level1 != 0 ? 30 : 15) : 0;
    case kAbutmentBackEarth: return has(ForceKind::AbutmentEarthPressure) ? 1 : 0;
    case kStepBackEarth: return has(ForceKind::StepEarthPressure) ? 1 : 0;
    case kReactions:
        // With piles the reaction item depends on the pile reaction alone. The ground reaction
        // needs three things together: level 1, a result that holds it, and the footing option
        // switched on.
        if (model.GetFoundationType() == 1) return has(ForceKind::PileReaction) ? 1 : 0;
        return level1 != 0 && has(ForceKind::GroundReaction) &&
                       model.GetFootingOptionRecord().Get(kFootGroundReaction) != 0
                   ? 1
                   : 0;
    case kAnyloads: return has(ForceKind::Anyload) ? 1 : 0;
    case kSummary: return 1;
    default: return 0;
    }
}

// The returned height is added to the running y by the callers, so it must be the same with and
// without a surface.
int FootingForceBlocks::PrintSymbolTable(graphics::DrawingSurface* surface, int x, int y,
                                         const std::vector<SymbolRow>& rows) {
    report::SectionForceTables section(Context());
    section.SetObserver(Observer());
    return section.PrintSymbolTable(surface, x, y, rows);
}

// Indices are counted from 0 over the whole item, and count is the total and not what remains
// after firstCase. The height function gets an inclusive range, and a negative height from it
// stands for a failure.
report::RowRun FootingForceBlocks::FitCases(int y, int firstCase, int count, bool firstOnPage,
                                            const std::function<int(int first, int last)>& height) {
    return report::FitScannedRun(Page(), y, firstCase, count, firstOnPage, height);
}

// ---- earth pressure ----

int FootingForceBlocks::PrintFootingEarthPressureForces(graphics::DrawingSurface* surface, int y, int itemNumber,
                                                        int kind, int section, int side, std::ptrdiff_t position,
                                                        int firstCase, int lastCase, bool abutmentBack,
                                                        bool firstOnPage) {
    const CTarvoACalc& model = abutment_.Model();
    const CRcPosition* p = CheckPosition(model, kind, section, side, position, level1_);
    if (p == nullptr) return -1;
    const int pitch = Pitch();
    // A block that does not start the page stands two lines below the one before. The gap is part
    // of the returned height, so measuring and drawing must be given the same firstOnPage.
    int at = y + (firstOnPage ? 0 : 2 * pitch);
    const int x = Mm(8.0);
    const char* name = abutmentBack ? "橋台背面土圧" : "段差背面土圧";
    // Title, figure and symbol list belong to the run that starts with case 0. If cases 0 to 24
    // fill the first page, the run from 25 onwards consists of the table alone.
    if (firstCase <= 0) {
        TextLine(surface, x, at, report::FormatText("(%d)%sによる作用力", itemNumber, name));
        at += 2 * pitch;
        // A figure that cannot be placed makes the whole block fail with -1, also for the table
        // that would have followed.
        if (!FigureFile(surface, x, at, 100.0, 35.0, "FigEpForFooting.wmf")) return -1;
        at += Mm(35.0) + Mm(3.0);
        TextLine(surface, x, at, "ここで、");
        at += pitch;
        // The width b is the distance to the footing edge less the distance of the position, both
        // from the same origin: an edge at 3.000 and a position at 1.200 give b = 1.800.
        const double edge = calc::GetFootingEdgeDistance(model, section);
        at += PrintSymbolTable(surface, x + Mm(3.0), at,
                               {{"Pv", std::string(name) + "の鉛直成分", "", 17},
                                {"X", "竪壁付け根から計算位置までの距離", Number("%10.3f", p->m_dReference), 12},
                                {"b", "鉛直土圧の作用幅", Number("%10.3f", edge - p->m_dReference), 12}}) +
              pitch;
    }
    // The table writer moves this point down only when it draws. The block height is therefore
    // taken from the returned value and not from the point, which would give a shorter height
    // while measuring.
    graphics::Point table{Mm(1.0), at};
    // The forces are calculated from m_dDistance, while the symbol list above prints m_dReference.
    // They are two distances of the same position, and the calculation must go on receiving the
    // first.
    const int rows = PrintFootingEarthPressureCaseTable(surface, table, section, firstCase, lastCase, p->m_dDistance,
                                                        abutmentBack);
    if (rows < 0) return rows;
    return at - y + rows;
}

report::RowRun FootingForceBlocks::NextEarthPressureRun(int y, int kind, int section, int side,
                                                        std::ptrdiff_t position, int firstCase, bool abutmentBack,
                                                        bool firstOnPage) {
    // The item number passed for measuring is 0, because the title takes the same height whatever
    // number it shows. The drawing call has to supply the real one.
    return FitCases(y, firstCase, CaseCount(section), firstOnPage, [&](int a, int b) {
        return PrintFootingEarthPressureForces(nullptr, y, 0, kind, section, side, position, a, b, abutmentBack,
                                               firstOnPage);
    });
}

// True when the case has an earth pressure and it is of the kind asked for, behind the abutment or
// behind the step. A case whose pressure belongs to the other kind gives false, and its row in
// this table shows dashes.
bool FootingForceBlocks::EarthPressureOfCase(int section, int caseIndex, double fromCentre, bool abutmentBack,
                                            CForceList& force, calc::OverhangSpreadRecord& record) const {
    CTarvoACalc& model = abutment_.Model();
    const int direction = calc::GetFootingSectionDirection(section);
    if (level1_ != 0) {
        const CTarvoSafetyBase* result = model.FindSafetyResult(direction, caseIndex);
        if (result == nullptr) return false;
        const int wanted = abutmentBack ? ForceKind::AbutmentEarthPressure : ForceKind::StepEarthPressure;
        // The calculation returns the kind of the pressure it found, so this comparison rejects
        // both a case without pressure and one with the other kind.
        return calc::CalcOverhangEarthPressure(model, section, fromCentre, *result, force, &record) == wanted;
    }
    // Level 2: the pressure "土圧による作用力の取扱" selects, in the case's motion type and with the
    // seismic water level when the case takes buoyancy, as the section's force tables take it.
    const CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(direction, caseIndex);
    if (eqCase == nullptr) return false;
    // A case without buoyancy passes -1.0 on to the calculation; the water level is looked up only
    // when the case takes buoyancy.
    double waterLevel = -1.0;
    if (eqCase->GetBuoyancy() != 0) {
        CWaterLevelInfo water;
        model.GetWaterLevel(water, 1);
        waterLevel = water.m_dHw;
    }
    if (calc::CalcOverhangEqEarthPressure(model, section, fromCentre, eqCase->GetGroundMotionType(), waterLevel, force,
                                          &record) == 0)
        return false;
    // The record's flag is turned into a bool first, so that any value other than 0 counts as the
    // abutment's back when it is compared.
    return (record.abutmentBack != 0) == abutmentBack;
}

int FootingForceBlocks::PrintFootingEarthPressureCaseTable(graphics::DrawingSurface* surface, graphics::Point& point,
                                                           int section, int firstCase, int lastCase, double fromCentre,
                                                           bool abutmentBack) {
    // One head row plus a row for each case of the inclusive range: cases 3 to 7 need 7 - 3 + 2 =
    // 6 rows, and case 5 stands in row 3.
    auto table = NewTable(lastCase - firstCase + 2, 8, Row12());
    // The heads have two text lines and need 2.2 font heights. Multiplying before dividing matters
    // in integers: a font height of 35 gives 77, while 22 / 10 taken first would give 70. The
    // height has to be set before the table is measured in the next step.
    table->SetRowHeight(0, FontHeight() * 22 / 10);
    const int height = TableHeight(*table);
    // The cases are tested before the return for a null surface, so that measuring fails for the
    // same ranges as drawing and a run with an absent case is not accepted.
    for (int c = firstCase; c <= lastCase; ++c)
        if (!CaseExists(section, c)) return -1;
    if (surface == nullptr) return height;

    report::SectionForceTables::SetStepEarthPressureHeads(*table);
    // The name column is at least 25 mm wide and at least as wide as its head. Case names are cut
    // to this width, so a long name does not change the height that was measured.
    const int nameWidth = std::max(Mm(25.0), TextWidth(*surface, "計算ｹｰｽ名"));
    for (int c = firstCase; c <= lastCase; ++c) {
        const int row = c - firstCase + 1;
        table->SetCell(row, 0, report::FormatText("%d", c + 1), cell::kDefault);
        std::string name, rest = CaseLabel(section, c);
        Page().CutTextToWidth(name, *surface, rest, nameWidth);
        table->SetCell(row, 1, name, cell::kLeftMiddle);
        CForceList force;
        calc::OverhangSpreadRecord record;
        // A case without this pressure keeps its row, with dashes in the six value columns.
        // Leaving the row out would break the link between row and case number and the height
        // already returned for the range.
        if (!EarthPressureOfCase(section, c, fromCentre, abutmentBack, force, record)) {
            for (int col = 2; col < 8; ++col) table->SetCell(row, col, "-", cell::kDefault);
            continue;
        }
        {
            table->SetCell(row, 2, ForceText(record.pv), cell::kRightMiddle);
            table->SetCell(row, 3, ForceText(record.qs), cell::kRightMiddle);
            table->SetCell(row, 4, ForceText(record.qe), cell::kRightMiddle);
            table->SetCell(row, 5, Number("%10.3f", record.lever), cell::kRightMiddle);
            table->SetCell(row, 6, ForceText(force.m_dV), cell::kRightMiddle);
            table->SetCell(row, 7, ForceText(force.m_dMx), cell::kRightMiddle);
        }
    }
    FitColumn(*surface, *table, 0);
    table->SetColumnWidth(1, nameWidth + Mm(2.0));
    FitColumn(*surface, *table, 2);
    // Columns 3 to 5 must be fitted before the width of column 3 is read, because their common
    // width is the base of the width passed on for the force columns 6 and 7.
    FitColumnsAlike(*surface, *table, 3, 5);
    const int shared = table->GetColumnWidth(3);
    FitColumnsAlike(*surface, *table, 6, 7, shared + Mm(3.0) - Mm(2.0));
    // The caller's point is moved here and the height is returned as well; a caller uses one of
    // the two and must not add both.
    point.y += DrawTable(*surface, *table, point.x, point.y);
    return height;
}

// ---- ground reaction ----

int FootingForceBlocks::PrintFootingGroundReactionForces(graphics::DrawingSurface* surface, int y, int itemNumber,
                                                         int kind, int section, int side, std::ptrdiff_t position,
                                                         int firstCase, int lastCase, bool firstOnPage) {
    const CTarvoACalc& model = abutment_.Model();
    const CRcPosition* p = CheckPosition(model, kind, section, side, position, level1_);
    if (p == nullptr) return -1;
    // The cases below are read from the stability results whatever the level is. This agrees with
    // GetFootingForceItemCount, which offers a ground reaction at level 1 only.
    const int direction = calc::GetFootingSectionDirection(section);
    // Across the step with the step correction the reaction acts over two widths B1 and B2.
    const double b1 = calc::GetReactionWidthAcross(model, direction, 1);
    // A width B1 above 0 switches the whole block to two parts: another figure, two width rows,
    // and three table rows per case (both parts and their sum). Otherwise there is one width and
    // one row per case.
    const bool twoPart = b1 > 0.0;
    const int pitch = Pitch();
    int at = y + (firstOnPage ? 0 : 2 * pitch);
    const int x = Mm(8.0);
    if (firstCase <= 0) {
        TextLine(surface, x, at, report::FormatText("(%d)地盤反力による作用力", itemNumber));
        at += 2 * pitch;
        if (!FigureFile(surface, x, at, 100.0, 35.0, twoPart ? "FigFootingGReact1.wmf" : "FigFootingGReact2.wmf"))
            return -1;
        at += Mm(38.0);
        // The width table is created even while measuring, because its height is added below. Its
        // cells are filled only with a surface, which the column fitting needs for the text
        // widths.
        auto widths = NewTable(twoPart ? 2 : 1, 5, pitch, false);
        if (surface != nullptr) {
            // The reaction acts over the footing's length in the other direction: a check in
            // direction 0 takes the length of direction 1, and the reverse.
            const double across = model.GetFootingLength(direction == 0 ? 1 : 0);
            const std::vector<std::pair<const char*, double>> rows =
                twoPart ? std::vector<std::pair<const char*, double>>{{"B1", b1},
                                                                      {"B2", calc::GetReactionWidthAcross(model, direction, 0)}}
                        : std::vector<std::pair<const char*, double>>{{"B", across}};
            for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
                widths->SetCell(r, 0, r == 0 ? "計算直角方向作用幅" : "", cell::kLeftMiddle);
                widths->SetCell(r, 1, rows[static_cast<std::size_t>(r)].first, cell::kLeftMiddle);
                widths->SetCell(r, 2, "=", cell::kDefault);
                widths->SetCell(r, 3, Number("%10.3f", rows[static_cast<std::size_t>(r)].second), cell::kRightMiddle);
                widths->SetCell(r, 4, UnitText(12), cell::kLeftMiddle);
            }
            for (int c = 0; c < 5; ++c) FitColumn(*surface, *widths, c);
            DrawTable(*surface, *widths, x, at);
        }
        at += TableHeight(*widths) + pitch;
    }
    const int perCase = twoPart ? 3 : 1;
    // With two parts, cases 2 to 4 need 3 * 3 + 1 = 10 rows. Case 3 begins in row (3 - 2) * 3 + 1
    // = 4, with its parts in rows 4 and 5 and its sum in row 6.
    auto table = NewTable((lastCase - firstCase + 1) * perCase + 1, 8, Row12());
    table->SetRowHeight(0, FontHeight() * 22 / 10);
    // This test also protects the drawing loop below, which dereferences the result of each case
    // without asking again.
    for (int c = firstCase; c <= lastCase; ++c)
        if (model.FindSafetyResult(direction, c) == nullptr) return -1;
    const int height = at - y + TableHeight(*table);
    if (surface == nullptr) return height;
    report::SectionForceTables::SetHeadRow(*table, {{"ｹｰｽ"}, {"計算ｹｰｽ名"}, {"@RD[q][1]\n(%s)", 17}, {"@RD[q][2]\n(%s)", 17},
                                                    {"L\n(%s)", 12}, {"X\n(%s)", 12}, {"S\n(%s)", 17}, {"M\n(%s)", 37}});
    const int nameWidth = std::max(Mm(25.0), TextWidth(*surface, "計算ｹｰｽ名"));
    constexpr int kDown = cell::kMergeDown | cell::kKeepTextDown;
    for (int c = firstCase; c <= lastCase; ++c) {
        const int row = (c - firstCase) * perCase + 1;
        const CTarvoSafetyBase& result = *model.FindSafetyResult(direction, c);
        std::string name, rest = CaseName(model, direction, result);
        Page().CutTextToWidth(name, *surface, rest, nameWidth);
        CForceList force;
        calc::OverhangReactionParts parts;
        // One call yields both levels of detail: force receives the sum for the last row of a
        // two-part case, and parts the share of each part with the number of parts that were
        // calculated.
        calc::CalcOverhangGroundReaction(model, section, p->m_dDistance, result, force, nullptr, &parts);
        for (int part = 0; part < perCase; ++part) {
            const int r = row + part;
            // The case number spans the case's rows, its name the rows of the two parts.
            table->SetCell(r, 0, part == 0 ? report::FormatText("%d", c + 1) : std::string(),
                           cell::kDefault | (part + 1 < perCase ? kDown : 0));
            // Reached only for two-part cases. The pressures and lengths of the parts have no
            // meaningful sum and show dashes; V and M are the totals from the calculation and are
            // not added up from the rounded figures above.
            if (part == 2) {
                table->SetCell(r, 1, "合計", cell::kDefault);
                for (int col = 2; col < 6; ++col) table->SetCell(r, col, "-", cell::kDefault);
                table->SetCell(r, 6, ForceText(force.m_dV), cell::kRightMiddle);
                table->SetCell(r, 7, ForceText(force.m_dMx), cell::kRightMiddle);
                continue;
            }
            // The name is merged over the two part rows but not into the third, which has its own
            // text in this column. The case number in column 0 runs over all three rows.
            table->SetCell(r, 1, part == 0 ? name : std::string(),
                           cell::kLeftMiddle | (twoPart && part == 0 ? kDown : 0));
            // A part that takes no reaction prints zeros, as the sum counts it.
            const bool computed = part < parts.count;
            // The references are bound for every part, but their values are read only when the
            // part was calculated; otherwise zeros are printed in their place.
            const calc::OverhangReactionRecord& record = parts.record[part];
            const CForceList& share = parts.force[part];
            table->SetCell(r, 2, ForceText(computed ? record.qs : 0.0), cell::kRightMiddle);
            table->SetCell(r, 3, ForceText(computed ? record.qe : 0.0), cell::kRightMiddle);
            table->SetCell(r, 4, Number("%10.3f", computed ? record.length : 0.0), cell::kRightMiddle);
            table->SetCell(r, 5, Number("%10.3f", computed ? record.lever : 0.0), cell::kRightMiddle);
            table->SetCell(r, 6, ForceText(computed ? share.m_dV : 0.0), cell::kRightMiddle);
            table->SetCell(r, 7, ForceText(computed ? share.m_dMx : 0.0), cell::kRightMiddle);
        }
    }
    FitColumn(*surface, *table, 0);
    table->SetColumnWidth(1, nameWidth + Mm(2.0));
    FitColumnsAlike(*surface, *table, 2, 3);
    FitColumnsAlike(*surface, *table, 4, 5);
    // The pressure columns and the force columns end up equally wide, at the larger of the two
    // fitted widths. The forces are fitted after the pressures because they start from the
    // pressure width.
    const int forces = table->GetColumnWidth(2);
    FitColumnsAlike(*surface, *table, 6, 7, forces - Mm(2.0));
    const int shared = std::max(forces, table->GetColumnWidth(6));
    for (int c : {2, 3, 6, 7}) table->SetColumnWidth(c, shared);
    DrawTable(*surface, *table, Mm(1.0), at);
    return height;
}

report::RowRun FootingForceBlocks::NextGroundReactionRun(int y, int kind, int section, int side,
                                                         std::ptrdiff_t position, int firstCase, bool firstOnPage) {
    return FitCases(y, firstCase, CaseCount(section), firstOnPage, [&](int a, int b) {
        return PrintFootingGroundReactionForces(nullptr, y, 0, kind, section, side, position, a, b, firstOnPage);
    });
}

// ---- pile reactions ----

int FootingForceBlocks::PrintFootingPileReactionForces(graphics::DrawingSurface* surface, int y, int itemNumber,
                                                       int kind, int section, int side, std::ptrdiff_t position,
                                                       int firstRow, int lastRow, bool firstOnPage) {
    const CTarvoACalc& model = abutment_.Model();
    // A foundation without piles returns 0, meaning nothing to print, which differs from the -1
    // for a position that was not found. Callers treat a negative value as a failure.
    if (model.GetFoundationType() != 1) return 0;
    const CRcPosition* p = CheckPosition(model, kind, section, side, position, level1_);
    if (p == nullptr) return -1;
    const int pitch = Pitch();
    int at = y + (firstOnPage ? 0 : 2 * pitch);
    const int x = Mm(8.0);
    // The range counts table rows and not cases, so the title, figure and symbols appear with the
    // very first row of the item and are not repeated when a case is continued on another page.
    if (firstRow <= 0) {
        TextLine(surface, x, at, report::FormatText("(%d)杭反力による作用力", itemNumber));
        at += 2 * pitch;
        if (!FigureFile(surface, x, at, 120.0, 35.0, "FigFootingPileReact.wmf")) return -1;
        at += Mm(35.0) + Mm(3.0);
        TextLine(surface, x, at, "ここで、");
        at += pitch;
        at += PrintSymbolTable(surface, x + Mm(3.0), at,
                               {{"@RD[P][V]", "杭反力", "", 36},
                                {"Xo", "柱付け根から計算位置までの距離", Number("%10.3f", p->m_dReference), 12},
                                {"X", "計算位置から杭中心位置までの距離", "", 12}}) +
              pitch;
    }
    graphics::Point table{Mm(1.0), at};
    // The table gets the inclusive row range of the whole item. A negative result is passed on
    // unchanged so that the run search sees the failure.
    const int rows = piles_.PrintPileReactionTable(surface, table, kind, section, side, position, firstRow, lastRow);
    if (rows < 0) return rows;
    return at - y + rows;
}

report::RowRun FootingForceBlocks::NextPileReactionRun(int y, int kind, int section, int side,
                                                       std::ptrdiff_t position, int firstRow, bool firstOnPage) {
    // A negative entry count is turned into an error here, before it is multiplied by the number
    // of cases and would look like an empty item.
    const int n = piles_.EntryCount(kind, section, side, position);
    if (n < 0) return report::RowRun::Error();
    // The rows of all cases form one sequence: 3 entries in each of 8 cases give 24 rows, numbered
    // 0 to 23. A run may therefore end inside a case.
    return FitCases(y, firstRow, n * piles_.CaseCount(section), firstOnPage, [&](int a, int b) {
        return PrintFootingPileReactionForces(nullptr, y, 0, kind, section, side, position, a, b, firstOnPage);
    });
}

// Chooses between the two layouts of the pile reactions: one running table of rows, or three
// tables per case for vertical force, horizontal force and pile-head moment.
bool FootingForceBlocks::UsesPileReactionMoments(int kind) const {
    const CTarvoACalc& model = abutment_.Model();
    return model.GetFoundationType() == 1 && calc::UsesPileReactionMoments(model, kind, level1_) != 0;
}

int FootingForceBlocks::PrintFootingPileReactionForcesLV2(graphics::DrawingSurface* surface, int y, int itemNumber,
                                                          int kind, int section, int side, std::ptrdiff_t position,
                                                          int caseIndex, int component, bool firstOnPage) {
    // In spite of its name this writer serves both levels; level1_ decides below where the case
    // and its title come from. One call covers a single component of a single case, so there is no
    // run search for it.
    const CTarvoACalc& model = abutment_.Model();
    if (model.GetFoundationType() != 1) return 0;
    const CRcPosition* p = CheckPosition(model, kind, section, side, position, level1_);
    if (p == nullptr) return -1;
    const int direction = calc::GetFootingSectionDirection(section);
    // The title below dereferences the stability result or the seismic case without a further test
    // and relies on this check.
    if (!CaseExists(section, caseIndex)) return -1;
    const int pitch = Pitch();
    // A component continues its case one line below; a new case stands two lines below.
    int at = y + (firstOnPage ? 0 : (component > 0 ? 1 : 2) * pitch);
    const int x = Mm(8.0);
    // The item's title, figure and symbols come once, before the first component of case 0.
    if (caseIndex == 0 && component == 0) {
        TextLine(surface, x, at, report::FormatText("(%d)杭反力による作用力", itemNumber));
        at += 2 * pitch;
        if (!FigureFile(surface, x, at, 120.0, 35.0, "FigFootingPileReactLV2.wmf")) return -1;
        at += Mm(35.0) + Mm(3.0);
        TextLine(surface, x, at, "ここで、");
        at += pitch;
        at += PrintSymbolTable(surface, x + Mm(3.0), at,
                               {{"@RD[P][V]", "鉛直杭反力", "", 36},
                                {"@RD[P][H]", "水平杭反力", "", 36},
                                {"@RD[M][t]", "杭頭モーメント", "", 39},
                                {"Xo", "柱付け根から計算位置までの距離", Number("%10.3f", p->m_dReference), 12},
                                {"X", "計算位置から杭中心位置までの距離", "", 12},
                                {"Y", "ﾌｰﾁﾝｸﾞ下面からﾓｰﾒﾝﾄ集計位置までの距離",
                                 Number("%10.3f", piles_.MomentLevel(section, side)), 12}}) +
              pitch;
    }
    // The case title belongs to component 0, so the three components have to be placed in order.
    // Components 1 and 2 print no title, even when they start a new page.
    if (component == 0) {
        std::string title;
        if (level1_ != 0) {
            const CTarvoSafetyBase* result = model.FindSafetyResult(direction, caseIndex);
            title = report::FormatText("■ %dｹｰｽ %s", caseIndex + 1, CaseName(model, direction, *result).c_str());
            // The mark for the inertia direction is added only for values above 0; a case with 0
            // or a negative value prints just its name and the buoyancy note.
            if (result->GetInertiaDirection() > 0)
                title += report::FormatText(" (慣性力:%s)",
                                            GetInertiaDirectionMark(result->GetInertiaDirection(), true).c_str());
            title += report::FormatText(" (浮力%s)", GetConsiderName(result->GetBuoyancy(), 0));
        } else {
            const CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(direction, caseIndex);
            title = report::FormatText("■ %d ｹｰｽ [慣性力方向:%s] [浮力%s] [地震動%s] [%s]", caseIndex + 1,
                                       GetDirectionSideName(direction, eqCase->GetInertiaDirection()),
                                       GetConsiderName(eqCase->GetBuoyancy(), 0),
                                       GetSeismicTypeName(eqCase->GetGroundMotionType(), 0),
                                       GetReduceName(eqCase->GetSoilConstantCase(), 0));
        }
        TextLine(surface, x, at, title);
        at += pitch;
    }
    graphics::Point table{Mm(1.0), at};
    const int rows =
        piles_.PrintLevel2PileReactionTable(surface, table, kind, section, side, position, caseIndex, component);
    if (rows < 0) return rows;
    return at - y + rows;
}

// ---- arbitrary loads ----

bool FootingForceBlocks::AnyloadRows(int kind, int section, int side, std::ptrdiff_t position,
                                     std::vector<AnyloadRow>& rows) const {
    // Builds the flat row list that the row numbers of the arbitrary-load writers refer to. Two
    // loads in case 0, one in case 1 and none in case 2 give four rows: two entries and a sum,
    // then a single entry. Writer and run search each rebuild the list, so it must come out the
    // same for the same arguments.
    rows.clear();
    const CTarvoACalc& model = abutment_.Model();
    const CRcPosition* p = CheckPosition(model, kind, section, side, position, level1_);
    if (p == nullptr) return false;
    const int direction = calc::GetFootingSectionDirection(section);
    std::vector<calc::OverhangAnyloadEntry> entries;
    // Level 2: every case takes the arbitrary loads of the dead-load case ("任意死荷重を計算する荷重ｹｰｽ")
    // without inertia, when "任意荷重(死荷重)の取扱" counts them.
    const int deadLoadCase = model.GetHorizontEnduranceInfo().m_data[direction != 0 ? 1 : 0].m_nCaseIndex;
    const bool deadLoads = model.GetFootingOptionRecord().Get(kFootDeadAnyloads) != 0 && deadLoadCase >= 0 &&
                           model.GetCalcCases().GetCalcCase(direction, deadLoadCase) != nullptr;
    for (int c = 0; c < CaseCount(section); ++c) {
        const CRcResultBase* forces = p->GetResult(c, 0);
        // The stored result is required even for a case without loads, because the sum rows are
        // read from it; without it the whole list fails.
        if (forces == nullptr) return false;
        CForceList sum;
        // The vector is reused for all cases; clearing it keeps the entries of an earlier case
        // from being listed again under this one.
        entries.clear();
        if (level1_ != 0) {
            const CTarvoSafetyBase* result = model.FindSafetyResult(direction, c);
            if (result == nullptr) return false;
            if (calc::CalcOverhangAnyloads(model, section, p->m_dDistance, result->GetCaseIndex(),
                                           result->GetInertiaDirection(), result->GetBuoyancy(), sum, &entries) < 0)
                return false;
        } else {
            const CTarvoSafetyLV2Base* eqCase = model.GetEqCaseRoot().GetCase(direction, c);
            if (eqCase == nullptr) return false;
            if (deadLoads && calc::CalcOverhangAnyloads(model, section, p->m_dDistance, deadLoadCase, 0,
                                                        eqCase->GetBuoyancy(), sum, &entries) < 0)
                return false;
        }
        for (const calc::OverhangAnyloadEntry& e : entries) rows.push_back({c, false, e, 0.0, 0.0});
        // A sum row follows only when a case has at least two entries, since a single entry is its
        // own sum. Its values come from the position's stored result and not from the sum just
        // calculated; without a stored element they are 0.
        if (entries.size() > 1) {
            const CForceTableElement* element = forces->FindElement(ForceKind::Anyload);
            rows.push_back({c, true, {}, element != nullptr ? element->m_dV : 0.0, element != nullptr ? element->m_dMx : 0.0});
        }
    }
    return true;
}

int FootingForceBlocks::PrintFootingAnyloadForces(graphics::DrawingSurface* surface, int y, int itemNumber, int kind,
                                                  int section, int side, std::ptrdiff_t position, int firstRow,
                                                  int lastRow, bool firstOnPage) {
    std::vector<AnyloadRow> all;
    if (!AnyloadRows(kind, section, side, position, all)) return -1;
    const int count = static_cast<int>(all.size());
    // An empty list or a reversed range returns 0, nothing to print. The next test treats a range
    // beyond the list as a failure, so the empty list has to be handled first.
    if (count == 0 || firstRow > lastRow) return 0;
    if (firstRow < 0 || lastRow >= count) return -1;
    const CTarvoACalc& model = abutment_.Model();
    const int pitch = Pitch();
    int at = y + (firstOnPage ? 0 : 2 * pitch);
    const int x = Mm(8.0);
    // Title and sign note take four lines together and stand above the first row of the item only;
    // tables continued on later pages start directly with the heads.
    if (firstRow == 0) {
        TextLine(surface, x, at, report::FormatText("(%d)任意荷重による作用力", itemNumber));
        at += 2 * pitch;
        TextLine(surface, x, at, "※Vは下向きを、Mxは上側鉄筋が引張となる方向を＋とする。");
        at += 2 * pitch;
    }
    auto table = NewTable(lastRow - firstRow + 2, report::SectionForceTables::kAnyloadColumns, Row12());
    table->SetRowHeight(0, FontHeight() * 22 / 10);
    const int height = at - y + TableHeight(*table);
    if (surface == nullptr) return height;

    report::SectionForceTables::SetAnyloadEntryHeads(*table);
    const int nameWidth = std::max(Mm(25.0), TextWidth(*surface, "計算ｹｰｽ名"));
    const int loadWidth = Mm(30.0);
    constexpr int kDown = cell::kMergeDown | cell::kKeepTextDown;
    for (int g = firstRow; g <= lastRow; ++g) {
        const int row = g - firstRow + 1;
        const AnyloadRow& r = all[static_cast<std::size_t>(g)];
        // The case's number and name on its first row of this table, merged over its rows here.
        const bool firstOfCase = g == firstRow || all[static_cast<std::size_t>(g - 1)].caseIndex != r.caseIndex;
        // Tells whether the name cell merges into the next row. It stops before the sum row,
        // unlike the number cell below: a case with two entries and a sum has its number over
        // three rows and its name over two.
        const bool continues = g < lastRow && all[static_cast<std::size_t>(g + 1)].caseIndex == r.caseIndex &&
                               !all[static_cast<std::size_t>(g + 1)].total;
        std::string caseName;
        if (firstOfCase) {
            std::string rest = CaseLabel(section, r.caseIndex);
            Page().CutTextToWidth(caseName, *surface, rest, nameWidth);
        }
        // The sum row has its own cell layout, so the entry columns below are skipped for it.
        if (r.total) {
            report::SectionForceTables::SetAnyloadSumRow(*table, row, ForceText(r.sumV), ForceText(r.sumMx), false);
            continue;
        }
        // Looks no further than lastRow, so the merge ends at the bottom of this table when the
        // case goes on in the next run, where its number is written again.
        const bool mergedDown = g < lastRow && all[static_cast<std::size_t>(g + 1)].caseIndex == r.caseIndex;
        table->SetCell(row, 0, firstOfCase ? report::FormatText("%d", r.caseIndex + 1) : std::string(),
                       cell::kDefault | (mergedDown ? kDown : 0));
        table->SetCell(row, 1, caseName, cell::kLeftMiddle | (continues ? kDown : 0));
        CAnyloadInfo load;
        // A load number that cannot be found leaves the name blank; the values of the entry are
        // printed all the same.
        std::string loadName, rest = model.GetAnyload(load, r.entry.loadNumber) != 0 ? load.m_strName : std::string();
        Page().CutTextToWidth(loadName, *surface, rest, loadWidth);
        table->SetCell(row, 2, loadName, cell::kLeftMiddle);
        table->SetCell(row, 3, GetAnyloadFormName(r.entry.form, 1), cell::kLeftMiddle);
        // An entry without a vertical force, such as a pure moment, shows dashes for the force and
        // its lever, while its moment is printed in every case.
        table->SetCell(row, 4, r.entry.hasV ? ForceText(r.entry.v) : std::string("-"),
                       r.entry.hasV ? cell::kRightMiddle : cell::kDefault);
        table->SetCell(row, 5, r.entry.hasV ? Number("%10.3f", r.entry.lever) : std::string("-"),
                       r.entry.hasV ? cell::kRightMiddle : cell::kDefault);
        table->SetCell(row, 6, ForceText(r.entry.mx), cell::kRightMiddle);
    }
    FitColumn(*surface, *table, 0);
    table->SetColumnWidth(1, nameWidth + Mm(2.0));
    table->SetColumnWidth(2, std::max(loadWidth, TextWidth(*surface, "荷重名")) + Mm(2.0));
    FitColumn(*surface, *table, 3);
    FitColumnsAlike(*surface, *table, 4, 6, TextWidth(*surface, "88888.8"));
    DrawTable(*surface, *table, Mm(1.0), at);
    return height;
}

report::RowRun FootingForceBlocks::NextAnyloadRun(int y, int kind, int section, int side, std::ptrdiff_t position,
                                                  int firstRow, bool firstOnPage) {
    // The list is built here for its total length, and a failure is reported at once as an error
    // and not as an empty run.
    std::vector<AnyloadRow> all;
    if (!AnyloadRows(kind, section, side, position, all)) return report::RowRun::Error();
    return FitCases(y, firstRow, static_cast<int>(all.size()), firstOnPage, [&](int a, int b) {
        return PrintFootingAnyloadForces(nullptr, y, 0, kind, section, side, position, a, b, firstOnPage);
    });
}

// ---- force summary ----

report::SectionForceTables::CaseTotals FootingForceBlocks::CaseTotalsAt(int kind, int section, int side,
                                                                        std::ptrdiff_t position, int caseIndex) const {
    const CTarvoACalc& model = abutment_.Model();
    const int direction = calc::GetFootingSectionDirection(section);
    const CRcPosition* p = CheckPosition(model, kind, section, side, position, level1_);
    const CRcResultBase* result = p != nullptr ? p->GetResult(caseIndex, 0) : nullptr;
    const CTarvoSafetyBase* stability = model.FindSafetyResult(direction, caseIndex);
    // Both the position's result and the stability result are needed: the first holds the forces,
    // the second the name, inertia direction and buoyancy. Without either of them empty totals are
    // returned.
    if (result == nullptr || stability == nullptr) return {};
    // The abutment marks only the directions above 0.
    return {result, CaseName(model, direction, *stability), std::max(stability->GetInertiaDirection(), 0),
            stability->GetBuoyancy()};
}

int FootingForceBlocks::PrintFootingForceSummary(graphics::DrawingSurface* surface, int y, int itemNumber, int kind,
                                                 int section, int side, std::ptrdiff_t position, int caseIndex,
                                                 bool firstOnPage) {
    // The shared table writer lives for this call only, so it has to be given the observer before
    // it prints.
    report::SectionForceTables tables(Context());
    tables.SetObserver(Observer());
    return tables.PrintCaseForceTotals(surface, y, itemNumber, caseIndex, firstOnPage,
                                       "※せん断力は下向きを、モーメントは上側引張となる方向を＋とする。",
                                       CaseTotalsAt(kind, section, side, position, caseIndex),
                                       [this](double value) { return ForceText(value); }, kNamedKinds);
}

// Prints the totals table of a case without the item title and sign note that the summary passes
// on. It takes its data from the same CaseTotalsAt, so both show the same figures.
int FootingForceBlocks::PrintFootingCaseForceTable(graphics::DrawingSurface* surface, graphics::Point& point,
                                                   int kind, int section, int side, std::ptrdiff_t position,
                                                   int caseIndex) {
    // The elements without the earth pressures kept for sliding and overturning only.
    report::SectionForceTables tables(Context());
    tables.SetObserver(Observer());
    return tables.PrintCaseTotals(surface, point, caseIndex, CaseTotalsAt(kind, section, side, position, caseIndex),
                                  [this](double value) { return ForceText(value); }, kNamedKinds);
}

// ---- placing items 0 to 8 ----

bool PlaceFootingForceItems(FootingForceBlocks& forces, FootingWeightBlocks& weights, int kind, int section, int side,
                            std::ptrdiff_t p, int& itemNo, const FootingForcePlacer& place) {
    using graphics::DrawingSurface;
    // The level is taken from the force blocks and used for the counts and the weight rows alike,
    // so that both look at the same position. itemNo is raised for every item placed and holds the
    // last number used on return; the function stops with false at the first placement that fails.
    const int level1 = forces.Level1();
    const auto count = [&](int item) { return forces.GetFootingForceItemCount(kind, section, side, p, item, level1); };
    const int cases = forces.CaseCount(section);

    // Items 0 to 4: the weights beyond the position, the overload and the buoyancy, row by row; an
    // item takes its number only when one of its rows prints.
    for (int item = FootingForceBlocks::kSelfWeight; item <= FootingForceBlocks::kBuoyancy; ++item) {
        // Every possible row is measured first with a null surface. If only rows 0 and 3 of an
        // item have a height above 0, these two are placed under one common number; if none has,
        // the item takes no number and the next one follows without a gap.
        const int rows = count(item);
        std::vector<int> printed;
        for (int row = 0; row < rows; ++row)
            if (weights.PrintFootingForceItem(nullptr, 0, 0, kind, section, side, p, item, row, false, level1) > 0)
                printed.push_back(row);
        if (printed.empty()) continue;
        // The number is fixed in a local constant before the rows are placed. The callbacks refer
        // to it by reference, so the placer has to finish with them before it returns; item and
        // row are copied because they change with the loops.
        const int number = ++itemNo;
        for (const int row : printed)
            if (!place.unit(item, row, [&, item, row](DrawingSurface* s, int y, bool first) {
                    return weights.PrintFootingForceItem(s, y, number, kind, section, side, p, item, row, first, level1);
                }))
                return false;
    }
    // Items 5 and 6: the earth pressures behind the abutment and behind the step.
    for (const int item : {FootingForceBlocks::kAbutmentBackEarth, FootingForceBlocks::kStepBackEarth}) {
        // Without cases there would be a number but no table, so the item is passed over before
        // the count goes up.
        if (count(item) < 1 || cases < 1) continue;
        const bool back = item == FootingForceBlocks::kAbutmentBackEarth;
        const int number = ++itemNo;
        // The placer gets two functions: one finds the run that fits from a given case, the other
        // draws that run. Both must receive the same back flag, or the measured block would not be
        // the one drawn.
        if (!place.runs(
                item,
                [&](int y, int first, bool firstOnPage) {
                    return forces.NextEarthPressureRun(y, kind, section, side, p, first, back, firstOnPage);
                },
                [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                    return forces.PrintFootingEarthPressureForces(s, y, number, kind, section, side, p, first, last,
                                                                  back, firstOnPage);
                }))
            return false;
    }
    // Item 7: the ground reaction or the pile reactions.
    const int reactions = FootingForceBlocks::kReactions;
    if (count(reactions) > 0 && cases > 0) {
        const bool piles = forces.PileFoundation();
        // With piles but no entry beyond the position, or a negative entry count, neither branch
        // below applies; the item is left out and takes no number.
        const int entries = piles ? forces.PileTables().EntryCount(kind, section, side, p) : 0;
        if (piles && forces.UsesPileReactionMoments(kind) && entries > 0) {
            // Case by case, its vertical, horizontal and pile-head-moment tables.
            const int number = ++itemNo;
            // The unit index counts the components through all cases: component 1 of case 2 is 2 *
            // 3 + 1 = 7. The order of the loops keeps the three tables of a case together below
            // its title.
            for (int c = 0; c < cases; ++c)
                for (int component = 0; component < 3; ++component)
                    if (!place.unit(reactions, c * 3 + component, [&, c, component](DrawingSurface* s, int y, bool first) {
                            return forces.PrintFootingPileReactionForcesLV2(s, y, number, kind, section, side, p, c,
                                                                            component, first);
                        }))
                        return false;
        } else if (!piles || entries > 0) {
            const int number = ++itemNo;
            // Both branches give the placer the same pair of functions, but the runs count
            // different things: rows over all cases for the piles, cases for the ground reaction.
            // The number is taken once, however many pages the runs fill.
            const bool placed =
                piles ? place.runs(
                            reactions,
                            [&](int y, int first, bool firstOnPage) {
                                return forces.NextPileReactionRun(y, kind, section, side, p, first, firstOnPage);
                            },
                            [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                                return forces.PrintFootingPileReactionForces(s, y, number, kind, section, side, p,
                                                                             first, last, firstOnPage);
                            })
                      : place.runs(
                            reactions,
                            [&](int y, int first, bool firstOnPage) {
                                return forces.NextGroundReactionRun(y, kind, section, side, p, first, firstOnPage);
                            },
                            [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                                return forces.PrintFootingGroundReactionForces(s, y, number, kind, section, side, p,
                                                                               first, last, firstOnPage);
                            });
            if (!placed) return false;
        }
    }
    // Item 8: the arbitrary loads, entry by entry through the cases.
    if (count(FootingForceBlocks::kAnyloads) > 0 && cases > 0) {
        // The item count only says that some case holds an arbitrary load element. The rows are
        // therefore built before a number is taken, so that an empty list leaves the numbering
        // unchanged.
        std::vector<FootingForceBlocks::AnyloadRow> rows;
        if (!forces.AnyloadRows(kind, section, side, p, rows)) return false;
        if (!rows.empty()) {
            const int number = ++itemNo;
            if (!place.runs(
                    FootingForceBlocks::kAnyloads,
                    [&](int y, int first, bool firstOnPage) {
                        return forces.NextAnyloadRun(y, kind, section, side, p, first, firstOnPage);
                    },
                    [&](DrawingSurface* s, int y, int first, int last, bool firstOnPage) {
                        return forces.PrintFootingAnyloadForces(s, y, number, kind, section, side, p, first, last,
                                                                firstOnPage);
                    }))
                return false;
        }
    }
    return true;
}

}  // namespace abutment

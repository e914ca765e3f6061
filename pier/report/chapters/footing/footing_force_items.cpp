/*
 * Prints the forces acting at a check position of the footing: earth pressure at a step, arbitrary
 * loads (任意荷重) and the force totals of a load case. The earth pressure and arbitrary load blocks
 * can be split over pages. The Next...Run methods call the block's print method with a null
 * surface to measure a range of rows, and the same method then draws the chosen range with a
 * surface. The title and explanations belong to the run that starts at index 0, so runs go upwards
 * from 0. level1 selects the source of the cases: stability results when nonzero, level-2
 * earthquake cases or results when 0.
 */
#include "pier/report/chapters/footing/footing_force_items.h"

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_list.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/load_names.h"
#include "common/report/layout/report_page.h"
#include "common/report/forces/section_force_tables.h"
#include "common/report/pages/page_flow.h"
#include "common/model/forces/force_names.h"
#include "common/model/forces/force_table.h"
#include "common/model/text/design_rounding.h"
#include "common/model/text/name_tables.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/footing/level2_foundation.h"
#include "pier/calc/footing/section_overhang.h"
#include "pier/calc/print/model_queries.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>

namespace pier {

namespace footing_force_detail {

// Load kinds of the force elements of a check position's cases.
constexpr std::int32_t kSurchargeLoad = 3, kStepEarthLoad = 9, kBuoyancyLoad = 11, kGroundReactionLoad = 14,
                       kPileReactionLoad = 15, kAnyloadLoad = 16;
// The force kinds a table of the pier names (the longest name among them sizes the item column).
constexpr int kNamedKinds = 17;

}  // namespace footing_force_detail

// The count depends on the force kind, the loads present in the position's cases and the level.
// Self weight and the totals apply without a load check; the others give 0 when their load is
// absent. Buoyancy, for example, gives 22 items at level 1, 11 at level 2 and 0 when no case has a
// buoyancy load.
int FootingForceItems::GetFootingForceItemCount(int kind, int section, int side, std::ptrdiff_t position,
                                                int forceKind, int level1) const {
    using namespace footing_force_detail;
    const CTarvoPCalc& model = Model();
    // Asks whether the cases of this one position and level contain the load kind, so the same
    // footing can give different counts at two positions.
    const auto has = [&](std::int32_t load) {
        return calc::PositionHasLoadKind(model, kind, section, side, position, level1, load) != 0;
    };
    switch (forceKind) {
    case kSelfWeight: return 5;
    case kSurcharge: return has(kSurchargeLoad) ? 5 : 0;
    case kBuoyancy: return has(kBuoyancyLoad) ? (level1 != 0 ? 22 : 11) : 0;
    case kStepEarth: return has(kStepEarthLoad) ? 1 : 0;
    case kReaction:
        // Foundation type 1 is decided by the pile reaction alone and never reaches the ground
        // reaction tests below. For the other types level 2 gives 10 items, while level 1 gives a
        // single item and only when the model considers the ground reaction.
        if (model.GetFoundationType() == 1) return has(kPileReactionLoad) ? 1 : 0;
        if (!has(kGroundReactionLoad)) return 0;
        if (level1 == 0) return 10;
        return model.ConsidersGroundReaction() != 0 ? 1 : 0;
    case kAnyloads: return has(kAnyloadLoad) ? 1 : 0;
    case kTotals: return 1;
    default: return 0;
    }
}

// The resultant of a uniform load acts at the middle of its length, so a part 2.4 long has a lever
// of 1.2. The lever is rounded here, so a moment worked out from it agrees with the printed value.
double FootingForceItems::UniformPartLever(double lengthBeyond) { return RoundDesignValue(lengthBeyond * 0.5, 3); }

// Writes the line Mx = V ･ X = V @MM X = Mx with the numbers filled in. The moment is the stored
// m_dMx and not the product of the two printed factors, so the last digit can differ from a
// recalculation by hand. Returns what DrawFormulaRows gives for the one row.
int FootingForceItems::PrintLeverArmMomentLine(graphics::DrawingSurface* surface, const graphics::Point& position,
                                               const CForceList& forces, double lever) const {
    const FormulaRow row = {{"Mx", cell::kLeftMiddle},
                            {"="},
                            {"V ･ X"},
                            {"="},
                            {ForceText(forces.m_dV)},
                            {"@MM[][*]"},
                            {LengthText(lever)},
                            {"="},
                            {ForceText(forces.m_dMx), cell::kRightMiddle},
                            {UnitText(37), cell::kLeftMiddle}};
    return DrawFormulaRows(surface, position.x, position.y, {row}, 0);
}

// Borrows the symbol table of the common force tables. A new table object is made for the call, so
// the observer has to be handed on before printing.
int FootingForceItems::PrintSymbolTable(graphics::DrawingSurface* surface, int x, int y,
                                        const std::vector<SymbolRow>& rows) const {
    report::SectionForceTables section(Context());
    section.SetObserver(Observer());
    return section.PrintSymbolTable(surface, x, y, rows);
}

// Prints one run of cases; the return value is the height from y, or negative when the figure or a
// case record is missing. A first run that is not first on the page takes 2 pitches of gap, 2 for
// the title, 35 mm of figure plus 3 mm, 1 pitch for the lead-in line, the symbol table and 1 more
// pitch, then the table. A later run takes only the gap and the table.
int FootingForceItems::PrintStepEarthPressureForces(graphics::DrawingSurface* surface, int y, int itemNumber,
                                                    int kind, int section, int side, std::ptrdiff_t position,
                                                    int firstCase, int lastCase, bool firstOnPage, int level1) const {
    const int pitch = Pitch();
    double fromFace = 0.0, overhang = 0.0;
    // This call also fills fromFace and overhang, so it must come before the symbol table. The
    // distance it returns goes into the pressure calculation, whereas the distance from the column
    // face is only printed as X.
    const double fromCentre =
        calc::GetFootingCheckPositionValue(Model(), kind, section, side, position, fromFace, overhang, level1);
    int at = y + (firstOnPage ? 0 : 2 * pitch);
    const int x = Mm(8.0);
    if (firstCase <= 0) {
        TextLine(surface, x, at, report::FormatText("(%d)段差背面土圧による作用力", itemNumber));
        at += 2 * pitch;
        if (!FigureFile(surface, x, at, 100.0, 35.0, "FigEpForFooting.wmf")) return -1;
        at += Mm(35.0) + Mm(3.0);
        TextLine(surface, x, at, "ここで、");
        at += pitch;
        // The loaded width b is what remains of the overhang beyond the check position: with an
        // overhang of 3.0 and the position 1.0 from the column face, b is 2.0.
        at += PrintSymbolTable(surface, Mm(11.0), at,
                               {{"Pv", "段差背面土圧の鉛直成分", "", 17},
                                {"X", "柱付け根から計算位置までの距離", LengthText(fromFace), 12},
                                {"b", "鉛直土圧の作用幅", LengthText(overhang - fromFace), 12}}) +
              pitch;
    }
    graphics::Point table{Mm(1.0), at};
    const int rows = PrintStepEarthPressureTable(surface, table, section, firstCase, lastCase, fromCentre, level1);
    if (rows < 0) return rows;
    // The table call moves table.y when it draws but not when it measures. The height is therefore
    // built from at, which is the same in both modes.
    return at - y + rows;
}

RowRun FootingForceItems::NextStepEarthRun(int y, int kind, int section, int side, std::ptrdiff_t position,
                                           int firstCase, bool firstOnPage, int level1) const {
    // The number of cases comes from the same source the table reads at each level, the stability
    // results of the section's direction or the level-2 cases.
    const int count = level1 != 0 ? Model().GetSafetyResultCount(calc::GetFootingSectionDirection(section))
                                   : calc::GetEqCheckPositionCaseCount(Model(), kind, section, side, position);
    // Item number 0 is only a placeholder while measuring, because the number does not change the
    // height. The values of y and firstOnPage must match those of the later drawing, since the gap
    // above the block depends on firstOnPage.
    return report::FitScannedRun(Page(), y, firstCase, count, firstOnPage, [&](int a, int b) {
        return PrintStepEarthPressureForces(nullptr, y, 0, kind, section, side, position, a, b, firstOnPage, level1);
    });
}

// One row per case below a heading row of double height. Returns the table height, or -1 if a case
// is missing. position.y moves down only when the table is drawn.
int FootingForceItems::PrintStepEarthPressureTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                   int section, int firstCase, int lastCase, double fromCentre,
                                                   int level1) const {
    CTarvoPCalc& model = Model();
    const int direction = calc::GetFootingSectionDirection(section);
    // The range includes both ends, so cases 3 to 7 need 5 rows plus the heading, 6 in all. The
    // row height multiplies before dividing because these are integers: a pitch of 25 gives 30,
    // while 12 / 10 taken first would be 1.
    auto table = NewTable(lastCase - firstCase + 2, 8, Pitch() * 12 / 10);
    table->SetRowHeight(0, 2 * Pitch());
    const int height = TableHeight(*table);
    // A case: the stability result of the direction at level 1, the level-2 case at level 2.
    const CTarvoSafetyBase* result = nullptr;
    const CTarvoSafetyLV2Base* eqCase = nullptr;
    // Looks up case c and leaves it in result or eqCase, depending on the level. Only the pointer
    // for the current level is set; the other stays null.
    const auto take = [&](int c) {
        if (level1 != 0) return (result = model.FindSafetyResult(direction, c)) != nullptr;
        return (eqCase = model.GetEqCaseRoot().GetCase(direction, c)) != nullptr;
    };
    // All cases are looked up before anything is measured or drawn. A missing one gives -1 in both
    // modes, and the drawing loop can use the pointers without testing them again.
    for (int c = firstCase; c <= lastCase; ++c)
        if (!take(c)) return -1;
    // Measuring ends here, because the text widths below need a real surface. Nothing after this
    // point may change the height.
    if (surface == nullptr) return height;

    report::SectionForceTables::SetStepEarthPressureHeads(*table);
    int nameWidth = std::max(Mm(25.0), TextWidth(*surface, "計算ｹｰｽ名"));
    for (int c = firstCase; c <= lastCase; ++c) {
        const int row = c - firstCase + 1;
        take(c);
        table->SetCell(row, 0, report::FormatText("%d", c + 1), cell::kDefault);
        calc::StepPressureAtSection v;
        bool acts = false;
        if (level1 != 0) {
            // At level 1 the name is cut to the column width, so a long case name cannot widen the
            // table. At level 2 the short fixed text widens the column instead.
            std::string name, rest = calc::GetCaseName(model, direction, result->GetCaseIndex());
            Page().CutTextToWidth(name, *surface, rest, nameWidth);
            table->SetCell(row, 1, name, cell::kLeftMiddle);
            acts = calc::CalcStepEarthPressureAtSection(model, section, fromCentre, *result, v);
        } else {
            const std::string name =
                report::FormatText("地震時(%s)", GetSeismicTypeName(eqCase->GetGroundMotionType(), 0));
            nameWidth = std::max(nameWidth, TextWidth(*surface, name));
            table->SetCell(row, 1, name, cell::kLeftMiddle);
            CForceList part;
            acts = calc::CalcStepEarthPressureAtSectionLV2(model, section, fromCentre, *eqCase, part, v);
        }
        // A case without pressure at this section keeps its row and shows dashes. Leaving the row
        // out would break the match with the measured height.
        if (acts) {
            table->SetCell(row, 2, ForceText(v.pv), cell::kRightMiddle);
            table->SetCell(row, 3, ForceText(v.q1), cell::kRightMiddle);
            table->SetCell(row, 4, ForceText(v.q2), cell::kRightMiddle);
            table->SetCell(row, 5, LengthText(v.lever), cell::kRightMiddle);
            table->SetCell(row, 6, ForceText(v.s), cell::kRightMiddle);
            table->SetCell(row, 7, ForceText(v.m), cell::kRightMiddle);
        } else {
            for (int col = 2; col < 8; ++col) table->SetCell(row, col, "-", cell::kDefault);
        }
    }
    FitColumn(*surface, *table, 0);
    table->SetColumnWidth(1, nameWidth + Mm(2.0));
    // Columns 3 to 5 get one common width first, and the widths for columns 2, 6 and 7 are derived
    // from it, so this order must stay.
    FitColumnsAlike(*surface, *table, 3, 5);
    const int common = table->GetColumnWidth(3);
    FitColumn(*surface, *table, 2, common - Mm(2.0));
    FitColumn(*surface, *table, 6, common + Mm(3.0) - Mm(2.0));
    FitColumn(*surface, *table, 7, common + Mm(3.0) - Mm(2.0));
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// Counts table rows and not cases, because a case can carry several arbitrary loads. The row
// indices of the runs count up to this number.
int FootingForceItems::GetAnyloadRowCount(int kind, int section, int side, std::ptrdiff_t position, int level1) const {
    return static_cast<int>(calc::SumAnyloadEntries(Model(), kind, section, side, position, level1));
}

// Prints one run of rows. lines counts the pitches above the table and must grow together with
// at.y: a first run that is not first on the page has 2 for the gap and 4 for the title and sign
// note, so the height is the table plus 6 pitches.
int FootingForceItems::PrintFootingAnyloadForces(graphics::DrawingSurface* surface, int y, int itemNumber, int kind,
                                                 int section, int side, std::ptrdiff_t position, int firstRow,
                                                 int lastRow, int level1, bool firstOnPage) const {
    const int pitch = Pitch();
    int lines = firstOnPage ? 0 : 2;
    graphics::Point at{Mm(8.0), y + lines * pitch};
    if (firstRow <= 0) {
        TextLine(surface, at.x, at.y, report::FormatText("(%d)任意荷重による作用力", itemNumber));
        TextLine(surface, at.x, at.y + 2 * pitch, "※Vは下向きを、Mxは上側鉄筋が引張となる方向を＋とする。");
        at.y += 4 * pitch;
        lines += 4;
    }
    at.x = Mm(1.0);
    const int table = PrintAnyloadForceTable(surface, at, kind, section, side, position, firstRow, lastRow, level1);
    if (table < 0) return table;
    return table + lines * pitch;
}

RowRun FootingForceItems::NextAnyloadRun(int y, int kind, int section, int side, std::ptrdiff_t position,
                                         int firstRow, int level1, bool firstOnPage) const {
    // A missing position is reported as an error before counting, so it cannot be taken for a
    // position that simply has no rows left.
    if (calc::GetFootingCheckPosition(Model(), kind, section, side, position, level1) == nullptr) return RowRun::Error();
    const int count = GetAnyloadRowCount(kind, section, side, position, level1);
    return report::FitScannedRun(Page(), y, firstRow, count, firstOnPage, [&](int a, int b) {
        return PrintFootingAnyloadForces(nullptr, y, 0, kind, section, side, position, a, b, level1, firstOnPage);
    });
}

// Draws rows firstRow to lastRow of the position's arbitrary loads, grouped by result. A run may
// begin or end in the middle of a result. Returns the table height, or -1 when the position or a
// record needed for drawing is missing.
int FootingForceItems::PrintAnyloadForceTable(graphics::DrawingSurface* surface, graphics::Point& position, int kind,
                                              int section, int side, std::ptrdiff_t checkPosition, int firstRow,
                                              int lastRow, int level1) const {
    using namespace footing_force_detail;
    const CTarvoPCalc& model = Model();
    const CRcPosition* p = calc::GetFootingCheckPosition(model, kind, section, side, checkPosition, level1);
    if (p == nullptr) return -1;
    calc::AnyloadRowSpan span;
    // Translates the running row numbers into a first and last result with the entry inside each,
    // and gives the number of rows to print. The height follows from that number alone, so
    // measuring needs no entries.
    const int rows = calc::LocateAnyloadRows(model, kind, section, side, checkPosition, firstRow, lastRow, span, level1);
    auto table = NewTable(rows + 1, report::SectionForceTables::kAnyloadColumns, Pitch() * 12 / 10);
    table->SetRowHeight(0, 2 * Pitch());
    const int height = TableHeight(*table);
    if (surface == nullptr) return height;

    const int direction = calc::GetFootingSectionDirection(section);
    // Level 2 names every case by the load case the level-2 superstructure data refer to.
    int sourceDirection = direction, level2Case = -1;
    calc::GetLevel2CaseSource(model, section, sourceDirection, level2Case);
    report::SectionForceTables::SetAnyloadEntryHeads(*table);
    const int nameWidth = std::max(Mm(25.0), TextWidth(*surface, "計算ｹｰｽ名") + Mm(1.0));
    const int loadWidth = std::max(Mm(37.0), TextWidth(*surface, "荷重名") + Mm(1.0));
    constexpr int kDownFlags = cell::kMergeDown | cell::kKeepTextDown;
    int row = 1;
    for (std::ptrdiff_t r = span.firstResult; r <= span.lastResult && row <= rows; ++r) {
        const CRcResultBase* result = p->GetResult(r, 0);
        if (result == nullptr) return -1;
        const auto entries = static_cast<std::ptrdiff_t>(result->GetAnyloadCount());
        // Only the first and last results of the run can be partial; results between them are
        // shown from entry 0 to their last entry.
        const std::ptrdiff_t from = r == span.firstResult ? span.firstRowInResult : 0;
        const std::ptrdiff_t to = r == span.lastResult ? span.lastRowInResult : entries - 1;
        // The sum follows only the run that shows the result's last entry, and a single entry gets
        // none because the sum would repeat it. With 3 entries, a run showing entries 0 to 2 adds
        // a sum row, while one that stops at entry 1 does not.
        const bool sumRow = entries > 1 && to == entries - 1;
        for (std::ptrdiff_t k = from; k <= to; ++k, ++row) {
            const CForceTableAnyloadInfo* entry = result->GetAnyloadEntry(k);
            CAnyloadInfo load;
            if (entry == nullptr || !model.GetAnyload(load, entry->m_nLoadNumber)) return -1;
            // Compares with the first entry of this run and not with entry 0, so the case number
            // and name are printed again when a result continues in a new run.
            const bool firstShown = k == from;
            const bool lastShown = k == to;
            // The number cell also joins down into the sum row, while the name cell stops at the
            // last entry. For 3 entries and a sum, the number spans 4 rows and the name 3.
            const bool down0 = !lastShown || sumRow;
            table->SetCell(row, 0, firstShown ? report::FormatText("%d", static_cast<int>(r) + 1) : std::string(),
                           cell::kDefault | (down0 ? kDownFlags : 0));
            std::string name;
            if (firstShown) {
                std::string rest = calc::GetCaseName(model, direction, level1 != 0 ? result->GetCaseIndex() : level2Case);
                Page().CutTextToWidth(name, *surface, rest, nameWidth - Mm(1.0));
            }
            table->SetCell(row, 1, name, cell::kLeftMiddle | (lastShown ? 0 : kDownFlags));
            std::string loadName;
            std::string rest = load.m_strName;
            Page().CutTextToWidth(loadName, *surface, rest, loadWidth - Mm(1.0));
            table->SetCell(row, 2, loadName, cell::kLeftMiddle);
            table->SetCell(row, 3, GetAnyloadFormName(load.m_nLoadForm, 0), cell::kLeftMiddle);
            const int bits = entry->m_nComponentMask;
            // The entry's mask says which components apply to the load. One that does not apply is
            // shown as a dash, which keeps it apart from a value of zero.
            const auto put = [&](int column, int bit, const std::string& text) {
                if ((bits & bit) != 0)
                    table->SetCell(row, column, text, cell::kRightMiddle);
                else
                    table->SetCell(row, column, "-", cell::kDefault);
            };
            put(4, CForceTableAnyloadInfo::kColumnV, ForceText(entry->m_dV));
            put(5, CForceTableAnyloadInfo::kColumnX, LengthText(entry->m_dLever));
            put(6, CForceTableAnyloadInfo::kColumnMx, ForceText(entry->m_dMx));
        }
        if (sumRow && row <= rows) {
            // The sum is the result's stored force element for arbitrary loads and is not added up
            // from the rows. It therefore covers the whole result even when earlier entries were
            // printed in a previous run.
            const CForceTableElement* sum = result->FindElement(kAnyloadLoad);
            if (sum == nullptr) return -1;
            report::SectionForceTables::SetAnyloadSumRow(*table, row, ForceText(sum->m_dV), ForceText(sum->m_dMx), true);
            ++row;
        }
    }
    FitColumn(*surface, *table, 0);
    table->SetColumnWidth(1, nameWidth);
    table->SetColumnWidth(2, loadWidth);
    int forms = TextWidth(*surface, "荷重形態");
    // Measures all six form names and not just those in this run, so the column has the same width
    // in each part of a split table.
    for (int f = 0; f < 6; ++f) forms = std::max(forms, TextWidth(*surface, GetAnyloadFormName(f, 0)));
    table->SetColumnWidth(3, forms + Mm(1.0));
    // Column 5 is fitted first because the widths of columns 4 and 6 are taken from it.
    FitColumn(*surface, *table, 5);
    FitColumn(*surface, *table, 4, table->GetColumnWidth(5) - Mm(2.0));
    FitColumn(*surface, *table, 6, table->GetColumnWidth(5) - Mm(2.0));
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// The sign note of the pier's force totals.
constexpr const char* kTotalsSignNote = "※せん断力は下向きを、曲げモーメントは上側鉄筋が引張となる方向を＋とする。";

// Joins the check result of a case with its stability result. The same caseIndex is used for both,
// so the two lists must run in the same order. The name is looked up by the case index stored in
// the stability result, which need not equal caseIndex. If either record is missing, the totals
// come back empty.
report::SectionForceTables::CaseTotals FootingForceItems::CaseTotalsAt(int kind, int section, int side,
                                                                       std::ptrdiff_t checkPosition,
                                                                       int caseIndex) const {
    const CTarvoPCalc& model = Model();
    const int direction = calc::GetFootingSectionDirection(section);
    const CRcResultBase* result = kind == 0 ? calc::GetMomentCheckResult(model, section, side, checkPosition, caseIndex)
                                            : calc::GetShearCheckResult(model, section, side, checkPosition, caseIndex);
    const CTarvoSafetyBase* stability = model.FindSafetyResult(direction, caseIndex);
    if (result == nullptr || stability == nullptr) return {};
    return {result, calc::GetCaseName(model, direction, stability->GetCaseIndex()), stability->GetInertiaDirection(),
            stability->GetBuoyancy()};
}

// Prints the totals block of a single case with item number and sign note. The layout comes from
// the common force tables; the pier supplies the case data, its own force format and the number of
// force kinds that sizes the item column.
int FootingForceItems::PrintFootingForceTotals(graphics::DrawingSurface* surface, int y, int itemNumber, int kind,
                                               int section, int side, std::ptrdiff_t position, int caseIndex,
                                               bool firstOnPage) const {
    report::SectionForceTables tables(Context());
    tables.SetObserver(Observer());
    return tables.PrintCaseForceTotals(surface, y, itemNumber, caseIndex, firstOnPage, kTotalsSignNote,
                                       CaseTotalsAt(kind, section, side, position, caseIndex), ForceText,
                                       footing_force_detail::kNamedKinds);
}

// Prints the totals table alone, without the item number and sign note, from the same case data as
// the full block. position is passed by reference to the common table printer.
int FootingForceItems::PrintCaseForceTotalsTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                 int kind, int section, int side, std::ptrdiff_t checkPosition,
                                                 int caseIndex) const {
    report::SectionForceTables tables(Context());
    tables.SetObserver(Observer());
    return tables.PrintCaseTotals(surface, position, caseIndex, CaseTotalsAt(kind, section, side, checkPosition, caseIndex),
                                  ForceText, footing_force_detail::kNamedKinds);
}

}  // namespace pier

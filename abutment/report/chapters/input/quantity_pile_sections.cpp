/*
 * Prints the quantity, cost, pile layout and pile reaction sections of the foundation input data.
 * Each Print method starts at y, moves a cursor down past gap, titles, figures and table, and
 * returns the height used, or the negative result of its table. With a null surface the same code
 * runs for measuring, which is how the two Next...Run methods find the rows that fit below y. The
 * run they return is meant to be printed with the same first and last row, so any change to a
 * Print method's spacing changes the page breaks too.
 */
#include "abutment/report/chapters/input/foundation_input_sections.h"

#include "abutment/calc/footing/footing_design_sections.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/structure/volume.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/row_run.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>

namespace abutment {

namespace {

constexpr int kQuantityUnitSystem = 0;  // the quantity table's units
// Kinds passed to UnitText to look up a unit label. The quantity table asks for them together with
// kQuantityUnitSystem, while the pile layout table asks for the length and pile count units
// without naming a system.
constexpr int kQuantityLengthKind = 12, kQuantityAngleKind = 41, kQuantityWeightKind = 31, kPileCountKind = 46;
// Figure sizes in millimetres. FigureFile takes them as they are, but the cursor moves in surface
// units, so the height goes through Mm() before it is added.
constexpr double kVolumeFigureWidth = 60.0, kVolumeFigureHeight = 35.0;
constexpr double kPileFigureWidth = 80.0, kPileFigureHeight = 20.0;
// Blank space below a figure; the pile angle figure uses it as well.
constexpr double kVolumeFigureSpace = 3.0;

}  // namespace

// ---- quantities and cost ----

int FoundationInputSections::PrintQuantityDataSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                      int sectionNo, int first) {
    const int pitch = Pitch();
    int at = y + Gap(first);
    at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "数量計算") + pitch;
    if (Detailed()) {
        FigureFile(surface, Mm(8.0), at, kVolumeFigureWidth, kVolumeFigureHeight, "FigVolumeData.wmf");
        at += Mm(kVolumeFigureHeight + kVolumeFigureSpace);
    }
    auto table = NewTable(6, 5, pitch, false);
    // The height is taken before any cell is filled, so a measuring call, which skips the filling,
    // returns the same height as a drawing call.
    const int height = TableHeight(*table);
    if (surface) {
        const CTarvoVolume& volume = Model().GetVolume();
        const auto value = [&](int index) { return volume.m_dValues[static_cast<std::size_t>(index)]; };
        // The quantity data are entered in gravitational units whatever the report's system.
        const std::string weight = UnitText(kQuantityWeightKind, kQuantityUnitSystem);
        // One entry per table row, in printed order. The entry count, the 6 given to NewTable and
        // the limit of the fill loop must agree, so a new row means changing all three.
        const struct {
            const char* label;
            const char* symbol;
            std::string value;
            std::string unit;
        } rows[] = {
            {"斜面の勾配", "α", Number("%10.2f", value(CTarvoVolume::kSlopeAngleValue)), UnitText(kQuantityAngleKind, kQuantityUnitSystem)},
            {"竪壁中心・底版下面からの掘削深さ", "Ｈ", Number("%10.3f", value(CTarvoVolume::kExcavationDepthValue)),
             UnitText(kQuantityLengthKind, kQuantityUnitSystem)},
            {"掘削余裕幅", "ｄ", Number("%10.3f", value(CTarvoVolume::kExcavationMarginValue)),
             UnitText(kQuantityLengthKind, kQuantityUnitSystem)},
            {"掘削勾配(1:n)", "ｎ", Number("%10.2f", value(CTarvoVolume::kExcavationSlopeValue)), ""},
            {"ｺﾝｸﾘｰﾄ1@RU[m][3]当りの鉄筋量(竪壁部)", "", Number("%10.3f", value(CTarvoVolume::kWallRebarRateValue)), weight},
            {"ｺﾝｸﾘｰﾄ1@RU[m][3]当りの鉄筋量(底版部)", "", Number("%10.3f", value(CTarvoVolume::kFootingRebarRateValue)),
             weight},
        };
        for (int r = 0; r < 6; ++r) {
            table->SetCell(r, 0, rows[r].label, cell::kLeftMiddle);
            table->SetCell(r, 1, rows[r].symbol, cell::kLeftMiddle);
            table->SetCell(r, 2, "=", cell::kDefault);
            table->SetCell(r, 3, rows[r].value, cell::kRightMiddle);
            table->SetCell(r, 4, rows[r].unit, cell::kLeftMiddle);
        }
        // The columns are fitted after all cells are set, because their widths follow from the
        // texts in them.
        for (int c = 0; c < 5; ++c) FitColumn(*surface, *table, c);
        DrawTable(*surface, *table, Mm(8.0), at);
    }
    return at + height - y;
}

int FoundationInputSections::PrintCostDataSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                  int sectionNo, int first) {
    int at = y + Gap(first);
    at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "概算工費") + Pitch();
    graphics::Point table{Mm(8.0), at};
    const int t = footing_.PrintUnitPriceTable(surface, table);
    // A negative result is handed on unchanged instead of being added to the height. With 40 units
    // used above the table, a result of -1 would otherwise come back as 39 and pass for a valid
    // height.
    return t < 0 ? t : at - y + t;
}

// ---- piles ----

int FoundationInputSections::PrintPileLayoutSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                    int sectionNo, int subsectionNo, int direction, int firstRow,
                                                    int lastRow, int first) {
    const int pitch = Pitch();
    int at = y;
    // Only the run that starts at row 0 gets the leading gap; a run continuing the list on another
    // page starts its table directly at y.
    if (firstRow == 0) at += Gap(first);
    // The title, the summary table and the figure belong to direction 0 and appear once, ahead of
    // its first rows. The other direction goes straight to its row table.
    if (direction == 0 && firstRow == 0) {
        at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, "杭配置/杭傾斜角") + pitch;
        auto table = NewTable(3, 4, pitch, false);
        if (surface) {
            const CPileArrangement& piles = Model().GetPileArrangement();
            const char* labels[] = {"名称", "杭径", "総杭本数"};
            for (int r = 0; r < 3; ++r) {
                table->SetCell(r, 0, labels[r], cell::kLeftMiddle);
                table->SetCell(r, 1, ":", cell::kDefault);
            }
            // The name is merged with the unit cell to its right, which is why that cell is set to
            // an empty text.
            table->SetCell(0, 2, piles.m_strTitle, cell::kLeftMiddle | cell::kMergeRight);
            table->SetCell(0, 3, "", cell::kLeftMiddle);
            table->SetCell(1, 2, Number("%10.3f", piles.m_dDiameter), cell::kRightMiddle);
            table->SetCell(1, 3, UnitText(kQuantityLengthKind), cell::kLeftMiddle);
            table->SetCell(2, 2, report::FormatText("%d", static_cast<int>(piles.m_nPileCount)), cell::kRightMiddle);
            table->SetCell(2, 3, UnitText(kPileCountKind), cell::kLeftMiddle);
            FitColumn(*surface, *table, 0);
            FitColumn(*surface, *table, 1);
            // This column is not simply fitted like the others, since its first row holds the
            // merged name, which may also use the width of the unit column.
            table->SetColumnWidth(2, ColumnTextWidth(*surface, *table, 2, 1) + Mm(2.0));
            FitColumn(*surface, *table, 3);
            // The name runs over the value and unit columns: the unit column makes room for it.
            const int name = TextWidth(*surface, piles.m_strTitle) + Mm(2.0);
            const int both = table->GetColumnWidth(2) + table->GetColumnWidth(3);
            // With a name 50 wide and columns of 20 and 10, both is 30 and the unit column grows
            // to 10 + 50 - 30 = 30, so the two together are exactly 50. A shorter name leaves the
            // widths alone.
            if (both < name) table->SetColumnWidth(3, table->GetColumnWidth(3) + name - both);
            DrawTable(*surface, *table, Mm(8.0), at);
        }
        at += TableHeight(*table);
        if (Detailed()) {
            FigureFile(surface, Mm(8.0), at, kPileFigureWidth, kPileFigureHeight, "FigPileAngle.wmf");
            at += Mm(kPileFigureHeight + kVolumeFigureSpace);
        }
    }
    graphics::Point list{Mm(8.0), at};
    const int t = piles_.PrintPileRowTable(surface, list, direction, firstRow, lastRow);
    return t < 0 ? t : at - y + t;
}

// Finds the next rows of the pile list that fit below y, by measuring PrintPileLayoutSection with
// a null surface. The measurement includes the title and figure when the run starts at row 0.
report::RowRun FoundationInputSections::NextPileLayoutRun(int y, int direction, int first, bool firstOnPage) {
    const int count = Model().GetPileArrangement().GetRowCount(direction);
    // A direction without rows still gets one empty run (rows 0 to -1), so its headings are
    // printed. Coming back with first above 0 ends it.
    if (count == 0) {
        if (first > 0) return report::RowRun::Done();
        return report::FitEmptyRun(Page(), y, firstOnPage, [&] {
            return PrintPileLayoutSection(nullptr, y, 0, 0, 0, direction, 0, -1, firstOnPage ? 1 : 0);
        });
    }
    if (first >= count) return report::RowRun::Done();
    return report::FitRowRun(Page(), y, first, count - 1, firstOnPage, [&](int a, int b) {
        return PrintPileLayoutSection(nullptr, y, 0, 0, 0, direction, a, b, firstOnPage ? 1 : 0);
    });
}

// Counts the lines of the reaction table: one per pile row when the row option is on, otherwise
// one per single pile. Three rows of 4 piles give 3 or 12. The first and last indices of a
// reaction run count in this same unit.
int FoundationInputSections::PileReactionRowCount(int direction, int levelFlag) const {
    const CPileArrangement& piles = Model().GetPileArrangement();
    const int rows = piles.GetRowCount(direction);
    if (calc::GetPileReactionRowOption(Model(), levelFlag) != 0) return rows;
    int count = 0;
    for (int r = 0; r < rows; ++r) count += piles.GetPileCountInRow(direction, r);
    return count;
}

// The level flag selects where the cases are counted: in the safety results when it is set,
// otherwise in the case root.
int FoundationInputSections::PileReactionCaseCount(int direction, int levelFlag) const {
    return levelFlag != 0 ? Model().GetSafetyResultCount(direction) : Model().GetEqCaseRoot().GetCaseCount(direction);
}

int FoundationInputSections::PrintPileReactionDataSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                          int sectionNo, int subsectionNo, int direction,
                                                          int caseIndex, int firstRow, int lastRow, int levelFlag,
                                                          int headingFlag, int first) {
    const int pitch = Pitch();
    int at = y;
    // A run that does not open the page is set off by one line, or by two where the whole reaction
    // block begins (direction 0, case 0, row 0).
    if (first == 0) at += (direction == 0 && caseIndex == 0 && firstRow == 0 ? 2 : 1) * pitch;
    if (caseIndex == 0 && firstRow == 0) {
        if (direction == 0) {
            const std::string title = report::FormatText(
                "杭反力データ (%s)", levelFlag != 0 ? "レベル１地震動時" : "レベル２地震動時");
            if (headingFlag != 0) {
                at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, title) + pitch;
            } else {
                // The plain variant of the title moves the cursor by a fixed two lines, as
                // TextLine returns no height that is used here.
                TextLine(surface, Mm(8.0), at, title);
                at += 2 * pitch;
            }
        }
        TextLine(surface, Mm(8.0), at,
                 report::FormatText("■%s(全%dｹｰｽ)", GetDirectionName(direction, 1),
                                    PileReactionCaseCount(direction, levelFlag)));
        at += pitch;
    }
    // A run of single piles: each end as (pile row, offset in the row).
    int rowA = firstRow, pileA = 0, rowB = lastRow, pileB = 0;
    // In single-pile mode firstRow and lastRow are pile indices counted across all rows and must
    // be split up. An empty run (last below first) skips this, so that its end of -1 reaches the
    // table as it is.
    if (lastRow >= firstRow && calc::GetPileReactionRowOption(Model(), levelFlag) == 0) {
        const CPileArrangement& piles = Model().GetPileArrangement();
        const int rows = piles.GetRowCount(direction);
        // Takes off the piles of each row until the index falls inside one. With rows of 4 piles,
        // index 5 becomes 1 after row 0 and stops at row 1, pile 1. Rows without piles are passed
        // over.
        const auto locate = [&](int index, int& row, int& pile) {
            for (row = 0; row < rows; ++row) {
                const int n = piles.GetPileCountInRow(direction, row);
                if (index < n) break;
                index -= n;
            }
            pile = index;
        };
        locate(firstRow, rowA, pileA);
        locate(lastRow, rowB, pileB);
    }
    graphics::Point table{Mm(8.0), at};
    const int t = piles_.PrintPileReactionTable(surface, table, direction, caseIndex, rowA, pileA, rowB, pileB, levelFlag);
    return t < 0 ? t : at - y + t;
}

report::RowRun FoundationInputSections::NextPileReactionRun(int y, int direction, int levelFlag, int caseIndex,
                                                            int first, bool firstOnPage) {
    const int count = PileReactionRowCount(direction, levelFlag);
    // Measures with headingFlag 1, so a run that starts the block is fitted with the numbered
    // title included.
    const auto height = [&](int a, int b) {
        return PrintPileReactionDataSection(nullptr, y, 0, 0, 0, direction, caseIndex, a, b, levelFlag, 1,
                                            firstOnPage ? 1 : 0);
    };
    if (count == 0) {
        if (first > 0) return report::RowRun::Done();
        return report::FitEmptyRun(Page(), y, firstOnPage, [&] { return height(0, -1); });
    }
    if (first >= count) return report::RowRun::Done();
    return report::FitRowRun(Page(), y, first, count - 1, firstOnPage, height);
}

}  // namespace abutment

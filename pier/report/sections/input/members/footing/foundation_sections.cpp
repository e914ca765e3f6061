/*
 * Prints the pile layout, the pile reactions and the level-2 reactions of a direct foundation in
 * runs of rows that can be split over pages. Each run finder hands the page fitting a callback
 * that calls its print method with a null surface, so heights come from the same code that later
 * draws. The print method must therefore be called with the same row range and first-on-page flag
 * as the run that was measured. Headings, figures and captions hang on the first row, case and
 * direction, which is why the runs have to be taken in order from row 0. The pile tables are
 * shared by the layout and the reactions.
 */
#include "pier/report/sections/input/members/footing/foundation_sections.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/calc/print/member_input_queries.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pier {

namespace {

constexpr int kMlEdition = 4;  // from this edition the level-2 foundation takes ML, not V and H

}  // namespace

FoundationSections::FoundationSections(PierReportContext& context) : MemberSectionBase(context), piles_(context) {}

int FoundationSections::PrintPileDataTable(graphics::DrawingSurface* surface, int y) {
    const int pitch = Pitch();
    auto table = NewTable(4, 4, pitch, false);
    const int height = TableHeight(*table);
    // Measuring ends here: four rows of one line pitch, whatever the pile data are.
    if (!surface) return height;
    const CTarvoPileArrangement& piles = Model().GetPileArrangement();
    const char* labels[] = {"名称", "杭径", "杭長", "総杭本数"};
    for (int r = 0; r < 4; ++r) {
        table->SetCell(r, 0, labels[r], cell::kLeftMiddle);
        table->SetCell(r, 1, ":", cell::kDefault);
    }
    // The name runs over the value and unit columns.
    table->SetCell(0, 2, piles.m_strName, cell::kLeftMiddle | cell::kMergeRight);
    // The name cell is merged with this one, so it stays empty.
    table->SetCell(0, 3, "", cell::kLeftMiddle);
    table->SetCell(1, 2, Number("%10.3f", piles.m_dDiameter), cell::kRightMiddle);
    table->SetCell(1, 3, UnitText(12), cell::kLeftMiddle);
    table->SetCell(2, 2, Number("%10.3f", piles.m_dPileLength), cell::kRightMiddle);
    table->SetCell(2, 3, UnitText(12), cell::kLeftMiddle);
    table->SetCell(3, 2, report::FormatText("%d", static_cast<int>(piles.m_nTotalPileCount)), cell::kRightMiddle);
    table->SetCell(3, 3, UnitText(46), cell::kLeftMiddle);
    FitColumn(*surface, *table, 0);
    FitColumn(*surface, *table, 1);
    // Measured from row 1 on, because the name in row 0 spans two columns and would widen this one
    // for nothing.
    table->SetColumnWidth(2, ColumnTextWidth(*surface, *table, 2, 1) + Mm(2.0));
    FitColumn(*surface, *table, 3);
    // When the value and unit columns are narrower than the name, the unit column makes room.
    const int name = TextWidth(*surface, piles.m_strName) + Mm(2.0);
    const int both = table->GetColumnWidth(2) + table->GetColumnWidth(3);
    // Only the missing width is added. With columns of 20 and 10 and a name needing 36, the unit
    // column becomes 10 + 36 - 30 = 16, and both together are exactly 36.
    if (both < name) table->SetColumnWidth(3, table->GetColumnWidth(3) + name - both);
    DrawTable(*surface, *table, Mm(8.0), y);
    return height;
}

int FoundationSections::PrintPileLayoutSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                               int section, int subsection, int direction, int first, int last,
                                               bool firstOnPage) {
    const int pitch = Pitch();
    int at = y;
    // Only a run that starts at row 0 gets blank lines; a continuation starts directly at y.
    if (first == 0) at += Above(firstOnPage, 2);
    if (direction == 0 && first == 0) {
        at += SubsectionHeading(surface, at, chapterNumber, section, subsection, kPileLayoutTitle) + pitch;
        at += PrintPileDataTable(surface, at);
        if (Detailed()) {
            if (!Figure(surface, at, 80.0, 20.0, kPileAngleFigure)) return -1;
            // The figure's 20 mm and 3 mm of space below it.
            at += Mm(23.0);
        }
    }
    graphics::Point list{Mm(8.0), at};
    const int height = piles_.PrintPileRowTable(surface, list, direction, first, last);
    // A failure is passed on as it is. Added to the height so far it would be hidden: -1 after 50
    // units of heading would come back as 49.
    if (height < 0) return height;
    return at - y + height;
}

RowRun FoundationSections::NextPileLayoutRun(int y, int direction, int first, bool firstOnPage) {
    const int count = Model().GetPileArrangement().GetRowCount(direction);
    // A direction without rows still takes one run, so that its note and, for direction 0, the
    // heading and pile data are printed. Once first is above 0 that run has been placed and the
    // direction is finished.
    if (count == 0) {
        if (first > 0) return RowRun::Done();
        return FitEmptyRun(Page(), y, firstOnPage, [&] {
            return PrintPileLayoutSection(nullptr, y, 0, 0, 0, direction, 0, 0, firstOnPage);
        });
    }
    if (first >= count) return RowRun::Done();
    // Row ranges are inclusive, hence count - 1. The heading numbers are passed as 0 because
    // nothing is drawn and only the height is wanted.
    return FitRowRun(Page(), y, first, count - 1, firstOnPage, [&](int a, int b) {
        return PrintPileLayoutSection(nullptr, y, 0, 0, 0, direction, a, b, firstOnPage);
    });
}

int FoundationSections::ReactionRowCount(int direction, ReactionLevel level) const {
    // The enum's numeric value goes straight into the calculation queries, so Level2 = 0 and
    // Level1 = 1 must not be renumbered.
    return calc::GetReactionEntryCount(Model(), direction, static_cast<int>(level));
}

int FoundationSections::PrintPileReactionSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                 int section, int subsection, int direction, int caseIndex,
                                                 int first, int last, ReactionLevel level, SectionUse use,
                                                 bool firstOnPage) {
    const int pitch = Pitch();
    const CTarvoPCalc& model = Model();
    const int level1 = static_cast<int>(level);
    // Two blank lines stand only before direction 0, case 0, row 0. Direction 1 with case 0 and
    // row 0 gets one, as does each later case or continuation that is not first on its page.
    int at = y + Above(firstOnPage, direction == 0 && caseIndex == 0 && first == 0 ? 2 : 1);
    if (caseIndex == 0 && first == 0) {
        if (direction == 0) {
            const std::string title =
                report::FormatText("杭反力データ (%s)", level == ReactionLevel::Level1 ? "震度法" : "レベル２地震時");
            if (use == SectionUse::InputData) {
                at += SubsectionHeading(surface, at, chapterNumber, section, subsection, title);
            } else {
                // The plain title is drawn without giving back a height, so its line is added by
                // hand; the subsection heading returns its own. The pitch after the branch is the
                // blank line in both cases.
                TextAt(surface, at, title);
                at += pitch;
            }
            at += pitch;
        }
        // Stands once per direction, with its first case, and gives the number of cases of the
        // whole direction.
        TextAt(surface, at, report::FormatText("■%s(全%dｹｰｽ)", GetDirectionName(direction, 1),
                                               calc::GetPileReactionCaseCount(model, direction, level1)));
        at += pitch;
    }
    // Reaction rows are pile rows, or single piles counted through the rows.
    int firstRow = first, firstPile = 0, lastRow = last, lastPile = 0;
    // The row variables go in holding running indexes and are changed by the call, together with
    // the pile numbers. An empty run comes with last = -1 and skips the mapping, so that no index
    // is looked up for a row that does not exist.
    if (last >= first)
        calc::MapPileRange(model, direction, firstRow, firstPile, lastRow, lastPile, level1);
    graphics::Point table{Mm(8.0), at};
    const int height =
        piles_.PrintPileReactionTable(surface, table, direction, caseIndex, firstRow, firstPile, lastRow, lastPile, level1);
    if (height < 0) return height;
    return at - y + height;
}

RowRun FoundationSections::NextPileReactionRun(int y, int direction, ReactionLevel level, int caseIndex, int first,
                                               SectionUse use, bool firstOnPage) {
    const int count = ReactionRowCount(direction, level);
    if (count == 0) {
        if (first > 0) return RowRun::Done();
        return FitEmptyRun(Page(), y, firstOnPage, [&] {
            // The range 0..-1 means no rows but still starts at row 0, so the title and caption
            // are measured as well.
            return PrintPileReactionSection(nullptr, y, 0, 0, 0, direction, caseIndex, 0, -1, level, use, firstOnPage);
        });
    }
    if (first >= count) return RowRun::Done();
    return FitRowRun(Page(), y, first, count - 1, firstOnPage, [&](int a, int b) {
        return PrintPileReactionSection(nullptr, y, 0, 0, 0, direction, caseIndex, a, b, level, use, firstOnPage);
    });
}

int FoundationSections::PrintLevel2FoundationReactionSection(graphics::DrawingSurface* surface, int y,
                                                             int chapterNumber, int section, int subsection,
                                                             int direction, int first, int last, bool firstOnPage) {
    const int pitch = Pitch();
    const CTarvoPCalc& model = Model();
    const CEqCaseRoot& cases = model.GetEqCaseRoot();
    const bool ml = g_CodeEdition >= kMlEdition;
    // The spacing depends on the direction alone, so a continuation run of direction 0 also gets
    // two blank lines unless it is first on the page.
    int at = y + Above(firstOnPage, direction == 0 ? 2 : 1);
    if (first == 0) {
        if (direction == 0) {
            at += SubsectionHeading(surface, at, chapterNumber, section, subsection, kReactionTitle) + pitch;
            if (Detailed()) {
                // The edition changes the picture but not its size, so the 38 mm step below (35 mm
                // and 3 mm of space) fits both.
                if (!Figure(surface, at, 60.0, 35.0, ml ? "FigLV2FoundReactH14.wmf" : "FigLV2FoundReact.wmf")) return -1;
                at += Mm(38.0);
            }
        }
        TextAt(surface, at,
               report::FormatText("■%s (全 %d ｹｰｽ)", GetDirectionName(direction, 1), cases.GetCaseCount(direction)));
        at += pitch;
    }
    // An inclusive range: cases 2..5 give 4 rows, and 5 with the head. A range ending before its
    // start gives the head alone and not a negative row count.
    const int n = std::max(last - first + 1, 0);
    auto table = NewTable(n + 1, 6, Row12());
    const int height = TableHeight(*table);
    if (surface) {
        // SI units print forces with one decimal, the other unit system with two.
        const char* force = IsSi() ? "%10.1f" : "%10.2f";
        const char* headers[] = {"ｹｰｽ", "地震動ﾀｲﾌﾟ", "慣性力方向", "浮力"};
        for (int c = 0; c < 4; ++c) table->SetCell(0, c, headers[c], cell::kDefault);
        if (ml) {
            table->SetCell(0, 4, "ＭL入力", cell::kDefault);
            table->SetCell(0, 5, report::FormatText("ＭL (%s)", UnitText(37).c_str()), cell::kDefault);
        } else {
            table->SetCell(0, 4, report::FormatText("Ｖ (%s)", UnitText(17).c_str()), cell::kDefault);
            table->SetCell(0, 5, report::FormatText("Ｈ (%s)", UnitText(17).c_str()), cell::kDefault);
        }
        for (int i = first; i <= last; ++i) {
            // The cast gives null for a missing case and for one of another type. The cases are
            // read only when drawing, so a run that measured well can still return -1 here, after
            // its heading and caption have been drawn.
            const auto* eqCase = dynamic_cast<const CTarvoSafetyLV2FoundResult*>(cases.GetCase(direction, i));
            if (eqCase == nullptr) return -1;
            const int r = 1 + i - first;
            // Numbered through the direction and not per run: a run starting at index 7 begins
            // with case 8 in table row 1.
            table->SetCell(r, 0, report::FormatText("%d", i + 1), cell::kDefault);
            table->SetCell(r, 1, GetSeismicTypeName(eqCase->GetGroundMotionType(), 0), cell::kDefault);
            table->SetCell(r, 2, GetSideWord(direction, eqCase->GetInertiaDirection(), 1), cell::kDefault);
            table->SetCell(r, 3, GetConsiderName(eqCase->GetBuoyancy(), 0), cell::kDefault);
            if (ml) {
                // An ML that was not entered prints as a dash, so its stored number is never shown
                // as if it were input.
                const bool entered = eqCase->m_bMLEntered != 0;
                table->SetCell(r, 4, GetDoName(eqCase->m_bMLEntered), cell::kDefault);
                table->SetCell(r, 5, entered ? Number(force, eqCase->m_dML) : "-",
                               entered ? cell::kRightMiddle : cell::kDefault);
            } else {
                // The entered reactions: the vertical load and the shear reaction at the base.
                table->SetCell(r, 4, Number(force, eqCase->m_dV), cell::kRightMiddle);
                table->SetCell(r, 5, Number(force, eqCase->m_dHN), cell::kRightMiddle);
            }
        }
        // These four columns are as wide as their headers; the values are not measured, so a
        // longer value text does not widen them.
        for (int c = 0; c < 4; ++c) table->SetColumnWidth(c, TextWidth(*surface, table->Cell(0, c).m_strText) + Mm(2.0));
        if (ml) {
            FitColumn(*surface, *table, 4);
            FitColumn(*surface, *table, 5, 11 * Blank());
        } else {
            // V and H: one width for their values (the headers are not measured).
            const int values = std::max({11 * Blank(), ColumnTextWidth(*surface, *table, 4, 1),
                                         ColumnTextWidth(*surface, *table, 5, 1)});
            table->SetColumnWidth(4, values + Mm(2.0));
            table->SetColumnWidth(5, values + Mm(2.0));
        }
        DrawTable(*surface, *table, Mm(8.0), at);
    }
    return at - y + height;
}

RowRun FoundationSections::NextLevel2FoundationReactionRun(int y, int direction, int first, bool firstOnPage) {
    const int count = Model().GetEqCaseRoot().GetCaseCount(direction);
    // With no cases this is true at the first call already, so unlike the pile tables an empty
    // direction gets no run and no caption.
    if (first >= count) return RowRun::Done();
    return FitRowRun(Page(), y, first, count - 1, firstOnPage, [&](int a, int b) {
        return PrintLevel2FoundationReactionSection(nullptr, y, 0, 0, 0, direction, a, b, firstOnPage);
    });
}

}  // namespace pier

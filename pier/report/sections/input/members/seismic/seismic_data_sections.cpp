/*
 * Lays out the seismic input blocks by moving a cursor down from y and returning its total travel
 * plus the height of the closing table or lines. The inertia data come from the superstructure
 * table writer, while the periods and the coefficients are gathered as four texts per row and
 * share one direction/side table. Measuring and drawing run through the same code: the cell texts
 * of that shared table are filled in just when there is a surface, but its number of rows is fixed
 * beforehand, so both passes give the same height.
 */
#include "pier/report/sections/input/members/seismic/seismic_data_sections.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/level2/level2_factors.h"
#include "common/rc/level2/level2_names.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/model/tarvo_pcalc.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace pier {

namespace {

// "入力値を用いる" and "計算値と入力値を比較する" take the entered coefficients.
bool UsesEnteredCoefficient(int option) { return option == 1 || option == 2; }

}  // namespace

SeismicDataSections::SeismicDataSections(PierReportContext& context)
    : MemberSectionBase(context), superstructure_(context) {}

// The test for rows comes before any spacing is added, so a direction without data returns 0 and
// not the height of its blank lines. The 1 or 0 passed for the use has to be the same in the test
// and in the print call, so that both look at the same form of the table.
int SeismicDataSections::PrintSuperstructureInertiaSection(graphics::DrawingSurface* surface, int y,
                                                           int chapterNumber, int section, int subsection,
                                                           int direction, InertiaData data, SectionUse use,
                                                           bool firstOnPage) {
    const int pitch = Pitch();
    // Data with nothing to print (the footing of a pile foundation) print nothing, not even a title.
    if (!superstructure_.HasInertiaRows(direction, static_cast<int>(data), use == SectionUse::InputData ? 1 : 0))
        return 0;
    // Direction 0 opens the block with a title and takes two blank lines; direction 1 continues
    // below it with a bare table and takes one.
    int at = y + Above(firstOnPage, direction == 0 ? 2 : 1);
    if (direction == 0) {
        if (use == SectionUse::InputData) {
            at += SubsectionHeading(surface, at, chapterNumber, section, subsection, kInertiaTitle) + pitch;
            if (Detailed()) {
                if (!Figure(surface, at, 70.0, 45.0, kInertiaFigure)) return -1;
                // 45 mm of figure and 3 mm of gap. The step is also taken without a surface, so
                // the measured height includes the figure.
                at += Mm(48.0);
            }
        } else {
            TextAt(surface, at, kInertiaTitle);
            // One pitch for the title line and one for the blank line below it.
            at += 2 * pitch;
        }
    }
    graphics::Point table{Mm(8.0), at};
    const int height = superstructure_.PrintInertiaDataTable(surface, table, direction, static_cast<int>(data),
                                                             use == SectionUse::InputData ? 1 : 0);
    if (height < 0) return height;
    // With a pitch of 10 units, direction 1 not first on its page and a table of 60, at - y is 10
    // and the result is 70.
    return at - y + height;
}

int SeismicDataSections::PrintBridgeClassSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                 int section, int subsection, bool firstOnPage) {
    const int pitch = Pitch();
    int at = y + Above(firstOnPage, 2);
    at += SubsectionHeading(surface, at, chapterNumber, section, subsection, "橋の重要度/地域/地盤種別") + pitch;
    const CColumnEqBasicInfo& basic = Model().GetColumnInfo().m_eqBasic;
    std::vector<OptionLine> lines{{"地域区分", report::FormatText("%s (補正係数cZ=%s)", SeismicZoneName(basic.m_nZone),
                                                                 Number("%10.2f", ZoneFactor(basic.m_nZone)).c_str())}};
    // Editions 0 to 2 print the importance class with its factor, which makes three lines; from
    // edition 3 on the line is dropped and the block is one line shorter.
    if (g_CodeEdition <= 2)
        lines.push_back({"重要度区分", report::FormatText("%s (補正係数cI=%s)", ImportanceClassName(basic.m_nImportance),
                                                         Number("%10.2f", ImportanceFactor(basic.m_nImportance)).c_str())});
    lines.push_back({"地盤種別", GroundTypeName(basic.m_nGroundType)});
    return at - y + PrintOptionLines(surface, at, lines);
}

// The four texts of a value row are ordered direction first, then side, at index 2 * d + side.
// Callers must hand over the same number of rows with and without a surface, because the table
// height is taken from that number; the texts themselves may stay empty while measuring.
int SeismicDataSections::PrintDirectionSideTable(
    graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int subsection, bool firstOnPage,
    const char* title, const std::vector<std::pair<std::string, std::array<std::string, 4>>>& values) {
    const int pitch = Pitch();
    int at = y + Above(firstOnPage, 2);
    at += SubsectionHeading(surface, at, chapterNumber, section, subsection, title) + pitch;
    auto table = NewTable(2 + static_cast<int>(values.size()), 5, Row15());
    const int height = TableHeight(*table);
    if (surface) {
        // A merged cell is followed by an empty one in the place it covers: (0,0) spreads over
        // (1,0), and each direction name over the column to its right.
        table->SetCell(0, 0, "慣性力の方向", cell::kDefault | cell::kMergeDown);
        table->SetCell(1, 0, "", cell::kDefault);
        for (int d = 0; d < 2; ++d) {
            table->SetCell(0, 1 + 2 * d, GetDirectionName(d, 1), cell::kDefault | cell::kMergeRight);
            table->SetCell(0, 2 + 2 * d, "", cell::kDefault);
            // The column is 1 + 2 * d + side, so direction 1, side 0 stands in column 3, under the
            // name set at column 1 + 2 * 1.
            for (int side = 0; side < 2; ++side)
                table->SetCell(1, 1 + 2 * d + side, GetDirectionSideName(d, side), cell::kDefault);
        }
        for (std::size_t r = 0; r < values.size(); ++r) {
            const int row = 2 + static_cast<int>(r);
            table->SetCell(row, 0, values[r].first, cell::kDefault);
            for (int c = 0; c < 4; ++c) {
                const std::string& text = values[r].second[static_cast<std::size_t>(c)];
                // An empty text marks a value that does not apply. It becomes "-" in the default
                // cell format, while numbers are set flush right.
                table->SetCell(row, 1 + c, text.empty() ? "-" : text, text.empty() ? cell::kDefault : cell::kRightMiddle);
            }
        }
        // The direction names span two columns each: the four value columns share the width that
        // holds the widest of their own texts and half of a direction's name.
        FitColumn(*surface, *table, 0);
        int widest = ColumnTextWidth(*surface, *table, 1, 1);
        for (int c = 2; c <= 4; ++c) widest = std::max(widest, ColumnTextWidth(*surface, *table, c, 1));
        // Half of the name is rounded up: a name 41 units wide asks for 21 per column, and two
        // columns then give 42, enough to hold it.
        for (int d = 0; d < 2; ++d) widest = std::max(widest, (TextWidth(*surface, GetDirectionName(d, 1)) + 1) / 2);
        for (int c = 1; c <= 4; ++c) table->SetColumnWidth(c, widest + Mm(2.0));
        DrawTable(*surface, *table, Mm(8.0), at);
    }
    return at - y + height;
}

// A direction that needs no level-2 input is skipped and leaves its two texts empty, which the
// table shows as "-". Without a surface no text is filled at all; the single row still gives the
// right height.
int SeismicDataSections::PrintNaturalPeriodSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                   int section, int subsection, bool firstOnPage) {
    std::array<std::string, 4> periods;
    if (surface) {
        const CTarvoPCalc& model = Model();
        for (int d = 0; d < 2; ++d) {
            if (calc::NeedsLevel2SeismicInput(model, d) == 0) continue;
            const CColumnEqDirectionInfo& record = model.GetColumnInfo().m_eqDir[static_cast<std::size_t>(d)];
            for (int side = 0; side < 2; ++side)
                periods[static_cast<std::size_t>(2 * d + side)] = Number("%10.4f", record.m_dT[static_cast<std::size_t>(side)]);
        }
    }
    return PrintDirectionSideTable(surface, y, chapterNumber, section, subsection, firstOnPage, "橋の固有周期",
                                   {{"固有周期 Ｔ(s)", periods}});
}

int SeismicDataSections::PrintEquivalentSeismicCoefficientSection(graphics::DrawingSurface* surface, int y,
                                                                  int chapterNumber, int section, int subsection,
                                                                  bool firstOnPage) {
    // From edition 3 on the coefficients are split by motion type into two rows; earlier editions
    // have one. The rows are added before the test for a surface so that measuring counts them
    // too.
    const bool byType = g_CodeEdition > 2;
    std::vector<std::pair<std::string, std::array<std::string, 4>>> rows;
    if (byType) {
        rows.push_back({GetSeismicTypeName(0, 0), {}});
        rows.push_back({GetSeismicTypeName(1, 0), {}});
    } else {
        rows.push_back({"等価水平震度", {}});
    }
    if (surface) {
        const CPierColumnInfo& column = Model().GetColumnInfo();
        // The order follows the direction index: the axis option for direction 0, the
        // perpendicular one for direction 1.
        const std::array<int, 2> options{column.m_eqBasic.m_nKhcInputAxis, column.m_eqBasic.m_nKhcInputPerp};
        for (int d = 0; d < 2; ++d) {
            if (!UsesEnteredCoefficient(options[static_cast<std::size_t>(d)])) continue;
            const auto& entered = column.m_eqDir[static_cast<std::size_t>(d)].m_dKhInput;
            // The entered values are indexed by side and then by type, the reverse of the table's
            // rows and columns. With a single row just type 0 is read.
            for (std::size_t type = 0; type < rows.size(); ++type)
                for (int side = 0; side < 2; ++side)
                    rows[type].second[static_cast<std::size_t>(2 * d + side)] =
                        Number("%10.2f", entered[static_cast<std::size_t>(side)][type]);
        }
    }
    return PrintDirectionSideTable(surface, y, chapterNumber, section, subsection, firstOnPage,
                                   "設計水平震度(等価水平震度)", rows);
}

}  // namespace pier

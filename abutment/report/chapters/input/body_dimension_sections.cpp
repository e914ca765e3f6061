/*
 * Prints the wall position, the wall dimensions and the footing dimensions of the abutment body as
 * subsections 1 to 3 of one section, whose title comes with the first. Each writer moves down from
 * y by a gap, its title, a figure in detailed print and a table, and returns the distance covered.
 * Without a surface the same steps give the height alone. The wall and footing writers collect
 * symbols and values in rows of three cells and share one table method. Model options choose both
 * the figure and the rows, so they also change the height.
 */
#include "abutment/report/chapters/input/load_body_sections.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/structure/struct_wall.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/geometry/step_footing_shape.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"

#include <algorithm>
#include <array>
#include <vector>

namespace abutment {

namespace {

constexpr int kBodyLengthKind = 12;
// The body figures: 70 × 40 mm, 3 mm below.
constexpr double kBodyFigureWidth = 70.0, kBodyFigureHeight = 40.0, kBodyFigureSpace = 3.0;

using Group = std::array<LoadBodySections::DimensionCell, 3>;

}  // namespace

// Lays out up to three groups side by side, each of four columns: symbol, equals sign, value and
// unit. Group g starts at column 4g, so the value of the third group is in column 10.
int LoadBodySections::DimensionTable(graphics::DrawingSurface* surface, int x, int y,
                                     const std::vector<std::array<DimensionCell, 3>>& rows, int groups) const {
    // A row holds exactly three cells, so a larger group count would read past its end.
    groups = std::clamp(groups, 1, 3);
    auto table = NewTable(static_cast<int>(rows.size()), 4 * groups, Pitch(), false);
    // Taken while the cells are still empty, so the height follows from the number of rows and not
    // from the values, and measuring can stop here.
    const int height = TableHeight(*table);
    if (!surface) return height;
    const std::string unit = UnitText(kBodyLengthKind);
    int symbols = 0;
    // The sample text sets a least width for the value columns; a longer value widens them below.
    int values = TextWidth(*surface, "888.888");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int g = 0; g < groups; ++g) {
            const DimensionCell& cell = rows[r][static_cast<std::size_t>(g)];
            // A cell without a symbol leaves its four columns blank, which keeps the later groups
            // of the row in place.
            if (cell.symbol == nullptr) continue;
            const std::string value = Number("%10.3f", cell.value);
            const int row = static_cast<int>(r);
            table->SetCell(row, 4 * g, cell.symbol, cell::kLeftMiddle);
            table->SetCell(row, 4 * g + 1, "=", cell::kLeftMiddle);
            table->SetCell(row, 4 * g + 2, value, cell::kRightMiddle);
            table->SetCell(row, 4 * g + 3, unit, cell::kLeftMiddle);
            symbols = std::max(symbols, TextWidth(*surface, *table, cell.symbol));
            values = std::max(values, TextWidth(*surface, value));
        }
    }
    // All groups alike; the unit column leaves the gap to the next group.
    const int unitWidth = TextWidth(*surface, *table, unit) + Mm(12.0);
    // The widths come from the widest symbol and value of the whole table, so equals signs and
    // units line up from group to group. This has to follow the loop over the cells, which finds
    // those widths.
    for (int g = 0; g < groups; ++g) {
        table->SetColumnWidth(4 * g, symbols + Mm(2.0));
        table->SetColumnWidth(4 * g + 1, TextWidth(*surface, "=") + Mm(2.0));
        table->SetColumnWidth(4 * g + 2, values + Mm(2.0));
        table->SetColumnWidth(4 * g + 3, unitWidth);
    }
    DrawTable(*surface, *table, x, y);
    return height;
}

int LoadBodySections::PrintWallPositionSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                               int sectionNo, int first) {
    const int pitch = Pitch();
    int at = y + Gap(first);
    at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "躯体の構造寸法") + pitch;
    at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, 1, "竪壁中心位置") + pitch;
    // The figure's space is added in both passes, 40 + 3 = 43 mm; in plain print the table moves
    // up by that much.
    if (Detailed()) {
        FigureFile(surface, Mm(8.0), at, kBodyFigureWidth, kBodyFigureHeight, "FigWallPos.wmf");
        at += Mm(kBodyFigureHeight + kBodyFigureSpace);
    }
    auto table = NewTable(2, 5, pitch, false);
    const int height = TableHeight(*table);
    // The offsets are read only for drawing, as the table has two rows whatever their values.
    // Element 0 goes to Ｘ and element 1 to Ｙ.
    if (surface) {
        std::array<double, 2> offsets{};
        Model().GetWallOffsets(offsets);
        const char* symbols[] = {"Ｘ", "Ｙ"};
        for (int r = 0; r < 2; ++r) {
            table->SetCell(r, 0, "底版中心～竪壁中心", cell::kLeftMiddle);
            table->SetCell(r, 1, symbols[r], cell::kLeftMiddle);
            table->SetCell(r, 2, "=", cell::kLeftMiddle);
            table->SetCell(r, 3, Number("%10.3f", offsets[static_cast<std::size_t>(r)]), cell::kRightMiddle);
            table->SetCell(r, 4, UnitText(kBodyLengthKind), cell::kLeftMiddle);
        }
        // Columns are fitted after both rows are filled, since the width depends on the cell
        // texts.
        for (int c = 0; c < 5; ++c) FitColumn(*surface, *table, c);
        DrawTable(*surface, *table, Mm(8.0), at);
    }
    return at + height - y;
}

int LoadBodySections::PrintWallDimensionSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                int sectionNo, int first) {
    const int pitch = Pitch();
    // This option decides three things that must agree: the figure, the H1 cell and the extra H2
    // row.
    const bool varying = Model().GetBodyOptionRecord().m_nWallThickness != 0;
    int at = y + Gap(first);
    at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, 2, "竪壁部の構造寸法") + pitch;
    if (Detailed()) {
        FigureFile(surface, Mm(8.0), at, kBodyFigureWidth, kBodyFigureHeight,
                   varying ? "FigWallStruct2.wmf" : "FigWallStruct1.wmf");
        at += Mm(kBodyFigureHeight + kBodyFigureSpace);
    }
    CTarvoStructWall wall;
    Model().GetStructWall(wall);
    // The first group holds the heights, the second BP, BS and BW, the third only LW. With the
    // option off the third row starts with an empty cell and BW stays in the second group.
    std::vector<Group> rows{{{{"H", wall.m_dH}, {"BP", wall.m_dBP}, {"LW", wall.m_dLW}}},
                            {{{"HP", wall.m_dHP}, {"BS", wall.m_dBS}, {}}},
                            {{varying ? DimensionCell{"H1", wall.m_dH1} : DimensionCell{}, {"BW", wall.m_dBW}, {}}}};
    // The fourth row makes the table one row higher, in the measuring pass as well, because the
    // rows are built before the surface is looked at.
    if (varying) rows.push_back({{{"H2", wall.m_dH2}, {}, {}}});
    return at + DimensionTable(surface, Mm(8.0), at, rows) - y;
}

int LoadBodySections::PrintFootingDimensionSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                   int sectionNo, int first) {
    namespace P = StepProfile;
    const int pitch = Pitch();
    // Chooses between the two figures and between tables of eight and five rows, so both passes
    // must see the same option value.
    const bool twoSteps = Model().GetStepCountOption() != 0;
    int at = y + Gap(first);
    at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, 3, "フーチング部の構造寸法") + pitch;
    if (Detailed()) {
        FigureFile(surface, Mm(8.0), at, kBodyFigureWidth, kBodyFigureHeight,
                   twoSteps ? "FigFootingStruct2.wmf" : "FigFootingStruct1.wmf");
        at += Mm(kBodyFigureHeight + kBodyFigureSpace);
    }
    CTarvoFootingShape f;
    Model().GetFootingShape(f);
    // These two pair a printed symbol with an index into the footing's top or bottom profile.
    // Nothing checks the pairing: a wrong index would print another dimension under the symbol.
    const auto top = [&](const char* s, int i) { return DimensionCell{s, f.m_dTop[static_cast<std::size_t>(i)]}; };
    const auto bottom = [&](const char* s, int i) { return DimensionCell{s, f.m_dBottom[static_cast<std::size_t>(i)]}; };
    // The overall dimensions fill the third group of the first three rows in either layout.
    const DimensionCell lf{"LF", f.m_dWidth}, height{"全高", f.m_dThickness}, length{"全幅", f.m_dLength};
    std::vector<Group> rows;
    if (twoSteps) {
        rows = {{{top("HA1", P::H1), bottom("HB1", P::H1), lf}},
                {{top("HA2", P::H2), bottom("HB2", P::H2), height}},
                {{top("HA3", P::H3), bottom("SB1", P::S1), length}},
                {{top("BA1", P::B1), bottom("BB1", P::B1), {}}},
                {{top("SA1", P::S1), bottom("SB2", P::S2), {}}},
                {{top("BA2", P::B2), bottom("BB2", P::B2), {}}},
                {{top("SA2", P::S2), {}, {}}},
                {{top("BA3", P::B3), {}, {}}}};
    } else {
        // With one step the top profile needs only H1, H2, B1, S1 and B2 and the bottom profile
        // H1, S1 and B1. SB1 therefore moves up to the second row, where HB2 stands in the other
        // layout.
        rows = {{{top("HA1", P::H1), bottom("HB1", P::H1), lf}},
                {{top("HA2", P::H2), bottom("SB1", P::S1), height}},
                {{top("BA1", P::B1), bottom("BB1", P::B1), length}},
                {{top("SA1", P::S1), {}, {}}},
                {{top("BA2", P::B2), {}, {}}}};
    }
    return at + DimensionTable(surface, Mm(8.0), at, rows) - y;
}

}  // namespace abutment

/*
 * Prints the dimensions of the pier body as separate units, each made of a heading line, a figure
 * in detailed print and a table of values. The shape options of the model choose both the figure
 * file and the labels in the table, so the two have to change together. Each unit adds up the gap,
 * heading, figure and table heights as it moves y down and returns the sum, and a null surface
 * leaves the table undrawn and gives its height from the row count. A figure that cannot be drawn
 * ends the unit with -1 before its table.
 */
#include "pier/report/sections/input/conditions/body_dimension_sections.h"

#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "pier/model/footing/footing_shape.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>

namespace pier {

namespace body_dimension_detail {

// In millimetres; UnitFigure adds 3 mm below, which makes the 43 mm each unit reserves.
constexpr double kFigureWidth = 70.0, kFigureHeight = 40.0;
// The one column shape told apart here; every other value is treated as rectangular.
constexpr int kCircular = 1;

CTarvoBodyOption BodyOf(const CTarvoPCalc& model) {
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    return body;
}

// Any value other than 1 and 2 falls back to H, so a new top shape would silently take the H
// figures.
char TopShapeLetter(int topShape) { return topShape == 1 ? 'F' : topShape == 2 ? 'B' : 'H'; }
char SectionLetter(int columnShape) { return columnShape == kCircular ? 'C' : 'R'; }

}  // namespace body_dimension_detail

using namespace body_dimension_detail;

// The letters have to follow this order, as they form the file name: top shape 1 with a circular,
// symmetric, hollow column gives FigColumnStructFCSV.wmf, and top shape 0 with a rectangular,
// unsymmetric, solid one FigColumnStructHRU.wmf.
std::string BodyDimensionSections::BeamColumnFigure(int topShape, int columnShape, bool symmetric, bool hollow) {
    std::string name = "FigColumnStruct";
    name += TopShapeLetter(topShape);
    name += SectionLetter(columnShape);
    name += symmetric ? 'S' : 'U';
    if (hollow) name += 'V';
    name += ".wmf";
    return name;
}

// Symmetry plays no part in this name: top shape 2 with a rectangular column gives
// FigVoidStructBR.wmf.
std::string BodyDimensionSections::HollowFigure(int topShape, int columnShape) {
    std::string name = "FigVoidStruct";
    name += TopShapeLetter(topShape);
    name += SectionLetter(columnShape);
    name += ".wmf";
    return name;
}

int BodyDimensionSections::UnitFigure(graphics::DrawingSurface* surface, int y, const std::string& name) const {
    // 0 is a valid height and not a failure, so callers test for a negative result only.
    if (!Detailed(kInputDataChapter)) return 0;
    if (!DrawFigureBox(surface, 8.0, y, kFigureWidth, kFigureHeight, name)) return -1;
    return Mm(kFigureHeight + 3.0);
}

int BodyDimensionSections::PrintDimensionTable(graphics::DrawingSurface* surface, int y,
                                               const std::array<Group, 3>& groups) const {
    std::size_t rows = 0;
    // The groups stand side by side, so the longest one sets the height: groups of 4, 4 and 3
    // entries take 4 rows.
    for (const Group& group : groups) rows = std::max(rows, group.size());
    const int height = static_cast<int>(rows) * Pitch();
    if (!surface) return height;
    auto table = NewTable(static_cast<int>(rows), 12, Pitch(), false);
    const std::string metre = UnitText(12);
    // The sample text is the least width of the value column, so short numbers do not narrow the
    // table; longer ones widen it below.
    int label = 0, value = TextWidth(*surface, "888.888");
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t r = 0; r < groups[g].size(); ++r) {
            // Each group owns four columns: the third entry of the second group sits in row 2 from
            // column 4, with its value in column 6.
            const int row = static_cast<int>(r), column = static_cast<int>(4 * g);
            const std::string number = Number("%10.3f", groups[g][r].second);
            table->SetCell(row, column, groups[g][r].first, cell::kLeftMiddle);
            table->SetCell(row, column + 1, "=", cell::kLeftMiddle);
            table->SetCell(row, column + 2, number, cell::kRightMiddle);
            table->SetCell(row, column + 3, metre, cell::kLeftMiddle);
            label = std::max(label, TextWidth(*surface, groups[g][r].first));
            value = std::max(value, TextWidth(*surface, number));
        }
    const int equals = TextWidth(*surface, "=") + Mm(2.0);
    // The extra 12 mm after the unit is what separates one group from the next.
    const int unit = TextWidth(*surface, *table, metre) + Mm(12.0);
    // All three groups get the same widths, taken from the widest label and value of the whole
    // table, even a group that is empty.
    for (int g = 0; g < 3; ++g) {
        table->SetColumnWidth(4 * g, label + Mm(2.0));
        table->SetColumnWidth(4 * g + 1, equals);
        table->SetColumnWidth(4 * g + 2, value + Mm(2.0));
        table->SetColumnWidth(4 * g + 3, unit);
    }
    return DrawTable(*surface, *table, Mm(8.0), y);
}

int BodyDimensionSections::PrintBodyDimensionSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                     int sectionNo, bool firstOnPage) {
    const CTarvoPCalc& model = Model();
    const int pitch = Pitch();
    const int above = Above(firstOnPage);
    y += above;
    const int heading = Page().PrintSectionTitle(surface, y, chapterNo, sectionNo, "躯体の構造寸法");
    y += heading + pitch;
    const int subsection = Page().PrintSubsectionTitle(surface, y, chapterNo, sectionNo, 1, "柱中心位置");
    y += subsection + pitch;
    // The figure is placed before the surface is tested, so its height counts in measuring too.
    const int figure =
        UnitFigure(surface, y, BodyOf(model).m_nColumnShape == kCircular ? "FigWallPos2.wmf" : "FigWallPos.wmf");
    if (figure < 0) return -1;
    y += figure;
    if (surface) {
        const std::array<double, 2>& offsets = model.GetColumnOffsets();
        auto table = NewTable(2, 5, pitch, false);
        const char* axes[] = {"Ｘ", "Ｙ"};
        for (int r = 0; r < 2; ++r) {
            table->SetCell(r, 0, "底版中心～柱中心", cell::kLeftMiddle);
            table->SetCell(r, 1, axes[r], cell::kLeftMiddle);
            table->SetCell(r, 2, "=", cell::kLeftMiddle);
            table->SetCell(r, 3, Number("%10.3f", offsets[static_cast<std::size_t>(r)]), cell::kRightMiddle);
            table->SetCell(r, 4, UnitText(12), cell::kLeftMiddle);
        }
        // The columns are fitted only after all cells are set, since their widths depend on the
        // contents.
        for (int c = 0; c < 5; ++c) FitColumn(*surface, *table, c);
        DrawTable(*surface, *table, Mm(8.0), y);
    }
    // The first two lines are the blank ones under the headings, the other two the table rows for
    // X and Y.
    return 2 * pitch + 2 * pitch + heading + subsection + above + figure;
}

int BodyDimensionSections::PrintBeamColumnDimensions(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                     int sectionNo, bool firstOnPage) {
    const CTarvoPCalc& model = Model();
    const CTarvoBodyOption body = BodyOf(model);
    const CTarvoStructPier& d = model.GetStructPier();
    // Any top shape other than 0 has the extra dimensions HT and BT, which lead their groups.
    const bool raised = body.m_nTopShape != 0;
    const bool circular = body.m_nColumnShape == kCircular;
    const int pitch = Pitch();
    const int above = Above(firstOnPage);
    y += above;
    const int heading = Page().PrintSubsectionTitle(surface, y, chapterNo, sectionNo, 2, "梁・柱部の構造寸法");
    y += heading + pitch;
    const int figure =
        UnitFigure(surface, y, BeamColumnFigure(body.m_nTopShape, body.m_nColumnShape, body.m_bSymmetric != 0,
                                                body.m_bHollow != 0));
    if (figure < 0) return -1;
    y += figure;

    std::array<Group, 3> groups;
    if (raised) groups[0].push_back({"HT", d.m_dHT});
    groups[0].insert(groups[0].end(), {{"H", d.m_dH}, {"H1", d.m_dH1}, {"H2", d.m_dH2}});
    if (raised) groups[1].push_back({"BT", d.m_dBT});
    // The third width is the same field for both column shapes; a circular column only shows it as
    // D instead of B3.
    groups[1].insert(groups[1].end(), {{"B1", d.m_dB1}, {"B2", d.m_dB2}, {circular ? "D" : "B3", d.m_dB3}});
    // A symmetric beam has one overhang value L1, an unsymmetric one separate values L1L and L1R,
    // which adds a row to this group.
    if (body.m_bSymmetric != 0)
        groups[2] = {{"L1", d.m_dL1}, {"L2", d.m_dL2}};
    else
        groups[2] = {{"L1L", d.m_dL1L}, {"L1R", d.m_dL1R}, {"L2", d.m_dL2}};
    // A circular column is fully given by D, so L3 is listed for the other shape only. With top
    // shape 0, a symmetric beam and a circular column the groups have 3, 3 and 2 entries, thus 3
    // rows.
    if (!circular) groups[2].push_back({"L3", d.m_dL3});
    const int table = PrintDimensionTable(surface, y, groups);
    return table + pitch + heading + above + figure;
}

int BodyDimensionSections::PrintHollowDimensions(graphics::DrawingSurface* surface, int y, bool firstOnPage) {
    const CTarvoPCalc& model = Model();
    const CTarvoBodyOption body = BodyOf(model);
    // Leaves before the gap is added, so a solid column takes no room at all.
    if (body.m_bHollow == 0) return 0;
    const CTarvoStructPier& d = model.GetStructPier();
    const bool circular = body.m_nColumnShape == kCircular;
    const int pitch = Pitch();
    const int above = Above(firstOnPage, 1);
    y += above;
    TextLine(surface, Mm(8.0), y, "[中空断面部]");
    y += pitch;
    const int figure = UnitFigure(surface, y, HollowFigure(body.m_nTopShape, body.m_nColumnShape));
    if (figure < 0) return -1;
    y += figure;
    std::array<Group, 3> groups;
    // This group has four entries for either shape and is the longest, so the table is always 4
    // rows, and 5 lines with the title.
    groups[0] = {{"YV", d.m_dYV}, {"HV", d.m_dHV}, {"HVA", d.m_dHVA}, {"HVB", d.m_dHVB}};
    if (circular) {
        // A circular hollow reads its diameters from the width fields and leaves the third group
        // empty, as it has no separate lengths.
        groups[1] = {{"DV", d.m_dBV}, {"DVA", d.m_dBVA}, {"DVB", d.m_dBVB}};
    } else {
        groups[1] = {{"BV", d.m_dBV}, {"BVA", d.m_dBVA}, {"BVB", d.m_dBVB}};
        groups[2] = {{"LV", d.m_dLV}, {"LVA", d.m_dLVA}, {"LVB", d.m_dLVB}};
    }
    const int table = PrintDimensionTable(surface, y, groups);
    return table + pitch + above + figure;
}

int BodyDimensionSections::PrintFootingDimensions(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                  int sectionNo, bool firstOnPage) {
    namespace P = StepProfile;
    const CTarvoPCalc& model = Model();
    // Any step count other than 0 selects the two-step figure and the longer lists.
    const bool twoSteps = BodyOf(model).m_nStepCount != 0;
    CTarvoFootingShape shape;
    model.GetFootingShape(shape);
    // Both references point into the local shape, so they are good only within this call.
    const StepProfileValues& a = shape.m_dTop;
    const StepProfileValues& b = shape.m_dBottom;
    const int pitch = Pitch();
    const int above = Above(firstOnPage);
    y += above;
    const int heading = Page().PrintSubsectionTitle(surface, y, chapterNo, sectionNo, 3, "フーチング部の構造寸法");
    y += heading + pitch;
    const int figure = UnitFigure(surface, y, twoSteps ? "FigFootingStruct2.wmf" : "FigFootingStruct1.wmf");
    if (figure < 0) return -1;
    y += figure;
    std::array<Group, 3> groups;
    if (twoSteps) {
        // The order is the reading order in the printed column: heights first, then widths and
        // slopes in turn. This group has 8 entries and sets the height of the table; with one step
        // it has 5.
        groups[0] = {{"HA1", a[P::H1]}, {"HA2", a[P::H2]}, {"HA3", a[P::H3]}, {"BA1", a[P::B1]},
                     {"SA1", a[P::S1]}, {"BA2", a[P::B2]}, {"SA2", a[P::S2]}, {"BA3", a[P::B3]}};
        groups[1] = {{"HB1", b[P::H1]}, {"HB2", b[P::H2]}, {"SB1", b[P::S1]},
                     {"BB1", b[P::B1]}, {"SB2", b[P::S2]}, {"BB2", b[P::B2]}};
    } else {
        groups[0] = {{"HA1", a[P::H1]}, {"HA2", a[P::H2]}, {"BA1", a[P::B1]}, {"SA1", a[P::S1]}, {"BA2", a[P::B2]}};
        groups[1] = {{"HB1", b[P::H1]}, {"SB1", b[P::S1]}, {"BB1", b[P::B1]}};
    }
    // These three overall sizes are listed for both step variants and never set the row count,
    // because the first group is longer.
    groups[2] = {{"LF", shape.m_dWidth}, {"全高", shape.m_dThickness}, {"全幅", shape.m_dLength}};
    const int table = PrintDimensionTable(surface, y, groups);
    return table + pitch + heading + above + figure;
}

}  // namespace pier

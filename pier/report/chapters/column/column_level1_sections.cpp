/*
 * Writes the column's part of the level-1 chapter block by block. Each writer starts at height y,
 * moves a local position down past its headings, tables and figures, and returns the distance
 * covered. The same code runs with a null surface to measure and with a real one to draw, so a
 * step that changes the height must do so on both passes. Data comes from the shared report
 * context: the writers look up load cases and check sections in the model and hand them to table
 * writers built on that context. A negative height from such a writer is passed up unchanged.
 */
#include "pier/report/chapters/column/column_level1_sections.h"

#include "common/model/forces/force_list.h"
#include "common/model/forces/force_names.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/loads/kh_info.h"
#include "common/model/loads/unit_weight.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "pier/calc/print/column_report_queries.h"
#include "common/graphics/figure/figure_context.h"
#include "pier/figures/members/column/column_diagrams.h"
#include "pier/figures/members/column/column_figure.h"
#include "pier/figures/members/column/column_section_figure.h"
#include "pier/model/column/column_figure_layout.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_change_info.h"
#include "pier/model/column/positions/column_moment_positions.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>
#include <memory>
#include <array>
#include <string>
#include <vector>

namespace pier {

namespace {

constexpr int kCol1Chapter = 4;
constexpr int kCol1LengthUnit = 4;  // cm, or mm in SI units

// Used for both kinds of title that give a height above the column base, so their heights read
// alike, to three decimals of a metre.
std::string Col1HeightText(double metres) {
    return FormatNumberTrimmed("%10.3f", metres);
}

}  // namespace

// The figures' font: "ＭＳ ゴシック" 8 pt (2.822222 mm), weight 400.
graphics::Font ColumnLevel1Sections::FigureFont() const {
    graphics::Font font;
    font.face = "ＭＳ ゴシック";
    font.size = 80;
    // 8 pt at 72 points to the inch is 8 × 25.4 / 72 = 2.822222 mm. The line above holds the same
    // size as 80 tenths of a point, so the two must change together.
    font.height = Mm(2.822222);
    font.weight = 400;
    return font;
}

namespace {

// Relies on the order of the shape constants: whatever lies between the two ends counts as round
// or oval. The check-section header prints the used rebar for these shapes and the main-bar writer
// prints it per side for the others. Both must ask this same test, or the used rebar would appear
// twice or not at all.
bool Col1RoundOrOval(int shape) { return shape >= kRcCircle && shape <= kRcRRectangle; }

}  // namespace

// The table writers are members built on the same context as this object, so they share its page
// and model.
ColumnLevel1Sections::ColumnLevel1Sections(PierReportContext& context)
    : TableWriter(context), conditions_(context), superloads_(context), bodies_(context), notes_(context),
      bending_(context), caseTables_(context), rebar_(context), hoops_(context), shearTables_(context),
      shearWriteUp_(context) {}

// Each member writer holds its own observer, so the call is passed on to them one by one. A writer
// added to the class needs a line here as well, or the observer is not set on it.
void ColumnLevel1Sections::SetObserver(TableObserver* observer) {
    // The class name is needed: this method hides the base one, and an unqualified call would call
    // itself without end.
    TableWriter::SetObserver(observer);
    conditions_.SetObserver(observer);
    superloads_.SetObserver(observer);
    bodies_.SetObserver(observer);
    notes_.SetObserver(observer);
    bending_.SetObserver(observer);
    caseTables_.SetObserver(observer);
    rebar_.SetObserver(observer);
    hoops_.SetObserver(observer);
    shearTables_.SetObserver(observer);
    shearWriteUp_.SetObserver(observer);
}

int ColumnLevel1Sections::PrintColumnDesignConditions(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                      int sectionNo, int firstOnPage) {
    const int pitch = Pitch();
    const report::ReportPage& page = Page();
    int at = y + (firstOnPage ? 0 : 2 * pitch);
    at += page.PrintChapterTitle(surface, at, chapterNo, GetChapterName(kCol1Chapter, 1)) + pitch;
    at += page.PrintSectionTitle(surface, at, chapterNo, sectionNo, kConditionsTitle) + pitch;
    graphics::Point position{Mm(13.0), at};
    // When measuring, the table writer gets null for the member as well as for the surface.
    const CRcMember* member = surface ? &Model().GetColumnInfo().m_member : nullptr;
    const int table = conditions_.PrintMemberDesignConditions(surface, position, member, -1.0, -1.0, false);
    // Returned before the headings are added. A failure of -1 plus 40 units of headings would
    // otherwise look like a valid height of 39.
    if (table < 0) return table;
    return at - y + table;
}

// The height is fixed and does not depend on the model, so the measuring pass can stop before any
// drawing is set up.
int ColumnLevel1Sections::PrintColumnFigure(graphics::DrawingSurface* surface, int y) {
    const int height = Mm(kColumnFigureMm);
    if (!surface) return height;
    // The box is 120 mm wide and 100 mm high; the first of the 101 mm returned is the gap above
    // it.
    graphics::Rect box{Mm(8.0), y + Mm(1.0), Mm(128.0), y + Mm(kColumnFigureMm)};
    Page().ToPageRect(box);
    // Must stay a named local. An unnamed temporary would be destroyed at the end of this
    // statement, before the figure is drawn.
    const graphics::SurfaceStateKeeper keep(*surface);
    figures::DrawColumnFigure(*surface, box, Model(), 0);
    return height;
}

int ColumnLevel1Sections::PrintColumnSuperstructureForces(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                          int sectionNo, int subsectionNo, int direction,
                                                          int caseIndex, int firstOnPage) {
    CTarvoPCalc& model = Model();
    // A direction without cases takes no room, and neither its caption nor the section headings
    // are printed for it.
    if (model.GetCalcCaseCount(direction) < 1) return 0;
    const int pitch = Pitch();
    const report::ReportPage& page = Page();
    graphics::Point at{Mm(8.0), y + (firstOnPage ? 0 : 2 * pitch)};
    if (caseIndex == 0) {
        // The headings belong to the first direction that has cases. With 0 cases in direction 0
        // and 3 in direction 1, they come with case 0 of direction 1; with cases in both,
        // direction 1 gets only its bracketed caption.
        if (direction == 0 || model.GetCalcCaseCount(0) < 1) {
            at.y += page.PrintSectionTitle(surface, at.y, chapterNo, sectionNo, kForcesTitle) + pitch;
            at.y += page.PrintSubsectionTitle(surface, at.y, chapterNo, sectionNo, subsectionNo, kSuperstructureTitle) +
                    pitch;
            TextLine(surface, at.x, at.y, "※Ｍxは時計回りを＋、Ｍyは反時計回りを＋とする。");
            at.y += 2 * pitch;
        }
        TextLine(surface, at.x, at.y, std::string("[") + GetDirectionName(direction, 1) + "]");
        at.y += 2 * pitch;
    }
    // The table writer works on a copy of the position, so at.y still marks the end of the
    // headings when the height is summed below.
    graphics::Point table = at;
    const int height =
        superloads_.PrintSuperloadForceTable(surface, table, direction, caseIndex, SuperloadForceTables::kColumnBase);
    if (height < 0) return height;
    return at.y - y + height;
}

// Prints one of five elements per call, so that a page break can fall between them. A part without
// weight returns 0 for both its volume and its force element, and its headings then move to the
// next part.
int ColumnLevel1Sections::PrintColumnSelfWeightForces(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                      int sectionNo, int subsectionNo, int direction, int element,
                                                      int firstOnPage) {
    // An element outside 0 to 4 counts as nothing to print, not as an error.
    if (element < 0 || element > 4) return 0;
    CTarvoPCalc& model = Model();
    if (model.GetCalcCaseCount(direction) < 1) return 0;
    // The part the element shows is computed last, so that the solid table holds its solids.
    CForceList column;
    CForceList beam;
    // The order of the three calculations matters, because they leave their solids where the
    // volume table reads them. Elements 0 and 1 run the beam only; 2 and 3 run column, beam,
    // column, ending on the column; 4 needs just the two force lists.
    if (element >= 2) calc::CalcColumnSelfWeightForces(model, direction, column);
    calc::CalcBeamPartWeightForces(model, direction, beam);
    if (element >= 2 && element < 4) calc::CalcColumnSelfWeightForces(model, direction, column);
    // Written as a negated comparison, so that a vertical force that is not a number also counts
    // as no beam.
    if (element < 2 && !(beam.m_dV > 0.0)) return 0;
    if ((element == 2 || element == 3) && !(column.m_dV > 0.0)) return 0;

    // The first element of a direction: the beam's volume, else the column's.
    const bool directionFirst = element == 0 || (element == 2 && !(beam.m_dV > 0.0));
    // Subsection title and formula notes appear once: in direction 0, or in direction 1 when
    // direction 0 has no cases.
    const bool sectionFirst = directionFirst && (direction == 0 || model.GetCalcCaseCount(0) < 1);
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    // Even elements (the two volume tables and the totals) open a new block and get two blank
    // lines. Odd ones belong to the volume table above them and get one.
    if (!firstOnPage) at.y += (element % 2 == 0 ? 2 : 1) * pitch;
    if (sectionFirst) {
        at.y += Page().PrintSubsectionTitle(surface, at.y, chapterNo, sectionNo, subsectionNo, kSelfWeightTitle) + pitch;
        at.y += notes_.PrintVolumeFormulaNotes(surface, at, IsCircularColumn() ? 2 : 0) + pitch;
    }
    if (directionFirst) {
        notes_.PrintBracketCaption(surface, at, GetDirectionName(direction, 0));
        // Only the measuring pass adds the caption's line here; the drawing pass leaves the
        // position to the caption call above. Both passes have to reach the tables at the same
        // at.y.
        if (!surface) at.y += pitch;
    }
    const CUnitWeight& weights = model.GetUnitWeight();
    const CKhInfo& kh = model.GetKhInfo();
    graphics::Point table = at;
    int height = 0;
    switch (element) {
    case 0:
        height = bodies_.PrintBodyVolumeTable(surface, table, "梁部", weights.m_dBeamConcrete,
                                              BodyWeightTables::kColumnParts);
        break;
    case 1:
        height = bodies_.PrintBodyWeightForceTable(surface, table, kh.GetBeamKh(direction), BodyWeightTables::kCombined);
        break;
    case 2:
        height = bodies_.PrintBodyVolumeTable(surface, table, "柱部", weights.m_dColumnConcrete,
                                              IsCircularColumn() ? BodyWeightTables::kCircularParts
                                                                 : BodyWeightTables::kColumnParts);
        break;
    case 3:
        height =
            bodies_.PrintBodyWeightForceTable(surface, table, kh.GetColumnKh(direction), BodyWeightTables::kCombined);
        break;
    // Only element 4 gets here, because the range was checked at the top.
    default: {
        std::vector<ForceNotes::TotalsRow> totals(4);
        // The order of this list is the order of the printed rows. The row index also becomes the
        // row's kind, so moving an entry would pair a force with another row's kind: row 0 is
        // m_dV, row 1 m_dMx, row 2 m_dH and row 3 m_dMy.
        static constexpr std::array<double CForceList::*, 4> kComponents = {&CForceList::m_dV, &CForceList::m_dMx,
                                                                            &CForceList::m_dH, &CForceList::m_dMy};
        for (int row = 0; row < 4; ++row) {
            ForceNotes::TotalsRow& r = totals[static_cast<std::size_t>(row)];
            r.kind = row;
            // A part enters the sums only if it has a vertical force, the same test that decides
            // whether its own tables are printed. A column without a beam part therefore shows the
            // single term 柱部 in each row.
            if (beam.m_dV > 0.0) r.terms.push_back({0, beam.*kComponents[static_cast<std::size_t>(row)], "梁部"});
            if (column.m_dV > 0.0) r.terms.push_back({0, column.*kComponents[static_cast<std::size_t>(row)], "柱部"});
        }
        height = notes_.PrintTotalsBlock(surface, table, totals);
        break;
    }
    }
    if (height < 0) return height;
    return at.y - y + height;
}

// Reads the column's own shape code, not the shape kind of a check section. The formula notes and
// the column's volume table both turn on it, so they describe the same shape.
bool ColumnLevel1Sections::IsCircularColumn() const { return Model().GetColumnInfo().m_nColumnShape == 1; }

// Check sections are numbered from the base, which is 0. The result may be null and is tested by
// the callers; the record stays in the model's column data and must not be deleted.
CColumnMomentRoot* ColumnLevel1Sections::CheckSection(int direction, int section) const {
    return Model().GetColumnInfo().FindChangeSection(direction, section, 1);
}

// The base section decides for the whole direction, whatever shape the sections above it have.
// With no base record or no section in it the answer is false, which leads to a single governing
// row.
bool ColumnLevel1Sections::IsRectangularLike(int direction) const {
    const CColumnMomentRoot* base = CheckSection(direction, 0);
    const CRcBase* section = base ? base->GetSection() : nullptr;
    return section != nullptr && section->HasFourFaces() != 0;
}

int ColumnLevel1Sections::GoverningRowCount(int direction) const {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    // Each direction has its own symmetry flag. A flag other than 0 means that one side stands for
    // both, so a rectangular base gives 2 rows only where the flag is 0.
    const int oneSide = direction == 0 ? column.m_bSymmetricAxis : column.m_bSymmetricPerp;
    return IsRectangularLike(direction) && oneSide == 0 ? 2 : 1;
}

std::pair<std::string, std::string> ColumnLevel1Sections::GoverningCaseTexts(int direction, int side) const {
    const CTarvoPCalc& model = Model();
    const CColumnMrListRoot* list = calc::GetColumnBendingSide(model, direction, side);
    const CTarvoCalcCaseBase* loadCase = list ? model.GetCalcCase(direction, list->m_nCaseIndex) : nullptr;
    // A side without a result list and a list whose case is not found are treated alike: the table
    // keeps its row and shows the no-case texts.
    if (!loadCase) return {kNoCaseText, kNoCaseStars};
    // Case indexes are stored from 0 and printed from 1, so index 0 reads "1 ｹｰｽ".
    const std::string number = std::to_string(list->m_nCaseIndex + 1) + " ｹｰｽ";
    std::string text = loadCase->m_strName;
    // The inertia mark is added only when the list names an inertia direction; the buoyancy text
    // follows in either case.
    if (list->m_nInertiaDirection != 0) text += " " + GetInertiaDirectionMark(list->m_nInertiaDirection, true);
    text += std::string(" , 浮力") + GetConsiderName(list->m_nBuoyancy, 0);
    return {number, text};
}

// The figure's returned height and its drawn box both come from here, so they agree as long as
// they are asked with the same y. With 90 mm of room left the result is 90 mm instead of 130; with
// negative room it is 0.
int ColumnLevel1Sections::FigureBoxHeight(int y) const {
    // Measured low on a page (before the chapter opens the unit's own page) the room may be gone.
    return std::max(0, std::min(Mm(kFigureHeightMm), Page().GetRoomBelow(y)));
}

// Changes the font of the surface and does not put it back, so the caller has to hold a state
// keeper before calling. The font is set before the layout runs, because the layout measures on
// this surface.
ColumnFigureLayout ColumnLevel1Sections::BeginColumnFigure(graphics::DrawingSurface& surface, int y,
                                                           int direction) const {
    // The frame in page units, its top the box's upper edge whatever way y grows; the figure
    // routines put figure y 0 on its bottom edge.
    const report::ReportPage& page = Page();
    const int pageWidth = page.GetPageWidth();
    const int width = std::min(Mm(kFigureWidthMm), pageWidth);
    // On a page 170 mm wide the box runs from 10 to 160 mm. The right edge is taken from the left
    // one plus the width, so rounding in the division by 2 cannot change the width.
    graphics::Rect box{(pageWidth - width) / 2, y, (pageWidth - width) / 2 + width, y + FigureBoxHeight(y)};
    page.ToPageRect(box);
    surface.SetFont(FigureFont());
    ColumnFigureLayout layout;
    layout.direction = direction;
    layout.frameLeft = box.left;
    layout.frameTop = box.top;
    layout.frameRight = box.right;
    layout.frameBottom = box.bottom;
    return layout;
}

bool ColumnLevel1Sections::HasBendingFigureData(int direction) const {
    // What the layout needs besides the measures of the surface: a governing side with the column's
    // height and a moment to scale.
    const CPierColumnInfo& column = Model().GetColumnInfo();
    // Has to come before the lookup: a direction of -1 turned into an unsigned index would read
    // far outside the lists.
    if (direction < 0 || direction > 1) return false;
    const auto& lists = column.m_momentPositions[static_cast<std::size_t>(direction)];
    // One side with a valid face and a moment other than 0 is enough. The column height is always
    // taken from side 0, even if only side 1 has the moment.
    bool any = false;
    for (const CColumnMrListRoot& list : lists)
        any = any || (list.m_nFace >= 0 && list.m_dValues[CColumnMrListRoot::kMaxMoment] != 0.0);
    return any && lists[0].m_dValues[CColumnMrListRoot::kHeight] > 0.0;
}

// A figure can be left out in two ways with different heights. Missing moments are known on both
// passes, so just the two lines of the note are used. Lack of room shows only while drawing, when
// the full box has already been measured, so the full height is returned and the note stands
// inside the box.
int ColumnLevel1Sections::PrintBendingFigure(graphics::DrawingSurface* surface, int y, int direction) {
    // Without a governing moment there is nothing to scale the figure by: the page says so.
    if (!HasBendingFigureData(direction)) return FigureLeftOutNote(surface, y, kBendingFigureLeftOut);
    const int height = FigureBoxHeight(y);
    if (!surface) return height;
    const graphics::SurfaceStateKeeper keep(*surface);
    // A copy, not a reference: the figure context is shared, and a reference would follow the
    // changes and restore nothing.
    const graphics::FigureContext saved = graphics::GetFigureContext();
    ColumnFigureLayout layout = BeginColumnFigure(*surface, y, direction);
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const bool fits = column.LayoutMomentSectionFigure(layout, *surface) != 0;
    if (fits) figures::DrawColumnMomentDiagram(*surface, column, layout);
    // Restored whether or not the figure fitted, and before the note is written, so the note is
    // not printed under the figure's settings.
    graphics::GetFigureContext() = saved;
    if (!fits) FigureLeftOutNote(surface, y, kFigureDoesNotFit);
    return height;
}

int ColumnLevel1Sections::FigureLeftOutNote(graphics::DrawingSurface* surface, int y, std::string_view note) const {
    const int pitch = Pitch();
    TextLineWithinBody(surface, Mm(8.0), y + pitch, note);
    return 2 * pitch;
}

int ColumnLevel1Sections::PrintGoverningCaseTable(
    graphics::DrawingSurface* surface, int y, int direction, int rows, bool sideColumn,
    const std::function<std::pair<std::string, std::string>(int side)>& texts) {
    auto table = NewTable(rows, 5, Row12(), false);
    // The height comes from the row count alone, so the measuring pass does not look up any case
    // text.
    const int height = TableHeight(*table);
    if (!surface) return height;
    table->SetCell(0, 0, "柱基部作用力", 17);
    for (int side = 0; side < rows; ++side) {
        const auto [number, text] = texts(side);
        if (sideColumn) table->SetCell(side, 1, std::string("[") + GetSideName(direction, side) + "]", 17);
        table->SetCell(side, 2, number, 20);
        table->SetCell(side, 3, ":", 18);
        table->SetCell(side, 4, text, 17);
    }
    table->SetColumnWidth(0, TextWidth(*surface, "柱基部作用力") + Mm(8.0));
    for (int column = 1; column < 5; ++column) FitColumn(*surface, *table, column);
    // Must follow the fitting loop, which would give the empty side column a width again.
    if (!sideColumn) table->SetColumnWidth(1, 0);
    DrawTableWithinBody(*surface, *table, Mm(8.0), y, 4);
    return height;
}

// Opens the bending check of one direction. The section title is tied to the number of base
// results, not of load cases: direction 1 prints it only if direction 0 has no results.
int ColumnLevel1Sections::PrintColumnBendingConditions(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                       int sectionNo, int subsectionNo, int direction) {
    const int pitch = Pitch();
    const report::ReportPage& page = Page();
    int at = y;
    if (direction == 0 || calc::GetColumnBaseResultCount(Model(), 0) < 1)
        at += page.PrintSectionTitle(surface, at, chapterNo, sectionNo, kBendingTitle) + pitch;
    const std::string subtitle = std::string(GetDirectionName(direction, 1)) + "の照査";
    at += page.PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, subtitle) + pitch;
    const int rows = GoverningRowCount(direction);
    // Two rows mean two sides, and only then is the side named. The lambda captures by reference,
    // which holds because the table calls it before returning.
    at += PrintGoverningCaseTable(surface, at, direction, rows, rows == 2,
                                  [&](int side) { return GoverningCaseTexts(direction, side); });
    // The room for the figure depends on where the table above ended, so measuring and drawing
    // must start from the same y to get the same height.
    const int figure = PrintBendingFigure(surface, at, direction);
    if (figure < 0) return figure;
    return at - y + figure;
}

std::string ColumnLevel1Sections::CheckSectionTitle(int direction, int section) const {
    const CColumnMomentRoot* record = CheckSection(direction, section);
    if (!record) return {};
    if (section == 0) return "■柱基部";
    const std::string height = Col1HeightText(record->GetStartHeight());
    // A section that is both a change section and a hollow section is titled as a change section;
    // the hollow title is for those of the hollow kind alone.
    if (!record->HasKind(ColumnSectionKind::kChangeSection) && record->HasKind(ColumnSectionKind::kHollowSection))
        return "■中空部下端位置(柱基部から " + height + " m)";
    int changes = 0;
    // The printed number counts change sections up to this one, not the section index. If 1 and 3
    // are change sections and 2 is only the end of the hollow part, section 3 is titled "第 2".
    for (int c = 0; c <= section; ++c) {
        const CColumnMomentRoot* r = CheckSection(direction, c);
        if (r && r->HasKind(ColumnSectionKind::kChangeSection)) ++changes;
    }
    return "■第 " + std::to_string(changes) + " 断面変化位置(柱基部から " + height + " m)";
}

int ColumnLevel1Sections::PrintColumnCheckSectionHeader(graphics::DrawingSurface* surface, int y, int direction,
                                                        int section, int firstOnPage) {
    CColumnMomentRoot* record = CheckSection(direction, section);
    if (!record || !record->GetSection()) return -1;
    // The stored section keeps the dimensions in use of the direction it was last checked in: the
    // figure and the table take a copy turned to the direction printed.
    const std::unique_ptr<CRcBase> turned = record->GetSection()->Clone();
    if (!turned) return -1;
    // Turns only the copy, so printing leaves the direction of the stored section as its last
    // check set it. The copy is freed on return.
    turned->SetDirection(direction);
    CRcBase& shape = *turned;
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y + (firstOnPage ? 0 : pitch)};
    TextLine(surface, at.x, at.y, CheckSectionTitle(direction, section));
    at.y += 2 * pitch;
    if (surface) {
        const int width = std::min(Mm(140.0), Page().GetPageWidth() - Mm(8.0));
        graphics::Rect box{at.x, at.y + Mm(1.0), at.x + width, at.y + Mm(51.0)};
        Page().ToPageRect(box);
        const graphics::SurfaceStateKeeper keep(*surface);
        surface->SetFont(FigureFont());
        figures::DrawColumnSectionFigure(*surface, box, shape, direction, 0);
    }
    // Added on both passes: 1 mm of gap and the 50 mm box that is drawn only with a surface.
    at.y += Mm(51.0);
    const int dimensions = PrintDimensionTable(surface, {Mm(18.0), at.y}, shape, direction);
    at.y += dimensions;
    int used = 0;
    // Other shapes have their used rebar printed side by side with the bar layers in the main-bar
    // writer.
    if (Col1RoundOrOval(shape.GetShapeKind())) {
        graphics::Point p = at;
        used = rebar_.PrintUsedRebarAndRatio(surface, p, shape, 0);
        if (used < 0) return used;
    }
    return at.y - y + used;
}

std::vector<ColumnLevel1Sections::DimensionRow> ColumnLevel1Sections::DimensionRows(const CRcBase& shape,
                                                                                   int direction) {
    int kind = shape.GetShapeKind();
    // Across the bridge axis the lying and the standing oval change places.
    if (direction == 1 && (kind == kRcHKoban || kind == kRcVKoban)) kind = kind == kRcHKoban ? kRcVKoban : kRcHKoban;
    const bool hollow = shape.IsHollow() != 0;
    std::vector<DimensionRow> rows;
    if (kind == kRcCircle) {
        const CRcSteelBarDan* bars = shape.GetBarLayout(0);
        const CRcSteelBarInfo* layer = bars != nullptr ? bars->GetLayer(0) : nullptr;
        // Without a bar layer the cover counts as 0 and the bar radius equals the outer radius.
        // With a radius of 100 and a cover of 10 the last row shows 90.
        const double cover = layer != nullptr ? layer->GetCover() : 0.0;
        rows.push_back({"半径", "Ｒ", shape.GetRadius()});
        if (hollow) rows.push_back({"中空部半径", "@RD[Ｒ][o]", shape.GetHollowRadius()});
        rows.push_back({"鉄筋半径", "@RD[Ｒ][s]", shape.GetRadius() - cover});
        return rows;
    }
    rows.push_back({"部材高", "Ｈ", shape.GetHeight()});
    rows.push_back({"部材幅", "Ｂ", shape.GetWidth()});
    // Another range over the order of the shape constants, with other ends than the round-or-oval
    // test near the top. A new shape constant has to be checked against both; the circle has
    // already returned.
    const bool rounded = kind >= kRcHKoban && kind <= kRcRRectZero;
    if (rounded) rows.push_back({"半径", "Ｒ", shape.GetRadius()});
    if (hollow) {
        rows.push_back({"中空部高", "@RD[Ｈ][o]", shape.GetHollowHeight()});
        rows.push_back({"中空部幅", "@RD[Ｂ][o]", shape.GetHollowWidth()});
        if (rounded) rows.push_back({"中空部半径", "@RD[Ｒ][o]", shape.GetHollowRadius()});
    }
    return rows;
}

int ColumnLevel1Sections::PrintDimensionTable(graphics::DrawingSurface* surface, graphics::Point at,
                                              const CRcBase& shape, int direction) {
    // The rows are built on the measuring pass too, because their number, which varies with shape
    // and hollow part, sets the table's height.
    const std::vector<DimensionRow> rows = DimensionRows(shape, direction);
    auto table = NewTable(static_cast<int>(rows.size()), 5, Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface) return height;
    const std::string unit = UnitText(kCol1LengthUnit);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r);
        table->SetCell(row, 0, rows[r].name, 17);
        table->SetCell(row, 1, rows[r].symbol, 17);
        table->SetCell(row, 2, "=", 18);
        // One decimal in mm and two in cm show the same step: 0.1 mm is 0.01 cm.
        table->SetCell(row, 3, Number(IsSi() ? "%10.1f" : "%10.2f", rows[r].value), 20);
        table->SetCell(row, 4, unit, 17);
    }
    const int cw = Blank();
    table->SetColumnWidth(0, 11 * cw + Mm(2.0));
    table->SetColumnWidth(1, 4 * cw + Mm(2.0));
    table->SetColumnWidth(2, TextWidth(*surface, "=") + Mm(2.0));
    table->SetColumnWidth(3, 9 * cw + Mm(2.0));
    table->SetColumnWidth(4, 4 * cw + Mm(2.0));
    DrawTable(*surface, *table, at.x, at.y);
    return height;
}

// Prints from the stored section itself, not from a turned copy; the face to print is named by its
// index instead. A failing table ends the method at once, leaving what is already drawn on the
// page.
int ColumnLevel1Sections::PrintColumnMainBars(graphics::DrawingSurface* surface, int y, int direction, int section,
                                              int firstOnPage) {
    CColumnMomentRoot* record = CheckSection(direction, section);
    if (!record || !record->GetSection()) return -1;
    CRcBase& shape = *record->GetSection();
    const int pitch = Pitch();
    graphics::Point at{Mm(8.0), y};
    if (Col1RoundOrOval(shape.GetShapeKind())) {
        if (!firstOnPage) at.y += pitch;
        graphics::Point p = at;
        const int h = rebar_.PrintRebarLayerTable(surface, p, shape, 0, false);
        return h < 0 ? h : at.y - y + h;
    }
    for (int side = 0; side < 2; ++side) {
        // The blank line is dropped only for side 0 at the top of a page; side 1 always has one to
        // part it from the tables above.
        if (side > 0 || !firstOnPage) at.y += pitch;
        TextLine(surface, at.x, at.y, std::string("[") + GetSideName(direction, side) + "]");
        at.y += pitch;
        const int face = calc::ClampFaceIndex(GetColumnFaceIndex(direction, side));
        graphics::Point p = at;
        const int usedHeight = rebar_.PrintUsedRebarAndRatio(surface, p, shape, face);
        if (usedHeight < 0) return usedHeight;
        at.y += usedHeight;
        // Set again from at, so the second table starts where the returned height of the first one
        // ends.
        p = at;
        const int layers = rebar_.PrintRebarLayerTable(surface, p, shape, face, false);
        if (layers < 0) return layers;
        at.y += layers;
    }
    return at.y - y;
}

// The 1 mm is the left edge at which the stress and minimum-rebar tables are drawn. If that edge
// moves, this value has to move with it, or the number of columns no longer matches the room.
int ColumnLevel1Sections::CaseColumnsPerLine() const { return bending_.GetBendingTableColumnsPerLine(Mm(1.0)); }

int ColumnLevel1Sections::CheckSectionCaseCount(int direction, int section) const {
    const CColumnMomentRoot* record = CheckSection(direction, section);
    // A missing section counts as having no cases, while the writers below answer -1 for it.
    return record ? static_cast<int>(record->GetResultCount(direction)) : 0;
}

int ColumnLevel1Sections::PrintColumnBendingCheck(graphics::DrawingSurface* surface, int y, int direction, int section,
                                                  int first, int last, int firstOnPage) {
    CColumnMomentRoot* record = CheckSection(direction, section);
    if (!record) return -1;
    const int blank = firstOnPage ? 0 : Pitch();
    graphics::Point at{Mm(1.0), y + blank};
    const int h = bending_.PrintColumnStressTable(surface, at, *record, direction, first, last);
    if (h < 0) return h;
    // The sign note is printed under every block of cases, not just the last, so each call adds
    // one line for it.
    MarkupLine(surface, Mm(1.0), at.y + h, "※@RD[σ][c]は圧縮を＋、@RD[σ][s]/@RD[σ][s]'は引張を＋とします。");
    return blank + h + Pitch();
}

std::pair<int, int> ColumnLevel1Sections::GetMinRebarRules() const {
    int first = 0, last = 0;
    Model().GetColumnInfo().m_member.GetMinRebarFlags(first, last);
    return {first, last};
}

int ColumnLevel1Sections::PrintColumnMinimumRebarCheck(graphics::DrawingSurface* surface, int y, int direction,
                                                       int section, int rule, int first, int last, int firstOnPage) {
    CColumnMomentRoot* record = CheckSection(direction, section);
    if (!record) return -1;
    int at = y + (firstOnPage ? 0 : Pitch());
    // The heading appears once per check section. If the rules run from 0 to 1 it stands above the
    // first block of rule 0; if only rule 1 ran, above the first block of rule 1. Later blocks
    // start with their table.
    if (first == 0 && rule == GetMinRebarRules().first) {
        TextLine(surface, Mm(1.0), at, kMinRebarLine);
        at += Pitch();
    }
    graphics::Point p{Mm(1.0), at};
    // Each rule prints the required-rebar record its check filled: a beam-member block the cracking
    // and ultimate moments, a column-member block the axial-force minimum.
    const int h = caseTables_.PrintColumnMinRebarTable(surface, p, Model().GetColumnInfo().m_member, direction,
                                                       section, rule, first, last);
    if (h < 0) return h;
    return at - y + h;
}

}  // namespace pier

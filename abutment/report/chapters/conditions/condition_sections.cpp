/*
 * Measures and draws the structure figure, the surcharge soil and the arbitrary loads; a null
 * surface runs the same arithmetic without drawing, and the returned height includes any blank
 * lines above the section. Arbitrary loads come in two lists: AnyloadListRows and AnyloadListLoad
 * feed PrintAnyloadList one block at a time, while CaseAnyloadRows and FitCaseAnyloadList choose
 * the row runs that PrintCaseAnyloadList draws. Both lists put the direction's dead loads first,
 * and the second takes over the heading and direction line where the first has no rows.
 */
#include "abutment/report/chapters/conditions/condition_sections.h"

#include "abutment/calc/loads/arbitrary_loads.h"
#include "abutment/figures/structure/structure_figure.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/loads/calc_case_lists.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/pages/row_run.h"
#include "common/report/text/report_text.h"
#include "common/report/writer/table_observer.h"

#include <algorithm>
#include <string>

namespace abutment {

namespace {

constexpr int kConditionsChapter = 1;
constexpr double kStructureBoxMaxMm = 300.0;
// The structure figure's font: 8 points, "ＭＳ　ゴシック".
constexpr double kStructureFontMm = 2.822222222222222;
constexpr char kStructureTitle[] = "構造寸法図";
constexpr char kStructureUnit[] = "(単位:mm)";
constexpr int kSlopedSurcharge = 1;
constexpr int kAllInertia = 1, kLimitedInertia = 2;

}  // namespace

ConditionSections::ConditionSections(AbutmentReportContext& context)
    : InputHeadSections(context), blocks_(context), input_(context), piles_(context) {}

// The three members write tables of their own, so the observer goes to them as well as to the
// base; one left out would draw without reporting.
void ConditionSections::SetObserver(report::TableObserver* observer) {
    InputHeadSections::SetObserver(observer);
    blocks_.SetObserver(observer);
    input_.SetObserver(observer);
    piles_.SetObserver(observer);
}

// The box takes the room left below y, so a measured height holds for that y alone and the section
// has to be drawn at the same position. With 210 mm of room the box is 210 mm high; with 340 mm it
// stops at 300 mm.
int ConditionSections::PrintStructureDimensionSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                      int sectionNo) {
    const report::ReportPage& page = Page();
    const int pitch = Pitch();
    const int title = page.PrintChapterTitle(surface, y, chapterNo, GetReportChapterName(kConditionsChapter, 1));
    const int top = y + title + 3 * pitch;
    const int width = std::min(Mm(kStructureBoxMaxMm), page.GetPageWidth());
    // With no room below the heading the height becomes 0, not negative, and the figure is left
    // out while the titles still print.
    const int height = std::max(0, std::min(Mm(kStructureBoxMaxMm), page.GetRoomBelow(top)));
    if (surface) {
        const int headingY = y + title + pitch;
        page.PrintSectionTitle(surface, headingY, chapterNo, sectionNo, kStructureTitle);
        TextLine(surface, page.GetPageWidth() - Mm(2.0) - TextWidth(*surface, kStructureUnit), headingY, kStructureUnit);
        if (height > 0) {
            // Built in body coordinates and turned into page coordinates in place; the size is
            // taken afterwards so that it matches the converted box.
            graphics::Rect box{0, top, width, top + height};
            page.ToPageRect(box);
            const graphics::Size size{box.right - box.left, box.bottom - box.top};
            // Keeps the figure's font from reaching text drawn after this block.
            const graphics::SurfaceStateKeeper keep(*surface);
            graphics::Font font;
            font.face = "ＭＳ　ゴシック";
            font.height = Mm(kStructureFontMm);
            surface->SetFont(font);
            if (Observer()) Observer()->OnFigure(0, top, kStructureTitle);
            figures::DrawStructureDimensionFigure(Model(), *surface, box, size);
        }
    }
    return title + 3 * pitch + height;
}

int ConditionSections::PrintSurchargeSoilSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                 int sectionNo, int first) {
    const SoilOnFootingBlock& soil = Model().GetSoilBlock();
    const int pitch = Pitch();
    const bool sloped = soil.m_nShape == kSlopedSurcharge;
    // Body lines alone: six for a constant thickness, ten for a slope, whose extra lines push the
    // rest down by 4. Sloped and not first on the page gives 10 + 2 above + 1 below the heading,
    // so heading + 13 pitches.
    int lines = 6 + (sloped ? 4 : 0);
    int at = y;
    if (first == 0) {
        lines += 2;
        at += 2 * pitch;
    }
    const int heading = Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "上載土/裏込め土");
    lines += 1;
    int line = at + heading + pitch;  // L, the line below the heading
    const int x10 = Mm(10.0), x15 = Mm(15.0);
    if (sloped) {
        TextLine(surface, x10, line, "竪壁中心位置での高さ");
        // m_dHd changes meaning with the shape: here a height from the footing's underside, in the
        // other branch the thickness of soil on top of the footing.
        TextLine(surface, x15, line + pitch,
                 report::FormatText("ﾌｰﾁﾝｸﾞ下面から %s m", Number("%8.3f", soil.m_dHd).c_str()));
        TextLine(surface, x10, line + 3 * pitch, "上載土の勾配");
        TextLine(surface, x15, line + 4 * pitch, report::FormatText("%s 度", Number("%8.2f", soil.m_dThetaD).c_str()));
        line += 4 * pitch;
    } else {
        TextLine(surface, x15, line,
                 report::FormatText("ﾌｰﾁﾝｸﾞ上の上載土厚 %s m", Number("%8.3f", soil.m_dHd).c_str()));
    }
    line += 2 * pitch;
    // An inertia setting other than 1 or 2 keeps this sentence.
    std::string rule = "地震時慣性力は考慮しない。";
    if (soil.m_nInertia == kAllInertia) rule = "地震時慣性力は上載土全てについて考慮する。";
    if (soil.m_nInertia == kLimitedInertia)
        rule = report::FormatText("地震時慣性力はﾌｰﾁﾝｸﾞ最上面から %s m まで考慮する。",
                                  Number("%8.3f", soil.m_dHdLimit).c_str());
    TextLine(surface, x10, line, rule);
    line += 2 * pitch;
    TextLine(surface, x10, line, "裏込め土の勾配");
    TextLine(surface, x15, line + pitch, report::FormatText("%s 度", Number("%8.2f", soil.m_dAlpha).c_str()));
    return heading + lines * pitch;
}

// A negative count is read as an empty list, so callers can use the result directly as a loop
// limit.
int ConditionSections::AnyloadListRows(int direction) const {
    int dead = 0;
    return std::max(0, calc::CountCaseAnyloads(Model(), direction, -1, dead, 0));
}

// The count call in the test also fills dead, so it has to run before row is compared with it.
// With 2 dead loads among 5 rows, row 1 is dead load 1 and row 3 is case load 3 - 2 = 1.
int ConditionSections::AnyloadListLoad(int direction, int row) const {
    int dead = 0;
    if (row < 0 || calc::CountCaseAnyloads(Model(), direction, -1, dead, 0) <= row) return -1;
    return row < dead ? calc::FindDirectionAnyload(Model(), direction, row, 0)
                      : calc::FindCaseAnyload(Model(), direction, row - dead, 0);
}

// Measuring adds the fixed block height without looking into the load, and drawing returns the
// same sum, so both passes agree unless the block fails with -1.
int ConditionSections::PrintAnyloadList(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                        int direction, int loadIndex, int row, int first) {
    const int pitch = Pitch();
    int at = y;
    if (first == 0 && row == 0) at += 2 * pitch;
    if (row == 0) {
        if (direction == 0) at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "任意荷重") + pitch;
        TextLine(surface, Mm(8.0), at,
                 report::FormatText("[%s](荷重ｹｰｽ数:%dｹｰｽ)", GetDirectionName(direction, 0),
                                    static_cast<int>(Model().GetCalcCases().GetCalcCaseCount(direction))));
        at += pitch;
    }
    // The note stands in for the block but keeps whatever row 0 added above it, so the height is
    // those lines plus one.
    if (loadIndex < 0) {
        TextLine(surface, Mm(8.0), at, "※任意荷重は設定されていません。");
        return at + pitch - y;
    }
    if (loadIndex >= static_cast<int>(Model().GetAnyloadCount())) return -1;
    const int block = blocks_.GetAnyloadBlockHeight();
    if (surface) {
        // A load on the footing wholly outside it in the direction acts on nothing there: the
        // block shows its name and conditions in the height every block takes.
        if (blocks_.PrintAnyloadBlockOrHead(surface, {Mm(8.0), at}, block, direction, loadIndex, row) < 0) return -1;
    }
    return at + block - y;
}

// The call is made for the dead loads it writes to dead; its return value is not needed. A case
// with 3 assignments under 2 dead loads has 5 rows.
int ConditionSections::CaseAnyloadRows(int direction, int caseIndex) const {
    const CTarvoCalcCaseInfo* c = Model().GetCalcCases().GetCalcCase(direction, caseIndex);
    if (c == nullptr) return -1;
    int dead = 0;
    calc::CountCaseAnyloads(Model(), direction, -1, dead, 0);
    return c->GetAssignCount() + std::max(0, dead);
}

int ConditionSections::PrintCaseAnyloadList(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                            int direction, int caseIndex, int firstRow, int lastRow, int first) {
    const int rows = CaseAnyloadRows(direction, caseIndex);
    if (rows < 0) return -1;
    int dead = 0;
    const int listed = calc::CountCaseAnyloads(Model(), direction, -1, dead, 0);
    if (lastRow < 0) lastRow = rows - 1;
    const int pitch = Pitch();
    int at = y;
    if (first == 0 && firstRow == 0) at += (caseIndex == 0 ? 2 : 1) * pitch;
    // When listed is 0 or less, PrintAnyloadList had no row to carry the heading and direction
    // line for this direction, so case 0 prints them here. Without this test they would appear
    // twice for a direction that has a list.
    if (direction == 0 && caseIndex == 0 && firstRow == 0 && listed <= 0)
        at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "任意荷重") + pitch;
    if (caseIndex == 0 && firstRow == 0 && listed <= 0) {
        TextLine(surface, Mm(8.0), at,
                 report::FormatText("[%s](荷重ｹｰｽ数:%dｹｰｽ)", GetDirectionName(direction, 0),
                                    static_cast<int>(Model().GetCalcCases().GetCalcCaseCount(direction))));
        at += pitch;
    }
    LoadCaseTables tables(Abutment());
    tables.SetObserver(Observer());
    graphics::Point position{Mm(8.0), at};
    const int t = tables.PrintDesignCaseAnyloadTable(surface, position, direction, std::max(0, dead), caseIndex,
                                                     firstRow, lastRow);
    // A negative answer goes up unchanged; adding the lines above the table could turn a failure
    // into a valid height.
    return t < 0 ? t : at - y + t;
}

int ConditionSections::FitCaseAnyloadList(int direction, int caseIndex, int& firstRow, int& lastRow, int& y,
                                          bool paginate, bool first) {
    const int rows = CaseAnyloadRows(direction, caseIndex);
    if (rows < 0) return -1;
    return report::WalkListRuns(
        rows, firstRow, lastRow, y, paginate, first, report::kKeepThreeRows,
        [this](int at) { return Page().GetRoomBelow(at); },
        [&](int a, int b, bool onTop) {
            // Measured by the drawing routine itself with a null surface, so probe and drawing
            // count the same headings and blank lines. The height is relative to y, so 0 will do.
            return PrintCaseAnyloadList(nullptr, 0, 0, 0, direction, caseIndex, a, b, onTop ? 1 : 0);
        });
}

}  // namespace abutment

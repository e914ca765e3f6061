// The wall chapter's shear check (wall_sections.h): the opening with the governing shear cases and
// the wall-base shear figure, the resisting shear of each face, the write-up and the shear table of
// every case.

#include "abutment/calc/wall/wall_shear_check.h"
#include "abutment/figures/members/wall_result_figures.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/wall/wall_sections.h"
#include "common/graphics/figure/figure_context.h"
#include "common/model/forces/force_names.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"
#include "common/report/writer/table_observer.h"
#include "common/report/text/report_text.h"

#include <algorithm>

namespace abutment {

namespace {

// Edition indexes below this one count as older in PrintWallShearFormulaPart. At 3 and above,
// write-up items 1 and 2 drop out and item 0 is asked for in its other form.
constexpr int kWssH8 = 3;

}  // namespace

bool WallSections::HasShearCase(int face) const { return calc::HasWallShearGoverningCase(Wall(), face); }

bool WallSections::IsShearRebarOn() const { return calc::HasWallShearBars(Wall()); }

// The face is checked before it indexes the governing records, and a negative stored index means
// that no case governs. Both end in 0 positions, as does an index for which the wall returns no
// record.
int WallSections::ResistingShearPositions(int face) const {
    if (face != 0 && face != 1) return 0;
    const CAbutTWallInfo& wall = Wall();
    const int index = wall.m_governingShear[static_cast<std::size_t>(face)].m_nShearCase;
    const CWallShearCaseInfo* shearCase = index >= 0 ? wall.GetShearCase(index) : nullptr;
    return shearCase != nullptr ? static_cast<int>(shearCase->GetCount()) : 0;
}

int WallSections::ShearCasePositions(int caseIndex) const {
    const CWallShearCaseInfo* shearCase = Wall().GetShearCase(caseIndex);
    return shearCase != nullptr ? static_cast<int>(shearCase->GetCount()) : 0;
}

std::pair<std::string, std::string> WallSections::ShearCaseTexts(int face) const {
    const CAbutTWallInfo& wall = Wall();
    const int h = face == 0 || face == 1 ? wall.m_governingShear[static_cast<std::size_t>(face)].m_nShearCase : -1;
    const CWallShearCaseInfo* record = h >= 0 ? wall.GetShearCase(h) : nullptr;
    // Two numbers are in play. h is the zero-based place of the shear record in the wall, while
    // the load case that gives the name is looked up by the record's own m_nCaseNumber. The
    // printed number comes from h: 2 prints as "3 ｹｰｽ". A break at any step of the chain,
    // including a face other than 0 or 1, leaves loadCase null and gives the no-case texts.
    const CTarvoCalcCaseInfo* loadCase =
        record != nullptr ? abutment_.Model().GetCalcCases().GetCalcCase(0, record->m_nCaseNumber) : nullptr;
    if (loadCase == nullptr) return {kNoCaseText, kNoCaseDescription};
    return {report::FormatText("%d ｹｰｽ", h + 1),
            report::FormatText("%s %s , 浮力%s", loadCase->m_strName.c_str(),
                               GetInertiaDirectionMark(record->m_nInertiaDirection, true).c_str(),
                               GetConsiderName(record->m_nBuoyancy, 0))};
}

int WallSections::PrintWallShearOverview(graphics::DrawingSurface* surface, int y, int chapterNumber, int section) {
    const int heading = Page().PrintSectionTitle(surface, y, chapterNumber, section, kShearTitle);
    const int top = y + heading + Pitch();
    const int table = PrintGoverningCaseTable(surface, top, [&](int face) { return ShearCaseTexts(face); });
    // The sum counts the blank line between heading and table, matching the offset used for top.
    // Change one and the other must follow, or the next block lands at the wrong height.
    return heading + Pitch() + table;
}

int WallSections::PrintWallShearFigure(graphics::DrawingSurface* surface, int y, int firstOnPage) {
    return PrintWallResultFigure(surface, y, firstOnPage, "竪壁基部のせん断力図",
                                 &CAbutTWallInfo::LayoutShearCapacityDiagram, figures::DrawWallBaseShearFigure);
}

int WallSections::PrintWallResistingShearBlock(graphics::DrawingSurface* surface, int y, int face, int first, int last,
                                               int firstOnPage) {
    const int pitch = Pitch();
    int lines = 0;
    int at = y;
    // at and lines advance together: at places the text, lines goes into the returned height. A
    // block of face 0 that starts at position 0 and is not first on its page takes 1 + 2 + 1 = 4
    // lines above its table; a continuation at the top of a page takes none.
    if (firstOnPage == 0) {
        at += pitch;
        lines = 1;
    }
    if (first == 0) {
        // The caption stands once above both faces. Face 1 prints it only when face 0 has no
        // governing case, since otherwise the block of face 0 has already carried it.
        if (face == 0 || !HasShearCase(0)) {
            TextLine(surface, Mm(1.0), at, kResistingCaption);
            at += 2 * pitch;
            lines += 2;
        }
        TextLine(surface, Mm(1.0), at, report::FormatText("[%s側]", GetFaceName(face)));
        at += pitch;
        lines += 1;
    }
    const int table = tables_.PrintWallResistingShearTable(surface, {Mm(1.0), at}, face, first, last);
    // A negative table result is passed on as it is. Adding the line heights first could turn it
    // into a positive height and hide the missing record.
    return table < 0 ? table : table + lines * pitch;
}

int WallSections::PrintWallShearFormulaPart(graphics::DrawingSurface* surface, int y, int item, int firstOnPage) {
    if (item < 0 || item >= kShearWriteUpItems) return -1;
    const bool older = g_CodeEdition < kWssH8;
    const bool rebar = IsShearRebarOn();
    // Items 0 and 3 apply in every run, 1 and 2 only to older editions, 4 to 6 only with shear
    // reinforcement. Edition index 3 without shear bars therefore prints just items 0 and 3, and
    // index 2 with shear bars prints all seven.
    if ((item == 1 || item == 2) && !older) return 0;
    if (item >= 4 && !rebar) return 0;
    // Items 1, 2 and 6 continue the formula before them, so they never get a blank line above,
    // even when they are not first on the page.
    const bool leads = item == 0 || item == 3 || item == 4 || item == 5;
    const int lead = leads && firstOnPage == 0 ? Pitch() : 0;
    graphics::Point p{Mm(8.0), y + lead};
    const CAbutTWallInfo& wall = Wall();
    int height = 0;
    switch (item) {
    case 0: height = writeUp_.PrintShearStressFormula(surface, p, older); break;
    case 1: height = writeUp_.PrintEffectiveHeightShear(surface, p); break;
    case 2: height = writeUp_.PrintEffectiveHeightShearLegend(surface, p); break;
    case 3: height = writeUp_.PrintShearAllowableCorrection(surface, p, wall.m_nAxialCorrection != 0); break;
    case 4:
        height = writeUp_.PrintDiagonalTensionRebar(surface, p, nullptr, wall.HasShearFlag() != 0,
                                                    wall.m_nCompareHeight != 0, true, true, false);
        break;
    case 5: height = writeUp_.PrintShearCapacityFormula(surface, p); break;
    default: height = writeUp_.PrintShearCapacityLegend(surface, p, nullptr); break;
    }
    // An item that printed nothing or failed returns without the lead, so it leaves no stray blank
    // line and a failure stays negative.
    if (height <= 0) return height;
    return height + lead;
}

std::string WallSections::ShearCaseTitle(int caseIndex) const {
    const CWallShearCaseInfo* record = Wall().GetShearCase(caseIndex);
    const CTarvoCalcCaseInfo* loadCase =
        record != nullptr ? abutment_.Model().GetCalcCases().GetCalcCase(0, record->m_nCaseNumber) : nullptr;
    // An empty string is the signal for a missing shear record or load case;
    // PrintWallShearCaseBlock turns it into -1 when drawing.
    if (loadCase == nullptr) return {};
    const std::string inertia =
        record->m_nInertiaDirection != 0
            ? report::FormatText("慣性力%s, ", GetInertiaDirectionMark(record->m_nInertiaDirection, false).c_str())
            : std::string();
    return report::FormatText("(%dｹｰｽ)%s, %s浮力%s", caseIndex + 1, loadCase->m_strName.c_str(), inertia.c_str(),
                              GetConsiderName(record->m_nBuoyancy, 0));
}

int WallSections::PrintWallShearCaseBlock(graphics::DrawingSurface* surface, int y, int caseIndex, int first, int last,
                                          int firstOnPage) {
    const int pitch = Pitch();
    int lines = 0;
    int at = y;
    if (firstOnPage == 0) {
        at += pitch;
        lines = 1;
    }
    if (first == 0) {
        // The title takes one line whatever its text, so the measuring pass counts that line
        // without building the title. Only the run that starts at position 0 carries it; later
        // runs of the same case begin with the table.
        if (surface) {
            const std::string title = ShearCaseTitle(caseIndex);
            if (title.empty()) return -1;
            TextLine(surface, Mm(1.0), at, title);
        }
        at += pitch;
        lines += 1;
    }
    const int table = tables_.PrintWallShearCaseTable(surface, {Mm(1.0), at}, caseIndex, first, last);
    return table < 0 ? table : table + lines * pitch;
}

}  // namespace abutment

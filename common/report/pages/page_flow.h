#pragma once
// The chapter-writer contract: how a chapter's units (sections, and inside them cases, directions or
// rows) are cut into pages by the measure pass and drawn page by page by the print pass. Both passes
// walk the same units through the same Place calls, so they break pages at the same units.
//
// A unit is drawn by a section writer: (surface or null, y, first on page) → height. Without a
// surface it only measures; with one it draws with its top at report offset y. A negative height is
// an error that stops the pass; 0 means the unit has nothing to print and is skipped. A unit that is
// not first on its page puts its own blank lines above itself and counts them in its height.
//
// Measure pass (a chapter's paginate function):
//     PageFlow flow = PageFlow::Paginate(page, pages, record);   // record from InitPageInfo
//     for each unit:  if (flow.Place(start, writer) == Placement::Error) return false;
//     then record contents entries on flow.PageIndex() as headings are placed.
// Print pass (a chapter's print function, from the page's record):
//     PageFlow flow = PageFlow::Print(page, surface);
//     for each unit from the record's start:  switch (flow.Place(start, writer)) {
//         case Placement::Error: return false;  case Placement::PageFull: return true; ...}
//
// A unit taller than the whole page body opens a page of its own and is drawn there, clipped to the
// body, so that nothing vanishes; the next unit starts the next page in both passes.

#include "common/graphics/surface/drawing_surface.h"
#include "common/report/pages/print_page_manage_info.h"

#include <array>
#include <functional>

class CPrintPageManageRoot;

namespace report {

class ReportPage;

// Where a unit begins: written into the page's record when a page opens at the unit.
struct UnitStart {
    int section = -1;         // the chapter's unit index
    int sectionCounter = -1;  // the running section number there
    std::array<int, CPrintPageManageInfo::kPositionCount> positions{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, CPrintPageManageInfo::kExtraCount> extras{0, 0, 0};
};

using SectionWriter = std::function<int(graphics::DrawingSurface* surface, int y, bool first)>;

enum class Placement {
    Placed,    // measured (and, printing, drawn); y has advanced
    Skipped,   // height 0: nothing to print
    PageFull,  // printing: the unit belongs to the next page; the print function returns true
    Error,     // the writer returned a negative height
};

class PageFlow {
public:
    // The measure pass of a chapter into the active page list; `chapterRecord` carries the chapter
    // index and the stamps of InitPageInfo. Records are appended as pages open.
    static PageFlow Paginate(const ReportPage& page, CPrintPageManageRoot& pages,
                             const CPrintPageManageInfo& chapterRecord);
    // The print pass of one page.
    static PageFlow Print(const ReportPage& page, graphics::DrawingSurface& surface);

    // Places the next unit. `newPage`: the chapter starts a new page at this unit by its own rule
    // (ignored on an empty page).
    Placement Place(const UnitStart& start, const SectionWriter& writer, bool newPage = false);
    // Places a unit that must not stand alone at the foot of a page (a heading, a caption): when it
    // and its companion (`companionHeight`: what must follow it on the same page, such as the first
    // rows of its table) do not fit the room together, it starts the next page. On an empty page it
    // goes on whatever the room, as every unit does.
    Placement PlaceWithCompanion(const UnitStart& start, const SectionWriter& writer, int companionHeight);

    // Report y of the next unit.
    int Y() const { return y_; }
    // True until a unit has been placed on the current page.
    bool IsPageEmpty() const { return pageEmpty_; }
    // Measure pass: index of the current page in the page list (the last opened).
    int PageIndex() const { return pageIndex_; }
    // Measure pass: pages opened so far by this chapter.
    int PagesOpened() const { return pagesOpened_; }

private:
    PageFlow(const ReportPage& page, CPrintPageManageRoot* pages, graphics::DrawingSurface* surface,
             const CPrintPageManageInfo& record);
    void OpenPage(const UnitStart& start);

    const ReportPage& page_;
    CPrintPageManageRoot* pages_;         // measure pass
    graphics::DrawingSurface* surface_;   // print pass
    CPrintPageManageInfo record_;
    int y_ = 0;
    bool pageEmpty_ = true;
    int pageIndex_ = -1;
    int pagesOpened_ = 0;
};

// A run of rows first..last (a list that may go over pages): the last row k such that rows
// first..k fit the room, `height`(first, k) giving their height. On an empty page the first row goes
// on even when it does not fit, so that a probe never asks for a new page twice; elsewhere
// first − 1 means "not even one row: start a new page".
int FitRun(int first, int last, int room, bool pageEmpty, const std::function<int(int first, int last)>& height);

}  // namespace report

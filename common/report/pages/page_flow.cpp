/*
 * Cuts a chapter's units into pages and draws them, with Place serving both passes. Given a page
 * list, it opens a record where a unit breaks the page; given a surface, it draws and stops at
 * that unit. The break is decided before the passes part, from y_ and pageEmpty_, so a writer must
 * measure the same height in both.
 */
#include "common/report/pages/page_flow.h"

#include "common/report/layout/report_page.h"
#include "common/report/pages/print_page_manage_root.h"

namespace report {

PageFlow::PageFlow(const ReportPage& page, CPrintPageManageRoot* pages, graphics::DrawingSurface* surface,
                   const CPrintPageManageInfo& record)
    : page_(page), pages_(pages), surface_(surface), record_(record), y_(page.TopOfPage()) {}

PageFlow PageFlow::Paginate(const ReportPage& page, CPrintPageManageRoot& pages,
                            const CPrintPageManageInfo& chapterRecord) {
    return PageFlow(page, &pages, nullptr, chapterRecord);
}

PageFlow PageFlow::Print(const ReportPage& page, graphics::DrawingSurface& surface) {
    return PageFlow(page, nullptr, &surface, CPrintPageManageInfo{});
}

void PageFlow::OpenPage(const UnitStart& start) {
    record_.m_nStartSection = start.section;
    record_.m_nSectionCounter = start.sectionCounter;
    record_.m_nPositions = start.positions;
    record_.m_nExtras = start.extras;
    // Taken before the append, the count is the new page's index. The chapter number and counters
    // in record_ stay as the chapter's record brought them.
    pageIndex_ = pages_->GetPageCount();
    pages_->AddPage(record_);
    ++pagesOpened_;
    y_ = page_.TopOfPage();
    pageEmpty_ = true;
}

Placement PageFlow::Place(const UnitStart& start, const SectionWriter& writer, bool newPage) {
    int h = writer(nullptr, y_, pageEmpty_);
    if (h < 0) return Placement::Error;
    if (h == 0) return Placement::Skipped;
    const bool breakHere = !pageEmpty_ && (newPage || page_.GetRoomBelow(y_) < h);

    if (pages_) {  // measure pass
        if (pagesOpened_ == 0 || breakHere) {
            const bool measuredFirst = pageEmpty_;
            OpenPage(start);
            if (!measuredFirst) {
                // The first measurement was for the old page and may include blank lines above the
                // unit. At the top of the new page these fall away, so a height of 50 may become
                // 40.
                h = writer(nullptr, y_, true);
                if (h < 0) return Placement::Error;
            }
        }
        y_ += h;
        pageEmpty_ = false;
        return Placement::Placed;
    }

    // print pass
    if (breakHere) return Placement::PageFull;
    const bool overflow = page_.GetRoomBelow(y_) < h;  // only the first unit of a page gets here so
    if (overflow) {
        graphics::Rect body = page_.PageBox();
        surface_->SetClipRect(body);
    }
    const int drawn = writer(surface_, y_, pageEmpty_);
    // Reset before the error return, so that a failed writer leaves no clip behind.
    if (overflow) surface_->ResetClip();
    if (drawn < 0) return Placement::Error;
    // Advances by the measured height, not the drawn one, to stay in step with the measure pass.
    y_ += h;
    pageEmpty_ = false;
    return Placement::Placed;
}

Placement PageFlow::PlaceWithCompanion(const UnitStart& start, const SectionWriter& writer, int companionHeight) {
    const int h = writer(nullptr, y_, pageEmpty_);
    // With room for 60, a heading of 20 and a companion of 50 move to the next page. The companion
    // is not placed here; its height merely decides the break.
    const bool together = h <= 0 || pageEmpty_ || page_.GetRoomBelow(y_) >= h + companionHeight;
    return Place(start, writer, !together);
}

int FitRun(int first, int last, int room, bool pageEmpty, const std::function<int(int, int)>& height) {
    int fits = first - 1;
    for (int k = first; k <= last; ++k) {
        // The scan ends at the first run that is too tall, so heights are expected to grow with k.
        // Negative heights get no special treatment here; the caller has to notice them.
        if (height(first, k) > room) break;
        fits = k;
    }
    if (fits < first && pageEmpty && first <= last) fits = first;
    return fits;
}

}  // namespace report

#include "pier/report/sections/input/members/row_run.h"

#include "common/report/layout/report_page.h"
#include "common/report/pages/page_flow.h"

namespace pier {

RowRun FitRowRun(const report::ReportPage& page, int y, int first, int last, bool firstOnPage,
                 const std::function<int(int first, int last)>& height) {
    bool failed = false;
    const int fits = report::FitRun(first, last, page.GetRoomBelow(y), firstOnPage, [&](int a, int b) {
        const int h = height(a, b);
        if (h < 0) failed = true;
        return h;
    });
    if (failed) return RowRun::Error();
    if (fits < first) return {RowRun::Kind::PageFull, first, first - 1, first};
    return {RowRun::Kind::Run, first, fits, fits + 1};
}

RowRun FitEmptyRun(const report::ReportPage& page, int y, bool firstOnPage, const std::function<int()>& height) {
    const int h = height();
    if (h < 0) return RowRun::Error();
    if (!firstOnPage && h > page.GetRoomBelow(y)) return {RowRun::Kind::PageFull, 0, -1, 0};
    return RowRun::Empty();
}

}  // namespace pier

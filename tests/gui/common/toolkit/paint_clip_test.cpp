// What a paint reaches: a rectangle between two clipped areas is outside the clip even though it
// lies inside their bounding box; one touching either area, or a context whose clip is everywhere,
// is reached.

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/region.h>

#include "platform/ui/paint_clip.h"

namespace {

TEST(PaintClip, ARectangleBetweenTwoClippedAreasIsNotReachedAndOneTouchingEitherIs) {
    wxBitmap picture(200, 100);
    wxMemoryDC dc(picture);
    EXPECT_TRUE(platform::PaintClipMeets(dc, wxRect(100, 0, 5, 100))) << "an unclipped context reaches everything";

    // A tree's row at the left and a form pane at the right, the bar between them.
    wxRegion areas(wxRect(0, 40, 90, 20));
    areas.Union(wxRect(110, 0, 90, 100));
    dc.SetDeviceClippingRegion(areas);
    struct Case {
        const char* what;
        wxRect rect;
        bool reached;
    };
    const Case cases[] = {
        {"the bar between the two areas", wxRect(92, 0, 16, 100), false},
        {"a rectangle above the row, left of the pane", wxRect(0, 0, 100, 30), false},
        {"a rectangle ending one pixel before the pane", wxRect(95, 10, 15, 10), false},
        {"a rectangle reaching the pane's first column", wxRect(95, 10, 16, 10), true},
        {"a rectangle over the row", wxRect(10, 50, 5, 5), true},
        {"a rectangle across both", wxRect(0, 0, 200, 100), true},
        {"an empty rectangle", wxRect(120, 10, 0, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::PaintClipMeets(dc, c.rect), c.reached) << c.what;
}

}  // namespace

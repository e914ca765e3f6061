/*
 * Tests a rectangle against the cairo clip behind a wx device context, rectangle by rectangle.
 */
#include "platform/ui/paint_clip.h"

#include <cairo.h>
#include <wx/graphics.h>

namespace platform {

bool PaintClipMeets(wxDC& dc, const wxRect& rect) {
    if (rect.IsEmpty()) return false;
    wxGraphicsContext* context = dc.GetGraphicsContext();
    auto* cairo = context != nullptr ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
    if (cairo == nullptr) return true;
    // The clip in the context's user space, which is the device context's logical space.
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cairo);
    bool meets = true;
    // A clip that cairo cannot express as rectangles comes back with an error status, and the
    // answer stays true.
    if (clip != nullptr && clip->status == CAIRO_STATUS_SUCCESS) {
        meets = false;
        for (int i = 0; i < clip->num_rectangles && !meets; ++i) {
            const cairo_rectangle_t& area = clip->rectangles[i];
            // GetRight() is the last pixel inside: x 10, width 5 gives 14, so an area starting at
            // 15 does not meet.
            meets = area.x < rect.GetRight() + 1 && rect.x < area.x + area.width && area.y < rect.GetBottom() + 1 &&
                    rect.y < area.y + area.height;
        }
    }
    cairo_rectangle_list_destroy(clip);
    return meets;
}

}  // namespace platform

#pragma once
// What the structure overview of either program decides without a toolkit: the extent of the
// drawing it hands to the structure figure, in 0.1 mm, and how the document's zoom request (the
// menu's "拡大(&U)", "縮小(&D)", "枠に合わせる(&F)") changes it.
//
// The extent is unset (-1) until the first drawing, which takes the client size; every initial
// update but a form swap's (start, new or opened document) sets it to 1500 × 1500; a zoom request
// is applied by the next drawing and consumed by it, so several zoom commands before a repaint count
// as the last one. A form swap (the document's form-swap flag set)
// leaves the extent and the scroll position alone.

namespace overview {

// The document's zoom requests.
inline constexpr int kStructZoomNone = 0;
inline constexpr int kStructZoomFit = 1;
inline constexpr int kStructZoomEnlarge = 2;
inline constexpr int kStructZoomReduce = 3;

// The extent's bounds, and the extent of each initial update.
inline constexpr int kStructExtentMin = 100;
inline constexpr int kStructExtentMax = 32000;
inline constexpr int kStructExtentInitial = 1500;

struct StructExtent {
    int width = -1;
    int height = -1;
    friend bool operator==(const StructExtent&, const StructExtent&) = default;
};

// The extent a drawing uses: an unset extent takes the client size (both in 0.1 mm); then fit takes
// the client size, enlarge multiplies by 3/2 (w × 3 / 2), reduce by 2/3 after dividing (w / 3 × 2),
// in integers; any other request changes nothing; each side is clamped to 100..32000.
StructExtent ApplyStructZoom(StructExtent extent, int request, StructExtent client);

class StructureViewState {
public:
    // The framework's initial update: with the swap flag clear the extent becomes 1500 × 1500 and
    // true is returned (the view then resets its scroll sizes); with it set nothing changes.
    bool OnInitialUpdate(int swapFlag);
    // A drawing with the client size in 0.1 mm: the request is applied and set to kStructZoomNone;
    // the extent to draw with is returned (and kept).
    StructExtent PrepareDrawing(int& request, StructExtent client);
    StructExtent Extent() const { return extent_; }

private:
    StructExtent extent_;
};

}  // namespace overview

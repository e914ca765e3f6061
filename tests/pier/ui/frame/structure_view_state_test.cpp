// The structure overview's extent: the zoom requests as pure arithmetic, the initial updates, and
// the request consumed by the drawing.

#include "pier/ui/frame/structure_view_state.h"

#include <gtest/gtest.h>

namespace pier::ui {
namespace {

TEST(StructureZoom, EnlargeAndReduceInIntegersWithinTheBounds) {
    const StructExtent client{800, 600};
    struct Case {
        int request, before, after;
    };
    // Enlarge w × 3 / 2, reduce w / 3 × 2 (integer division first), clamped to 100..32000.
    const Case cases[] = {
        {kStructZoomEnlarge, 30000, 32000},  // 45000 clamped
        {kStructZoomReduce, 120, 100},       // 80 clamped
        {kStructZoomReduce, 1500, 1000},
        {kStructZoomEnlarge, 1000, 1500},
        {kStructZoomReduce, 1001, 666},      // 333 × 2
        {kStructZoomEnlarge, 1001, 1501},    // 3003 / 2
        {kStructZoomNone, 1234, 1234},
        {7, 1234, 1234},                     // not a request
        {kStructZoomNone, 50, 100},          // clamped even without a request
    };
    for (const Case& c : cases) {
        const StructExtent after = ApplyStructZoom({c.before, c.before}, c.request, client);
        EXPECT_EQ(after, (StructExtent{c.after, c.after})) << c.request << " from " << c.before;
    }
}

TEST(StructureZoom, FitTakesTheClientSizeClamped) {
    EXPECT_EQ(ApplyStructZoom({2250, 2250}, kStructZoomFit, {1234, 567}), (StructExtent{1234, 567}));
    EXPECT_EQ(ApplyStructZoom({2250, 2250}, kStructZoomFit, {40, 50000}), (StructExtent{100, 32000}));
    // An unset extent takes the client size before the request applies.
    EXPECT_EQ(ApplyStructZoom({-1, -1}, kStructZoomNone, {900, 700}), (StructExtent{900, 700}));
    EXPECT_EQ(ApplyStructZoom({-1, 500}, kStructZoomEnlarge, {900, 700}), (StructExtent{1350, 1050}));
}

TEST(StructureViewState, TheFirstDrawingAfterStartIsEnlarged) {
    StructureViewState state;
    EXPECT_EQ(state.Extent(), (StructExtent{-1, -1}));
    EXPECT_TRUE(state.OnInitialUpdate(0));
    int request = kStructZoomEnlarge;  // what a document starts with
    EXPECT_EQ(state.PrepareDrawing(request, {900, 700}), (StructExtent{2250, 2250}));
    EXPECT_EQ(request, kStructZoomNone) << "the request is consumed";
    EXPECT_EQ(state.PrepareDrawing(request, {900, 700}), (StructExtent{2250, 2250}));
}

TEST(StructureViewState, AFormSwapKeepsTheZoomAndANewDocumentResetsIt) {
    StructureViewState state;
    state.OnInitialUpdate(0);
    int request = kStructZoomReduce;
    EXPECT_EQ(state.PrepareDrawing(request, {900, 700}), (StructExtent{1000, 1000}));
    EXPECT_FALSE(state.OnInitialUpdate(1));
    EXPECT_EQ(state.PrepareDrawing(request, {900, 700}), (StructExtent{1000, 1000}));
    EXPECT_TRUE(state.OnInitialUpdate(0));
    EXPECT_EQ(state.PrepareDrawing(request, {900, 700}), (StructExtent{1500, 1500}));
}

}  // namespace
}  // namespace pier::ui

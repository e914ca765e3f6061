// The pictures of the rebar detail dialogs on the recording surface, every bar where a small fixture
// worked by hand puts it (0.1 mm units, y upward, origin at the frame's bottom-left corner), and
// what dialog 722 decides: which faces it opens, what it hands dialog 723, what OK gives back.

#include "common/graphics/surface/recording_surface.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_presenter.h"
#include "common/ui/dialogs/rebar_detail/rebar_layer_presenter.h"
#include "common/ui/dialogs/rebar_detail/rebar_plan_figure.h"
#include "common/ui/dialogs/rebar_detail/rebar_strip_figure.h"
#include "platform/core/message_service.h"
#include "rebar_detail_fixture.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using graphics::Colour;
using graphics::Rect;
using graphics::RecordingSurface;
using rebar_test::SetLayer;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlack{0, 0, 0};

struct Disc {
    int x, y, r;
    Colour fill;
    bool filled;
    friend bool operator==(const Disc&, const Disc&) = default;
};

std::vector<Disc> Discs(const RecordingSurface& surface) {
    std::vector<Disc> discs;
    for (const auto& call : surface.CallsOf(RecordingSurface::CallKind::DrawEllipse)) {
        const Rect& b = call.rect;
        discs.push_back({(b.left + b.right) / 2, (b.top + b.bottom) / 2, (b.right - b.left) / 2, call.brush.colour,
                         call.brush.style == graphics::FillStyle::Solid});
    }
    return discs;
}

bool Has(const std::vector<Disc>& discs, const Disc& disc) {
    return std::find(discs.begin(), discs.end(), disc) != discs.end();
}

class DetailFixture : public ::testing::Test {
protected:
    DetailFixture() : scope(messages) {
        g_UnitSystem = 1;
        section = rebar_test::Rectangle();
        section->SetLayerCount(kFaceUpper, 2);
        section->SetLayerCount(kFaceLeft, 1);
        SetLayer(top, 0, "D25", 50.0, rebar_test::kD25, {-400.0, 0.0, 400.0});
        SetLayer(top, 1, "D20", 120.0, rebar_test::kD20, {-300.0, 300.0});
        SetLayer(left, 0, "D16", 60.0, rebar_test::kD16, {-250.0, 250.0});
    }
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    std::unique_ptr<CRcRectangle> section;
    CRcSteelBarRectangleLevel2 top, left;
};

// Section 1000 × 800 in a frame 1000 × 800: s = min(0.9·800/800, 0.9·1000/1000) = 0.9, centre
// (500, 400), half sizes 450 and 360. Face 0, layer 1: do 50 → 45, y = 400 + 360 − 45 = 715,
// x = 500 + 0.9·(−400, 0, 400) = 140, 500, 860, radius trunc(0.9·√(506.7/π)) = trunc(11.43) = 11;
// layer 2: do 120 → 108, y = 652, x = 230, 770, radius trunc(0.9·10.0007) = 9. Face 1 (null: face
// 0 again) at y = 400 − 360 + 45 = 85 and 148. Face 2: do 60 → 54, x = 500 − 450 + 54 = 104,
// y = 400 ∓ 225 = 175, 625, radius trunc(0.9·7.951) = 7; face 3 (null: face 2) at x = 896.
TEST_F(DetailFixture, ThePlanPutsEveryBarOfEveryFaceWhereTheHandWorkedFixtureSays) {
    RecordingSurface surface(graphics::MapMode::LoMetric);
    rebardetail::DrawSectionPlan(surface, 1000, 800, *section, {&top, nullptr, &left, nullptr});
    const std::vector<Disc> discs = Discs(surface);
    const std::vector<Disc> expected = {
        {140, 715, 11, kRed, true}, {500, 715, 11, kRed, true}, {860, 715, 11, kRed, true},
        {230, 652, 9, kRed, true},  {770, 652, 9, kRed, true},
        {140, 85, 11, kRed, true},  {500, 85, 11, kRed, true},  {860, 85, 11, kRed, true},
        {230, 148, 9, kRed, true},  {770, 148, 9, kRed, true},
        {104, 175, 7, kRed, true},  {104, 625, 7, kRed, true},
        {896, 175, 7, kRed, true},  {896, 625, 7, kRed, true},
    };
    EXPECT_EQ(discs, expected);
    const auto rectangles = surface.CallsOf(RecordingSurface::CallKind::DrawRectangle);
    ASSERT_EQ(rectangles.size(), 2u);  // the frame, then the concrete
    EXPECT_EQ(rectangles[1].rect, (Rect{50, 760, 950, 40}));
    EXPECT_EQ(rectangles[1].brush.colour, (Colour{224, 224, 224}));
}

// A layer beyond the section's own layer count, or without area, draws nothing.
TEST_F(DetailFixture, ThePlanSkipsLayersTheSectionDoesNotUseAndLayersWithoutArea) {
    section->SetLayerCount(kFaceUpper, 1);
    left.GetLayer(0)->SetLayerArea(0.0);
    RecordingSurface surface(graphics::MapMode::LoMetric);
    rebardetail::DrawSectionPlan(surface, 1000, 800, *section, {&top, nullptr, &left, nullptr});
    EXPECT_EQ(Discs(surface).size(), 6u);  // face 0's first layer, top and bottom
}

// The strip of face 0 in a frame 2400 × 400: the band of the names is 1.5 × 19 = 28 high (the
// recorder's font: 16 + 3 of leading), the depth shown 1.5 × 124 = 186 at s = (400 − 28) / 186 = 2
// (across: (2400 − 20) / 1000 = 2.38); centre x0 = (2400 − 20 − 2000) / 2 + 1000 + 10 = 1200,
// surface line y0 = 372. Face 0's bars: do 50 → y = 272, x = 1200 + 2·(−400, 0, 400); do 124 →
// y = 124. The neighbour (face 2) reaches into the shown depth with its bars above
// c = 400 − 186 = 214: 350 and 250, at y = 372 − 2·(400 − coordinate) = 272 and 72, x = 200 + 120 at
// the left end and 2200 − 120 at the right.
TEST_F(DetailFixture, TheStripDrawsTheNeighboursBarsBlackItsOwnRedAndRingsTheCountedOnes) {
    SetLayer(top, 1, "D20", 124.0, rebar_test::kD20, {-300.0, 300.0});
    SetLayer(left, 0, "D16", 60.0, rebar_test::kD16, {-350.0, -250.0, 250.0, 350.0});
    CRcSteelBarSuitePosition& counted = *top.GetLayer(0);
    counted.SetRangeOn(1);
    counted.SetFirstCount(1);
    counted.SetStartNumber(3);
    rebardetail::FaceSetup setup;
    setup.face = 0;
    setup.length = 1000.0;
    setup.across = 800.0;
    setup.startSideName = "左側";
    setup.endSideName = "右側";
    setup.startNeighbour = &left;
    setup.endNeighbour = &left;
    RecordingSurface surface(graphics::MapMode::LoMetric);
    rebardetail::DrawFaceStrip(surface, 2400, 400, setup, top);
    const std::vector<Disc> discs = Discs(surface);
    const std::vector<Disc> black = {{320, 272, 15, kBlack, true}, {320, 72, 15, kBlack, true},
                                     {2080, 272, 15, kBlack, true}, {2080, 72, 15, kBlack, true}};
    const std::vector<Disc> red = {{400, 272, 25, kRed, true}, {1200, 272, 25, kRed, true},
                                   {2000, 272, 25, kRed, true}, {600, 124, 20, kRed, true},
                                   {1800, 124, 20, kRed, true}};
    for (const Disc& disc : black) EXPECT_TRUE(Has(discs, disc)) << disc.x << "," << disc.y;
    for (const Disc& disc : red) EXPECT_TRUE(Has(discs, disc)) << disc.x << "," << disc.y;
    std::vector<Disc> rings;
    for (const Disc& disc : discs) {
        if (!disc.filled) rings.push_back(disc);
    }
    EXPECT_EQ(rings.size(), 2u);  // bar 1 (up to No.1) and bar 3 (from No.3) of the first layer
    EXPECT_EQ(rings[0].x, 400);
    EXPECT_EQ(rings[0].r, 31);
    EXPECT_EQ(rings[1].x, 2000);
    EXPECT_EQ(discs.size(), black.size() + red.size() + rings.size());
    const auto texts = surface.CallsOf(RecordingSurface::CallKind::DrawText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "左側");
    EXPECT_EQ(texts[0].points[0], (graphics::Point{10, 396}));
    EXPECT_EQ(texts[1].points[0].x, 2400 - 10 - 28);
}

// The side faces draw the neighbours' bars of their own end: face 2 (the left side) meets face 1's
// bars at that face's left end (coordinates near −500), not those at its right end. Face 2's own
// deepest layer (do 60) shows a depth of 90: bars of face 1 at −480 and −440 lie 20 and 60 from
// the left side, and are drawn; those at 300 and 460 are not.
TEST_F(DetailFixture, ASideFacesStripDrawsTheNeighboursBarsOfItsOwnEnd) {
    CRcSteelBarRectangleLevel2 bottom;
    SetLayer(bottom, 0, "D25", 50.0, rebar_test::kD25, {-480.0, -440.0, 300.0, 460.0});
    rebardetail::FaceSetup setup;
    setup.face = 2;
    setup.length = 800.0;
    setup.across = 1000.0;
    setup.startNeighbour = &bottom;
    RecordingSurface surface(graphics::MapMode::LoMetric);
    rebardetail::DrawFaceStrip(surface, 2400, 400, setup, left);
    std::vector<int> blackDepths;
    for (const Disc& disc : Discs(surface)) {
        if (disc.fill == kBlack) blackDepths.push_back(disc.y);
    }
    // s = (400 − 28) / 90 = 4.133 (across: 2380 / 800 = 2.975 is smaller: s = 2.975, depth 125.0);
    // y0 = trunc(2.975·125.04) = 372; the bars at 20 and 60 below: 372 − 59 and 372 − 178.
    EXPECT_EQ(blackDepths, (std::vector<int>{372 - 59, 372 - 178}));
}

// ---- dialog 722 ----

TEST_F(DetailFixture, SymmetricFacesShareTheirPartnersLayoutAndCannotBeOpened) {
    section->SetUseLevel2Layouts(1);
    rebardetail::RebarDetailPresenter dialog;
    dialog.CopyIn(*section, true, false);
    EXPECT_TRUE(dialog.CanOpenFace(0));
    EXPECT_FALSE(dialog.CanOpenFace(1));
    EXPECT_TRUE(dialog.CanOpenFace(2));
    EXPECT_TRUE(dialog.CanOpenFace(3));
    EXPECT_EQ(rebardetail::RebarDetailPresenter::FaceButtonId(1), 1462);
    EXPECT_EQ(rebardetail::RebarDetailPresenter::FaceButtonLabel(3), std::string("右\n側\n(&R)..."));
    bool ran = false;
    dialog.SetFaceRunner([&](rebardetail::RebarFacePresenter&) { return ran = true; });
    EXPECT_FALSE(dialog.OpenFace(1));
    EXPECT_FALSE(ran);
}

// The face dialog opened from 722 changes bar positions only, opens 736 for a layer and carries
// 722's display-only state; its OK hands the layers back and makes Cancel ask.
TEST_F(DetailFixture, AFaceOpensFixedWithDialog736AndItsOkComesBack) {
    rebardetail::RebarDetailPresenter dialog;
    dialog.CopyIn(*section, false, false, false);
    rebardetail::FaceSetup seen;
    dialog.SetFaceRunner([&](rebardetail::RebarFacePresenter& face) {
        seen = face.Setup();
        return false;
    });
    EXPECT_FALSE(dialog.OpenFace(2));
    EXPECT_TRUE(seen.fixed);
    EXPECT_TRUE(seen.use736);
    EXPECT_FALSE(seen.editable);
    EXPECT_EQ(seen.faceName, "左側");
    EXPECT_FALSE(dialog.IsChanged());
    EXPECT_TRUE(dialog.OnCancel());
    EXPECT_TRUE(messages.Shown().empty());

    rebardetail::RebarDetailPresenter editable;
    editable.CopyIn(*section, false, false);
    editable.SetFaceRunner([](rebardetail::RebarFacePresenter&) { return true; });
    EXPECT_TRUE(editable.OpenFace(0));
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(editable.OnCancel());
    EXPECT_EQ(messages.Shown().back().text, "変更を無効にしてよろしいですか");
    ASSERT_NE(editable.Layout(0), nullptr);
}

// OK gives every layout back; the face that carried its partner's bars (3, the plan's right edge
// showing face 2's) takes the positions face 2 was given in the dialog, not those from before.
TEST_F(DetailFixture, OkHandsEveryLayoutBackAndTheSharedFaceTakesItsPartnersNewPositions) {
    section->SetLayerCount(kFaceUpper, 1);
    section->GetBarLayer(kFaceUpper, 0)->SetBarCount(4);
    section->GetBarLayer(kFaceUpper, 0)->SetBarName("D25");
    section->GetBarLayer(kFaceLeft, 0)->SetBarCount(3);
    section->GetBarLayer(kFaceLeft, 0)->SetBarName("D16");
    section->GetBarLayer(kFaceLeft, 0)->SetBarArea(rebar_test::kD16);
    section->GetBarLayer(kFaceLeft, 0)->SetLayerArea(3 * rebar_test::kD16);
    section->SetFaceBarArea(kFaceLeft, 3 * rebar_test::kD16);
    rebardetail::RebarDetailPresenter dialog;
    dialog.CopyIn(*section, false, true);
    ASSERT_NE(dialog.Layout(0), nullptr);
    EXPECT_EQ(dialog.Layout(0)->GetLayer(0)->GetBarCount(), 4);
    EXPECT_EQ(dialog.Layout(3), nullptr);
    // In face 2's dialog, its layer dialog moves bar 1 to -333.
    dialog.SetFaceRunner([](rebardetail::RebarFacePresenter& face) {
        face.SetLayerRunner([](rebardetail::RebarLayerPresenter& layer) {
            editgrid::Edit edit{1, 1, "-333", false};
            layer.ValidateEdit(edit, {fields::FocusPlace::Control, 1525});
            return layer.OnOk();
        });
        return face.OpenLayer(1) && face.OnOk();
    });
    ASSERT_TRUE(dialog.OpenFace(kFaceLeft));
    dialog.StoreInto(*section, true);
    EXPECT_EQ(section->GetUseLevel2Layouts(), 1);
    ASSERT_NE(section->GetFaceLevel2Layout(kFaceUpper), nullptr);
    EXPECT_EQ(section->GetFaceLevel2Layout(kFaceUpper)->GetLayer(0)->GetBarName(), "D25");
    ASSERT_NE(section->GetFaceLevel2Layout(kFaceRight), nullptr);
    EXPECT_EQ(section->GetFaceLevel2Layout(kFaceRight)->GetLayer(0)->GetBarPosition(0), -333.0);
}

}  // namespace

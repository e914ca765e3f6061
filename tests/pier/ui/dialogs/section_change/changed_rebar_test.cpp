// "断面変化後の配筋の設定" without its windows: 476 refuses OK while any face of the new section has no
// bars, hands the detail dialog only the faces that are not merged and stores them back, and asks
// before deleting the detailed positions; 479 lays its two grids out, edits only the new section's
// bar, count and divisions (0 to 30000), and shows As of both sides after each edit (worked by hand).

#include "common/rc/arrangement_fixture.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_koban.h"
#include "common/rc/section/rc_koban_bar_layout.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_presenter.h"
#include "pier/ui/dialogs/section_change/changed_rebar_presenters.h"

#include <gtest/gtest.h>

namespace {

using pier::ChangedSectionRebar479Presenter;
using pier::ChangedSectionRebarPresenter;

// Nominal area of one D25 bar in mm². The expected areas further down are worked from it, so 10
// bars give 5067.0 and two such layers 10134.0.
constexpr double kD25 = 506.7;

// One layer of `count` D25 bars on every face of a four-face rectangle.
void FillFaces(CRcBase& section, int count) {
    for (int face = 0; face < 4; ++face) {
        section.SetLayerCount(face, 1);
        // The layer count has to be set before this call, because the returned pointer is used
        // without a null check.
        CRcSteelBarInfo* layer = section.GetBarLayer(face, 0);
        layer->SetBarName("D25");
        layer->SetBarArea(kD25);
        layer->SetBarCount(count);
        layer->SetCover(100.0);
        // Layer and face areas are filled in by hand next to the bar data, 6 × 506.7 = 3040.2 mm²
        // for six bars. The face area is what the OK test later lowers on its own, so it must
        // start well above zero.
        layer->SetLayerArea(kD25 * count);
        section.SetFaceBarArea(face, kD25 * count);
    }
}

// Holds two 1000 × 1000 sections that differ just in their bars, 6 a face in the new one and 8 in
// the existing one. The presenters are given pointers to these members, so each test keeps its
// presenter local and lets the fixture outlive it.
class ChangedRebar : public rc_test::ArrangementTest {
protected:
    void SetUp() override {
        // The override hides the base fixture's SetUp, so that one has to be called explicitly,
        // and before anything here relies on it.
        rc_test::ArrangementTest::SetUp();
        after.SetSection(std::make_unique<CRcRectangle>(1000.0, 1000.0, 0.0, 0.0));
        current.SetSection(std::make_unique<CRcRectangle>(1000.0, 1000.0, 0.0, 0.0));
        FillFaces(*after.GetSection(), 6);
        FillFaces(*current.GetSection(), 8);
    }
    CRcBase& After() { return *after.GetSection(); }
    CRcMember member = rc_test::DesignMember();
    CRcBentStArrInfo after;
    CRcBentStArrInfo current;
};

TEST_F(ChangedRebar, OkWantsBarsOnEveryFaceOfTheNewSection) {
    ChangedSectionRebarPresenter dialog;
    // The first two flags merge the start and end faces and the left and right faces; the third
    // permits detailed positions.
    dialog.CopyIn(true, true, true, &member, &after, &current);
    EXPECT_TRUE(dialog.OnOk());
    // The limit itself is refused: 0.001 fails and 0.0011 passes, so a face needs more than 0.001
    // mm². The area is changed after CopyIn, which shows that OnOk looks at the record as it is
    // then and not at a state taken on opening.
    for (const auto& [area, accepted] : {std::pair{0.001, false}, std::pair{0.0, false}, std::pair{0.0011, true}}) {
        // Without this the message of the pass before would still be counted and the size check of
        // 1 would fail on the second refusal.
        messages.Clear();
        After().SetFaceBarArea(3, area);  // the right side only; the others keep their bars
        EXPECT_EQ(dialog.OnOk(), accepted) << area;
        if (!accepted) {
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].text, "鉄筋が設定されていません");
            EXPECT_EQ(messages.Shown()[0].caption, "断面変化後の配筋");
        }
    }
}

TEST_F(ChangedRebar, TheDetailDialogGetsTheFacesThatAreNotMergedAndStoresThemBack) {
    struct Case {
        bool startEnd;
        bool leftRight;
        std::array<bool, 4> handed;
    };
    // Faces 0 and 2 stand for their pairs. Merging start and end withholds face 1, merging left
    // and right withholds face 3; with just the first flag set, faces 0, 2 and 3 are handed over.
    for (const Case& c : {Case{true, true, {true, false, true, false}}, Case{false, false, {true, true, true, true}},
                          Case{true, false, {true, false, true, true}}}) {
        // The passes share one record and each leaves this flag at 1, so it is put back first;
        // otherwise the delete button would already be enabled when the next dialog opens.
        After().SetUseLevel2Layouts(0);
        ChangedSectionRebarPresenter dialog;
        dialog.CopyIn(c.startEnd, c.leftRight, true, &member, &after, &current);
        EXPECT_FALSE(dialog.DeleteDetailEnabled());
        std::array<bool, 4> handed{};
        ASSERT_TRUE(dialog.Detail([&](rebardetail::RebarDetailPresenter& detail) {
            // The callback plays the detail dialog. A face that was not handed over has a null
            // layout, and returning true stands for OK.
            for (int face = 0; face < 4; ++face) handed[static_cast<std::size_t>(face)] = detail.Layout(face) != nullptr;
            return true;
        }));
        EXPECT_EQ(handed, c.handed);
        EXPECT_EQ(After().GetUseLevel2Layouts(), 1);
        // After OK every face has a layout in the record, including the merged ones that the
        // detail dialog did not receive.
        for (int face = 0; face < 4; ++face) EXPECT_NE(After().GetFaceLevel2Layout(face), nullptr) << face;
        EXPECT_TRUE(dialog.DeleteDetailEnabled());
    }
}

TEST_F(ChangedRebar, CancelledDetailStoresNothingAndWithoutTheFlagThereIsNone) {
    ChangedSectionRebarPresenter dialog;
    dialog.CopyIn(false, false, true, &member, &after, &current);
    // Returning false stands for Cancel: Detail passes the refusal on and the flag in the record
    // stays 0.
    EXPECT_FALSE(dialog.Detail([](rebardetail::RebarDetailPresenter&) { return false; }));
    EXPECT_EQ(After().GetUseLevel2Layouts(), 0);
    dialog.CopyIn(false, false, false, &member, &after, &current);
    EXPECT_FALSE(dialog.DetailEnabled());
    // This callback would accept, so the false result comes from Detail itself, which honours the
    // third flag even when called with its button disabled.
    EXPECT_FALSE(dialog.Detail([](rebardetail::RebarDetailPresenter&) { return true; }));
    EXPECT_EQ(After().GetUseLevel2Layouts(), 0);
}

TEST_F(ChangedRebar, DeletingTheDetailedPositionsAsksAndDisablesItsButton) {
    // Set before CopyIn so that the dialog opens on a section that already has detailed positions.
    After().SetUseLevel2Layouts(1);
    ChangedSectionRebarPresenter dialog;
    dialog.CopyIn(false, false, true, &member, &after, &current);
    EXPECT_TRUE(dialog.DeleteDetailEnabled());
    // One answer is scripted for each DeleteDetail call. No leaves the button enabled, so the same
    // dialog can ask again, which makes two messages in the end.
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(dialog.DeleteDetail());
    EXPECT_TRUE(dialog.DeleteDetailEnabled());
    messages.Script(platform::MessageAnswer::Yes);
    EXPECT_TRUE(dialog.DeleteDetail());
    EXPECT_FALSE(dialog.DeleteDetailEnabled());
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, "詳細配筋ﾃﾞｰﾀを削除してもよろしいですか");
}

// ---- 479 ----

class ChangedRebar479 : public rc_test::ArrangementTest {
protected:
    // Circles of radius 600: two layers below; above, the same two layers of 10 D25.
    void Circles() {
        // Both records get the same bars, so a later difference between the two sides can come
        // from an edit alone. No layer or face area is set here, yet AsText starts at 10134.0.
        for (CRcBentStArrInfo* record : {&after, &current}) {
            record->SetSection(std::make_unique<CRcCircle>(600.0, 0.0));
            CRcBase& section = *record->GetSection();
            section.SetLayerCount(0, 2);
            for (int i = 0; i < 2; ++i) {
                CRcSteelBarInfo* layer = section.GetBarLayer(0, i);
                layer->SetBarName("D25");
                layer->SetBarArea(kD25);
                layer->SetBarCount(10);
                layer->SetCover(100.0 + 100.0 * i);
            }
        }
        dialog.CopyIn(1, &member, &after, &current, 1);
    }
    // Plays the grid committing a cell. ValidateEdit takes the edit by reference and may cancel it
    // or put another text in it, so the edit is returned for the test to look at. No side is
    // passed: edits apply to the new section, side 1.
    editgrid::Edit Commit(int row, int col, const std::string& text) {
        editgrid::Edit edit{row, col, text, false};
        dialog.ValidateEdit(edit);
        return edit;
    }
    CRcMember member = rc_test::DesignMember();
    CRcBentStArrInfo after;
    CRcBentStArrInfo current;
    ChangedSectionRebar479Presenter dialog;
};

TEST_F(ChangedRebar479, TheCircleGridsShowFourColumnsAndOnlyTheNewSectionsBarAndCountEdit) {
    Circles();
    for (int side = 0; side < 2; ++side) {
        const editgrid::StyledLayout grid = dialog.BuildLayout(side);
        // One heading row and four layer rows, although the section has two layers; row 2 is
        // therefore the second layer.
        EXPECT_EQ(grid.rows, 5);  // at least four layer rows
        EXPECT_EQ(grid.cols, 4);
        EXPECT_EQ(grid.colWidths, (std::vector<int>{500, 800, 700, 1200}));
        EXPECT_EQ(grid.Text(0, 3), "Ｒ部(全周)");
        EXPECT_EQ(grid.Text(0, 1), "do(mm)");
        EXPECT_EQ(grid.Text(2, 0), "2段");
        EXPECT_EQ(grid.Text(2, 3), "10");
        EXPECT_EQ(grid.BackOf(4, 1), editgrid::kCyan) << "the cover is never edited";
        EXPECT_EQ(grid.BackOf(1, 2), side == 0 ? editgrid::kCyan : editgrid::kWhite);
        EXPECT_EQ(grid.dropDowns.count(2), side == 0 ? 0u : 1u);
        // Side 0 is the section below the change and refuses every column. On side 1 columns 2 and
        // 3, bar name and count, are open, while the layer number and the cover stay closed.
        for (int col = 0; col < 4; ++col) EXPECT_EQ(dialog.CanEdit(side, 1, col), side == 1 && col >= 2) << col;
    }
    // Row 3 exists as a filler row of the grid but has no layer behind it, so it must refuse edits
    // even in an editable column.
    EXPECT_FALSE(dialog.CanEdit(1, 3, 2)) << "beyond the layers";
}

TEST_F(ChangedRebar479, ACountTakesZeroToThirtyThousandAndTheAreasFollow) {
    Circles();
    // 2 layers × 10 × 506.7 = 10134.0 mm² on both sides at first.
    EXPECT_EQ(dialog.AsText(0), "10134.0");
    EXPECT_EQ(dialog.AsText(1), "10134.0");
    // p = As / (π R²) = 10134.0 / (π × 600²) = 10134.0 / 1130973.4 = 0.896 %.
    EXPECT_EQ(dialog.RatioText(1), "0.896");
    const std::string ratioBefore = dialog.RatioText(1);

    // Zero belongs to the range: it is accepted and empties the first layer.
    editgrid::Edit edit = Commit(1, 3, "0");
    EXPECT_FALSE(edit.cancel);
    EXPECT_EQ(edit.text, "0");
    EXPECT_EQ(dialog.AsText(1), "5067.0");  // 10 × 506.7 left in the second layer
    EXPECT_EQ(dialog.AsText(0), "10134.0") << "the section below is not changed";
    EXPECT_NE(dialog.RatioText(1), ratioBefore);
    EXPECT_EQ(dialog.RatioText(1), "0.448");  // 5067.0 / 1130973.4

    edit = Commit(1, 3, "30001");
    EXPECT_TRUE(edit.cancel);
    // The first value past the upper bound is cancelled, and the text goes back to the 0 accepted
    // before.
    EXPECT_EQ(edit.text, "0");
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "0以上30000以下 の範囲で入力してください");
    EXPECT_EQ(messages.Shown()[0].caption, "配筋の設定");

    // Another bar: D29 (642.4 mm²) in the second layer: 10 × 642.4 = 6424.0.
    edit = Commit(2, 2, "D29");
    EXPECT_EQ(edit.text, "D29");
    // The first layer still counts nothing, since the refused 30001 was not stored. Naming the bar
    // also brings its area along, so the test sets no area for D29.
    EXPECT_EQ(dialog.AsText(1), "6424.0");
}

TEST_F(ChangedRebar479, OvalDivisionsSetTheArcBarsAndOkWantsBars) {
    for (CRcBentStArrInfo* record : {&after, &current}) {
        record->SetSection(std::make_unique<CRcVKoban>(3000.0, 1200.0, 0.0, 0.0));
        record->GetSection()->SetLayerCount(0, 1);
        record->GetSection()->GetBarLayer(0, 0)->SetBarName("D25");
        // Name and area are given but no count, which is why the first OnOk is refused.
        record->GetSection()->GetBarLayer(0, 0)->SetBarArea(kD25);
    }
    dialog.CopyIn(0, &member, &after, &current, 1);
    const editgrid::StyledLayout grid = dialog.BuildLayout(1);
    EXPECT_EQ(grid.cols, 5);
    EXPECT_EQ(grid.Text(0, 3), "Ｒ部");
    EXPECT_EQ(grid.Text(0, 4), "直線部");
    EXPECT_FALSE(dialog.OnOk());
    EXPECT_EQ(messages.Shown().back().text, "鉄筋が設定されていません");

    // In an oval column 3 takes the divisions of one arc, not a number of bars: 6 divisions on
    // each of two arcs become 12 arc bars.
    Commit(1, 3, "6");
    Commit(1, 4, "4");
    // The arc and straight counts live in the oval's own layer type, hence the cast; the assertion
    // after it stops the test before a null pointer is used.
    const auto* ring = dynamic_cast<const CRcSteelBarKobanInfo*>(after.GetSection()->GetBarLayer(0, 0));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->m_nSpacesPerArc, 6);
    EXPECT_EQ(ring->m_nArcBars, 12);  // two arcs of an oval
    EXPECT_EQ(ring->m_nVerticalBars, 4) << "a vertical oval's straight parts are vertical";
    EXPECT_EQ(dialog.BuildLayout(1).Text(1, 4), "4");
    EXPECT_TRUE(dialog.OnOk());
}

}  // namespace

// The slab check form on the pile footing of the slab calculation's tests (stepped footing 8 m × 6 m,
// column 2 m × 3 m off centre, pile rows at ±3 m along the bridge axis and −2, 0, 2 across it, the
// level-2 check positions generated): A-A, B-B and D-D need the slab check, C-C does not. Which
// slabs can be checked, the messages when none can, the dialog's copies and what its OK brings back.

#include <string>

#include <gtest/gtest.h>

#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_default_positions.h"
#include "pier/calc/footing/footing_fixture.h"
#include "pier/calc/footing/slab_fields.h"
#include "pier/model/calc_status_bits.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/forms/footing/footing_check_forms.h"
#include "../fake_form_context.h"
#include "footing_form_fixture.h"

namespace pier::ui::footing_test {
namespace {

using test::FakeFormContext;
using test::Flagged;
using footing_form_test::SetOption;

class SlabForm : public ::testing::Test {
protected:
    void SetUp() override {
        g_CodeEdition = 4;
        pier_footing_test::ShapeSteppedFooting(Model());
        pier_footing_test::PlacePiles(Model());
        CTarvoPileArrangement& piles = Model().GetPileArrangement();
        piles.SetRowCount(0, 2);
        piles.SetRowPosition(0, 0, -3.0);
        piles.SetRowPosition(0, 1, 3.0);
        piles.SetAllPresent();
        piles.CountPiles();
        calc::SetFootingShearCheckPositions(Model(), 0, -1, nullptr, nullptr, 1);
        context.doc.SetModifiedFlag(false);
    }
    CTarvoPCalc& Model() { return context.Model(); }
    // The level-2 shear check of the lower bars of the sections done.
    void CheckLowerShear(std::initializer_list<int> sections) {
        for (int s : sections) calc::GetFootingCheckRoot(Model(), 1, s, 1, 0)->SetEnabled(1);
    }
    void Press() {
        form = std::make_unique<CFDataFootingSlabCalc>(context);
        form->OnInitialUpdate();
        form->OnCalculate();
    }
    std::string OnlyMessage() {
        EXPECT_EQ(context.recorder.Shown().size(), 1u);
        if (context.recorder.Shown().empty()) return "";
        EXPECT_EQ(context.recorder.Shown()[0].icon, platform::MessageIcon::None);
        EXPECT_EQ(context.recorder.Shown()[0].buttons, platform::MessageButtons::Ok);
        return context.recorder.Shown()[0].text;
    }

    FakeFormContext context;
    std::unique_ptr<CFDataFootingSlabCalc> form;
};

TEST_F(SlabForm, WithoutTheLevel2ShearChecksNoSlabCanBeChecked) {
    Press();
    EXPECT_TRUE(context.opener.AskedFor().empty());
    EXPECT_EQ(OnlyMessage(), "A-A断面 が参照するﾚﾍﾞﾙ2地震時の下側せん断照査を行っていません");
    EXPECT_FALSE(context.doc.IsModified());
}

TEST_F(SlabForm, BarsEnteredApartNeedTheLowerBendingChecks) {
    pier_footing_test::SetFootingOptionValue(Model(), kFootSlabBarSource, 1);
    CheckLowerShear({0, 1, 2, 3});
    Press();
    EXPECT_EQ(OnlyMessage(), "A-A断面 が参照する断面の曲げ照査を行っていません");
    // With the level-1 bars ("せん断照査時の震度法の配筋", on by default) a level-1 lower bending check
    // of every section serves.
    context.recorder.Clear();
    for (int s = 0; s < 4; ++s) calc::GetFootingCheckRoot(Model(), 0, s, 1, 1)->SetEnabled(1);
    context.opener.AnswerOk<SlabCheckBlock>("CSlabCheckDlg");
    Press();
    EXPECT_TRUE(context.recorder.Shown().empty());
    EXPECT_EQ(context.opener.AskedFor().size(), 1u);
}

TEST_F(SlabForm, NoSlabNeedingTheCheckSaysSo) {
    Model().SetFoundationType(0);
    Press();
    EXPECT_EQ(OnlyMessage(), "版としての照査を行う必要はありません");
    EXPECT_TRUE(context.opener.AskedFor().empty());
}

TEST_F(SlabForm, TheDialogChecksTheSlabsWhoseSectionsAreReady) {
    // A-A's faces refer to A-A, D-D and C-C; B-B's to B-B as well, which is not checked.
    CheckLowerShear({0, 2, 3});
    std::array<std::int32_t, 4> ready{-1, -1, -1, -1};
    context.opener.Answer<SlabCheckBlock>("CSlabCheckDlg", [&](SlabCheckBlock& b) {
        EXPECT_EQ(b.document, &context.doc);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NE(b.slabs[static_cast<std::size_t>(i)], nullptr);
            ready[static_cast<std::size_t>(i)] = calc::slab::Ready(*b.slabs[static_cast<std::size_t>(i)]);
        }
        CFootingSlabRoot& a = *b.slabs[0];
        a.SetEnabled(1, 0);
        a.m_nPositionOk = 1;
        return forms::kIdOk;
    });
    Press();
    EXPECT_TRUE(context.recorder.Shown().empty());
    EXPECT_EQ(ready, (std::array<std::int32_t, 4>{1, 0, 0, 0}));
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_NE(Model().IsCalcDone(CalcBit::FootingSlab, 0), 0);
    const GridCells& grid = form->Shown().Grid();
    ASSERT_EQ(grid.Rows(), 2);
    ASSERT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.Text(0, 0), "計算位置");
    EXPECT_EQ(grid.Text(1, 0), "判定");
    EXPECT_EQ(grid.Text(0, 1), "A-A断面");
    EXPECT_EQ(grid.ColWidths().at(4), 850);
    EXPECT_EQ(grid.Text(1, 1), "OK");
    EXPECT_EQ(grid.Cell(1, 1)->backColour, kGridDefaultColour);
    EXPECT_EQ(grid.Text(1, 2), "OUT") << "needed, not passed";
    EXPECT_EQ(grid.Cell(1, 2)->backColour, kGridRed);
    EXPECT_EQ(grid.Cell(1, 2)->foreColour, kGridDefaultColour) << "only the background";
    EXPECT_EQ(grid.Text(1, 3), "-") << "C-C needs no slab check";
}

TEST_F(SlabForm, CancelLeavesTheSlabs) {
    CheckLowerShear({0, 1, 2, 3});
    context.opener.Answer<SlabCheckBlock>("CSlabCheckDlg", [](SlabCheckBlock& b) {
        b.slabs[0]->SetEnabled(1, 0);
        return forms::kIdCancel;
    });
    Press();
    EXPECT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_EQ(Model().GetFootingSlabRoot(0)->IsEnabled(), 0);
    EXPECT_FALSE(context.doc.IsModified());
}

}  // namespace
}  // namespace pier::ui::footing_test

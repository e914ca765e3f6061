// A run of the slab check dialog on the pile footing of the slab calculation's tests (8 m × 6 m,
// piles at ±3 m along the axis, the level-2 check positions generated, A-A's faces given their
// bending sections, diagonal bars entered apart): the run shows its copy to dialog 334, the record
// takes the run and its verdict, and Cancel then asks before the runs are discarded.

#include "pier/calc/footing/slab_footing_fixture.h"
#include "pier/calc/footing/slab_fields.h"
#include "pier/calc/footing/slab_preparation.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/ui/results/slab/slab_case_result.h"
#include "pier/ui/results/slab/slab_check_presenter.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace pier::slab_run_test {

class SlabRunOnFooting : public ::testing::Test {
protected:
    SlabRunOnFooting() : scope(messages) {}
    void SetUp() override {
        g_UnitSystem = 1;
        CTarvoPCalc& model = doc.GetModel();
        pier_footing_test::ShapeSlabFooting(model);
        // A-A takes its faces from the lower level-2 bending lists of A-A, C-C and D-D, whose shear
        // positions are 1500 × 3000 mm.
        for (int section : {0, 2, 3}) {
            CCheckPositionRoot& shear = *calc::GetFootingCheckRoot(model, 1, section, 1, 0);
            for (std::ptrdiff_t i = 0; CRcPosition* p = shear.GetPosition(i); ++i) {
                p->m_dH = 1500.0;
                p->m_dB = 3000.0;
            }
        }
        pier_footing_test::GiveLowerBendingSections(model, {0, 2, 3});
        CRcMaterial& material = model.GetFootingMemberRecord().m_material;
        material.m_concreteAllow.SetAllowableStress(3, 0.35);
        material.m_rebarAllow.SetValue(5, 345.0);
        pier_footing_test::SetFootingOptionValue(model, kFootSlabBarSource, 1);
        ASSERT_NE(calc::CalcFootingSlab(model), 0);
        block.document = &doc;
        for (int k = 0; k < 4; ++k) {
            block.slabs[static_cast<std::size_t>(k)] = std::make_unique<CFootingSlabRoot>();
            block.slabs[static_cast<std::size_t>(k)]->CopyFrom(*model.GetFootingSlabRoot(k));
        }
        calc::slab::Ready(*block.slabs[0]) = 1;
        dialog.CopyIn(block);
    }
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    CVelquinDoc doc;
    ui::SlabCheckBlock block;
    SlabCheckPresenter dialog;
};

TEST_F(SlabRunOnFooting, ARunKeepsWhatTheResultDialogSetAndCancelThenAsks) {
    EXPECT_EQ(dialog.Status(0).text, "-");
    EXPECT_TRUE(dialog.Status(0).sectionEnabled);
    EXPECT_TRUE(dialog.BarsEnteredApart());
    int shownDirection = -1;
    std::string note;
    bool barButton = false;
    ASSERT_TRUE(dialog.Run(0, [&](CFootingSlabRoot& copy, int direction) {
        shownDirection = direction;
        SlabCaseResultPresenter result;
        result.CopyIn(copy, direction, dialog.BarsEnteredApart(), 1);
        barButton = result.ShowsBarButton();
        note = result.SdText();
        // The user sets 1000 mm² of diagonal bars at 90° in dialog 700.
        DiagonalBarData bars = result.Bars(dialog.BarGrade());
        bars.aw = 1000.0;
        bars.theta = 90.0;
        result.ApplyBars(bars);
    }));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(shownDirection, 0);
    EXPECT_TRUE(barButton);
    // The fixture has no level-2 cases: no case has shear to check.
    EXPECT_EQ(note, SlabCaseResultPresenter::kNoSd);
    CFootingSlabRoot& a = *block.slabs[0];
    EXPECT_EQ(a.m_dAw, 1000.0);
    // Ss = 1000 · 345 · (sin 90° + cos 90°) / 1000 = 345 kN on top of the concrete's share.
    EXPECT_NEAR(a.m_dSs, 345.0, 1e-9);
    EXPECT_NEAR(a.m_dPs, a.m_dSc + 345.0, 1e-9);
    EXPECT_EQ(dialog.Status(0).text, "OK");
    EXPECT_TRUE(dialog.Status(0).barsEnabled);
    EXPECT_TRUE(dialog.Changed());
    // The model keeps its own record until the form takes the block.
    EXPECT_EQ(doc.GetModel().GetFootingSlabRoot(0)->m_dAw, 0.0);
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(dialog.ConfirmCancel());
    messages.Script(platform::MessageAnswer::Yes);
    EXPECT_TRUE(dialog.ConfirmCancel());
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, "変更を無効にしてよろしいですか");
}

}  // namespace pier::slab_run_test

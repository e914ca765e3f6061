// The abutment's live dimension dialogs without a display: footing (309, 312), wall (308, 310) and
// wall centre (307), each accepted value in the model at once, a refused one nowhere, the derived
// values worked out by hand, and what the openers keep, clear and give back on Cancel.

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/ui/dialogs/body/body_openers.h"
#include "abutment/ui/dialogs/body/footing_dimension.h"
#include "abutment/ui/dialogs/body/wall_dimension.h"
#include "body_test_support.h"
#include "common/rc/positions/check_position_root.h"
#include "common/ui/fields/fake_field_host.h"
#include "support/record_stream.h"

#include <memory>

namespace {

using abutment::ui::AbutFootingDimensionPresenter;
using abutment::ui::BodyEditTarget;
using abutment::ui::WallDimensionPresenter;
using abutment::ui::WallPositionPresenter;
using fields_test::FakeFieldHost;
using F = AbutFootingDimensionPresenter;
using W = WallDimensionPresenter;
namespace SP = StepProfile;

constexpr const char* kDimensionRange = "0.000 から 1000.000 の範囲で入力してください";

// The footing block's values bit for bit, totals included.
std::vector<double> ShapeValues(const abutment::CTarvoACalc& model) {
    CTarvoFootingShape shape;
    model.GetFootingShape(shape);
    std::vector<double> values{shape.m_dThickness, shape.m_dLength, shape.m_dWidth};
    values.insert(values.end(), shape.m_dTop.begin(), shape.m_dTop.end());
    values.insert(values.end(), shape.m_dBottom.begin(), shape.m_dBottom.end());
    return values;
}

// A dialog on its fake controls, opened on the model as its runner opens it.
template <class Presenter>
struct OpenDialog {
    template <class... Args>
    explicit OpenDialog(Args&&... args) : p(std::forward<Args>(args)...), host(p.Fields()) {}
    // Types the text and leaves for another edit of the dialog (the check runs).
    bool Enter(int id, const std::string& text, int leaveTo) {
        host.Type(id, text);
        return host.LeaveTo(id, leaveTo);
    }
    Presenter p;
    FakeFieldHost host;
};

class FootingDialog : public body_test::BodyDialogTest {
protected:
    // The small abutment's one-step footing: HA1 1.0, HA2 0.5, BA1 2.0, SA1 1.0, BA2 3.0 (全幅 6.0,
    // 全高 1.5), SB1 0.5, HB1 0.5, BB1 1.0, LF 7.0.
    std::unique_ptr<OpenDialog<F>> Open(bool twoSteps) {
        auto dialog = std::make_unique<OpenDialog<F>>(twoSteps);
        CTarvoFootingShape shape;
        Model().GetFootingShape(shape);
        dialog->p.CopyIn(shape);
        dialog->p.SetTarget(Target());
        dialog->p.Fields().Open();
        return dialog;
    }
};

TEST_F(FootingDialog, TheTotalsAreTheSumsOfTheTopsLengthsAndHeights) {
    auto d = Open(false);
    EXPECT_EQ(d->p.TemplateId(), 309);
    EXPECT_EQ(d->p.PictureId(), 316);
    ASSERT_TRUE(d->Enter(F::kIdBA1, "2.5", F::kIdLF));
    ASSERT_TRUE(d->Enter(F::kIdHA2, "0.75", F::kIdLF));
    // W = BA1 + BA2 + SA1 = 2.5 + 3.0 + 1.0 = 6.5; H = HA1 + HA2 = 1.0 + 0.75 = 1.75.
    EXPECT_EQ(d->p.TotalLengthText(), "6.500");
    EXPECT_EQ(d->p.TotalHeightText(), "1.750");
    EXPECT_DOUBLE_EQ(Model().GetFootingShapeRecord().m_dThickness, 1.75);
    auto two = Open(true);
    EXPECT_EQ(two->p.TemplateId(), 312);
    EXPECT_EQ(two->p.PictureId(), 315);
    EXPECT_TRUE(two->p.Fields().HasField(F::kIdHA3));
    EXPECT_FALSE(d->p.Fields().HasField(F::kIdHA3));
}

TEST_F(FootingDialog, LfRefusesZeroAndEveryOtherDimensionTakesZeroAndAThousand) {
    auto d = Open(false);
    EXPECT_FALSE(d->Enter(F::kIdLF, "0", F::kIdHA1));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "0.000(含まず) から 1000.000 の範囲で入力してください");
    EXPECT_DOUBLE_EQ(Model().GetFootingShapeRecord().m_dWidth, 7.0);
    for (const structure_dialogs::DimensionField& row : d->p.Rows()) {
        if (row.id == F::kIdLF) continue;
        for (const char* text : {"0", "1000"}) EXPECT_TRUE(d->Enter(row.id, text, F::kIdLF)) << row.label << " " << text;
    }
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_FALSE(d->Enter(F::kIdSB1, "1000.001", F::kIdLF));
    EXPECT_EQ(Messages().back(), kDimensionRange);
}

TEST_F(FootingDialog, AnAcceptedValueReachesTheModelThePilesAndTheViewsARefusedOneNothing) {
    auto d = Open(false);
    ASSERT_TRUE(d->Enter(F::kIdHA1, "1.2", F::kIdLF));
    EXPECT_DOUBLE_EQ(Model().GetFootingShapeRecord().m_dTop[SP::H1], 1.2);
    EXPECT_EQ(Model().GetSoilBlock().m_nOutlineValid, 0);
    EXPECT_EQ(postLoad.pileDrawings, 1);
    EXPECT_EQ(redraws, 1);
    // LF −5 is refused: the model keeps 7.0, nothing is redrawn, and while the refused value stands
    // an accepted value elsewhere writes nothing either.
    Model().SetSoilOutlineMode(1);
    EXPECT_FALSE(d->Enter(F::kIdLF, "-5", F::kIdHA1));
    EXPECT_DOUBLE_EQ(Model().GetFootingShapeRecord().m_dWidth, 7.0);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(Model().GetSoilBlock().m_nOutlineValid, 1);
    // The focus went to nothing (GTK often says so): the field core checks all the same.
    d->host.Type(F::kIdLF, "-5");
    d->host.Leave(F::kIdLF, {fields::FocusPlace::Nowhere, 0});
    EXPECT_DOUBLE_EQ(Model().GetFootingShapeRecord().m_dWidth, 7.0);
    EXPECT_EQ(redraws, 1);
}

TEST_F(FootingDialog, TheExplanationListsEveryProblemOnItsOwnLineInOrder) {
    auto d = Open(false);
    // A plain rectangle: HA2, SA1, BA2 all 0, no underside step.
    for (int id : {F::kIdHA2, F::kIdSA1, F::kIdBA2, F::kIdSB1, F::kIdHB1, F::kIdBB1})
        ASSERT_TRUE(d->Enter(id, "0", F::kIdLF));
    EXPECT_EQ(d->p.ExplanationText(), "");
    // SB1 1, BB1 4, HB1 1.5 under a top BA1 2 at 1.0, SA1 1 rising 1, BA2 3: W 6, L 5, SB1 from (1, 0)
    // to (2, 1.5) crosses BA1 (at x 2: 1.5 − 1 > 0, at x 1: 0 − 1 < 0); HB1 1.5 ≤ H 2.
    for (const auto& [id, text] : {std::pair<int, const char*>{F::kIdBA1, "2"}, {F::kIdSA1, "1"}, {F::kIdBA2, "3"},
                                   {F::kIdHA2, "1"}, {F::kIdSB1, "1"}, {F::kIdBB1, "4"}, {F::kIdHB1, "1.5"}})
        ASSERT_TRUE(d->Enter(id, text, F::kIdLF));
    EXPECT_EQ(d->p.ExplanationText(), "SB1とBA1が交差します。");
    // Several at once: HB1 3, then HA2 0 with SA1 and BA2 set (H 1.0): SB1 from (1, 0) to (2, 3)
    // still crosses BA1 only (against the level SA1 it meets x 2 alone, 3 − 1 > 0 there), and the
    // underside's height 3 exceeds H.
    ASSERT_TRUE(d->Enter(F::kIdHB1, "3", F::kIdLF));
    ASSERT_TRUE(d->Enter(F::kIdHA2, "0", F::kIdLF));
    EXPECT_EQ(d->p.ExplanationText(),
              "SB1とBA1が交差します。\r\n"
              "下面部の高さ(HB1)が全高より大きくなっています。\r\n"
              "上面部の高さ(HA2)が０の場合は,SA1,BA2も０にしてください。");
    // A zero-length slope is no crossing.
    EXPECT_FALSE(structure_dialogs::CheckSegmentCrossing({1, 0, 1, 0}, {0, 1, 2, 1}));
}

TEST_F(FootingDialog, TheOpenerClearsTheFootingResultsOnOkAndGivesBackTheKeptShapeOnCancel) {
    abutment::test::AddSmallBendingPosition(Model(), 1, 0, 0, 1.0, 0.5, 100.0);
    ASSERT_EQ(abutment::calc::GetFootingCheckRoot(Model(), 0, 0, 0, 1)->GetPositionCount(0), 1u);
    const std::vector<double> before = ShapeValues(Model());
    forms::ScriptedOpener opener;
    opener.Answer<BodyEditTarget>("CFootingDimensionDlg", [&](BodyEditTarget& target) {
        auto d = std::make_unique<OpenDialog<F>>(false);
        CTarvoFootingShape shape;
        target.model->GetFootingShape(shape);
        d->p.CopyIn(shape);
        d->p.SetTarget(target);
        d->p.Fields().Open();
        EXPECT_TRUE(d->Enter(F::kIdBA1, "2.5", F::kIdLF));
        EXPECT_TRUE(d->Enter(F::kIdHB1, "0.7", F::kIdLF));
        EXPECT_TRUE(d->Enter(F::kIdLF, "8", F::kIdHA1));
        EXPECT_DOUBLE_EQ(target.model->GetFootingShapeRecord().m_dWidth, 8.0);
        return forms::kIdCancel;
    });
    EXPECT_FALSE(abutment::ui::EditFootingDimensions(opener, document, Views()));
    EXPECT_EQ(ShapeValues(Model()), before);
    EXPECT_DOUBLE_EQ(Model().GetFootingShapeRecord().m_dLength, 6.0);
    EXPECT_EQ(body_test::DoneBits(Model()), 0x1FEF);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(redraws, 4);  // three accepted values and the Cancel
    EXPECT_EQ(abutment::calc::GetFootingCheckRoot(Model(), 0, 0, 0, 1)->GetPositionCount(0), 1u);

    opener.AnswerOk<BodyEditTarget>("CFootingDimensionDlg");
    ASSERT_TRUE(abutment::ui::EditFootingDimensions(opener, document, Views()));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(body_test::DoneBits(Model()), 0x1FEF & ~0x1FEC);
    const CCheckPositionRoot* root = abutment::calc::GetFootingCheckRoot(Model(), 0, 0, 0, 1);
    ASSERT_NE(root, nullptr);
    // The footing's check lists go with their results.
    EXPECT_EQ(root->GetPositionCount(0), 0u);
    // A two-step footing opens 312.
    abutment::CTarvoBodyOption options;
    Model().GetBodyOption(options);
    options.m_nStepCount = 1;
    Model().SetBodyOption(options);
    opener.AnswerOk<BodyEditTarget>("CFootingDimension345Dlg");
    EXPECT_TRUE(abutment::ui::EditFootingDimensions(opener, document, Views()));
    EXPECT_EQ(opener.AskedFor().back().id, 312);
}

class WallDialog : public body_test::BodyDialogTest {
protected:
    // The small wall: H 7.0, HP 1.2, BP 0.4, BS 0.8, LW 4.0 (constant: BW 1.2).
    std::unique_ptr<OpenDialog<W>> Open(bool varying) {
        auto dialog = std::make_unique<OpenDialog<W>>(varying);
        dialog->p.CopyIn(Model().GetStructWallRecord());
        dialog->p.SetTarget(Target());
        dialog->p.Fields().Open();
        return dialog;
    }
};

TEST_F(WallDialog, TheConstantWallsFootFollowsBpAndBsWithNoTaper) {
    auto d = Open(false);
    EXPECT_FALSE(d->p.Fields().HasField(W::kIdBW));
    ASSERT_TRUE(d->Enter(W::kIdBP, "0.5", W::kIdLW));
    // BW = BP + BS = 0.5 + 0.8 = 1.3.
    EXPECT_EQ(d->p.BwText(), "1.300");
    EXPECT_DOUBLE_EQ(Model().GetStructWallRecord().m_dBW, 1.3);
    ASSERT_TRUE(d->Enter(W::kIdBS, "1.1", W::kIdLW));
    EXPECT_DOUBLE_EQ(Model().GetStructWallRecord().m_dBW, 1.6);
    EXPECT_DOUBLE_EQ(Model().GetStructWallRecord().m_dThicknessDifference, 0.0);
    EXPECT_EQ(redraws, 2);
    EXPECT_FALSE(d->Enter(W::kIdH, "-5", W::kIdLW));
    EXPECT_EQ(Messages().back(), kDimensionRange);
    EXPECT_DOUBLE_EQ(Model().GetStructWallRecord().m_dH, 7.0);
    EXPECT_EQ(redraws, 2);
}

class VaryingWallDialog : public WallDialog {
protected:
    // The small varying wall: BW 1.0, H1 3.0, H2 1.0.
    VaryingWallDialog() { abutment::test::ConfigureSmallAbutment(Model(), {1, 0, true, 0}); }
};

TEST_F(VaryingWallDialog, TheVaryingWallTakesBwAsEnteredAndTheTaperOffsetFollows) {
    auto d = Open(true);
    EXPECT_EQ(d->p.TemplateId(), 310);
    ASSERT_TRUE(d->Enter(W::kIdBW, "0.9", W::kIdLW));
    ASSERT_TRUE(d->Enter(W::kIdH1, "2.5", W::kIdLW));
    const abutment::CTarvoStructWall& wall = Model().GetStructWallRecord();
    EXPECT_DOUBLE_EQ(wall.m_dBW, 0.9);
    // Taper offset = BP + BS − BW = 0.4 + 0.8 − 0.9 = 0.3.
    EXPECT_DOUBLE_EQ(wall.m_dThicknessDifference, 0.3);
    EXPECT_DOUBLE_EQ(wall.m_dH1, 2.5);
    EXPECT_DOUBLE_EQ(wall.m_dH2, 1.0);
    // An out-of-range BW reaches nothing.
    EXPECT_FALSE(d->Enter(W::kIdBW, "-5", W::kIdLW));
    EXPECT_EQ(Messages().back(), kDimensionRange);
    EXPECT_DOUBLE_EQ(Model().GetStructWallRecord().m_dBW, 0.9);
    EXPECT_EQ(redraws, 2);
    // The opener picks 310 for the varying wall.
    forms::ScriptedOpener opener;
    opener.AnswerOk<BodyEditTarget>("CWallDimension310Dlg");
    EXPECT_TRUE(abutment::ui::EditWallDimensions(opener, document, Views()));
    EXPECT_EQ(opener.AskedFor().back().id, 310);
}

TEST_F(WallDialog, TheWallHeightAndItsCalculationHeightFollowTheAcceptedH) {
    // Step toward the start, wall centre at x 2.0 on the footing (the corner of BA1 and SA1, height
    // 1.0 there); calculation range mode 0 (wall centre): Hw = H − 1.0; HW = H − 全高 1.5.
    Model().GetWallInfo().m_nCalcRange = 0;
    Model().UpdateFootingShape();
    auto d = Open(false);
    ASSERT_TRUE(d->Enter(W::kIdH, "8", W::kIdLW));
    EXPECT_DOUBLE_EQ(Model().GetStructWallRecord().m_dHW, 6.5);
    EXPECT_DOUBLE_EQ(Model().GetStructWallRecord().m_dHw, 7.0);
}

TEST(WallExplanation, TheLinesOfBothDialogsInTheirOrder) {
    using abutment::ui::WallExplanationLines;
    abutment::ui::WallDimensionValues v{5.0, 5.0, 0, 0, 0.4, 0.8, 1.2, 4.0};
    EXPECT_TRUE(WallExplanationLines(v, false).empty());  // H = HP
    v.h = 4.999;
    EXPECT_EQ(WallExplanationLines(v, false),
              (std::vector<std::string>{"竪壁全高(H)がﾊﾟﾗﾍﾟｯﾄ高(HP)より小さくなっています。"}));
    v.bw = 1.3;
    v.h1 = 3;
    v.h2 = 2.5;
    EXPECT_EQ(WallExplanationLines(v, false).size(), 1u);
    EXPECT_EQ(WallExplanationLines(v, true),
              (std::vector<std::string>{"竪壁全高(H)がﾊﾟﾗﾍﾟｯﾄ高(HP)より小さくなっています。",
                                        "竪壁下端幅(BW)が(BP+BS)より大きくなっています。",
                                        "竪壁全高(H)が(H1+H2)より小さくなっています。"}));
}

TEST_F(WallDialog, TheOpenersGiveBackTheWallOrTheOffsetsOnCancelAndClearOnOk) {
    abutment::CTarvoStructWall kept;
    Model().GetStructWall(kept);
    const std::vector<std::uint8_t> wallBefore = test_support::StoreRecord(kept);
    forms::ScriptedOpener opener;
    opener.Answer<BodyEditTarget>("CWallDimensionDlg", [&](BodyEditTarget& target) {
        OpenDialog<W> d(false);
        d.p.CopyIn(target.model->GetStructWallRecord());
        d.p.SetTarget(target);
        d.p.Fields().Open();
        EXPECT_TRUE(d.Enter(W::kIdH, "9", W::kIdLW));
        EXPECT_TRUE(d.Enter(W::kIdBP, "0.6", W::kIdLW));
        return forms::kIdCancel;
    });
    EXPECT_FALSE(abutment::ui::EditWallDimensions(opener, document, Views()));
    abutment::CTarvoStructWall after;
    Model().GetStructWall(after);
    EXPECT_EQ(test_support::StoreRecord(after), wallBefore);
    EXPECT_EQ(body_test::DoneBits(Model()), 0x1FEF);
    opener.AnswerOk<BodyEditTarget>("CWallDimensionDlg");
    ASSERT_TRUE(abutment::ui::EditWallDimensions(opener, document, Views()));
    EXPECT_EQ(body_test::DoneBits(Model()), 0);
    EXPECT_TRUE(document.IsModified());

    Model().SetCalcDone(0x1FEF, 1);
    opener.Answer<BodyEditTarget>("CWallPositionDlg", [&](BodyEditTarget& target) {
        OpenDialog<WallPositionPresenter> d;
        std::array<double, 2> offsets{};
        target.model->GetWallOffsets(offsets);
        d.p.CopyIn(offsets);
        d.p.SetTarget(target);
        d.p.Fields().Open();
        EXPECT_TRUE(d.Enter(WallPositionPresenter::kIdX, "-0.5", WallPositionPresenter::kIdY));
        EXPECT_TRUE(d.Enter(WallPositionPresenter::kIdY, "0.25", WallPositionPresenter::kIdX));
        EXPECT_FALSE(d.Enter(WallPositionPresenter::kIdY, "1000.5", WallPositionPresenter::kIdX));
        std::array<double, 2> now{};
        target.model->GetWallOffsets(now);
        EXPECT_EQ(now, (std::array<double, 2>{-0.5, 0.25}));
        return forms::kIdCancel;
    });
    EXPECT_FALSE(abutment::ui::EditWallPosition(opener, document, Views()));
    std::array<double, 2> offsets{};
    Model().GetWallOffsets(offsets);
    EXPECT_EQ(offsets, (std::array<double, 2>{-1.0, 0.5}));
    EXPECT_EQ(Messages().back(), "-1000.000 から 1000.000 の範囲で入力してください");
    opener.AnswerOk<BodyEditTarget>("CWallPositionDlg");
    ASSERT_TRUE(abutment::ui::EditWallPosition(opener, document, Views()));
    EXPECT_EQ(body_test::DoneBits(Model()), 0x1FEF & ~0x1FEC);
}

TEST_F(WallDialog, TheCentreAndTheCalculationRangeGiveTheWallHeightByHand) {
    // X −0.5 moves the wall centre to x 2.5 (footing centre 3.0 + X): the top there lies on SA1,
    // 1.0 + 0.5 × (0.5 / 1.0) = 1.25. Each mode's footing top and Hw = H 7.0 − that top:
    //   0 wall centre 1.25 → 5.75; 1 highest part (near face x 1.9, on BA1) 1.0 → 6.0;
    //   2 lowest part (far face x 3.1, on BA2) 1.5 → 5.5; 3 entered 4.321 stays, the top 2.679.
    OpenDialog<WallPositionPresenter> d;
    std::array<double, 2> offsets{};
    Model().GetWallOffsets(offsets);
    d.p.CopyIn(offsets);
    d.p.SetTarget(Target());
    d.p.Fields().Open();
    ASSERT_TRUE(d.Enter(WallPositionPresenter::kIdX, "-0.5", WallPositionPresenter::kIdY));
    struct Case {
        std::int32_t mode;
        double hw, top;
    };
    for (const Case& c : {Case{0, 5.75, 1.25}, Case{1, 6.0, 1.0}, Case{2, 5.5, 1.5}, Case{3, 4.321, 2.679}}) {
        Model().SetCalcDone(0x1FEF, 1);
        forms::ScriptedOpener opener;
        opener.Answer<abutment::ui::WallCalcRangeBlock>("CWallCalcRangeDlg", [&](abutment::ui::WallCalcRangeBlock& b) {
            b.mode = c.mode;
            b.hw = 4.321;
            return forms::kIdOk;
        });
        ASSERT_TRUE(abutment::ui::EditWallCalcRange(opener, document));
        EXPECT_EQ(Model().GetWallInfo().m_nCalcRange, c.mode);
        EXPECT_NEAR(Model().GetStructWallRecord().m_dHw, c.hw, 1e-9) << c.mode;
        EXPECT_NEAR(Model().GetStructWallRecord().m_dFootingTopLevel, c.top, 1e-9) << c.mode;
        EXPECT_EQ(body_test::DoneBits(Model()), 0x1FEF & ~0xC);
    }
    forms::ScriptedOpener cancelling;
    cancelling.Answer<abutment::ui::WallCalcRangeBlock>("CWallCalcRangeDlg", [](abutment::ui::WallCalcRangeBlock& b) {
        EXPECT_EQ(b.mode, 3);
        EXPECT_DOUBLE_EQ(b.hw, 4.321);
        b.mode = 0;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(abutment::ui::EditWallCalcRange(cancelling, document));
    EXPECT_EQ(Model().GetWallInfo().m_nCalcRange, 3);
}

}  // namespace

// The beam and column dimension dialogs without a display: the variant by the body options, each
// accepted value written into the pier record at once with its derived heights and overhangs (worked
// by hand below), the footing data recomputed, the soil's stretches dropped and the views redrawn; a
// refused value writing nothing; the explanation lines; and the opener's backup on Cancel.

#include "pier/model/structure/tarvo_body_option.h"
#include "pier/ui/dialogs/structure/column_dimension_presenter.h"
#include "pier/ui/dialogs/structure/hollow_dimension_presenter.h"
#include "pier/ui/dialogs/structure/structure_sessions.h"
#include "structure_test_support.h"

namespace {

using pier::ui::ColumnDimensionPresenter;
using pier::ui::ColumnDimensionVariant;
using P = ColumnDimensionPresenter;
using fields_test::FakeFieldHost;

// Top shapes 1 and 2 share their dialogs, so three shapes by two symmetries lead to four
// templates. The six cases are all the combinations of these values.
TEST(ColumnDimensionVariants, TheBeamTopAndItsSymmetryChooseTheDialog) {
    struct Case {
        int topShape, symmetric, templateId;
        const char* className;
    };
    const Case cases[] = {
        {0, 1, 341, "CColumnDimensionDlg"},    {0, 0, 343, "CColumnDimension343Dlg"},
        {1, 1, 219, "CColumnDimension219Dlg"}, {2, 1, 219, "CColumnDimension219Dlg"},
        {1, 0, 221, "CColumnDimension221Dlg"}, {2, 0, 221, "CColumnDimension221Dlg"},
    };
    for (const Case& c : cases) {
        const ColumnDimensionVariant v = pier::ui::ColumnDimensionVariantFor(c.topShape, c.symmetric);
        EXPECT_EQ(pier::ui::TemplateIdOf(v), c.templateId) << c.topShape << "," << c.symmetric;
        EXPECT_STREQ(pier::ui::ClassNameOf(v), c.className);
    }
}

// Keeps the session, the presenter and a fake host that stands for the controls, and works on the
// model of the base fixture. Tests type through the host and read the pier record, so they go the
// way a user's input goes.
class ColumnDimensions : public structure_test::StructureDialogTest {
protected:
    // Opens the variant of the model's body options as its opener does.
    ColumnDimensionPresenter& Open(int topShape, int symmetric, int columnShape = 0, int hollow = 0) {
        // The options are read, changed and written back so that those not named here keep their
        // values. This must come before the session is made, because the session takes its variant
        // from the model.
        pier::CTarvoBodyOption options;
        Model().GetBodyOption(options);
        options.m_nTopShape = topShape;
        options.m_bSymmetric = symmetric;
        options.m_nColumnShape = columnShape;
        options.m_bHollow = hollow;
        Model().SetBodyOption(options);
        session = std::make_unique<pier::ui::ColumnDimensionSession>(Model());
        dialog = std::make_unique<ColumnDimensionPresenter>(session->Variant());
        // The host is attached before Fields().Open, and Prepare has filled the presenter by then,
        // so the fields open on the model's values. A second Open replaces the presenter, which
        // ends the life of the reference returned by the first.
        host = std::make_unique<FakeFieldHost>(dialog->Fields());
        session->Prepare(*dialog, Target());
        dialog->Fields().Open();
        return *dialog;
    }
    // The user types a value and leaves the field for another control of the dialog.
    bool Enter(int id, const std::string& text) {
        // Leaving a field is what triggers its check and the write. The target has to be a
        // different control, so focus goes to H2, or to H when H2 itself is being left; the result
        // tells whether the value was accepted.
        host->Type(id, text);
        return host->LeaveTo(id, P::kIdH2 == id ? P::kIdH : P::kIdH2);
    }

    // Members are destroyed in reverse order, so the host goes before the presenter whose fields
    // it was built on.
    std::unique_ptr<pier::ui::ColumnDimensionSession> session;
    std::unique_ptr<ColumnDimensionPresenter> dialog;
    std::unique_ptr<FakeFieldHost> host;
};

TEST_F(ColumnDimensions, EachAcceptedHeightGoesIntoTheRecordWithTheDerivedHeights) {
    Open(0, 1);  // the small pier's footing is T = HA1 + HA2 = 1.5 thick
    // Gives the model soil stretches to lose; without them the later check for 0 would prove
    // nothing.
    GiveSoilStretches();
    ASSERT_TRUE(Enter(P::kIdH, "10"));
    ASSERT_TRUE(Enter(P::kIdH1, "2"));
    ASSERT_TRUE(Enter(P::kIdH2, "1"));
    // By hand: clear column height H − H1 − H2 = 10 − 2 − 1 = 7; beam top above the footing's
    // underside = T + H = 1.5 + 10 = 11.5.
    EXPECT_EQ(Pier().m_dH, 10.0);
    EXPECT_EQ(Pier().m_dH1, 2.0);
    EXPECT_EQ(Pier().m_dH2, 1.0);
    EXPECT_EQ(Pier().m_dColumnClearHeight, 7.0);
    EXPECT_EQ(Pier().m_dTotalHeight, 11.5);
    // The footing data were recomputed: the column stands on the footing top at its centre
    // (x = 4, level 1.5), so its height is 11.5 − 1.5 = 10.
    EXPECT_EQ(Pier().m_dColumnHeight, 10.0);
    EXPECT_EQ(Model().HasSoilPositions(), 0);
    // One redraw for each accepted value: H, H1 and H2.
    EXPECT_EQ(redraws, 3);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ColumnDimensions, ThePartsWorkedExampleOnAFooting2Point5High) {
    // The footing's first value (its total height) is what the opener hands in: 2.5 here.
    pier::CTarvoBodyOption options;
    Model().GetBodyOption(options);
    // Built without a session, so that the footing height can be handed in as 2.5 instead of the
    // 1.5 that the model's footing would give.
    ColumnDimensionPresenter p(ColumnDimensionVariant::Level341);
    FakeFieldHost fake(p.Fields());
    p.CopyIn(options, Pier(), 2.5);
    // Accepted values go to the target, so it is set before the first field is left.
    p.SetTarget(Target());
    p.Fields().Open();
    for (const auto& [id, text] : {std::pair<int, const char*>{P::kIdH, "10"}, {P::kIdH1, "2"}, {P::kIdH2, "1"}}) {
        fake.Type(id, text);
        ASSERT_TRUE(fake.LeaveTo(id, P::kIdB1));
    }
    // By hand: double 10 = 10 − 2 − 1 = 7, double 6 = 2.5 + 10 = 12.5.
    EXPECT_EQ(Pier().m_dColumnClearHeight, 7.0);
    EXPECT_EQ(Pier().m_dTotalHeight, 12.5);
}

TEST_F(ColumnDimensions, TheBeamTopLengthIsSplitOrSummedByTheSymmetry) {
    // With symmetry there is one length field and the presenter halves it; without symmetry there
    // are two fields and it adds them. Either way the record ends up with left, right and total in
    // agreement.
    Open(0, 1);
    ASSERT_TRUE(Enter(P::kIdL1, "8"));
    // 341: L1 = 8 gives 4 and 4 in doubles 14 and 15, 8 in double 16.
    EXPECT_EQ(Pier().m_dL1L, 4.0);
    EXPECT_EQ(Pier().m_dL1R, 4.0);
    EXPECT_EQ(Pier().m_dL1, 8.0);

    Open(0, 0);
    ASSERT_TRUE(Enter(P::kIdL1L, "3"));
    ASSERT_TRUE(Enter(P::kIdL1R, "5"));
    // 343: L1L = 3 and L1R = 5 give 3, 5 and their sum 8.
    EXPECT_EQ(Pier().m_dL1L, 3.0);
    EXPECT_EQ(Pier().m_dL1R, 5.0);
    EXPECT_EQ(Pier().m_dL1, 8.0);
    EXPECT_EQ(dialog->Body().l1, 8.0);
}

TEST_F(ColumnDimensions, ACircularColumnTakesItsDiameterForBothWidths) {
    // Column shape 1 is the circle. L3 is hidden and out of use, yet the record still needs a
    // second width, so the diameter entered in B3 is written to both: 2.5 replaces the 3.0 held in
    // L3.
    ColumnDimensionPresenter& p = Open(0, 1, 1);
    EXPECT_EQ(Pier().m_dL3, 3.0);  // held before
    EXPECT_FALSE(p.ShowsL3());
    EXPECT_FALSE(p.Fields().IsFieldInUse(P::kIdL3));
    ASSERT_TRUE(Enter(P::kIdB3, "2.5"));
    EXPECT_EQ(Pier().m_dB3, 2.5);
    EXPECT_EQ(Pier().m_dL3, 2.5);
    EXPECT_EQ(p.Rows()[5].label, "D");
}

TEST_F(ColumnDimensions, TheRaisedPartIsWrittenOnlyByTheRaisedVariants) {
    ColumnDimensionPresenter& p = Open(1, 0);
    EXPECT_EQ(p.TemplateId(), 221);
    ASSERT_TRUE(Enter(P::kIdHT, "0.4"));
    ASSERT_TRUE(Enter(P::kIdBT, "1.2"));
    EXPECT_EQ(Pier().m_dHT, 0.4);
    EXPECT_EQ(Pier().m_dBT, 1.2);
    // The level variant has no such field at all. This Open also replaces the presenter behind p,
    // so p must not be used after it.
    EXPECT_FALSE(Open(0, 1).Fields().HasField(P::kIdHT));
}

TEST_F(ColumnDimensions, EveryFieldTakes0To1000AndARefusedValueWritesNothing) {
    Open(0, 1);
    GiveSoilStretches();
    // The whole record is compared byte by byte, so a derived height changed by a refused value
    // would show up as well.
    const std::vector<std::uint8_t> before = PierBytes();
    EXPECT_FALSE(Enter(P::kIdH, "1000.0001"));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "0.000 から 1000.000 の範囲で入力してください");
    EXPECT_EQ(messages.Shown()[0].caption, "Velquin");
    // The refused field gets the focus back, once.
    EXPECT_EQ(host->focusedFields, std::vector<int>{P::kIdH});
    // Should another field pass while H still holds its refused value, the model takes neither.
    ASSERT_TRUE(Enter(P::kIdB2, "2.5"));
    EXPECT_EQ(PierBytes(), before);
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(Model().HasSoilPositions(), 1);

    // Corrected: 1000 passes (and B2 goes in with it); −0.001 is refused.
    ASSERT_TRUE(Enter(P::kIdH, "1000"));
    EXPECT_EQ(Pier().m_dH, 1000.0);
    EXPECT_EQ(Pier().m_dB2, 2.5);
    EXPECT_FALSE(Enter(P::kIdB2, "-0.001"));
    EXPECT_EQ(Pier().m_dB2, 2.5);
    EXPECT_EQ(Messages().size(), 2u);
    // H and the waiting B2 went in together with a single redraw; the two refusals added none.
    EXPECT_EQ(redraws, 1);
}

TEST_F(ColumnDimensions, AValueLeftUnchangedOrLeftForCancelWritesNothing) {
    Open(0, 1);
    // The record holds H = 8.0, so this text is the same value. It is put into the host directly
    // instead of being typed, and leaving the field must then neither write nor redraw.
    host->texts[P::kIdH] = "8.000";
    EXPECT_TRUE(host->LeaveTo(P::kIdH, P::kIdH1));
    host->Type(P::kIdH, "9");
    // Moving to the Cancel button lets the typed 9 go: the leave succeeds, but H stays 8.0.
    EXPECT_TRUE(host->Leave(P::kIdH, {fields::FocusPlace::CancelButton, -1}));
    EXPECT_EQ(Pier().m_dH, 8.0);
    EXPECT_EQ(redraws, 0);
}

TEST_F(ColumnDimensions, ExplanationLinesComeInTheTablesOrder) {
    // A hollow rectangular column as wide as the hollow along the bridge axis, the beam part higher
    // than H and the beam top narrower than its underside: three lines.
    pier::CTarvoStructPier& record = Model().GetStructPierRecord();
    // Set in the record before Open so that the presenter copies them in. BV equals the column
    // width B3 and earns a note, while LV = 1.0 is below L3 = 3.0 and earns none.
    record.m_dBV = 2.0;  // B3 is 2.0
    record.m_dLV = 1.0;  // L3 is 3.0
    ColumnDimensionPresenter& p = Open(0, 1, 0, 1);
    ASSERT_TRUE(Enter(P::kIdH1, "5"));
    ASSERT_TRUE(Enter(P::kIdH2, "4"));  // 9 > H = 8
    ASSERT_TRUE(Enter(P::kIdB1, "1.5"));  // < B2 = 2
    // The lines follow a fixed order, not the order in which the values were entered.
    EXPECT_EQ(p.ExplanationLines(), (std::vector<std::string>{
                                        "梁部の高さ(H1+H2)が柱高(H)より大きくなっています。",
                                        "橋軸方向梁上端幅(B1)が梁下端幅(B2)より小さくなっています。",
                                        "橋軸方向中空部幅が柱幅以上となっています。",
                                    }));
    // The text is the same lines joined by CR LF, with no break after the last one.
    EXPECT_EQ(p.ExplanationText(),
              "梁部の高さ(H1+H2)が柱高(H)より大きくなっています。\r\n"
              "橋軸方向梁上端幅(B1)が梁下端幅(B2)より小さくなっています。\r\n"
              "橋軸方向中空部幅が柱幅以上となっています。");
    // Equal widths are no note; the notes never block OK.
    ASSERT_TRUE(Enter(P::kIdB1, "2"));
    ASSERT_TRUE(Enter(P::kIdH1, "1"));
    ASSERT_TRUE(Enter(P::kIdH2, "1"));
    // B1 = B2 = 2 gives no note, but a hollow as wide as the column still does: that comparison
    // includes equality and the beam's does not. H1 + H2 is now 2, well below H = 8.
    EXPECT_EQ(p.ExplanationLines(), std::vector<std::string>{"橋軸方向中空部幅が柱幅以上となっています。"});
    EXPECT_TRUE(p.Fields().OnOk());
}

TEST_F(ColumnDimensions, TheAsymmetricAndRaisedNotes) {
    ColumnDimensionPresenter& p = Open(2, 0);  // 221
    // Without symmetry each side is measured against half of L2 = 4, so 1.5 is too short and 2
    // just suffices. In the symmetric dialog further down the full L1 is measured against the full
    // L2.
    ASSERT_TRUE(Enter(P::kIdL1L, "1.5"));  // < L2/2 = 2
    ASSERT_TRUE(Enter(P::kIdL1R, "2"));    // = L2/2: no note
    ASSERT_TRUE(Enter(P::kIdBT, "3"));     // > B1 = 2.5
    EXPECT_EQ(p.ExplanationLines(), (std::vector<std::string>{
                                        "直角方向梁左側張出幅(L1L)が梁下端幅(L2/2)より小さくなっています。",
                                        "架け違い部幅(BT)が梁天端幅(B1)より大きくなっています。",
                                    }));
    ColumnDimensionPresenter& q = Open(0, 1);
    ASSERT_TRUE(Enter(P::kIdL1, "3.5"));  // < L2 = 4
    EXPECT_EQ(q.ExplanationLines(),
              std::vector<std::string>{"直角方向梁上端幅(L1)が梁下端幅(L2)より小さくなっています。"});
}

TEST_F(ColumnDimensions, CancelAfterSeveralEditsGivesTheRecordBackExactly) {
    Open(0, 0);
    const std::vector<std::uint8_t> before = PierBytes();
    ASSERT_TRUE(Enter(P::kIdH, "12"));
    ASSERT_TRUE(Enter(P::kIdL1L, "7"));
    ASSERT_TRUE(Enter(P::kIdB3, "2.2"));
    // Makes sure the edits reached the record; otherwise the comparison after Cancel would hold
    // trivially.
    ASSERT_NE(PierBytes(), before);
    const int redrawsBefore = redraws;
    // Cancel restores the record and calls the given redraw once, hence the one extra redraw
    // expected.
    session->Cancel([this] { ++redraws; });
    EXPECT_EQ(PierBytes(), before);
    EXPECT_EQ(redraws, redrawsBefore + 1);
    // Nothing was invalidated.
    for (std::int32_t bit = 1; bit <= 0x4000; bit <<= 1) {
        if (bit != 0x1000) {
            EXPECT_NE(Model().IsCalcDone(bit, 1), 0) << std::hex << bit;
        }
    }
}

TEST_F(ColumnDimensions, OkKeepsWhatWasWrittenAndTheOpenerClearsEveryResult) {
    Open(0, 1);
    ASSERT_TRUE(Enter(P::kIdH, "9"));
    ASSERT_TRUE(dialog->Fields().OnOk());
    // The opener after OK.
    doc.SetModified();
    // OnOk itself is not asked to mark the document or clear results. The test takes over these
    // two steps of the opener, using the session's own mask.
    Model().ClearCalcDone(pier::ui::ColumnDimensionSession::kClearMask);
    EXPECT_EQ(Pier().m_dH, 9.0);
    EXPECT_TRUE(doc.IsModified());
    // 0x7FFF covers the bits 0x1 to 0x4000 in one query.
    EXPECT_EQ(Model().IsCalcDone(0x7FFF, 1), 0);
}

TEST_F(ColumnDimensions, OkChecksAndWritesThePendingValue) {
    Open(0, 1);
    // The field is not left before OK, so OnOk has to run the check and the write for the value
    // still being typed, with one redraw.
    host->Type(P::kIdB1, "3.25");
    EXPECT_TRUE(dialog->Fields().OnOk());
    EXPECT_EQ(Pier().m_dB1, 3.25);
    EXPECT_EQ(redraws, 1);
}

// ---- the hollow ----

class HollowDimensions : public ColumnDimensions {};

TEST_F(HollowDimensions, OkOfTheHollowDialogWritesTheTenValuesIntoTheDocument) {
    ColumnDimensionPresenter& p = Open(1, 1, 0, 1);
    ASSERT_TRUE(p.ShowsHollowButton());
    GiveSoilStretches();
    pier::ui::HollowDimensionPresenter hollow;
    FakeFieldHost fake(hollow.Fields());
    // The hollow dialog starts from the values held by the column dialog and gets no target in the
    // document. Its edits therefore stay in its own result until AcceptHollow is called.
    hollow.CopyIn(p.HollowTopShape(), 0, p.Hollow());
    hollow.Fields().Open();
    EXPECT_EQ(hollow.TopShape(), 1);
    const std::pair<int, const char*> typed[] = {
        {pier::ui::HollowDimensionPresenter::kIdYV, "1.5"},  {pier::ui::HollowDimensionPresenter::kIdHV, "4"},
        {pier::ui::HollowDimensionPresenter::kIdBV, "1.2"},  {pier::ui::HollowDimensionPresenter::kIdLV, "2"},
        {pier::ui::HollowDimensionPresenter::kIdBVA, "1"},   {pier::ui::HollowDimensionPresenter::kIdBVB, "0.8"},
        {pier::ui::HollowDimensionPresenter::kIdLVA, "1.8"}, {pier::ui::HollowDimensionPresenter::kIdLVB, "1.6"},
        {pier::ui::HollowDimensionPresenter::kIdHVA, "0.5"}, {pier::ui::HollowDimensionPresenter::kIdHVB, "0.25"},
    };
    // Each value is committed by moving to another field, to YV or, when YV itself is left, to HV.
    for (const auto& [id, text] : typed) {
        fake.Type(id, text);
        ASSERT_TRUE(fake.LeaveTo(id, pier::ui::HollowDimensionPresenter::kIdYV == id
                                         ? int(pier::ui::HollowDimensionPresenter::kIdHV)
                                         : int(pier::ui::HollowDimensionPresenter::kIdYV)));
    }
    // The hollow dialog itself writes nothing.
    EXPECT_EQ(Pier().m_dHV, 0.0);
    ASSERT_TRUE(hollow.Fields().OnOk());
    // Writes all ten values in one go, which is why a single redraw is expected for ten entries.
    p.AcceptHollow(hollow.Result());
    const pier::CTarvoStructPier& r = Pier();
    EXPECT_EQ((std::vector<double>{r.m_dYV, r.m_dHV, r.m_dBV, r.m_dLV, r.m_dBVA, r.m_dBVB, r.m_dLVA, r.m_dLVB,
                                   r.m_dHVA, r.m_dHVB}),
              (std::vector<double>{1.5, 4, 1.2, 2, 1, 0.8, 1.8, 1.6, 0.5, 0.25}));
    // The footing data followed: the hollow's bottom lies 1.5 + 4 below the column's top.
    EXPECT_DOUBLE_EQ(r.m_dHollowBottom, r.m_dColumnHeight - 5.5);
    EXPECT_EQ(Model().HasSoilPositions(), 0);
    EXPECT_EQ(redraws, 1);
}

TEST_F(HollowDimensions, CancelOfTheHollowDialogLeavesTheDocumentAsItWas) {
    pier::CTarvoStructPier& record = Model().GetStructPierRecord();
    // A height other than zero, set before Open, so that the old value can be told apart from both
    // the typed 6 and an empty one.
    record.m_dHV = 3.0;
    ColumnDimensionPresenter& p = Open(0, 1, 0, 1);
    const std::vector<std::uint8_t> before = PierBytes();
    pier::ui::HollowDimensionPresenter hollow;
    FakeFieldHost fake(hollow.Fields());
    hollow.CopyIn(p.HollowTopShape(), 0, p.Hollow());
    hollow.Fields().Open();
    fake.Type(pier::ui::HollowDimensionPresenter::kIdHV, "6");
    ASSERT_TRUE(fake.LeaveTo(pier::ui::HollowDimensionPresenter::kIdHV, pier::ui::HollowDimensionPresenter::kIdYV));
    // The edit did arrive in the hollow dialog, so the unchanged document below is due to
    // AcceptHollow not being called.
    EXPECT_EQ(hollow.Result().hv, 6.0);
    // Cancel: the variant takes nothing back.
    EXPECT_EQ(PierBytes(), before);
    EXPECT_EQ(p.Hollow().hv, 3.0);
    EXPECT_EQ(redraws, 0);
}

TEST(HollowDimensionDialog, ACircleShowsDiametersHidesTheWidthsAcrossAndHandsThemBack) {
    pier::ui::HollowDimensionPresenter hollow;
    FakeFieldHost fake(hollow.Fields());
    pier::ui::HollowDimensions values;
    values.bv = 1.0;
    values.lv = 7.0;  // kept as it came
    values.hv = 2.0;
    // Top shape 2 with a circular column, shape 1.
    hollow.CopyIn(2, 1, values);
    hollow.Fields().Open();
    EXPECT_FALSE(hollow.ShowsAcross());
    EXPECT_FALSE(hollow.Fields().IsFieldInUse(pier::ui::HollowDimensionPresenter::kIdLV));
    // The rows of BV, BVA and BVB stay but are labelled as diameters, while the widths across are
    // hidden.
    EXPECT_EQ(hollow.Rows()[4].label, "DV");
    EXPECT_EQ(hollow.Rows()[5].label, "DVA");
    EXPECT_EQ(hollow.Rows()[6].label, "DVB");
    EXPECT_EQ(hollow.PictureId(), 228);
    EXPECT_TRUE(hollow.Fields().OnOk());
    // The hidden width must come back as it was handed in, because the caller takes over the
    // result as a whole, hidden fields included.
    EXPECT_EQ(hollow.Result().lv, 7.0);
    EXPECT_TRUE(hollow.ExplanationLines().empty());
}

TEST(HollowDimensionDialog, ExplanationLinesOfTheHollow) {
    pier::ui::HollowDimensionPresenter hollow;
    // Zero counts as not set. HVA + HVB = 0.5 + 0 then exceeds HV = 0, BVA = 0.2 exceeds BV = 0
    // and LVB = 0.3 exceeds LV = 0, so three missing sizes and three excesses make six lines.
    pier::ui::HollowDimensions v;  // nothing set
    v.hva = 0.5;
    v.bva = 0.2;
    v.lvb = 0.3;
    hollow.CopyIn(0, 0, v);
    EXPECT_EQ(hollow.ExplanationLines(), (std::vector<std::string>{
                                             "中空部全高(HV)が設定されていません。",
                                             "上下のﾃｰﾊﾟｰ部の高さ(HVA+HVB)が全体の中空部高(HV)より大きくなっています。",
                                             "橋軸方向中空部幅(BV)が設定されていません。",
                                             "上端の幅(BVA)が最大幅(BV)より大きくなっています。",
                                             "直角方向中空部幅(LV)が設定されていません。",
                                             "下端の幅(LVB)が最大幅(LV)より大きくなっています。",
                                         }));
    // The same values for a circle: the two lines about LV drop out and BV is named DV, which
    // leaves four.
    hollow.CopyIn(0, 1, v);
    EXPECT_EQ(hollow.ExplanationLines(), (std::vector<std::string>{
                                             "中空部全高(HV)が設定されていません。",
                                             "上下のﾃｰﾊﾟｰ部の高さ(HVA+HVB)が全体の中空部高(HV)より大きくなっています。",
                                             "中空部幅(DV)が設定されていません。",
                                             "上端の幅(DVA)が最大幅(DV)より大きくなっています。",
                                         }));
}

TEST(ColumnDimensionPictures, EachVariantShapeAndHollowHasItsFigure) {
    struct Case {
        ColumnDimensionVariant variant;
        int topShape, columnShape, hollow, picture;
    };
    // The figure depends on the variant together with top shape, column shape and hollow; the two
    // raised variants, for instance, have different figures for top shapes 1 and 2.
    const Case cases[] = {
        {ColumnDimensionVariant::Level341, 0, 0, 0, 202},  {ColumnDimensionVariant::Level341, 0, 1, 1, 173},
        {ColumnDimensionVariant::Level343, 0, 1, 0, 175},  {ColumnDimensionVariant::Raised219, 1, 0, 1, 207},
        {ColumnDimensionVariant::Raised219, 2, 1, 1, 190}, {ColumnDimensionVariant::Raised221, 1, 1, 0, 196},
        {ColumnDimensionVariant::Raised221, 2, 0, 1, 210},
    };
    for (const Case& c : cases) {
        ColumnDimensionPresenter p(c.variant);
        pier::CTarvoBodyOption options;
        options.m_nTopShape = c.topShape;
        options.m_nColumnShape = c.columnShape;
        options.m_bHollow = c.hollow;
        // A default pier record and a footing height of zero are enough here, since the table
        // varies nothing but the variant and the options.
        p.CopyIn(options, pier::CTarvoStructPier(), 0.0);
        EXPECT_EQ(p.PictureId(), c.picture) << pier::ui::TemplateIdOf(c.variant);
    }
}

}  // namespace

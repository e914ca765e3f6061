// The foundation-type form (its picture and name, what a confirmed type changes, the same type again,
// Cancel) and the pile-reaction form on the report's pile fixture (pile reactions R = 1000 +
// 100·row + 10·pile + n kN, n the stability result's index at level 1 and 500 + the case's index at
// level 2): what each level fills and shows, the message without piles, and what OK gives back
// with the bits of its level and the reruns of the other level's shear checks.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "common/pile/reactions/pile_react_info.h"
#include "pier/calc/document/document_calculations.h"
#include "pier/calc/footing/footing_fixture.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"
#include "pier/ui/forms/foundation/f_data_footing_pile_react.h"
#include "pier/ui/forms/foundation/f_data_found_type.h"
#include "pier/ui/forms/foundation/foundation_blocks.h"
#include "pier/ui/sheets/stability/pile_react_pages.h"
#include "../fake_form_context.h"
#include "../footing/footing_form_fixture.h"

namespace pier::ui::foundation_test {
namespace {

using footing_form_test::kDirectFixture;
using footing_form_test::kPileFixture;
using footing_form_test::OpenFixture;
using footing_form_test::SetOption;
using test::FakeFormContext;

// The results that a pile foundation's change of type leaves valid or clears: every bit read for
// the foundation the model has now.
std::int32_t ValidBits(const CTarvoPCalc& model) {
    // The bits are asked of the model one at a time because the answer depends on the foundation
    // type: on piles the ground reaction reads as done even after it was cleared.
    std::int32_t valid = 0;
    // The bit doubles from 1 up to and including Cost, so bits above Cost are not looked at, and
    // ShoeSeat is left out of the result.
    for (std::int32_t bit = 1; bit <= CalcBit::Cost; bit <<= 1)
        if (bit != CalcBit::ShoeSeat && model.IsCalcDone(bit, 0) != 0) valid |= bit;
    return valid;
}

// The first reaction of a page's record (a copy of it, through the pier's reaction lookup).
double FirstReactionOf(const PileReactPagePresenter& page, int record) {
    // The clone has to stay alive until the reaction has been read, since the lookup works on it
    // and not on the page's record.
    std::unique_ptr<CForceTableRoot> copy = page.Record(record).Clone();
    CPileReactRoot* root = PierPileReacts(*copy);
    // The order of the conditions matters: the rows may be asked for only when there is a root,
    // and row 0 only when there is a row. The result -1 means no reaction and cannot be taken for
    // a fixture value, as those start at 500.
    if (root == nullptr || root->GetRowCount() == 0 || root->GetReactCount(0) == 0) return -1.0;
    CPileReactInfo react;
    root->GetReact(0, 0, react);
    return react.m_dR;
}

// A reaction dialog (697, 698) of a page that sets the first reaction of its case to r.
PileReactPagePresenter::RowDialog SetFirstReaction(double r) {
    // r is captured by value because the lambda outlives this call. The reaction is read first, so
    // its other fields go back unchanged and only m_dR differs. True stands for an accepted
    // dialog, after which the level-1 test expects the outcome Edited.
    return [r](const char*, int, PileReactRowBlock& block) {
        CPileReactInfo react;
        block.reacts.GetReact(0, 0, react);
        react.m_dR = r;
        block.reacts.SetReact(0, 0, react);
        return true;
    };
}

// The same reading for reactions held by the model itself, so no clone is needed. A null root is
// accepted and gives -1.
double FirstReaction(CPileReactRoot* root) {
    if (root == nullptr || root->GetRowCount() == 0 || root->GetReactCount(0) == 0) return -1.0;
    CPileReactInfo react;
    root->GetReact(0, 0, react);
    return react.m_dR;
}

// --- 基礎の形式 ---

TEST(FoundationTypeForm, ThePictureAndTheNameOfTheType) {
    // Both types get a new context and form, so neither can show what the other left behind.
    for (int type : {0, 1}) {
        FakeFormContext context;
        context.Model().SetFoundationType(type);
        CFDataFoundType form(context);
        form.OnInitialUpdate();
        // The display holds the picture as the text of its control, so the file name is read in
        // the same way as the type's name.
        EXPECT_EQ(form.Shown().Text(CFDataFoundType::kPicture), type == 0 ? "pier_shape_296.bmp" : "pier_shape_295.bmp");
        EXPECT_EQ(form.Shown().Text(CFDataFoundType::kTypeText), type == 0 ? "直接基礎" : "杭基礎");
    }
}

// A confirmed type does more than store the number: the stability results of both directions go,
// the pile drawings are built, and the volume data takes over the pile flag and the pile count.
TEST(FoundationTypeForm, PilesChosenForADirectFoundation) {
    // Declared before the context, so it is destroyed after the document that is given its
    // address.
    calc::DocumentCalculations calculations;
    FakeFormContext context;
    context.doc.SetFootingRecheck(&calculations);
    ASSERT_TRUE(OpenFixture(kDirectFixture, context.doc));
    CTarvoPCalc& model = context.Model();
    // Without results at the start, the later expectation of zero would hold even if the form
    // dropped nothing.
    ASSERT_GT(model.GetSafetyResultCount(0), 0);
    // The piles have to be in place for the drawings and the count of 12. The type and the flag
    // are set back to direct afterwards, so the form starts from a direct foundation with its
    // piles already laid out.
    pier_footing_test::PlacePiles(model);
    model.SetFoundationType(0);
    model.GetVolume().m_bPile = 0;
    // Marked after the model is prepared, so a bit missing at the end was cleared by the form and
    // not by the preparation.
    context.AllDone();
    context.opener.Answer<PickerValues>("CFoundationTypeDlg", [](PickerValues& p) {
        EXPECT_EQ(p.value, 0);
        p.value = 1;
        return forms::kIdOk;
    });
    CFDataFoundType form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    EXPECT_EQ(context.opener.AskedFor().at(0).id, 651);
    EXPECT_EQ(model.GetFoundationType(), 1);
    EXPECT_EQ(form.Type(), 1);
    EXPECT_EQ(form.Shown().Text(CFDataFoundType::kTypeText), "杭基礎");
    EXPECT_EQ(model.GetSafetyResultCount(0), 0) << "the stability results of the other foundation go";
    EXPECT_EQ(model.GetSafetyResultCount(1), 0);
    EXPECT_GT(model.GetPileDrawElementRoot(0).GetElementCount(), 0u) << "the pile drawings built";
    EXPECT_EQ(model.GetVolume().m_bPile, 1);
    EXPECT_EQ(model.GetVolume().m_nPileCount, 12);
    EXPECT_TRUE(context.doc.IsModified());
    // One update covers the whole change, although the type, the results and the drawings all
    // change.
    EXPECT_EQ(context.viewUpdates, 1);
    // Beam and column results stay; on piles the ground reaction always counts as done.
    EXPECT_EQ(ValidBits(model), 0x1F | CalcBit::GroundReaction);
}

TEST(FoundationTypeForm, ADirectFoundationBuildsItsLevel2Cases) {
    calc::DocumentCalculations calculations;
    FakeFormContext context;
    context.doc.SetFootingRecheck(&calculations);
    ASSERT_TRUE(OpenFixture(kPileFixture, context.doc));
    CTarvoPCalc& model = context.Model();
    context.AllDone();
    context.opener.Answer<PickerValues>("CFoundationTypeDlg", [](PickerValues& p) {
        p.value = 0;
        return forms::kIdOk;
    });
    CFDataFoundType form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    EXPECT_EQ(model.GetFoundationType(), 0);
    ASSERT_GT(model.GetEqCaseRoot().GetCaseCount(0), 0);
    // The cast tells the class of the case: null would mean that the level-2 cases of the pile
    // foundation were kept, or that cases of another class were built.
    EXPECT_NE(dynamic_cast<const CTarvoSafetyLV2FoundResult*>(model.GetEqCaseRoot().GetCase(0, 0)), nullptr);
    EXPECT_EQ(model.GetVolume().m_bPile, 0);
    // Unlike after the change to piles, the ground reaction is missing here: on a direct
    // foundation it is not counted as done once it has been cleared.
    EXPECT_EQ(ValidBits(model), 0x1F);
}

// The dialog's edits are opposite: OK returns type 0, which the model already has, while Cancel
// leaves 1 in the copy. Both runs end with type 0, so only the cleared bits, the modified flag and
// the number of view updates tell them apart.
TEST(FoundationTypeForm, TheSameTypeAgainStillClearsAndCancelOnlyShowsAgain) {
    struct Case {
        int answer;
        std::int32_t cleared;
        int updates;
    };
    for (const Case& c : {Case{forms::kIdOk, ShapePickerPresenter::kFoundationTypeClearMask, 1}, Case{forms::kIdCancel, 0, 0}}) {
        SCOPED_TRACE(c.answer);
        FakeFormContext context;
        context.AllDone();
        context.opener.Answer<PickerValues>("CFoundationTypeDlg", [&c](PickerValues& p) {
            p.value = c.answer == forms::kIdOk ? 0 : 1;
            return c.answer;
        });
        CFDataFoundType form(context);
        form.OnInitialUpdate();
        form.OnSettings();
        EXPECT_EQ(context.Model().GetFoundationType(), 0);
        EXPECT_EQ(form.Shown().Text(CFDataFoundType::kTypeText), "直接基礎");
        EXPECT_EQ(context.ClearedBits(), c.cleared);
        EXPECT_EQ(context.doc.IsModified(), c.answer == forms::kIdOk);
        EXPECT_EQ(context.viewUpdates, c.updates);
    }
}

// --- 杭反力データ ---

class PileReactForm : public ::testing::Test {
protected:
    // The level goes into the document before the form is made, because the first update already
    // prepares and shows the forces of that level. The flag is lowered before that update, so the
    // Cancel test also shows that preparing forces does not mark the document.
    void Open(int level) {
        context.doc.SetFootingRecheck(&calculations);
        ASSERT_TRUE(OpenFixture(kPileFixture, context.doc));
        context.doc.m_nStepPressureLevel = level;
        context.doc.SetModifiedFlag(false);
        form = std::make_unique<CFDataFootingPileReact>(context);
        form->OnInitialUpdate();
    }
    CTarvoPCalc& Model() { return context.Model(); }

    // Members are destroyed in reverse order: first the form, then the context it refers to, and
    // last the calculations whose address the document was given.
    calc::DocumentCalculations calculations;
    FakeFormContext context;
    std::unique_ptr<CFDataFootingPileReact> form;
};

TEST_F(PileReactForm, Level1ShowsTheStabilityResultsOfTheLoadCases) {
    Open(0);
    EXPECT_TRUE(context.recorder.Shown().empty());
    EXPECT_NE(Model().IsCalcDone(CalcBit::Stability, 0), 0) << "the forces prepared";
    EXPECT_EQ(form->Shown().Text(CFDataFootingPileReact::kPileHeadForces), "全ての作用力を使用する");
    EXPECT_EQ(form->Shown().Text(CFDataFootingPileReact::kSameRow), "異なる杭反力とする");
    PileReactSheetPresenter sheet;
    // Passing 0 gives pages for showing, with edit mode 0; the pages filled for the dialog have
    // edit mode 1.
    form->FillPages(sheet, 0);
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        const PileReactPagePresenter& page = sheet.Page(d);
        EXPECT_EQ(page.Level2(), 0);
        EXPECT_EQ(page.Direction(), d);
        EXPECT_EQ(page.EditMode(), 0);
        // A direction's page has one record for each of its stability results, in the same order,
        // which is why record n can be compared with 1000 + n.
        ASSERT_EQ(page.RecordCount(), Model().GetSafetyResultCount(d));
        // The first pile of row 0 in result n: 1000 + n kN.
        for (int n = 0; n < page.RecordCount(); ++n) EXPECT_DOUBLE_EQ(FirstReactionOf(page, n), 1000.0 + n);
    }
    EXPECT_EQ(sheet.Page(0).Title(0).find("常時") != std::string::npos, true) << sheet.Page(0).Title(0);
}

// The same fixture shows the opposite choices here, because the levels keep their settings apart:
// level 1 in the footing options, level 2 with its earthquake cases.
TEST_F(PileReactForm, Level2ShowsTheLevel2CasesWithTheirSettings) {
    Open(1);
    EXPECT_EQ(form->Shown().Text(CFDataFootingPileReact::kPileHeadForces), "鉛直反力のみ");
    EXPECT_EQ(form->Shown().Text(CFDataFootingPileReact::kSameRow), "同じ杭反力とする");
    PileReactSheetPresenter sheet;
    form->FillPages(sheet, 0);
    const PileReactPagePresenter& page = sheet.Page(1);
    EXPECT_EQ(page.Level2(), 1);
    ASSERT_EQ(page.RecordCount(), Model().GetEqCaseRoot().GetCaseCount(1));
    // Record 1 is read next, so the page needs at least two.
    ASSERT_GT(page.RecordCount(), 1);
    // Row 0, pile 0 and case 1 give 1000 + 100·0 + 10·0 + (500 + 1) = 1501.
    EXPECT_DOUBLE_EQ(FirstReactionOf(page, 1), 1501.0);
}

// The bare base-class load case added to direction 0 makes the force calculation of the bridge
// axis fail. The results already in the document are kept, so the pages can still be filled from
// them.
TEST(PileReactFormFailingForces, ShowsWhatThereIsAfterTheMessage) {
    calc::DocumentCalculations calculations;
    FakeFormContext context;
    context.doc.SetFootingRecheck(&calculations);
    ASSERT_TRUE(OpenFixture(kPileFixture, context.doc));
    // Counted before the extra case is added, so the expectation is the old number of results and
    // not one more.
    const int results = context.Model().GetSafetyResultCount(0);
    context.Model().AddCalcCase(0, std::make_unique<CTarvoCalcCaseBase>());
    CFDataFootingPileReact form(context);
    form.OnInitialUpdate();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "橋軸方向の作用力計算に失敗しました");
    PileReactSheetPresenter sheet;
    form.FillPages(sheet, 0);
    EXPECT_EQ(sheet.Page(0).RecordCount(), results);
}

// The form is made anew at each click on its item: forces prepared at one click are shown as they
// are at the next while the document is unchanged, but a preparation that failed is tried again
// (and says so again), and a changed document has its forces prepared again.
TEST(PileReactFormFailingForces, IsTriedAgainAtTheNextClick) {
    calc::DocumentCalculations calculations;
    FakeFormContext context;
    context.doc.SetFootingRecheck(&calculations);
    ASSERT_TRUE(OpenFixture(kPileFixture, context.doc));
    context.Model().AddCalcCase(0, std::make_unique<CTarvoCalcCaseBase>());
    // The document and the recorder are kept while the form is new in each pass, so the messages
    // have to add up: one after the first click, two after the second.
    for (int click = 1; click <= 2; ++click) {
        CFDataFootingPileReact form(context);
        form.OnInitialUpdate();
        EXPECT_EQ(context.recorder.Shown().size(), static_cast<std::size_t>(click))
            << "the failed preparation was taken for prepared forces at click " << click;
    }
}

// The mark belongs to the document and to one level, not to the form, so it survives the form made
// at each click. Clearing the stability result makes it out of date; the next first update
// prepares the forces, sets the bit and renews the mark.
TEST_F(PileReactForm, AnUnchangedDocumentKeepsItsPreparedForcesAndAChangedOneHasThemPreparedAgain) {
    Open(0);
    ASSERT_NE(Model().IsCalcDone(CalcBit::Stability, 0), 0);
    EXPECT_TRUE(context.doc.PileForcesMark(0).UpToDate(Model())) << "the prepared forces are marked";
    Model().ClearCalcDone(CalcBit::Stability);
    EXPECT_FALSE(context.doc.PileForcesMark(0).UpToDate(Model())) << "a cleared result is a change";
    // A second form on the same document stands for the next click on the item.
    CFDataFootingPileReact again(context);
    again.OnInitialUpdate();
    EXPECT_NE(Model().IsCalcDone(CalcBit::Stability, 0), 0) << "the forces of the changed document are prepared again";
    EXPECT_TRUE(context.doc.PileForcesMark(0).UpToDate(Model()));
    EXPECT_FALSE(context.doc.PileForcesMark(1).UpToDate(Model())) << "the level-2 cases are not the level-1 forces";
}

// The new document has the pile type but no piles placed. The message belongs to the first update
// only; a later OnUpdate must not repeat it, or the user would be stopped at each refresh. The
// settings are shown all the same.
TEST(PileReactFormWithoutPiles, SaysSoOnceAndStaysUsable) {
    FakeFormContext context;
    context.Model().SetFoundationType(1);
    CFDataFootingPileReact form(context);
    form.OnInitialUpdate();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "杭が設定されていません");
    EXPECT_EQ(context.recorder.Shown()[0].icon, platform::MessageIcon::None);
    form.OnUpdate();
    EXPECT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(form.Shown().Text(CFDataFootingPileReact::kSameRow), "同じ杭反力とする");
}

// The block carries the plain settings as values and the pages through two functions: fillPages
// loads them for editing and takePages hands the edited ones back. The pages belong to the dialog,
// so takePages has to run before the dialog returns.
TEST_F(PileReactForm, OkGivesTheSettingsAndTheReactionsBack) {
    Open(0);
    context.opener.Answer<PileReactDialogBlock>("CPileReactDlg", [this](PileReactDialogBlock& b) {
        EXPECT_EQ(b.document, &context.doc);
        EXPECT_EQ(b.level2, 0);
        PileReactSheetPresenter pages;
        b.fillPages(pages);
        EXPECT_EQ(pages.Page(0).EditMode(), 1);
        // Rows count from 1 and records from 0: row 1 on the page of direction 1 is the record
        // that GetSafetyResult(1, 0) gives back below.
        EXPECT_EQ(pages.Page(1).RunRowDialog(1, SetFirstReaction(777.0)), PileReactPagePresenter::RowOutcome::Edited);
        b.sameRow = 1;
        b.pileHeadForces = 0;
        EXPECT_TRUE(b.takePages(pages));
        return forms::kIdOk;
    });
    form->OnSettings();
    EXPECT_EQ(context.opener.AskedFor().at(0).id, 264);
    CFootingOption options;
    Model().GetFootingOption(options);
    EXPECT_EQ(options.Get(kFootSameRowReaction), 1);
    EXPECT_EQ(options.Get(kFootPileHeadForces), 0);
    EXPECT_DOUBLE_EQ(FirstReaction(Model().GetSafetyResult(1, 0)->GetPileReactRoot()), 777.0);
    EXPECT_TRUE(form->PagesStale()) << "the view fills its pages again";
    EXPECT_EQ(form->Shown().Text(CFDataFootingPileReact::kSameRow), "同じ杭反力とする");
    EXPECT_TRUE(context.doc.IsModified());
}

// At level 2 the same block is written to another place: the row setting to the root of the
// earthquake cases and the reactions to the cases themselves. sameRow is set here after takePages
// and still arrives, so the form reads it once the dialog has returned.
TEST_F(PileReactForm, Level2OkGivesTheCaseReactionsBack) {
    Open(1);
    context.opener.Answer<PileReactDialogBlock>("CPileReactDlg", [](PileReactDialogBlock& b) {
        EXPECT_EQ(b.level2, 1);
        PileReactSheetPresenter pages;
        b.fillPages(pages);
        pages.Page(0).RunRowDialog(1, SetFirstReaction(555.0));
        b.takePages(pages);
        b.sameRow = 0;
        return forms::kIdOk;
    });
    form->OnSettings();
    EXPECT_EQ(Model().GetEqCaseRoot().m_nRowReaction, 0);
    EXPECT_DOUBLE_EQ(FirstReaction(Model().GetEqCaseRoot().GetCase(0, 0)->GetPileReactRoot()), 555.0);
}

// Each level clears its footing results and reruns the other level's shear checks that take its
// bars while they are valid; with no shear list the rerun leaves that check's bits cleared.
TEST_F(PileReactForm, OkClearsTheResultsOfItsLevelAndRerunsTheOtherLevelsShear) {
    struct Case {
        int level;
        FootingOptionId option;
        int on;
        std::int32_t cleared;
    };
    // The part after the bar is what the rerun adds: 0x60 becomes 0x360 when level 2 takes the
    // level-1 bars, and 0x380 becomes 0x3C0 when level 1 takes the level-2 bars. With the option
    // off, only the level's own mask is cleared.
    const Case cases[] = {
        {0, kFootLevel2RefersLevel1Bars, 0, 0x60},
        {0, kFootLevel2RefersLevel1Bars, 1, 0x60 | 0x300},
        {1, kFootLevel1RefersLevel2Bars, 0, 0x380},
        {1, kFootLevel1RefersLevel2Bars, 1, 0x380 | 0x40},
    };
    for (const Case& c : cases) {
        // The trace number joins the level index and the option: 11 is level 2 with the option on.
        SCOPED_TRACE(c.level * 10 + c.on);
        // Each case gets its own document in place of the fixture's, so bits cleared in one case
        // cannot reach the next.
        calc::DocumentCalculations calcs;
        FakeFormContext local;
        local.doc.SetFootingRecheck(&calcs);
        ASSERT_TRUE(OpenFixture(kPileFixture, local.doc));
        local.doc.m_nStepPressureLevel = c.level;
        SetOption(local.Model(), c.option, c.on);
        CFDataFootingPileReact pileForm(local);
        pileForm.OnInitialUpdate();
        // Marked after the first update, because that update prepares the forces and sets bits
        // itself. The other level's shear check has to count as valid at this point, or OK would
        // not rerun it and its bits would tell nothing.
        local.AllDone();
        local.opener.AnswerOk<PileReactDialogBlock>("CPileReactDlg");
        pileForm.OnSettings();
        EXPECT_EQ(local.ClearedBits(), c.cleared);
    }
}

// The block is changed before Cancel, yet the option read anew from the model is still 0: the form
// takes the block's values only after OK.
TEST_F(PileReactForm, CancelChangesNothing) {
    Open(0);
    context.opener.Answer<PileReactDialogBlock>("CPileReactDlg", [](PileReactDialogBlock& b) {
        b.sameRow = 1;
        return forms::kIdCancel;
    });
    form->OnSettings();
    CFootingOption options;
    Model().GetFootingOption(options);
    EXPECT_EQ(options.Get(kFootSameRowReaction), 0);
    EXPECT_FALSE(context.doc.IsModified());
}

}  // namespace
}  // namespace pier::ui::foundation_test

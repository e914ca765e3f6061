// The footing's level-2 data forms on the report's fixture documents: the pages of the embedded
// superstructure-inertia sheet (captions, flags, records), what the settings sheet gives back (the
// second side takes the first side's load case) and the level-1 shear rerun; the foundation-reaction
// forms' clones, and after their dialog the model's level-2 cases exactly the dialog's objects.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/model/globals.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/forms/footing/footing_level2_forms.h"
#include "pier/ui/sheets/inertia/inertia_sheet.h"
#include "../fake_form_context.h"
#include "footing_form_fixture.h"

namespace pier::ui::footing_test {
namespace {

using footing_form_test::kDirectFixture;
using footing_form_test::kPileFixture;
using footing_form_test::OpenFixture;
using footing_form_test::SetOption;
using test::FakeFormContext;

// --- 上部構造の慣性力データ ---

TEST(FootingEqInfoForm, ThePagesOfTheEmbeddedSheet) {
    // The direct pier enters khcF/khcG under edition 4 and asks for its own khcG; the pile pier
    // takes its level-2 data from the level-1 earth pressure and asks for none, nor for weights.
    struct Case {
        const char* fixture;
        // The two rows give these flags the same value, but they answer for different page fields:
        // direct for the weights and Me, khcEntered for khcF, asksInput for both entries of
        // khcGApplies.
        bool direct, khcEntered, asksInput;
    };
    for (const Case& c : {Case{kDirectFixture, true, true, true}, Case{kPileFixture, false, false, false}}) {
        SCOPED_TRACE(c.fixture);
        FakeFormContext context;
        ASSERT_TRUE(OpenFixture(c.fixture, context.doc));
        CFDataFootingEqInfo form(context);
        form.OnInitialUpdate();
        for (int d = 0; d < 2; ++d) {
            SCOPED_TRACE(d);
            const InertiaPageInputs& page = form.Pages()[static_cast<std::size_t>(d)];
            // Compared with the model and not with a constant, so the fixture may be saved with
            // another motion rule.
            EXPECT_EQ(page.typeChoice, context.Model().GetEqCaseRoot().m_nMotionRule);
            EXPECT_EQ(page.weightsExcluded, !c.direct);
            EXPECT_EQ(page.meApplies, c.direct);
            EXPECT_EQ(page.khcFApplies, c.khcEntered);
            EXPECT_EQ(page.khcGApplies, (std::array<bool, 2>{c.asksInput, c.asksInput}));
            EXPECT_TRUE(page.caseNeeded) << "the dead arbitrary loads are considered";
            // The fixture's khcG: 0.4 + 0.1·side + 0.3·type.
            EXPECT_DOUBLE_EQ(page.records[1].m_dKhcG[1], 0.8);
            // With side and type both 0 the bare 0.4 is left, while 1 and 1 give 0.4 + 0.1 + 0.3 =
            // 0.8 in the check before.
            EXPECT_DOUBLE_EQ(page.records[0].m_dKhcG[0], 0.4);
            EXPECT_TRUE(page.caseNames.empty()) << "only the settings sheet gets the load cases";
        }
    }
}

// The sheet's pages caption their inner tabs "%s(%s)" from the motion type and the footing side.
TEST(FootingEqInfoForm, TheInnerTabsOfTheFootingsPages) {
    SuperInertiaSheetPresenter sheet(InertiaHostKind::Footing, true);
    // The first index is the page, the second the inner tab, which counts as 2·type + side: tab 2
    // is type Ⅱ at the first side, tab 3 type Ⅱ at the second. The words for the sides change with
    // the page, start and end along the axis, left and right across it.
    const char* captions[2][4] = {{"ﾀｲﾌﾟⅠ(起点側)", "ﾀｲﾌﾟⅠ(終点側)", "ﾀｲﾌﾟⅡ(起点側)", "ﾀｲﾌﾟⅡ(終点側)"},
                                  {"ﾀｲﾌﾟⅠ(左側)", "ﾀｲﾌﾟⅠ(右側)", "ﾀｲﾌﾟⅡ(左側)", "ﾀｲﾌﾟⅡ(右側)"}};
    for (int d = 0; d < 2; ++d)
        for (int tab = 0; tab < 4; ++tab) EXPECT_EQ(sheet.Page(d).ChildCaption(tab), captions[d][tab]);
    EXPECT_EQ(SuperInertiaSheetPresenter::TabCaption(1), "橋軸直角方向");
}

TEST(FootingEqInfoForm, AnUpdateFillsThePagesAgain) {
    FakeFormContext context;
    ASSERT_TRUE(OpenFixture(kDirectFixture, context.doc));
    CFDataFootingEqInfo form(context);
    form.OnInitialUpdate();
    // Written straight into the model after the form has filled its pages, so the value can reach
    // Pages() only if OnUpdate reads the model again. Pages()[d].records[r] stands for
    // GetLevel2SuperWeight(d, r).
    context.Model().GetLevel2SuperWeight(1, 1).m_dWU[0] = 1234.5;
    form.OnUpdate();
    EXPECT_DOUBLE_EQ(form.Pages()[1].records[1].m_dWU[0], 1234.5);
}

TEST(FootingEqInfoForm, OkTakesTheRecordsAndTheSecondSideTheFirstSidesCase) {
    FakeFormContext context;
    ASSERT_TRUE(OpenFixture(kDirectFixture, context.doc));
    CTarvoPCalc& model = context.Model();
    std::vector<std::string> names;
    // The lambda plays the dialog: it edits the block the form hands over and returns the button
    // pressed. The case names are copied out here so that they can be checked once OnSettings has
    // returned.
    context.opener.Answer<FootingInertiaSheetBlock>("CPSheetFootingEqInfo2", [&](FootingInertiaSheetBlock& b) {
        names = b.pages[0].caseNames;
        InertiaPageInputs& page = b.pages[0];
        page.records[0].m_nDeadLoadCase = 2;
        page.records[0].m_strCaseName = "地震時 終点側慣性力";
        // The second record deliberately gets another case than the first. Finding 2 there after
        // OK shows that the first side's case was written over it, and not that the two happened
        // to agree.
        page.records[1].m_nDeadLoadCase = -1;
        page.records[1].m_dKhcF[1] = 1.25;
        // A change on the other page as well, to show that OK writes back both directions.
        b.pages[1].records[0].m_dHU[0] = 2.5;
        return forms::kIdOk;
    });
    CFDataFootingEqInfo form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    // names[2] below needs at least three calculation cases in the fixture. Index 2 is also the
    // load case the dialog chose, so the name in the list and the name it entered are the same
    // text.
    ASSERT_EQ(names.size(), model.GetCalcCaseCount(0));
    EXPECT_EQ(names[2], "地震時 終点側慣性力");
    EXPECT_EQ(model.GetLevel2SuperWeight(0, 0).m_nDeadLoadCase, 2);
    EXPECT_EQ(model.GetLevel2SuperWeight(0, 1).m_nDeadLoadCase, 2);
    EXPECT_EQ(model.GetLevel2SuperWeight(0, 1).m_strCaseName, "地震時 終点側慣性力");
    // The second side gives up its load case and case name, but keeps the khcF entered for it.
    EXPECT_DOUBLE_EQ(model.GetLevel2SuperWeight(0, 1).m_dKhcF[1], 1.25);
    EXPECT_DOUBLE_EQ(model.GetLevel2SuperWeight(1, 0).m_dHU[0], 2.5);
    EXPECT_DOUBLE_EQ(form.Pages()[1].records[0].m_dHU[0], 2.5) << "the pages filled again";
    EXPECT_TRUE(context.doc.IsModified());
}

// After OK the level-1 shear checks run again while their results are valid and they take the
// level-2 bars; with no level-1 shear list the rerun leaves its bit cleared.
TEST(FootingEqInfoForm, OkRerunsTheLevel1ShearCheckThatTakesLevel2Bars) {
    struct Case {
        int refersLevel2;
        // The two masks differ by 0x40, the bit of the level-1 shear results: 0x3C0 = 0x380 +
        // 0x40. It is lost only in the row whose option takes the level-2 bars.
        std::int32_t cleared;
    };
    for (const Case& c : {Case{1, 0x3C0}, Case{0, 0x380}}) {
        SCOPED_TRACE(c.refersLevel2);
        // No fixture is opened here: the new document has no level-1 shear list, so the rerun has
        // nothing with which to set the bit again.
        FakeFormContext context;
        SetOption(context.Model(), kFootLevel1RefersLevel2Bars, c.refersLevel2);
        // Marks the results as done before the dialog opens, so that ClearedBits shows what OK
        // took away.
        context.AllDone();
        // The answer changes nothing in the block, so pressing OK is enough to clear the results.
        context.opener.AnswerOk<FootingInertiaSheetBlock>("CPSheetFootingEqInfo2");
        CFDataFootingEqInfo form(context);
        form.OnInitialUpdate();
        form.OnSettings();
        EXPECT_EQ(context.ClearedBits(), c.cleared);
    }
}

TEST(FootingEqInfoForm, CancelLeavesTheModelAndThePages) {
    FakeFormContext context;
    ASSERT_TRUE(OpenFixture(kDirectFixture, context.doc));
    context.opener.Answer<FootingInertiaSheetBlock>("CPSheetFootingEqInfo2", [](FootingInertiaSheetBlock& b) {
        // The block is changed before the cancel, so the test would fail if the sheet worked on
        // the model's own records or if the form copied them back whatever the button.
        b.pages[0].records[0].m_dWU[0] = 1.0;
        return forms::kIdCancel;
    });
    CFDataFootingEqInfo form(context);
    form.OnInitialUpdate();
    // Read from the model and not fixed, so the fixture can change. The comparison tells something
    // as long as this value is not the dialog's 1.0.
    const double before = context.Model().GetLevel2SuperWeight(0, 0).m_dWU[0];
    form.OnSettings();
    EXPECT_DOUBLE_EQ(context.Model().GetLevel2SuperWeight(0, 0).m_dWU[0], before);
    EXPECT_DOUBLE_EQ(form.Pages()[0].records[0].m_dWU[0], before);
    EXPECT_FALSE(context.doc.IsModified());
}

// --- 基礎反力データ ---

template <class Form>
void ExpectClonesOfTheCases(FakeFormContext& context, Form& form) {
    const CEqCaseRoot& cases = context.Model().GetEqCaseRoot();
    for (int d = 0; d < 2; ++d) {
        const FoundReactionPage& page = form.Sheet().pages[static_cast<std::size_t>(d)];
        EXPECT_EQ(page.direction, d);
        EXPECT_EQ(page.caption, d == 0 ? "橋軸方向" : "橋軸直角方向");
        // The form's own sheet is for display; the block handed to the dialog has 1 here.
        EXPECT_EQ(page.editable, 0);
        // Keeps the loop below from asking either side for a case it does not have. A failed
        // ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(page.cases.size(), static_cast<std::size_t>(cases.GetCaseCount(d)));
        for (std::size_t i = 0; i < page.cases.size(); ++i) {
            // Different addresses prove that the page holds copies, and the equal inertia
            // directions at the same index that they stand in the model's order.
            EXPECT_NE(page.cases[i].get(), cases.GetCase(d, static_cast<std::ptrdiff_t>(i)));
            EXPECT_EQ(page.cases[i]->GetInertiaDirection(), cases.GetCase(d, static_cast<std::ptrdiff_t>(i))->GetInertiaDirection());
        }
    }
}

TEST(FootingFoundReactForms, EachShowsClonesOfTheLevel2CasesInItsOwnSheet) {
    FakeFormContext context;
    ASSERT_TRUE(OpenFixture(kDirectFixture, context.doc));
    // With a single case the order of the clones would prove nothing, so the fixture must hold at
    // least two for direction 0.
    ASSERT_GT(context.Model().GetEqCaseRoot().GetCaseCount(0), 1);
    CFDataFootingLV2FoundReact older(context);
    older.OnInitialUpdate();
    EXPECT_STREQ(older.DisplaySheet().className, "CPSheetLV2FoundReact");
    EXPECT_EQ(older.DisplaySheet().id, 86);
    ExpectClonesOfTheCases(context, older);
    CFDataFootingLV2FoundReactH14 newer(context);
    newer.OnInitialUpdate();
    EXPECT_STREQ(newer.DisplaySheet().className, "CPSheetLV2FoundReactH14");
    ExpectClonesOfTheCases(context, newer);
}

TEST(FootingFoundReactForms, AfterOkTheLevel2CasesAreTheDialogsObjectsInItsOrder) {
    FakeFormContext context;
    ASSERT_TRUE(OpenFixture(kDirectFixture, context.doc));
    context.AllDone();
    // Plain addresses, kept to compare identity after OK; they own nothing.
    std::vector<const CTarvoSafetyLV2Base*> handed[2];
    context.opener.Answer<FoundReactionSheetBlock>("CLV2FoundReactH14Dlg", [&](FoundReactionSheetBlock& b) {
        auto& first = b.pages[0].cases;
        EXPECT_EQ(b.pages[0].editable, 1);
        // After the reversal the front is the case that used to be last, so the buoyancy set on it
        // must turn up in the model at index 0.
        std::reverse(first.begin(), first.end());
        first.front()->SetBuoyancy(1);
        // Makes the second list one shorter, to show that OK can also remove cases. The fixture
        // needs at least one case there, since pop_back on an empty vector is undefined.
        b.pages[1].cases.pop_back();
        // Recorded after the reversal and the removal, so handed holds the final lists.
        for (int d = 0; d < 2; ++d)
            for (const auto& c : b.pages[static_cast<std::size_t>(d)].cases) handed[d].push_back(c.get());
        return forms::kIdOk;
    });
    CFDataFootingLV2FoundReactH14 form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    ASSERT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_EQ(context.opener.AskedFor()[0].id, 554);
    const CEqCaseRoot& cases = context.Model().GetEqCaseRoot();
    for (int d = 0; d < 2; ++d) {
        ASSERT_EQ(cases.GetCaseCount(d), static_cast<int>(handed[d].size()));
        // The same addresses mean that the model took over the dialog's objects themselves and
        // made no further copies.
        for (std::size_t i = 0; i < handed[d].size(); ++i) EXPECT_EQ(cases.GetCase(d, static_cast<std::ptrdiff_t>(i)), handed[d][i]);
    }
    EXPECT_EQ(cases.GetCase(0, 0)->GetBuoyancy(), 1);
    EXPECT_EQ(context.ClearedBits(), 0x380);
    EXPECT_TRUE(context.doc.IsModified());
    // The objects the dialog worked on now belong to the model, so the form has to show new
    // clones; had it kept the old ones, the address check would fail.
    ExpectClonesOfTheCases(context, form);
}

TEST(FootingFoundReactForms, CancelKeepsTheModelsCases) {
    FakeFormContext context;
    ASSERT_TRUE(OpenFixture(kDirectFixture, context.doc));
    const CTarvoSafetyLV2Base* first = context.Model().GetEqCaseRoot().GetCase(0, 0);
    context.opener.Answer<FoundReactionSheetBlock>("CLV2FoundReactDlg", [](FoundReactionSheetBlock& b) {
        // Drops the dialog's clones. The model's first case must still be the same object
        // afterwards.
        b.pages[0].cases.clear();
        return forms::kIdCancel;
    });
    CFDataFootingLV2FoundReact form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    // at() throws when no dialog was asked for, where an index would read past the end.
    EXPECT_EQ(context.opener.AskedFor().at(0).id, 307);
    EXPECT_EQ(context.Model().GetEqCaseRoot().GetCase(0, 0), first);
    EXPECT_FALSE(context.doc.IsModified());
}

}  // namespace
}  // namespace pier::ui::footing_test

// What the earth-pressure coefficient sheets behind the step decide, without their windows: the
// pages of each use and edition, the wall-friction rule seen at once on the condition pages, the
// passive rule, the reset of α and H, the ranges, the read-only display, and the seismic page of the
// newest edition with its friction-angle dialog and its defaults on apply.

#include "common/model/globals.h"
#include "common/ui/fields/fake_field_host.h"
#include "common/ui/sheets/earth/ep_coefficient_sheet.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using fields_test::FakeFieldHost;

// One table of control ids serves the column and step sheets alike. The condition ids repeat on
// the ordinary and the seismic page, so a field is named by page index and id together:
// ids.condition.deltaActive on page 1 and on page 2 are two different fields with two different
// slots in the record.
const EpPageIds& ids = kPierEpPageIds;

// The five δ slots hold 11 to 15 and the two surcharges 10 and 5, so a page that showed a
// neighbouring slot would show a wrong number. Fields not set here keep the constructor's values,
// and some tests rely on them: the newest seismic page opens with "φ/2" without a wall-friction
// rule being set.
CEarthPressInfo Record() {
    CEarthPressInfo record(0, 0, 10.0);
    record.m_dPhi = 30.0;
    record.m_dC = 5.0;
    record.m_dAlpha = 10.0;
    record.m_dKh[0] = 0.25;
    record.m_dH = 3.0;
    record.m_blocks[0].m_dValue1 = 2.5;  // entered width
    record.m_blocks[0].m_dValue2 = 1.2;  // H0
    record.m_dDeltaActive = 11.0;
    record.m_dDeltaActiveSeismic = 12.0;
    record.m_dDeltaActiveSeismicPeak = 13.0;
    record.m_dDeltaPassive = 14.0;
    record.m_dDeltaPassiveSeismic = 15.0;
    record.m_dQ = 10.0;
    record.m_dQSeismic = 5.0;
    return record;
}

// A sheet as it opens: every page's fields shown on a stand-in for its controls.
struct OpenSheet {
    // The order matters. The record and inputs go in first, the pages are prepared, and each page
    // gets its host before its editor opens. The refresh comes last, when every page has a host to
    // receive texts and states, because the common page's rules decide what the other pages show.
    OpenSheet(EpSheetKind kind, int edition, const CEarthPressInfo& record, EpSheetInputs inputs = {})
        : sheet(kind, edition) {
        sheet.CopyIn(record, inputs);
        sheet.Prepare(1);
        for (int i = 0; i < sheet.Sheet().PageCount(); ++i) {
            fields::FieldEditor& editor = sheet.Sheet().Page(i).Fields();
            hosts.push_back(std::make_unique<FakeFieldHost>(editor));
            editor.Open();
        }
        sheet.RefreshPages();
    }
    // A page the sheet does not have, such as page 2 of a two-page level 2 sheet, throws from at()
    // and fails the test instead of reading past the vector.
    FakeFieldHost& Host(int page) { return *hosts.at(static_cast<std::size_t>(page)); }
    std::string Text(int page, int id) { return Host(page).texts[id]; }

    // Declared before hosts and therefore destroyed after them, since each host is built on a
    // field editor that belongs to a page of this sheet.
    EpCoefficientSheetPresenter sheet;
    // Held by pointer so that a host keeps its address while the vector grows; tests hold on to
    // the reference that Host returns.
    std::vector<std::unique_ptr<FakeFieldHost>> hosts;
};

class EarthPressureSheets : public ::testing::Test {
protected:
    EarthPressureSheets() : scope(messages) {}
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    // Declared after messages because members are built in order and destroyed in reverse: the
    // recording service exists before it is installed and is still there when the scope ends.
    // Range messages then land in messages, where tests count and compare them.
    platform::ScopedMessageService scope;
};

// Edition 4 swaps the condition-type seismic page for the h14 one, while editions 0 and 3 keep the
// former. Level 2 drops "常時", which moves the seismic page from index 2 to 1. Column or step
// changes the variant of the common page.
TEST_F(EarthPressureSheets, EachUseHasItsPagesAndTheEditionChoosesTheSeismicPage) {
    const struct {
        EpSheetKind kind;
        int edition;
        std::vector<std::string> tabs;
        bool h14;
        EpCommonVariant variant;
    } cases[] = {
        {EpSheetKind::ColumnLevel1, 3, {"一般", "常時", "地震時"}, false, EpCommonVariant::Column},
        {EpSheetKind::ColumnLevel1, 4, {"一般", "常時", "地震時"}, true, EpCommonVariant::Column},
        {EpSheetKind::ColumnLevel2, 4, {"一般", "地震時"}, true, EpCommonVariant::Column},
        {EpSheetKind::StepLevel1, 0, {"一般", "常時", "地震時"}, false, EpCommonVariant::Step},
        {EpSheetKind::StepLevel2, 3, {"一般", "地震時"}, false, EpCommonVariant::Step},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EpSheetClassName(c.kind)) + " edition " + std::to_string(c.edition));
        EpCoefficientSheetPresenter sheet(c.kind, c.edition);
        // These two stop the test instead of only failing it, because the loop below indexes
        // c.tabs by page number and a larger page count would read past the table.
        ASSERT_EQ(sheet.PageCount(), static_cast<int>(c.tabs.size()));
        ASSERT_EQ(sheet.Sheet().PageCount(), sheet.PageCount());
        for (int i = 0; i < sheet.PageCount(); ++i) EXPECT_EQ(sheet.TabCaption(i), c.tabs[static_cast<std::size_t>(i)]);
        EXPECT_EQ(sheet.UsesH14Page(), c.h14);
        // Exactly one of the two seismic presenters exists for a sheet and the other is null, so
        // code using either has to know the edition or test the pointer.
        EXPECT_EQ(sheet.SeismicH14() != nullptr, c.h14);
        EXPECT_EQ(sheet.SeismicInfo() != nullptr, !c.h14);
        EXPECT_EQ(sheet.Common().Variant(), c.variant);
        // The last tab is the seismic page, and a refused value on it brings that tab back.
        fields::PageLogic* seismic = c.h14 ? static_cast<fields::PageLogic*>(sheet.SeismicH14())
                                           : static_cast<fields::PageLogic*>(sheet.SeismicInfo());
        // The casts to the common base give both branches of the choice one type, so the address
        // can be compared with that of the page the sheet hands out.
        EXPECT_EQ(&sheet.Sheet().Page(sheet.PageCount() - 1), seismic);
        const int ownIndex = c.h14 ? sheet.SeismicH14()->OwnIndex() : sheet.SeismicInfo()->OwnIndex();
        EXPECT_EQ(ownIndex, sheet.PageCount() - 1);
        // CopyIn has not run yet at this point. The abutment's title can only appear once the
        // inputs are in, as the step sheet below shows.
        EXPECT_EQ(sheet.Title(), "段差背面土圧の設定");
    }
    EpCoefficientSheetPresenter step(EpSheetKind::StepLevel2, 4);
    // The inputs are positional: the first two are the initial α and H that a reset uses, the
    // fourth says whether the sheet may be edited, and the last asks for the abutment's title.
    step.CopyIn(Record(), {0.0, 0.0, false, true, true});
    EXPECT_EQ(step.Title(), "橋台背面土圧の設定");
    EpCoefficientSheetPresenter column(EpSheetKind::ColumnLevel1, 4);
    column.CopyIn(Record(), {0.0, 0.0, true, true, true});
    EXPECT_EQ(column.Title(), "段差背面土圧の設定") << "only the step sheets take the abutment's title";
}

TEST_F(EarthPressureSheets, TheLevel2SheetsHideKhAndShowTheSeismicSurchargeReadOnly) {
    // With no "常時" page at level 2, page 1 is the seismic page here, whereas page 1 of the level 1
    // sheet below is the ordinary one.
    OpenSheet level2(EpSheetKind::StepLevel2, 3, Record(), {0.0, 0.0, false, true, false});
    EXPECT_EQ(level2.Text(0, ids.common.kh), "***************");
    EXPECT_FALSE(level2.sheet.Common().State().khEnabled);
    EXPECT_TRUE(level2.sheet.SeismicInfo()->ShownState().surchargeReadOnly);
    // Read-only does not mean masked: q still shows m_dQSeismic, 5.0 with two decimals, while kH
    // on the common page has its text replaced by asterisks.
    EXPECT_EQ(level2.Text(1, ids.condition.surcharge), "5.00");

    OpenSheet level1(EpSheetKind::StepLevel1, 3, Record());
    EXPECT_EQ(level1.Text(0, ids.common.kh), "0.25");
    EXPECT_TRUE(level1.sheet.Common().State().khEnabled);
    EXPECT_FALSE(level1.sheet.Ordinary()->ShownState().surchargeReadOnly);
    EXPECT_FALSE(level1.sheet.SeismicInfo()->ShownState().surchargeReadOnly);
    // H0 comes from m_dValue2 of the first block, next to the entered width in m_dValue1 (2.5), so
    // mixing up the two would show "2.500" here.
    EXPECT_EQ(level1.Text(0, ids.common.bottomHeight), "1.200");
    EXPECT_EQ(level1.Text(0, ids.common.cohesion), "5.0") << "C in SI units with one decimal";
}

TEST_F(EarthPressureSheets, TheWallFrictionRuleShowsOnTheConditionPagesAtOnce) {
    const struct {
        int rule;
        const char* ordinary;
        const char* seismic;
    } words[] = {{0, "φ", "φ/2"}, {1, "φ/3", "0"}, {2, "11.00", "12.00"}};
    OpenSheet open(EpSheetKind::ColumnLevel1, 3, Record());
    for (const auto& w : words) {
        SCOPED_TRACE(w.rule);
        // The change reaches the other pages at once, without a tab switch or OK. Rules 0 and 1
        // replace only the text: the stored 11 and 12 outlive both and come back when rule 2 shows
        // entered values.
        open.sheet.Common().SetFrictionMode(w.rule);
        EXPECT_EQ(open.Text(1, ids.condition.deltaActive), w.ordinary);
        EXPECT_EQ(open.Text(2, ids.condition.deltaActive), w.seismic);
        const bool entered = w.rule == 2;
        EXPECT_EQ(open.sheet.Ordinary()->ShownState().deltaActiveReadOnly, !entered);
        EXPECT_EQ(open.sheet.SeismicInfo()->ShownState().deltaPassiveReadOnly, !entered);
        // The field is in use only while δ is entered. Under the other rules the box holds a word
        // such as "φ/3", which is no number to read back or check.
        EXPECT_EQ(open.sheet.Ordinary()->Fields().IsFieldInUse(ids.condition.deltaActive), entered);
    }
    EXPECT_EQ(open.Text(1, ids.condition.deltaPassive), "14.00");
    EXPECT_EQ(open.Text(2, ids.condition.deltaPassive), "15.00");
    EXPECT_FALSE(open.sheet.Common().SetFrictionMode(2)) << "the same rule again changes nothing";

    // An entered δ refused on the seismic page, then the rule taken back: the refused value goes.
    FakeFieldHost& seismic = open.Host(2);
    seismic.Type(ids.condition.deltaActive, "86");
    EXPECT_FALSE(seismic.LeaveTo(ids.condition.deltaActive, ids.condition.surcharge));
    EXPECT_EQ(open.sheet.Record().m_dDeltaActiveSeismic, 86.0) << "kept in the record until corrected";
    open.sheet.Common().SetFrictionMode(0);
    // Leaving entered mode puts back 12, the last accepted value. Without that, the refused 86
    // would stay in the record behind the word "φ/2", where the user could neither see nor correct
    // it.
    EXPECT_EQ(open.sheet.Record().m_dDeltaActiveSeismic, 12.0);
    EXPECT_TRUE(open.sheet.Sheet().OnOk());
}

TEST_F(EarthPressureSheets, TheNewestSeismicPageForcesTheOtherMethodWhileDeltaIsEntered) {
    CEarthPressInfo record = Record();
    record.m_nLevel2ActiveMethod = 0;
    OpenSheet open(EpSheetKind::StepLevel1, 4, record);
    // Dereferenced without a test, which holds only because edition 4 is the one with this page.
    EpH14PagePresenter& h14 = *open.sheet.SeismicH14();
    EXPECT_TRUE(h14.ShownState().methodEnabled);
    EXPECT_FALSE(h14.ShownState().detailEnabled);
    EXPECT_EQ(open.Text(2, ids.h14.deltaPeak), "φ/2");
    EXPECT_EQ(open.Text(2, ids.h14.deltaRes), "φ/2");

    open.sheet.Common().SetFrictionMode(2);
    // The method changes from 0 to 1 in the record itself, not just on the page. The choice is
    // then locked, and the details that belong to method 1 become available.
    EXPECT_EQ(open.sheet.Record().m_nLevel2ActiveMethod, 1);
    EXPECT_FALSE(h14.ShownState().methodEnabled);
    EXPECT_TRUE(h14.ShownState().detailEnabled);
    // The peak angle has a slot of its own (13), while the residual one shares
    // m_dDeltaActiveSeismic (12) with the seismic page of the earlier editions.
    EXPECT_EQ(open.Text(2, ids.h14.deltaPeak), "13.00");
    EXPECT_EQ(open.Text(2, ids.h14.deltaRes), "12.00");
    EXPECT_FALSE(h14.ShownState().deltaActiveReadOnly);

    // The passive δ follows its method.
    EXPECT_EQ(open.Text(2, ids.h14.deltaPassive), "15.00");
    h14.SetPassiveMethod(1);
    EXPECT_EQ(open.Text(2, ids.h14.deltaPassive), kEpPassiveNotApplying);
    EXPECT_FALSE(h14.ShownState().passiveEnabled);
    // Going back to method 0 shows 15.00 again, so method 1 masks the text and disables the field
    // but leaves the stored δ alone.
    h14.SetPassiveMethod(0);
    EXPECT_EQ(open.Text(2, ids.h14.deltaPassive), "15.00");
}

TEST_F(EarthPressureSheets, ActivePressureAlwaysTakesEveryPassiveSettingAway) {
    CEarthPressInfo record = Record();
    // Rule 1 has to win over the two settings below it: the passive limit is switched on and δ is
    // entered, so without this rule the limit and the passive fields would all be open.
    record.m_nActivePassiveRule = 1;
    record.m_bPassiveLimit = 1;
    record.m_nWallFrictionRule = 2;
    for (const int edition : {3, 4}) {
        SCOPED_TRACE(edition);
        OpenSheet open(EpSheetKind::ColumnLevel1, edition, record);
        const EpCommonState common = open.sheet.Common().State();
        EXPECT_FALSE(common.limitGroupEnabled);
        EXPECT_FALSE(common.limitCheckEnabled);
        // The box shows unchecked although the record came in with m_bPassiveLimit at 1.
        EXPECT_FALSE(common.limitChecked);
        EXPECT_FALSE(common.limitDetailEnabled);
        EXPECT_EQ(open.Text(1, ids.condition.deltaPassive), std::string(26, '*'));
        EXPECT_FALSE(open.sheet.Ordinary()->ShownState().passiveEnabled);
        if (edition == 4) {
            EXPECT_EQ(open.Text(2, ids.h14.deltaPassive), std::string(26, '*'));
            EXPECT_FALSE(open.sheet.SeismicH14()->ShownState().passiveGroupEnabled);
            EXPECT_FALSE(open.sheet.SeismicH14()->ShownState().passiveMethodEnabled);
        } else {
            EXPECT_EQ(open.Text(2, ids.condition.deltaPassive), std::string(26, '*'));
        }
    }
    // Judging: the limit follows its switch.
    record.m_nActivePassiveRule = 0;
    // The same record with only the rule changed to 0: the limit that was hidden before is now in
    // force and its details can be opened.
    OpenSheet open(EpSheetKind::ColumnLevel1, 3, record);
    EXPECT_TRUE(open.sheet.Common().State().limitDetailEnabled);
    open.sheet.Common().SetPassiveLimit(false);
    EXPECT_FALSE(open.sheet.Common().State().limitDetailEnabled);
    // Switching the limit off writes 0 to the record as well as closing the details.
    EXPECT_EQ(open.sheet.Record().m_bPassiveLimit, 0);
}

TEST_F(EarthPressureSheets, ResettingAlphaAndHeightTakesTheOpenersValues) {
    // Step page: H = initial height − H0 (1.2 m), never below 0.
    const struct {
        double initial;
        double h;
        const char* shown;
    } cases[] = {{5.0, 3.8, "3.800"}, {1.2, 0.0, "0.000"}, {1.0, 0.0, "0.000"}};
    for (const auto& c : cases) {
        OpenSheet open(EpSheetKind::StepLevel1, 3, Record(), {7.5, c.initial, true, true, false});
        // With H0 at 1.2, the three initial heights give 5.0 − 1.2 = 3.8, 1.2 − 1.2 = 0 and 1.0 −
        // 1.2 = −0.2. The last is raised to 0, since the H field refuses anything below 0.000.
        open.sheet.Common().ResetAlphaAndHeight();
        // Compared with a tolerance of a few units in the last place, because 5.0 − 1.2 in binary
        // need not be exactly the literal 3.8.
        EXPECT_DOUBLE_EQ(open.sheet.Record().m_dH, c.h);
        EXPECT_EQ(open.Text(0, ids.common.height), c.shown);
        EXPECT_EQ(open.Text(0, ids.common.alpha), "7.50");
    }
    // Column page: H is the initial height itself.
    OpenSheet column(EpSheetKind::ColumnLevel1, 3, Record(), {2.0, 4.25, true, true, false});
    // H0 is not subtracted on this variant although the record holds 1.2; doing so would give 3.05
    // instead of 4.25.
    column.sheet.Common().ResetAlphaAndHeight();
    EXPECT_DOUBLE_EQ(column.sheet.Record().m_dH, 4.25);
    EXPECT_DOUBLE_EQ(column.sheet.Record().m_dAlpha, 2.0);
}

TEST_F(EarthPressureSheets, PhiUpTo85IsAcceptedAndABitMoreIsRefused) {
    OpenSheet open(EpSheetKind::StepLevel1, 3, Record());
    FakeFieldHost& common = open.Host(0);
    common.Type(ids.common.phi, "85");
    EXPECT_TRUE(common.LeaveTo(ids.common.phi, ids.common.alpha));
    common.Type(ids.common.phi, "85.001");
    EXPECT_FALSE(common.LeaveTo(ids.common.phi, ids.common.alpha));
    // Exactly one message: the upper bound itself, 85, was taken silently. The check stops the
    // test on failure because the next line reads element 0.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "0.00 から 85.00 の範囲で入力してください");
    EXPECT_EQ(open.sheet.Record().m_dPhi, 85.001) << "the refused value stays until it is corrected";
    // The field shows it as "85.00", which OK reads back and accepts; a value that stays out of range
    // as shown keeps the sheet open on this page.
    common.Type(ids.common.phi, "86");
    EXPECT_FALSE(common.LeaveTo(ids.common.phi, ids.common.alpha));
    EXPECT_FALSE(open.sheet.Sheet().OnOk());
    // The failed page is an index into the sheet's pages, and 0 is the common page that holds φ.
    EXPECT_EQ(open.sheet.Sheet().FailedPage(), 0);

    // The other bounds, one refused value each (H and H0 "%10.3f", C "%10.1f" in SI units).
    const struct {
        int id;
        const char* typed;
        const char* message;
    } refused[] = {{ids.common.height, "1000.5", "0.000 から 1000.000 の範囲で入力してください"},
                   {ids.common.bottomHeight, "-0.001", "0.000 から 1000.000 の範囲で入力してください"},
                   {ids.common.cohesion, "100000.1", "0.0 から 100000.0 の範囲で入力してください"},
                   {ids.common.alpha, "-1", "0.00 から 85.00 の範囲で入力してください"}};
    // The refused 86 has to go first, or the OK at the end would fail on φ whatever the loop did.
    common.Type(ids.common.phi, "30");
    ASSERT_TRUE(common.LeaveTo(ids.common.phi, ids.common.alpha));
    // Two of the values miss their bound by one step of the shown decimals: −0.001 with three
    // decimals and 100000.1 with one. The message names the bounds with the same number of
    // decimals as the field.
    for (const auto& r : refused) {
        // Cleared in each round, so the count of one below belongs to this refusal alone.
        messages.Clear();
        common.Type(r.id, r.typed);
        EXPECT_FALSE(common.LeaveTo(r.id, ids.common.phi)) << r.typed;
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, r.message);
        // 1 lies inside all four ranges, so every field is left with an accepted value and the
        // final OK can pass.
        common.Type(r.id, "1");
        EXPECT_TRUE(common.LeaveTo(r.id, ids.common.phi));
    }
    EXPECT_TRUE(open.sheet.Sheet().OnOk());
    EXPECT_DOUBLE_EQ(open.sheet.Result().m_dPhi, 30.0);
}

TEST_F(EarthPressureSheets, TheColumnPageEditsTheWidthOnlyWhenEntered) {
    OpenSheet open(EpSheetKind::ColumnLevel2, 4, Record(), {0.0, 0.0, false, true, false});
    EpCommonPagePresenter& common = open.sheet.Common();
    // The record holds a width of 2.5 all along; as long as the mode is not 2 the page covers it
    // with asterisks.
    EXPECT_EQ(open.Text(0, ids.common.width), "***************");
    EXPECT_FALSE(common.State().widthFieldEnabled);
    common.SetWidthMode(2);
    EXPECT_EQ(open.Text(0, ids.common.width), "2.500");
    EXPECT_TRUE(common.State().widthFieldEnabled);
    open.Host(0).Type(ids.common.width, "3.75");
    // Leaving the field runs its range check and puts 3.75 in the record, before the mode change
    // below covers the text.
    EXPECT_TRUE(open.Host(0).LeaveTo(ids.common.width, ids.common.phi));
    common.SetWidthMode(1);
    EXPECT_EQ(open.Text(0, ids.common.width), "***************");
    EXPECT_EQ(open.sheet.Record().m_nLoadWidthRule, 1);
    // Mode 1 hides the entered width but must not clear it, so that choosing mode 2 again finds
    // 3.75.
    EXPECT_DOUBLE_EQ(open.sheet.Record().m_blocks[0].m_dValue1, 3.75);
}

TEST_F(EarthPressureSheets, AReadOnlySheetClosesAloneAndOpensTheLimitsReadOnly) {
    CEarthPressInfo record = Record();
    record.m_bPassiveLimit = 1;
    // With δ entered, its fields would be open on an editable sheet, so their being read-only
    // below comes from the sheet alone.
    record.m_nWallFrictionRule = 2;
    OpenSheet open(EpSheetKind::StepLevel1, 4, record, {0.0, 0.0, true, false, false});
    EXPECT_STREQ(open.sheet.OkCaption(), "閉じる");
    EXPECT_FALSE(open.sheet.ShowsCancel());
    EXPECT_EQ(open.sheet.Placement(), 2);
    const EpCommonState common = open.sheet.Common().State();
    EXPECT_FALSE(common.resetShown);
    EXPECT_TRUE(common.editsReadOnly);
    EXPECT_FALSE(common.frictionEnabled);
    EXPECT_FALSE(common.limitCheckEnabled);
    EXPECT_TRUE(common.limitDetailEnabled) << "the limits can still be looked at";
    // The limits dialog may still open on a read-only sheet, so the request itself has to carry
    // that nothing may be changed there.
    EXPECT_FALSE(open.sheet.Common().PassiveLimitInputs().editable);
    EXPECT_TRUE(open.sheet.Ordinary()->ShownState().deltaActiveReadOnly);
    EXPECT_TRUE(open.sheet.Ordinary()->ShownState().surchargeReadOnly);
    const EpH14State h14 = open.sheet.SeismicH14()->ShownState();
    EXPECT_TRUE(h14.deltaActiveReadOnly);
    EXPECT_TRUE(h14.deltaPassiveReadOnly);
    EXPECT_TRUE(h14.surchargeReadOnly);
    EXPECT_FALSE(h14.soilEnabled);
    EXPECT_TRUE(h14.detailEnabled) << "the entered δ forced the other method, whose details can be looked at";

    EpCoefficientSheetPresenter editable(EpSheetKind::StepLevel1, 4);
    editable.CopyIn(record, {});
    // An editable sheet returns null instead of a caption, so a caller must test the pointer
    // before using it as text.
    EXPECT_EQ(editable.OkCaption(), nullptr);
    EXPECT_TRUE(editable.ShowsCancel());
    EXPECT_EQ(editable.Placement(), 0);
}

TEST_F(EarthPressureSheets, ThePassiveLimitsComeBackFromTheirDialog) {
    OpenSheet open(EpSheetKind::ColumnLevel1, 3, Record());
    const PassiveLimitRequest request = open.sheet.Common().PassiveLimitInputs();
    EXPECT_TRUE(request.alphaInUse);
    EXPECT_TRUE(request.editable);
    EXPECT_DOUBLE_EQ(request.phi, 30.0);
    // The α limit comes first and the δ limit second. Both are plain numbers, so a swapped call
    // would compile; the different values 25 and 10 tell the two apart.
    open.sheet.Common().TakePassiveLimits(25.0, 10.0);
    EXPECT_DOUBLE_EQ(open.sheet.Result().m_dAlphaLimit, 25.0);
    EXPECT_DOUBLE_EQ(open.sheet.Result().m_dDeltaLimit, 10.0);
}

TEST_F(EarthPressureSheets, TheFrictionAngleDialogKeepsOnlyWhatItMayKeep) {
    CEarthPressInfo record = Record();
    // Method 1 matters twice: it is the method whose angles the dialog edits, and OK leaves those
    // angles as they are. Under method 0 applying would overwrite them with the backfill's values.
    record.m_nLevel2ActiveMethod = 1;
    record.m_dPhiPeak = 48.0;
    record.m_dPhiRes = 33.0;
    record.m_dTheta = 4.0;
    OpenSheet open(EpSheetKind::StepLevel1, 4, record);
    EpH14PagePresenter& h14 = *open.sheet.SeismicH14();
    // Makes a fake dialog that writes the same values whether it ends with OK or Cancel. Whatever
    // is back to its old value afterwards was therefore restored by the presenter, not spared by
    // the dialog.
    const auto edit = [](bool ok) {
        return [ok](CEarthPressInfo& r, bool editable) {
            EXPECT_TRUE(editable);
            r.m_dPhiPeak = 44.0;
            r.m_dPhiRes = 29.0;
            r.m_nLevel2ResultHandling = 1;
            r.m_dAlpha = 20.0;
            r.m_dTheta = 9.0;
            r.m_dKh[0] = 0.5;
            return ok;
        };
    };
    h14.RunFrictionDialog(edit(false));
    // A reference to the sheet's live record, not a snapshot: the checks after the second dialog
    // see its changes without asking again.
    const CEarthPressInfo& after = open.sheet.Result();
    // Cancel takes back everything: the dialog had already written 44, 29 and a result handling of
    // 1 into the record it was given.
    EXPECT_DOUBLE_EQ(after.m_dPhiPeak, 48.0);
    EXPECT_DOUBLE_EQ(after.m_dPhiRes, 33.0);
    EXPECT_EQ(after.m_nLevel2ResultHandling, 0);
    h14.RunFrictionDialog(edit(true));
    EXPECT_DOUBLE_EQ(after.m_dPhiPeak, 44.0);
    EXPECT_DOUBLE_EQ(after.m_dPhiRes, 29.0);
    EXPECT_EQ(after.m_nLevel2ResultHandling, 1);
    // α, θ and kH go back in either case.
    EXPECT_DOUBLE_EQ(after.m_dAlpha, 10.0);
    EXPECT_DOUBLE_EQ(after.m_dTheta, 4.0);
    EXPECT_DOUBLE_EQ(after.m_dKh[0], 0.25);
    // With the other method applying keeps what the dialog set.
    EXPECT_TRUE(open.sheet.Sheet().OnOk());
    EXPECT_DOUBLE_EQ(open.sheet.Result().m_dPhiPeak, 44.0);
}

TEST_F(EarthPressureSheets, ApplyingTheRoadBridgeFormulaSetsTheFrictionAnglesOfTheBackfill) {
    // φpeak and φres of the backfill soil: sandy soil 45 and 30, sand and gravel 50 and 35.
    const struct {
        int soil;
        double peak, res;
    } cases[] = {{1, 45.0, 30.0}, {0, 50.0, 35.0}};
    for (const auto& c : cases) {
        CEarthPressInfo record = Record();
        record.m_nLevel2ActiveMethod = 1;
        // 40 and 25 match neither soil's pair, so angles left untouched by OK could not pass for
        // the right ones.
        record.m_dPhiPeak = 40.0;
        record.m_dPhiRes = 25.0;
        OpenSheet open(EpSheetKind::StepLevel2, 4, record, {0.0, 0.0, false, true, false});
        // The sheet opens with method 1 and is switched here, so the angles have to follow the
        // method and soil chosen at the time of OK, not those it opened with.
        open.sheet.SeismicH14()->SetActiveMethod(0);
        open.sheet.SeismicH14()->SetSoilType(c.soil);
        ASSERT_TRUE(open.sheet.Sheet().OnOk());
        EXPECT_DOUBLE_EQ(open.sheet.Result().m_dPhiPeak, c.peak);
        EXPECT_DOUBLE_EQ(open.sheet.Result().m_dPhiRes, c.res);
    }
}

TEST_F(EarthPressureSheets, TheOpenersRecordIsACopyUntilTheResultIsTaken) {
    CEarthPressInfo model = Record();
    OpenSheet open(EpSheetKind::ColumnLevel1, 3, model);
    open.Host(0).Type(ids.common.phi, "33");
    EXPECT_TRUE(open.Host(0).LeaveTo(ids.common.phi, ids.common.alpha));
    // Even an accepted edit stays in the sheet's own copy; the opener's record changes only if the
    // opener takes Result().
    EXPECT_DOUBLE_EQ(model.m_dPhi, 30.0);
    EXPECT_DOUBLE_EQ(open.sheet.Result().m_dPhi, 33.0);
    EXPECT_DOUBLE_EQ(open.sheet.Result().m_dDeltaPassiveSeismic, 15.0) << "everything else comes along";
}

}  // namespace

namespace {

// The abutment's member kinds on the state pages, in an editable level-1 sheet with entered δ and
// the passive pressure in use: what the ordinary and the seismic page show of the passive δ and q.
TEST_F(EarthPressureSheets, TheParapetAndMemberKindTwoTakeThePassivePressureAndTheSurchargeAway) {
    const std::string stars = kEpPassiveNotApplying;
    // Ties the constant to the 26 asterisks written out in the active-pressure test, so a changed
    // length is noticed here.
    ASSERT_EQ(stars.size(), 26u);
    const struct {
        int memberKind;
        int edition;
        bool passive;             // passive δ and q enabled and editable, as the pier has them
        const char* ordinaryQ;    // text of q on "常時"
        const char* seismicQ;     // text of q on "地震時"
    } cases[] = {
        {3, 3, true, "10.00", "5.00"},
        {3, 4, true, "10.00", "5.00"},
        {1, 3, false, nullptr, nullptr},
        {1, 4, false, nullptr, nullptr},
        {2, 3, true, "10.00", "5.00"},  // CPPageEpInfo knows only the parapet
        {2, 4, true, "10.00", "5.00"},  // CPPageEpH14EQ: no passive part, q shown but not edited
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "member " << c.memberKind << " edition " << c.edition);
        CEarthPressInfo record = Record();
        // With δ entered, the wall-friction rule closes no field, and whatever is closed below is
        // due to the member kind.
        record.m_nWallFrictionRule = 2;
        EpSheetInputs inputs;
        inputs.memberKind = c.memberKind;
        OpenSheet open(EpSheetKind::StepLevel1, c.edition, record, inputs);
        const int seismic = open.sheet.SeismicIndex();

        EpConditionState ordinary = open.sheet.Ordinary()->ShownState();
        EXPECT_EQ(ordinary.passiveEnabled, c.passive);
        EXPECT_EQ(ordinary.deltaPassiveReadOnly, !c.passive);
        EXPECT_EQ(ordinary.surchargeEnabled, c.passive);
        EXPECT_EQ(ordinary.surchargeReadOnly, !c.passive);
        EXPECT_EQ(open.sheet.Ordinary()->IsSurchargeEditable(), c.passive);
        EXPECT_EQ(open.Text(1, ids.condition.deltaPassive), c.passive ? "14.00" : stars);
        EXPECT_EQ(open.Text(1, ids.condition.surcharge), c.ordinaryQ ? c.ordinaryQ : stars);

        if (c.edition == 3) {
            const EpConditionState s = open.sheet.SeismicInfo()->ShownState();
            EXPECT_EQ(s.passiveEnabled, c.passive);
            EXPECT_EQ(s.surchargeEnabled, c.passive);
            EXPECT_EQ(s.surchargeReadOnly, !c.passive);
            EXPECT_EQ(open.Text(seismic, ids.condition.deltaPassive), c.passive ? "15.00" : stars);
            EXPECT_EQ(open.Text(seismic, ids.condition.surcharge), c.seismicQ ? c.seismicQ : stars);
        } else {
            // Not c.passive, because the two page types differ for member kind 2: with edition 4
            // the ordinary page keeps its passive δ and q, while this page drops the passive part
            // and shows q as "5.00" without letting it be edited.
            const bool h14Passive = c.memberKind == 3;
            const EpH14State s = open.sheet.SeismicH14()->ShownState();
            EXPECT_EQ(s.passiveGroupEnabled, h14Passive);
            EXPECT_EQ(s.passiveMethodEnabled, h14Passive);
            EXPECT_EQ(s.passiveEnabled, h14Passive);
            EXPECT_EQ(s.deltaPassiveReadOnly, !h14Passive);
            EXPECT_EQ(s.surchargeEnabled, h14Passive);
            EXPECT_EQ(s.surchargeReadOnly, !h14Passive);
            EXPECT_EQ(open.sheet.SeismicH14()->IsSurchargeEditable(), h14Passive);
            EXPECT_EQ(open.Text(seismic, ids.h14.deltaPassive), h14Passive ? "15.00" : stars);
            EXPECT_EQ(open.Text(seismic, ids.h14.surcharge), c.seismicQ ? c.seismicQ : stars);
        }

        // The wall-friction rule changing to entered δ and back never brings the passive δ or q back.
        open.sheet.Common().SetFrictionMode(0);
        // Two calls are needed, since setting rule 2 while it is already in force changes nothing
        // and would refresh no page.
        open.sheet.Common().SetFrictionMode(2);
        EXPECT_EQ(open.Text(1, ids.condition.deltaPassive), c.passive ? "14.00" : stars);
        EXPECT_EQ(open.Text(1, ids.condition.surcharge), c.ordinaryQ ? c.ordinaryQ : stars);
        // OK keeps the record's surcharge and passive δ whatever was shown.
        EXPECT_TRUE(open.sheet.Sheet().OnOk());
        EXPECT_EQ(open.sheet.Result().m_dQ, 10.0);
        EXPECT_EQ(open.sheet.Result().m_dQSeismic, 5.0);
        EXPECT_EQ(open.sheet.Result().m_dDeltaPassive, 14.0);
        EXPECT_EQ(open.sheet.Result().m_dDeltaPassiveSeismic, 15.0);
    }
}

}  // namespace

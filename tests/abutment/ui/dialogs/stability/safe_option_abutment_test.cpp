// The abutment's option sheet "ｵﾌﾟｼｮﾝ" (141): the shared pages on the abutment's ids and words, its
// bearing-method lists 1491/1493/1495, the slope sides and pictures by the step position, and what
// OK through the form's opener stores and clears.

#include "abutment/ui/dialogs/stability/stability_openers.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_body_option.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/ui/option_sheets/stability/safe_option_presenter.h"

#include "support/abutment_result_bits.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace abutment::ui {
namespace {

using Info = CTarvoSafetyDirectInfo;

// The sheet is built once per test with the abutment's words, and options is the record a test
// fills before it calls Open, which copies it in. Tests that look at the table or at the method
// lists alone work on the sheet without opening it.
class AbutmentSafeOption : public ::testing::Test {
protected:
    // CopyIn comes first, so that the fields of each tab open on the values just copied. The loops
    // over cases call this again on the same sheet and rely on the new copy replacing whatever the
    // case before left there.
    void Open(std::int32_t stepPosition = 0) {
        sheet.CopyIn(options, stepPosition);
        for (int tab = 0; tab < SafeOptionSheetPresenter::kTabCount; ++tab) sheet.Page(tab).Fields().Open();
    }
    // Looks the group up by the record member it edits, so a test does not depend on the order of
    // the groups in the table. The reference points into the table and must not outlive the sheet.
    const SafeOptionRadioGroup& Group(std::int32_t Info::*member) const {
        for (const SafeOptionRadioGroup& group : sheet.Table().radioGroups)
            if (group.member == member) return group;
        // With no group to refer to there is nothing valid to return; GoogleTest reports the
        // exception as a failure of the running test.
        throw std::logic_error("no group");
    }

    Info options;
    SafeOptionSheetPresenter sheet{AbutmentSafeOptionWords()};
};

// Each option of the record on the page and control of the abutment's template: the radio groups by
// their first and last id, the check boxes by theirs.
TEST_F(AbutmentSafeOption, EveryOptionSitsOnItsPageAndControl) {
    EXPECT_STREQ(sheet.Table().caption, "ｵﾌﾟｼｮﾝ");
    EXPECT_STREQ(SafeOptionSheetPresenter::TabCaption(5), "滑動,転倒照査時の作用力");
    // An id alone does not name a radio button: 1085 occurs on tabs 0 to 5, so each row gives the
    // tab too. The ids stand in the group's own order, which is why m_nSlopeFactorGraph has 1088
    // before 1087.
    const struct {
        std::int32_t Info::*member;
        int tab;
        std::vector<int> ids;
    } radios[] = {
        {&Info::m_nSlopePosition, 0, {1085, 1086, 1087}},   {&Info::m_nBaseShape, 1, {1085, 1086, 1087}},
        {&Info::m_nBearingFactorInput, 2, {1085, 1086}},    {&Info::m_nSlopeFactorGraph, 2, {1088, 1087}},
        {&Info::m_nStepBackSlope, 3, {1085, 1086}},         {&Info::m_nSizeEffectFixed, 3, {1087, 1088}},
        {&Info::m_nSlidingBaseWidth, 4, {1085, 1086, 1087, 1088}},
        {&Info::m_nLiveLoadRule, 5, {1085, 1086, 1087}},
    };
    // The eight rows name eight different members. With the counts equal and each member found
    // below, the table cannot hold a group that is not listed here.
    ASSERT_EQ(sheet.Table().radioGroups.size(), std::size(radios));
    for (const auto& r : radios) {
        const SafeOptionRadioGroup& group = Group(r.member);
        SCOPED_TRACE(group.title);
        EXPECT_EQ(group.tab, r.tab);
        std::vector<int> ids;
        for (const auto& radio : group.radios) ids.push_back(radio.first);
        EXPECT_EQ(ids, r.ids);
    }
    EXPECT_STREQ(Group(&Info::m_nLiveLoadRule).title, "過載荷重の載荷方法");
    EXPECT_STREQ(Group(&Info::m_nSlopeFactorGraph).radios[0].second, "道路公団要領二集β=0のｸﾞﾗﾌ(&2)");

    // Unlike the radio groups these rows are compared by position, so a check box added in the
    // middle of the sheet's table needs its row at the same place here.
    const struct {
        std::int32_t Info::*member;
        int tab, id;
    } checks[] = {
        {&Info::m_nFactorGraph, 2, 1505},           {&Info::m_nOption21, 5, 1739},
        {&Info::m_bRecalcEarthPressure, 5, 1740},   {&Info::m_bEmbedmentIncrease, 6, 1497},
        {&Info::m_bDeadLoadBuoyancy, 6, 1498},      {&Info::m_bCrossEccentricity, 6, 1499},
        {&Info::m_bStepSurfaceCheck, 6, 1500},      {&Info::m_bDeadLoadOverload, 6, 1501},
        {&Info::m_bStepReactionCorrection, 6, 1502}, {&Info::m_bSlopeAngleCorrection, 6, 1503},
        {&Info::m_bBearingCapacityCheck, 6, 1504},
    };
    // Has to stop the test: the loop indexes the sheet's checks with the row number and would read
    // past the end of a shorter table.
    ASSERT_EQ(sheet.Table().checks.size(), std::size(checks));
    for (std::size_t i = 0; i < std::size(checks); ++i) {
        SCOPED_TRACE(checks[i].id);
        EXPECT_TRUE(sheet.Table().checks[i].member == checks[i].member);
        EXPECT_EQ(sheet.Table().checks[i].tab, checks[i].tab);
        EXPECT_EQ(sheet.Table().checks[i].id, checks[i].id);
    }
    // Index 1 is the row of m_nOption21 (1739), whose member name says nothing of the caption.
    EXPECT_STREQ(sheet.Table().checks[1].caption, "上部工活荷重を考慮する(&L)");
}

TEST_F(AbutmentSafeOption, TheMethodListsAreTheAbutmentsAndPage2HasNoGamma) {
    // An item's position in this list is the slope method as stored, 0 to 3, so reordering the
    // items would change the meaning of saved records. The horizontal lists have a single item for
    // the corporation, and the edition comes from the slope method.
    EXPECT_EQ(sheet.SlopeMethodItems(), (std::vector<std::string>{"道路橋示方書", "道路公団設計要領(S55)",
                                                                   "道路公団設計要領(H2)", "道路公団設計要領(H9)"}));
    EXPECT_EQ(sheet.LevelMethodItems(), (std::vector<std::string>{"道路橋示方書", "道路公団設計要領"}));
    EXPECT_EQ(sheet.Table().slopeMethodId, 1493);
    EXPECT_EQ(sheet.Table().levelMethodId, 1491);
    EXPECT_EQ(sheet.Table().levelOnSlopeMethodId, 1495);
    EXPECT_EQ(sheet.Table().graphGroupId, 1732);
    // An edit for γ would be listed among the field ids of this page.
    EXPECT_TRUE(sheet.Page(2).Fields().FieldIds().empty());
}

// The stored slope method (1493) against what the horizontal lists do, both stored as 2 before: on
// "道路橋示方書", and on anything outside 1..3 (a damaged record's 4 or -1), both are 0 and the
// lists are off; on a corporation edition a stored non-zero method opens on "道路公団設計要領" and
// takes the edition's code.
TEST_F(AbutmentSafeOption, TheHorizontalListsFollowTheSlopeMethodWithinOneToThree) {
    // listItem and stored are kept apart because a horizontal list has two items while its stored
    // code runs to 3. For slope method 3 the list stands on item 1 and the record reads 3; for 4
    // the slope list shows no selection (-1) and both horizontal values drop to 0.
    const struct {
        std::int32_t slopeMethod;
        bool enabled;
        int shown;  // 1493's item
        int listItem;
        std::int32_t stored;
    } cases[] = {
        {0, false, 0, 0, 0}, {1, true, 1, 1, 1}, {2, true, 2, 1, 2}, {3, true, 3, 1, 3},
        {4, false, -1, 0, 0}, {-1, false, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slopeMethod);
        options.m_nSlopeCapacityMethod = c.slopeMethod;
        // Starting from 2 makes a reset to 0 and a change to 1 or 3 visible; in the row of slope
        // method 2 alone the stored value equals the start.
        options.m_nLevelCapacityMethod = 2;
        options.m_nLevelOnSlopeMethod = 2;
        Open();
        EXPECT_EQ(sheet.AreMethodsEnabled(), c.enabled);
        EXPECT_EQ(sheet.SlopeMethodSelection(), c.shown);
        EXPECT_EQ(sheet.LevelMethodSelection(), c.listItem);
        EXPECT_EQ(sheet.LevelOnSlopeMethodSelection(), c.listItem);
        // Nothing has been chosen on the sheet and OK has not been pressed, so the codes are
        // already adjusted by opening it.
        EXPECT_EQ(sheet.Result().m_nLevelCapacityMethod, c.stored);
        EXPECT_EQ(sheet.Result().m_nLevelOnSlopeMethod, c.stored);
        EXPECT_FALSE(sheet.IsGammaEnabled());
    }
}

// The two horizontal lists start on different items, to show that a new edition reaches the list
// standing on the corporation and leaves the one on "道路橋示方書" at 0.
TEST_F(AbutmentSafeOption, ChangingTheEditionMovesTheStoredMethodOfTheListsOnTheCorporation) {
    options.m_nSlopeCapacityMethod = 2;  // H2
    options.m_nLevelCapacityMethod = 2;
    options.m_nLevelOnSlopeMethod = 0;
    Open();
    // The rest of the test means something only from this start: item 1 for the stored 2 and item
    // 0 for the stored 0.
    ASSERT_EQ(sheet.LevelMethodSelection(), 1);
    ASSERT_EQ(sheet.LevelOnSlopeMethodSelection(), 0);
    // The argument is the item's position, which is also the code: the first list's stored 2
    // becomes 3 although its own selection is not touched.
    sheet.ChooseSlopeMethod(3);  // H9
    EXPECT_EQ(sheet.Result().m_nLevelCapacityMethod, 3);
    EXPECT_EQ(sheet.Result().m_nLevelOnSlopeMethod, 0);
    // Back to "道路橋示方書": both 0 and shown as it.
    sheet.ChooseSlopeMethod(0);
    EXPECT_FALSE(sheet.AreMethodsEnabled());
    EXPECT_EQ(sheet.LevelMethodSelection(), 0);
    EXPECT_EQ(sheet.Result().m_nLevelCapacityMethod, 0);
}

// Four positions give two outcomes: 0 and 2 share one pair of captions and pictures, 1 and 3 the
// other. Going through them in turn on one sheet also shows that the texts switch back, not just
// once.
TEST_F(AbutmentSafeOption, TheSlopeSidesAndPicturesFollowTheStepPosition) {
    const struct {
        std::int32_t step;
        const char* first;
        const char* second;
        const char* firstPicture;
        const char* secondPicture;
    } cases[] = {
        {0, "左側(&L)", "右側(&R)", "tamsolo_safe_option_167.png", "tamsolo_safe_option_168.png"},
        {1, "起点側(&L)", "終点側(&R)", "tamsolo_safe_option_350.png", "tamsolo_safe_option_351.png"},
        {2, "左側(&L)", "右側(&R)", "tamsolo_safe_option_167.png", "tamsolo_safe_option_168.png"},
        {3, "起点側(&L)", "終点側(&R)", "tamsolo_safe_option_350.png", "tamsolo_safe_option_351.png"},
    };
    // Taken once and used after each reopening, so the group has to stay in place when CopyIn runs
    // again. The captions are asked from the sheet, since they depend on the step position.
    const SafeOptionRadioGroup& sides = Group(&Info::m_nSlopePosition);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        Open(c.step);
        EXPECT_EQ(sheet.RadioCaption(sides, 0), "斜面なし(&N)");
        EXPECT_EQ(sheet.RadioCaption(sides, 1), c.first);
        EXPECT_EQ(sheet.RadioCaption(sides, 2), c.second);
        // The pictures come as character pointers, and comparing those would compare addresses;
        // hence the std::string around each.
        const std::array<const char*, 3> pictures = sheet.SlopePictures();
        EXPECT_EQ(std::string(pictures[0]), "bitmaps/tamsolo_safe_option_165.png");
        EXPECT_EQ(std::string(pictures[1]), std::string("bitmaps/") + c.firstPicture);
        EXPECT_EQ(std::string(pictures[2]), std::string("bitmaps/") + c.secondPicture);
    }
    EXPECT_EQ(sheet.Table().slopePictureIds, (std::array<int, 3>{1098, 1099, 1100}));
}

// The form's opener on a sheet driven as its window drives it: what OK stores and clears.
class AbutmentSafeOptionOpener : public ::testing::Test {
protected:
    // The records are set before the result bits and the modified flag, so whatever setting them
    // does to either is gone when a test starts. Step position 1 selects the "起点側" captions, and
    // both methods start at 2 so that a move to 3 shows.
    void SetUp() override {
        CTarvoBodyOption body;
        document.GetModel().GetBodyOption(body);
        body.m_nStepPosition = 1;
        document.GetModel().SetBodyOption(body);
        CTarvoSafetyDirectInfo record;
        record.CopyFrom(document.GetModel().GetSafetyDirectRecord());
        record.m_nSlopeCapacityMethod = 2;
        record.m_nLevelCapacityMethod = 2;
        record.m_nLiveLoadRule = 0;
        record.m_nOption21 = 0;
        record.m_dPhi = 31.0;
        document.GetModel().SetSafetyDirectInfo(record);
        document.GetModel().SetCalcDone(test_support::kAbutmentResultBits, 1);
        document.SetModifiedFlag(false);
    }
    // Refers to the model's own record, so a read after the opener has run sees what it stored.
    const Info& Record() const { return document.GetModel().GetSafetyDirectRecord(); }
    std::int32_t ValidBits() const { return test_support::ValidAbutmentResults(document.GetModel()); }

    CTamsoloDoc document;
};

// The scripted answer plays the window: it builds a sheet from the block, makes the choices,
// presses OK and writes the result back. The expectations then look at the document alone.
TEST_F(AbutmentSafeOptionOpener, OkStoresWhatThePagesChangedAndClearsFootingAndStability) {
    std::string startSide;
    forms::ScriptedOpener opener;
    opener.Answer<SafeOptionSheetBlock>("CPSheetSafeOption", [&](SafeOptionSheetBlock& block) {
        SafeOptionSheetPresenter sheet(AbutmentSafeOptionWords());
        sheet.CopyIn(block.options, block.stepPosition);
        // Read inside the answer because the sheet lives no longer than it. The caption proves
        // that the opener passed on step position 1.
        startSide = sheet.RadioCaption(sheet.Table().radioGroups.front(), 1);
        sheet.ChooseSlopeMethod(3);                          // 1493 on (H9)
        sheet.SetValue(&Info::m_nLiveLoadRule, 2);           // "常に無視(&N)"
        sheet.SetValue(&Info::m_nOption21, 1);               // 1739
        sheet.SetValue(&Info::m_bStepSurfaceCheck, 1);       // 1500
        // A refused OK is turned into Cancel, so EditSafeOption would return false and the
        // assertion below would stop the test.
        if (!sheet.Sheet().OnOk()) return forms::kIdCancel;
        // The opener sees just the block, so the sheet's result must be copied into it before OK
        // is returned.
        block.options.CopyFrom(sheet.Result());
        return forms::kIdOk;
    });
    ASSERT_TRUE(EditSafeOption(opener, document));
    EXPECT_EQ(startSide, "起点側(&L)");
    EXPECT_EQ(Record().m_nSlopeCapacityMethod, 3);
    // The answer did not set this one: it moved from 2 to 3 with the slope method.
    EXPECT_EQ(Record().m_nLevelCapacityMethod, 3);
    EXPECT_EQ(Record().m_nLevelOnSlopeMethod, 0);
    EXPECT_EQ(Record().m_nLiveLoadRule, 2);
    EXPECT_EQ(Record().m_nOption21, 1);
    EXPECT_EQ(Record().m_bStepSurfaceCheck, 1);
    EXPECT_DOUBLE_EQ(Record().m_dPhi, 31.0);
    EXPECT_EQ(document.GetModel().GetBodyOptionRecord().m_nStepPosition, 1);
    EXPECT_TRUE(document.IsModified());
    // 0x7E0 is bits 5 to 10. Comparing the whole mask also catches a result cleared beyond those.
    EXPECT_EQ(ValidBits(), test_support::kAbutmentResultBits & ~0x7E0);
}

}  // namespace
}  // namespace abutment::ui

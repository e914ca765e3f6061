// What the abutment's earth-pressure dialogs decide, without their windows: "土圧の設定" (which
// choices are open, where "詳細" leads and what its OK or Cancel leaves), the entered coefficients,
// the level-2 footing data, and what the forms do with each dialog's OK and Cancel.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/ui/dialogs/earth/abut_column_ep_common_presenter.h"
#include "abutment/ui/dialogs/earth/abut_earth_press_force_presenter.h"
#include "abutment/ui/dialogs/earth/abut_ep_coef_presenter.h"
#include "abutment/ui/dialogs/earth/abut_ep_sheet_layout.h"
#include "abutment/ui/dialogs/earth/abut_step_earth_press_presenter.h"
#include "abutment/ui/dialogs/earth/earth_openers.h"
#include "abutment/ui/dialogs/earth/footing_level2_data_presenter.h"
#include "common/model/globals.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace abutment;
using namespace abutment::ui;
using fields_test::FakeFieldHost;
using P = AbutStepEarthPressPresenter;

// Member order matters here: globals is constructed before the constructor body writes
// g_AbutmentProgram and destroyed after the other members, and messages must exist before scope
// takes it and outlive it. Moving scope above messages would hand it an object that is not yet
// constructed.
class AbutmentEarthDialogs : public ::testing::Test {
protected:
    AbutmentEarthDialogs() : scope(messages) { g_AbutmentProgram = 1; }
    // Gives an empty string when nothing was shown, so a test that expected a message fails on the
    // comparison instead of calling back() on an empty list.
    std::string LastText() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

// ---- "土圧の設定" ----

TEST_F(AbutmentEarthDialogs, StepEarthPressOpensTheChoicesOfItsSideLevelAndMethod) {
    // The first four ints are what the dialog is opened with; the bools are the enabled state
    // expected of each control in the combination.
    struct Case {
        const char* name;
        int abutmentBack, level2, selectable, method;
        bool coefficients, judge, active, group, waterOrdinary, waterSeismic;
    };
    // The rows follow these rules: coefficients need the abutment back at level 1; the judging
    // radios need selectable handling at level 1; the always-active radio and its group need
    // selectable handling or level 2; the ordinary water box needs level 1 and a method other than
    // forces (1), the seismic box only the latter. In the last row, own side at level 2 with
    // method 1, the active radio is therefore open while both boxes are shut.
    const Case cases[] = {
        {"abutment back, level 1, computed", 1, 0, 1, 0, true, true, true, true, true, true},
        {"abutment back, level 1, forces: no water box", 1, 0, 1, 1, true, true, true, true, false, false},
        {"abutment back, level 1, coefficients keep both boxes", 1, 0, 1, 2, true, true, true, true, true, true},
        {"abutment back, level 2: always active and the seismic box", 1, 1, 1, 0, false, false, true, true, false, true},
        {"step back, level 1: no coefficients", 0, 0, 1, 0, false, true, true, true, true, true},
        {"step on the abutment's own side: no handling", 0, 0, 0, 0, false, false, false, false, true, true},
        {"step on the own side at level 2: the always-active radio stays", 0, 1, 0, 1, false, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AbutStepEarthPressBlock block;
        block.abutmentBack = c.abutmentBack;
        block.level2 = c.level2;
        block.handlingSelectable = c.selectable;
        block.record.m_nInputMethod = c.method;
        const P dialog(block);
        EXPECT_EQ(dialog.IsEnabled(P::kCoefficientsId), c.coefficients);
        for (const int id : {P::kJudgeId, P::kActiveOnlyId, P::kLargerMomentId}) EXPECT_EQ(dialog.IsEnabled(id), c.judge);
        EXPECT_EQ(dialog.IsEnabled(P::kActiveId), c.active);
        EXPECT_EQ(dialog.IsEnabled(P::kHandlingGroupId), c.group);
        EXPECT_EQ(dialog.IsEnabled(P::kWaterOrdinaryId), c.waterOrdinary);
        EXPECT_EQ(dialog.IsEnabled(P::kWaterSeismicId), c.waterSeismic);
        // The method radio is found by adding the stored method to the first id, so the three ids
        // must stay consecutive in the order computed (0), forces (1), coefficients (2).
        // Renumbering one of them would show the wrong radio.
        EXPECT_EQ(dialog.MethodRadio(), P::kComputedId + c.method);
    }
}

// The dialog writes each accepted click straight into the caller's block, so the block is read
// back without an OK. A click on a disabled control must leave the stored value alone.
TEST_F(AbutmentEarthDialogs, StepEarthPressStoresOnlyWhatAnEnabledControlChose) {
    AbutStepEarthPressBlock block;
    block.abutmentBack = 1;
    block.record.m_nActivePassiveRule = 7;  // a stored value outside the four shows the last radio
    P dialog(block);
    EXPECT_EQ(dialog.HandlingRadio(), P::kLargerMomentId);
    dialog.Click(P::kActiveOnlyId, true);
    dialog.Click(P::kCoefficientsId, true);
    dialog.Click(P::kWaterSeismicId, true);
    // The radio for active pressure only stores 2, replacing the out-of-range 7; merely showing
    // the last radio for 7 had changed nothing the test depends on.
    EXPECT_EQ(block.record.m_nActivePassiveRule, 2);
    EXPECT_EQ(block.record.m_nInputMethod, 2);
    EXPECT_EQ(block.record.m_bWaterSeismic, 1);
    // Choosing forces sets the method to 1, which disables both water boxes at once. The untick
    // that follows is ignored and m_bWaterOrdinary keeps its 1.
    dialog.Click(P::kForcesId, true);
    dialog.Click(P::kWaterOrdinaryId, false);  // disabled while forces are entered
    EXPECT_EQ(block.record.m_bWaterOrdinary, 1);

    AbutStepEarthPressBlock level2;
    level2.abutmentBack = 1;
    level2.level2 = 1;
    P lv2(level2);
    // At level 2 the coefficient and judge radios are disabled even on the abutment back, so the
    // method remains 0 and only the always-active click arrives, as rule 1.
    lv2.Click(P::kCoefficientsId, true);
    lv2.Click(P::kJudgeId, true);
    lv2.Click(P::kActiveId, true);
    EXPECT_EQ(level2.record.m_nInputMethod, 0);
    EXPECT_EQ(level2.record.m_nActivePassiveRule, 1);
}

// The input method is looked at first: forces and coefficients each have one dialog. Only the
// computed method goes on to choose a sheet by member, side and level.
TEST_F(AbutmentEarthDialogs, StepEarthPressDetailLeadsByMethodSideLevelAndMember) {
    struct Case {
        int method, abutmentBack, level2, member;
        const char* dialog;
        int id;
    };
    // The second row differs from the first in both side and level and still leads to 644, which
    // shows that forces ignore them. With method 0, the side chooses between 128 and 129 and the
    // level between the plain and the LV2 sheet of that side.
    const Case cases[] = {
        {1, 1, 0, kEpMemberFooting, "CEarthPressForceDlg", 644},
        {1, 0, 1, kEpMemberFooting, "CEarthPressForceDlg", 644},
        {2, 1, 0, kEpMemberFooting, "CAbutEpCoefDlg", 498},
        {0, 1, 0, kEpMemberFooting, "CPSheetColumnEpInfoCalcKA", 128},
        {0, 1, 1, kEpMemberFooting, "CPSheetColumnLV2EpInfoCalcKA", 128},
        {0, 0, 0, kEpMemberFooting, "CPSheetTarvoEpInfoCalcKA", 129},
        {0, 0, 1, kEpMemberFooting, "CPSheetSafetyLV2EpInfoCalcKA", 129},
        // The wall's records take the abutment-back sheets whatever the flag says.
        {0, 0, 0, kEpMemberWall, "CPSheetColumnEpInfoCalcKA", 128},
    };
    for (const Case& c : cases) {
        AbutStepEarthPressBlock block;
        block.record.m_nInputMethod = c.method;
        block.abutmentBack = c.abutmentBack;
        block.level2 = c.level2;
        block.memberKind = c.member;
        P dialog(block);
        forms::ScriptedOpener opener;
        // No answer is scripted and the result is ignored: the opener notes the request either
        // way, and the request is all this test looks at.
        dialog.RunDetail(opener);
        ASSERT_EQ(opener.AskedFor().size(), 1u);
        EXPECT_EQ(opener.AskedFor()[0].className, c.dialog) << c.method << c.abutmentBack << c.level2 << c.member;
        EXPECT_EQ(opener.AskedFor()[0].id, c.id);
    }
}

// The detail dialog edits a copy of the record. RunDetail copies it back, together with the
// separate load width, only when the dialog returns OK, and its own return value tells the caller
// which of the two happened.
TEST_F(AbutmentEarthDialogs, StepEarthPressDetailOkReplacesTheRecordAndCancelLeavesIt) {
    AbutStepEarthPressBlock block;
    block.abutmentBack = 1;
    block.level2 = 1;
    block.stateFlags = {0, 1};
    block.record.m_nInputMethod = 1;
    P dialog(block);

    forms::ScriptedOpener opener;
    opener.Answer<AbutEarthPressForceBlock>("CEarthPressForceDlg", [](AbutEarthPressForceBlock& force) {
        // Expectations inside the answer run while the dialog is open, so they check what
        // RunDetail handed over: the state flags and the side must reach the force dialog
        // unchanged.
        EXPECT_EQ(force.stateFlags, (std::array<std::int32_t, 2>{0, 1}));
        EXPECT_EQ(force.abutmentBack, 1);
        force.record.m_input[1].m_dPh[1] = 42.5;
        // The load width travels beside the record, not in it. On OK it has to be written to
        // m_nLoadWidthRule separately, which is why both values are checked after each run.
        force.loadWidth = 1;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(dialog.RunDetail(opener));
    EXPECT_EQ(block.record.m_input[1].m_dPh[1], 0.0);
    EXPECT_EQ(block.record.m_nLoadWidthRule, 0);

    opener.Answer<AbutEarthPressForceBlock>("CEarthPressForceDlg", [](AbutEarthPressForceBlock& force) {
        force.record.m_input[1].m_dPh[1] = 42.5;
        force.loadWidth = 1;
        return forms::kIdOk;
    });
    EXPECT_TRUE(dialog.RunDetail(opener));
    EXPECT_EQ(block.record.m_input[1].m_dPh[1], 42.5);
    EXPECT_EQ(block.record.m_nLoadWidthRule, 1);

    // Entered coefficients: the five values go in and come back.
    block.level2 = 0;
    block.record.m_nInputMethod = 2;
    block.record.m_dKH = {0.5, 0.6};
    block.record.m_dKV = {0.1, 0.2};
    // The load width of 1 expected here was stored by the OK just before, so these steps depend on
    // their order. Index 0 is the ordinary tab and index 1 the seismic one, for kh as well as kv.
    opener.Answer<AbutEpCoefBlock>("CAbutEpCoefDlg", [](AbutEpCoefBlock& coef) {
        EXPECT_EQ(coef.loadWidth, 1);
        EXPECT_EQ(coef.kh[1], 0.6);
        EXPECT_EQ(coef.kv[0], 0.1);
        coef.kh = {1.25, 2.5};
        coef.kv = {0.0, 1000.0};
        coef.loadWidth = 0;
        return forms::kIdOk;
    });
    EXPECT_TRUE(dialog.RunDetail(opener));
    EXPECT_EQ(block.record.m_dKH, (std::array<double, 2>{1.25, 2.5}));
    EXPECT_EQ(block.record.m_dKV, (std::array<double, 2>{0.0, 1000.0}));
    EXPECT_EQ(block.record.m_nLoadWidthRule, 0);

    // A level-2 column sheet hides kH; its Cancel leaves the record.
    block.level2 = 1;
    block.record.m_nInputMethod = 0;
    block.record.m_dPhi = 30.0;
    // The 35.0 goes into the sheet's copy and is dropped with the Cancel, so the block still holds
    // 30.0 afterwards.
    opener.Answer<AbutEpSheetBlock>("CPSheetColumnLV2EpInfoCalcKA", [](AbutEpSheetBlock& sheet) {
        EXPECT_EQ(sheet.khShown, 0);
        sheet.record.m_dPhi = 35.0;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(dialog.RunDetail(opener));
    EXPECT_EQ(block.record.m_dPhi, 30.0);
}

// ---- "土圧係数の設定" ----

TEST_F(AbutmentEarthDialogs, EnteredCoefficientsKeepZeroAndAThousandAndRefuseMoreOnTheirTab) {
    // Both tabs use the same control ids and differ only in the index into kh and kv. Each page
    // therefore needs its own host, or the texts of one tab would overwrite those of the other.
    AbutEpCoefBlock block;
    block.kh = {0.5, 0.5};
    AbutEpCoefPresenter dialog(block);
    FakeFieldHost ordinary(dialog.Page(0));
    FakeFieldHost seismic(dialog.Page(1));
    dialog.OpenPage(0);
    dialog.OpenPage(1);
    EXPECT_EQ(ordinary.texts[AbutEpCoefPresenter::kKhId], "0.500");
    EXPECT_STREQ(AbutEpCoefPresenter::TabCaption(1), "地震時");

    // Both ends of the range belong to it. Each accepted value is stored on leaving the field, so
    // after the loop kv[0] holds the last one, 1000.
    for (const char* typed : {"0", "1000"}) {
        ordinary.Type(AbutEpCoefPresenter::kKvId, typed);
        EXPECT_TRUE(ordinary.LeaveTo(AbutEpCoefPresenter::kKvId, AbutEpCoefPresenter::kKhId)) << typed;
    }
    EXPECT_EQ(block.kv[0], 1000.0);
    EXPECT_TRUE(messages.Shown().empty());

    // The excess is smaller than the three decimals the field shows. It is refused all the same,
    // so the bound is checked on the typed value and not on the displayed one.
    seismic.Type(AbutEpCoefPresenter::kKhId, "1000.0005");
    EXPECT_FALSE(seismic.LeaveTo(AbutEpCoefPresenter::kKhId, AbutEpCoefPresenter::kKvId));
    EXPECT_EQ(LastText(), "0.000 から 1000.000 の範囲で入力してください");
    ASSERT_FALSE(seismic.focusedFields.empty());
    EXPECT_EQ(seismic.focusedFields.back(), AbutEpCoefPresenter::kKhId);

    // A value out of range on the second tab, left for Cancel, is checked by OK, which keeps that tab.
    seismic.Type(AbutEpCoefPresenter::kKhId, "1500");
    // Leaving for the Cancel button skips the check so that the user can get out with a bad value
    // in the field. The text stays as typed, and OnOk has to check it again; that second check
    // gives the second message.
    EXPECT_TRUE(seismic.Leave(AbutEpCoefPresenter::kKhId, {fields::FocusPlace::CancelButton, -1}));
    EXPECT_FALSE(dialog.OnOk());
    EXPECT_EQ(dialog.FailedTab(), 1);
    EXPECT_EQ(messages.Shown().size(), 2u);
    seismic.Type(AbutEpCoefPresenter::kKhId, "999.9995");
    EXPECT_TRUE(dialog.OnOk());
    // The value is stored as typed, not rounded to the three decimals of the display.
    EXPECT_EQ(block.kh[1], 999.9995);

    // Read-only from the form: nothing is edited or checked.
    AbutEpCoefBlock shown;
    shown.editable = 0;
    // 5000 lies above the upper bound on purpose: OnOk can only succeed here because a read-only
    // dialog does not check its fields.
    shown.kh = {5000.0, 0.0};
    AbutEpCoefPresenter display(shown);
    FakeFieldHost page(display.Page(0));
    display.OpenPage(0);
    EXPECT_FALSE(display.Page(0).IsFieldInUse(AbutEpCoefPresenter::kKhId));
    display.ClickLoadWidth(AbutEpCoefPresenter::kFootingWidthId);
    // The click is ignored, so the load width stays at -1 and is not set to the footing's choice.
    EXPECT_EQ(shown.loadWidth, -1);
    EXPECT_TRUE(display.OnOk());
}

// ---- "ﾚﾍﾞﾙ2地震動時ﾃﾞｰﾀの設定" ----

struct OpenLevel2Data {
    // Members are initialised in the order they are declared. Block() writes into block and
    // returns it while dialog is being constructed, so block must stay declared before dialog, and
    // host after it. Opening comes last, once the host is attached, because the tests read the
    // texts that opening puts out.
    explicit OpenLevel2Data(int khcGOpen) : dialog(Block(khcGOpen)), host(dialog.Fields()) { dialog.Open(); }
    FootingLevel2DataBlock& Block(int khcGOpen) {
        block.khcGOpen = khcGOpen;
        block.caseNames = {"死荷重", "活荷重", "地震時"};
        // The stored index counts from 0 while the field counts from 1, so 1 is shown as "2" with
        // the second name. The three names also set the upper limit of 3.
        block.data.m_nCaseIndex = 1;
        block.data.SetValue(CHorizontEnduranceData::kKhcGRow, 0, 0.3);
        block.data.SetValue(CHorizontEnduranceData::kKhcGRow, 1, 0.6);
        return block;
    }
    FootingLevel2DataBlock block;
    FootingLevel2DataPresenter dialog;
    FakeFieldHost host;
};

// An accepted number n is stored as n - 1: "3" becomes index 2, and "0" becomes -1, which stands
// for no case and shows the placeholder name. A refused number leaves both index and name as they
// were.
TEST_F(AbutmentEarthDialogs, Level2DataTakesACaseNumberUpToTheCaseCountAndZeroForNone) {
    using D = FootingLevel2DataPresenter;
    OpenLevel2Data open(1);
    EXPECT_EQ(open.host.texts[D::kCaseNumberId], "2");
    EXPECT_EQ(open.host.texts[D::kCaseNameId], "活荷重");
    struct Case {
        const char* typed;
        bool kept;
        int index;
        const char* name;
    };
    // The rows run on one dialog and depend on their order. "4" and "-1" expect index 2 because
    // "3" stored it, and these two refusals account for the two messages counted below.
    const Case cases[] = {
        {"3", true, 2, "地震時"},
        {"4", false, 2, "地震時"},
        {"-1", false, 2, "地震時"},
        {"0", true, -1, D::kNoCaseName},
    };
    for (const Case& c : cases) {
        open.host.Type(D::kCaseNumberId, c.typed);
        EXPECT_EQ(open.host.LeaveTo(D::kCaseNumberId, D::kKhcGType1Id), c.kept) << c.typed;
        EXPECT_EQ(open.block.data.m_nCaseIndex, c.index) << c.typed;
        EXPECT_EQ(open.host.texts[D::kCaseNameId], c.name) << c.typed;
    }
    EXPECT_EQ(std::string(D::kNoCaseName).size(), 32u);
    EXPECT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(LastText(), "0以上3以下の範囲で入力してください");
    // The refused number showed the stored one again.
    EXPECT_EQ(open.host.texts[D::kCaseNumberId], "0");
    // A new case is a change: Cancel asks, and No keeps the dialog.
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(open.dialog.OnCancel());
    EXPECT_EQ(LastText(), "変更を無効にしてよろしいですか");
}

// Here the bounds themselves are refused, unlike the entered coefficients, whose range includes 0
// and 1000.
TEST_F(AbutmentEarthDialogs, Level2DataKeepsKhcGStrictlyBetweenZeroAndAHundred) {
    using D = FootingLevel2DataPresenter;
    OpenLevel2Data open(1);
    EXPECT_EQ(open.host.texts[D::kKhcGType1Id], "0.30");
    struct Case {
        const char* typed;
        bool kept;
        double stored;
    };
    // Both refused values come first and must leave the initial 0.6. After them the nearest values
    // with two decimals inside the range, 0.01 and 99.99, are stored.
    const Case cases[] = {{"0", false, 0.6}, {"100", false, 0.6}, {"0.01", true, 0.01}, {"99.99", true, 99.99}};
    for (const Case& c : cases) {
        open.host.Type(D::kKhcGType2Id, c.typed);
        EXPECT_EQ(open.host.LeaveTo(D::kKhcGType2Id, D::kCaseNumberId), c.kept) << c.typed;
        EXPECT_EQ(open.block.data.GetValue(CHorizontEnduranceData::kKhcGRow, 1), c.stored) << c.typed;
    }
    EXPECT_EQ(LastText(), "0.00より大100.00より小の範囲で入力してください");
    // The refusals above have already left messages, so the count is taken before Cancel; an
    // unchanged count afterwards proves that no question was asked.
    const std::size_t shown = messages.Shown().size();
    EXPECT_TRUE(open.dialog.OnCancel());  // a khcG alone is no change: no question
    EXPECT_EQ(messages.Shown().size(), shown);

    // Without option 3 khcG is not asked for: disabled, empty, never checked.
    OpenLevel2Data closed(0);
    EXPECT_FALSE(closed.dialog.IsEnabled(D::kKhcGType1Id));
    EXPECT_FALSE(closed.dialog.IsEnabled(D::kKhcGLabelId));
    EXPECT_EQ(closed.host.texts[D::kKhcGType1Id], "");
    EXPECT_FALSE(closed.dialog.Fields().IsFieldInUse(D::kKhcGType2Id));
    // Only option value 3 opens khcG. The opener tests below set kFootLevel2EarthPressure to 3 for
    // the same reason and then expect khcGOpen to be 1.
    EXPECT_TRUE(FootingLevel2AsksKhcG(3));
    EXPECT_FALSE(FootingLevel2AsksKhcG(2));
}

// ---- the forms' openers ----

constexpr std::int32_t kEveryAbutmentBit = 0x1FEF;  // 0x1..0x1000 without the unused 0x10

// Starts a test with every result marked done, so that any bit an opener clears becomes visible.
// ExpectOnlyCleared relies on this having run first.
void MarkAllDone(CTarvoACalc& model) { model.SetCalcDone(kEveryAbutmentBit, 1); }

// Checks both directions: bits in the mask must be cleared and all the others still done. With
// 0x180, for instance, 0x80 and 0x100 must read as not done and the remaining ten as done. A mask
// of 0 means that nothing may have been cleared.
void ExpectOnlyCleared(const CTarvoACalc& model, std::int32_t mask) {
    for (std::int32_t bit = 1; bit <= 0x1000; bit <<= 1) {
        if ((bit & kEveryAbutmentBit) == 0) continue;
        EXPECT_EQ(model.IsCalcDone(bit, 1) != 0, (mask & bit) == 0) << std::hex << "bit 0x" << bit;
    }
}

// The opener passes a copy of the stored record to the dialog. OK writes it back, marks the
// document modified and clears the results that depend on it; Cancel does none of the three.
TEST_F(AbutmentEarthDialogs, StepEarthPressOpenerClearsTheMaskOfItsMemberAndLevelOnOkOnly) {
    struct Case {
        std::int32_t member;
        bool abutmentBack, level2;
        std::int32_t mask;
    };
    // Each mask is a union of single result bits: 0x3 is 0x1 and 0x2, 0xC is 0x4 and 0x8, 0x180 is
    // 0x80 and 0x100. The level-1 footing mask 0x7E0 runs from 0x20 to 0x400 and so includes the
    // level-2 bits, whereas a level-2 change leaves the other footing results standing.
    const Case cases[] = {
        {kEpMemberParapet, true, false, 0x3},
        {kEpMemberWall, true, false, 0xC},
        {kEpMemberFooting, false, true, 0x180},
        {kEpMemberFooting, true, false, 0x7E0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(EarthPressClearMask(c.member, c.level2), c.mask);
        CTamsoloDoc document;
        CTarvoACalc& model = document.GetModel();
        model.GetFootingOptionRecord().Set(kFootLevel2EarthPressure, 3);
        MarkAllDone(model);
        // The dialogs and the calculation number the members by separate sets of constants, so the
        // kind must be translated before the stored record can be looked up.
        const int calcMember = c.member == kEpMemberParapet ? calc::EarthPressMember::Parapet
                               : c.member == kEpMemberWall  ? calc::EarthPressMember::Wall
                                                            : calc::EarthPressMember::Footing;
        // The last argument runs opposite to level2: 1 asks for the level-1 record and 0 for the
        // level-2 one. The reference is to the record inside the model, so the later reads see
        // what the opener wrote.
        const CEarthPressInfo& stored = calc::GetEarthPressInfo(model, calcMember, c.abutmentBack, c.level2 ? 0 : 1);
        const double phi = stored.m_dPhi;

        forms::ScriptedOpener cancel;
        // Cancel has to be tried before OK on this document: once OK has run, the record is
        // changed, the document modified and the bits cleared, and nothing could show that Cancel
        // left them alone.
        cancel.Answer<AbutStepEarthPressBlock>("CStepEarthPressDlg", [](AbutStepEarthPressBlock& b) {
            b.record.m_dPhi = 33.0;
            return forms::kIdCancel;
        });
        EXPECT_FALSE(EditStepEarthPress(cancel, document, c.member, c.abutmentBack, c.level2));
        EXPECT_EQ(stored.m_dPhi, phi);
        EXPECT_FALSE(document.IsModified());
        ExpectOnlyCleared(model, 0);

        forms::ScriptedOpener ok;
        ok.Answer<AbutStepEarthPressBlock>("CStepEarthPressDlg", [&](AbutStepEarthPressBlock& b) {
            EXPECT_EQ(b.memberKind, c.member);
            EXPECT_EQ(b.level2, c.level2 ? 1 : 0);
            b.record.m_dPhi = 33.0;
            return forms::kIdOk;
        });
        EXPECT_TRUE(EditStepEarthPress(ok, document, c.member, c.abutmentBack, c.level2));
        EXPECT_EQ(stored.m_dPhi, 33.0);
        EXPECT_TRUE(document.IsModified());
        ExpectOnlyCleared(model, c.mask);
    }
}

// The parapet has its own sheet and opener, without side or level to choose. It writes the level-1
// record of the abutment back and clears the same mask, 0x3, as the parapet row of the step
// dialog.
TEST_F(AbutmentEarthDialogs, ParapetSheetOpenerClearsTheParapetResultsOnOk) {
    CTamsoloDoc document;
    CTarvoACalc& model = document.GetModel();
    MarkAllDone(model);
    forms::ScriptedOpener opener;
    opener.Answer<AbutEpSheetBlock>("CPSheetEpInfoCalcKA", [](AbutEpSheetBlock& sheet) {
        EXPECT_EQ(sheet.memberKind, kEpMemberParapet);
        sheet.record.m_dPhi = 31.0;
        return forms::kIdOk;
    });
    EXPECT_TRUE(EditParapetEarthPress(opener, document));
    EXPECT_EQ(calc::GetEarthPressInfo(model, calc::EarthPressMember::Parapet, 1, 1).m_dPhi, 31.0);
    EXPECT_EQ(opener.AskedFor()[0].id, 151);
    ExpectOnlyCleared(model, 0x3);
}

// The sheet's common page receives "踏掛版の設置": its picture is the parapet with or without the slab.
TEST_F(AbutmentEarthDialogs, ParapetSheetShowsTheApproachSlabOfTheParapet) {
    for (const int slab : {0, 1}) {
        SCOPED_TRACE(slab);
        CTamsoloDoc document;
        document.GetModel().GetParapetInfo().m_nApproachSlab = slab;
        // Starts at 0, which is neither expected picture, so the test also fails if the sheet is
        // never opened.
        int picture = 0;
        forms::ScriptedOpener opener;
        opener.Answer<AbutEpSheetBlock>("CPSheetEpInfoCalcKA", [&](AbutEpSheetBlock& sheet) {
            CEarthPressInfo record;
            // The record is a blank one because the picture depends on the inputs in the sheet
            // block. Building the page inside the answer tests the block exactly as the opener
            // filled it.
            picture = AbutColumnEpCommonPresenter(record, sheet).PictureId();
            return forms::kIdCancel;
        });
        EXPECT_FALSE(EditParapetEarthPress(opener, document));
        EXPECT_EQ(picture, slab != 0 ? 492 : 491);
    }
}

// On OK the level-2 results 0x180 are cleared. The level-1 shear is run again through the callback
// only if the option makes it use the level-2 bars and it was already done; a shear not yet
// calculated has nothing to bring up to date.
TEST_F(AbutmentEarthDialogs, Level2DataOpenerClearsLevel2AndReRunsTheLevel1ShearWhenItTakesTheLevel2Bars) {
    struct Case {
        int refersLevel2Bars;
        bool shearDone;
        bool rerun;
    };
    // The three rows are: both conditions met, the option off, and the shear not done. Only the
    // first may call the callback.
    for (const Case& c : {Case{1, true, true}, Case{0, true, false}, Case{1, false, false}}) {
        CTamsoloDoc document;
        CTarvoACalc& model = document.GetModel();
        // The case list takes ownership of the added case, so the pointer is empty after the move.
        // Its name is what the dialog must later receive as its only case name.
        auto added = std::make_unique<CTarvoCalcCaseInfo>();
        added->m_strName = "常時";
        model.GetCalcCases().AddCalcCase(0, std::move(added));
        model.GetFootingOptionRecord().Set(kFootLevel1RefersLevel2Bars, c.refersLevel2Bars);
        model.GetFootingOptionRecord().Set(kFootLevel2EarthPressure, 3);
        MarkAllDone(model);
        if (!c.shearDone) model.ClearCalcDone(CTarvoACalc::kFootingShear);
        int reruns = 0;

        // Nothing is scripted for this opener, and the unanswered dialog counts as not accepted.
        // The counter is shared with the OK run below, so a callback wrongly made here would spoil
        // the final count.
        forms::ScriptedOpener cancel;
        EXPECT_FALSE(EditFootingLevel2Data(cancel, document, [&] { ++reruns; }));
        EXPECT_FALSE(document.IsModified());

        forms::ScriptedOpener ok;
        ok.Answer<FootingLevel2DataBlock>("CFootingLevel2DataDlg", [](FootingLevel2DataBlock& b) {
            EXPECT_EQ(b.caseNames, (std::vector<std::string>{"常時"}));
            EXPECT_EQ(b.khcGOpen, 1);
            b.data.m_nCaseIndex = 0;
            b.data.SetValue(CHorizontEnduranceData::kKhcGRow, 1, 0.45);
            return forms::kIdOk;
        });
        EXPECT_TRUE(EditFootingLevel2Data(ok, document, [&] { ++reruns; }));
        EXPECT_EQ(model.GetHorizontEnduranceInfo().m_data[0].m_nCaseIndex, 0);
        // khcG of type II is what the level-2 earth pressure of the bridge axis takes.
        EXPECT_EQ(calc::GetEqEarthPressKh(model, 0, 1), 0.45);
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(reruns, c.rerun ? 1 : 0);
        // The shear bit is 0x40. In the last row the test itself cleared it beforehand, so the
        // expected mask is 0x180 | 0x40 = 0x1C0. In the other rows it must still be set: the
        // opener leaves it alone and the callback here only counts.
        ExpectOnlyCleared(model, c.shearDone ? 0x180 : 0x1C0);
    }
}

// ---- the coefficient sheets ----

TEST_F(AbutmentEarthDialogs, CoefficientSheetsTakeTheirCaptionAndPagesFromTheOpenerAndTheEdition) {
    struct Case {
        const char* sheet;
        int edition;
        const char* caption;
        std::vector<std::string> pages;
        std::vector<std::string> tabs;
    };
    const std::vector<std::string> three{"一般", "常時", "地震時"};
    const std::vector<std::string> two{"一般", "地震時"};
    // The level-2 sheets drop the ordinary tab and keep two pages. Edition 4 replaces only the
    // seismic page, by CPPageEpH14EQ, while the ordinary page stays CPPageEpInfo. An unknown class
    // name gives an empty layout, not an error.
    const Case cases[] = {
        {"CPSheetColumnEpInfoCalcKA", 3, "橋台背面土圧の設定", {"CPPageColumnEpCommon", "CPPageEpInfo", "CPPageEpInfo"}, three},
        {"CPSheetColumnEpInfoCalcKA", 4, "橋台背面土圧の設定", {"CPPageColumnEpCommon", "CPPageEpInfo", "CPPageEpH14EQ"}, three},
        {"CPSheetColumnLV2EpInfoCalcKA", 4, "橋台背面土圧の設定", {"CPPageColumnEpCommon", "CPPageEpH14EQ"}, two},
        {"CPSheetTarvoEpInfoCalcKA", 3, "段差背面土圧の設定", {"CPPageTarvoEpCommon", "CPPageEpInfo", "CPPageEpInfo"}, three},
        {"CPSheetSafetyLV2EpInfoCalcKA", 3, "段差背面土圧の設定", {"CPPageTarvoEpCommon", "CPPageEpInfo"}, two},
        {"CPSheetEpInfoCalcKA", 4, "土圧の設定", {"CPPageColumnEpCommon", "CPPageEpInfo", "CPPageEpH14EQ"}, three},
        {"CPSheetUnknown", 4, "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + " " + std::to_string(c.edition));
        const AbutEpSheetLayout layout = AbutEpSheetLayoutOf(c.sheet, c.edition);
        EXPECT_EQ(layout.caption, c.caption);
        std::vector<std::string> pages, tabs;
        for (const AbutEpSheetPage& page : layout.pages) {
            pages.push_back(page.className);
            tabs.push_back(page.tabCaption);
        }
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(tabs, c.tabs);
    }
    EXPECT_FALSE(AbutEpSheetLayoutOf("CPSheetEpInfoCalcKA", 4).surchargeEditable);
    EXPECT_FALSE(AbutEpSheetLayoutOf("CPSheetColumnLV2EpInfoCalcKA", 4).passesMemberKind);
    // A read-only sheet has nothing to cancel, so its OK button becomes the close button and
    // Cancel is hidden; placement and width change along with it.
    const AbutEpSheetButtons display = AbutEpSheetButtonsOf(false);
    EXPECT_STREQ(display.okCaption, "閉じる");
    EXPECT_FALSE(display.cancelShown);
    EXPECT_EQ(display.placement, 2);
    EXPECT_EQ(display.width, 530);
    EXPECT_EQ(AbutEpSheetButtonsOf(true).placement, 0);
}

struct OpenColumnCommon {
    // record is declared before page, and Inputs() fills it while page is being constructed. The
    // handling rule is set before the page is prepared and opened, and the placeholders come after
    // Open so that they replace the texts the fields have just shown.
    OpenColumnCommon(int memberKind, int editable, int unitSystem = 1, int handling = 0) : page(record, Inputs(memberKind, editable)), host(page.Fields()) {
        record.m_nActivePassiveRule = handling;
        page.Prepare(unitSystem);
        page.Fields().Open();
        page.ShowPlaceholders();
    }
    AbutEpSheetBlock Inputs(int memberKind, int editable) {
        record.m_dPhi = 30.0;
        record.m_dC = 5.0;
        // The passive-limit switch is stored as on in every case, so wherever the tests see it
        // unchecked or disabled, the page's state rules did that and not the data.
        record.m_bPassiveLimit = 1;
        AbutEpSheetBlock inputs;
        inputs.memberKind = memberKind;
        inputs.editable = editable;
        inputs.khShown = 0;
        return inputs;
    }
    CEarthPressInfo record;
    AbutColumnEpCommonPresenter page;
    FakeFieldHost host;
};

// State() is worked out from member, handling rule and editability, and can hide a stored value
// without changing it. The parapet loses cohesion, load width and passive limits; always-active
// handling loses only the limits.
TEST_F(AbutmentEarthDialogs, ColumnCommonPageHidesWhatTheParapetAndAlwaysActivePressureDoNotUse) {
    using C = AbutColumnEpCommonPresenter;
    const std::string asterisks22(22, '*');
    OpenColumnCommon parapet(kEpMemberParapet, 1);
    EXPECT_EQ(parapet.host.texts[C::kCohesionId], asterisks22);
    EXPECT_EQ(parapet.host.texts[C::kKhId], asterisks22);
    AbutColumnEpCommonState s = parapet.page.State();
    EXPECT_FALSE(s.cohesionEnabled);
    EXPECT_FALSE(s.widthGroupEnabled);
    EXPECT_FALSE(s.widthRadiosEnabled);
    EXPECT_FALSE(s.limitGroupEnabled);
    EXPECT_FALSE(s.limitCheckEnabled);
    EXPECT_FALSE(s.limitDetailEnabled);
    EXPECT_FALSE(parapet.page.Fields().IsFieldInUse(C::kCohesionId));

    // Always active: the passive limits stay disabled though the stored switch is on.
    OpenColumnCommon active(kEpMemberFooting, 1, 1, 1);
    s = active.page.State();
    EXPECT_FALSE(s.limitGroupEnabled);
    EXPECT_FALSE(s.limitCheckEnabled);
    EXPECT_FALSE(s.limitChecked);
    EXPECT_FALSE(s.limitDetailEnabled);
    EXPECT_TRUE(s.widthRadiosEnabled);
    EXPECT_EQ(active.host.texts[C::kCohesionId], "5.0");

    // Judged: the switch shows and opens the details.
    OpenColumnCommon judged(kEpMemberFooting, 1, 0, 0);
    s = judged.page.State();
    EXPECT_TRUE(s.limitChecked);
    EXPECT_TRUE(s.limitDetailEnabled);
    // The unit system decides the decimals of the cohesion: the same 5.0 reads "5.0" under system
    // 1 and "5.00" under system 0.
    EXPECT_EQ(judged.host.texts[C::kCohesionId], "5.00");

    // A change of the wall-friction rule refreshes the state pages at once, once.
    int refreshes = 0;
    // The second click on the radio already chosen returns false and does not call back, so the
    // dependent pages are refreshed once per real change.
    judged.page.SetOnFrictionChanged([&] { ++refreshes; });
    EXPECT_TRUE(judged.page.ClickFriction(C::kFrictionEnteredId));
    EXPECT_FALSE(judged.page.ClickFriction(C::kFrictionEnteredId));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(judged.record.m_nWallFrictionRule, 2);
    judged.page.ClickWidth(C::kFootingWidthId);
    EXPECT_EQ(judged.page.LoadWidth(), 1);
    EXPECT_EQ(judged.page.State().widthRadio, C::kFootingWidthId);

    // Read-only: every edit refused, radios and switch disabled.
    OpenColumnCommon display(kEpMemberFooting, 0);
    for (const int id : {C::kPhiId, C::kCohesionId, C::kAlphaId}) EXPECT_FALSE(display.page.Fields().IsFieldInUse(id));
    EXPECT_EQ(display.host.texts[C::kPhiId], "30.00");
    EXPECT_FALSE(display.page.State().frictionEnabled);
    EXPECT_FALSE(display.page.State().limitCheckEnabled);
    EXPECT_FALSE(display.page.ClickFriction(C::kFrictionEnteredId));
    EXPECT_EQ(display.record.m_nWallFrictionRule, 0);
}

TEST_F(AbutmentEarthDialogs, ColumnCommonPageChecksPhiAndCohesionAndARefusedValueNeverReachesTheRecord) {
    using C = AbutColumnEpCommonPresenter;
    // 100000 must be accepted under both unit systems; the system changes how the value is
    // displayed, not this limit.
    for (const int unitSystem : {0, 1}) {
        OpenColumnCommon open(kEpMemberFooting, 1, unitSystem);
        open.host.Type(C::kCohesionId, "100000");
        EXPECT_TRUE(open.host.LeaveTo(C::kCohesionId, C::kPhiId)) << unitSystem;
        EXPECT_EQ(open.record.m_dC, 100000.0);
    }
    messages.Clear();
    OpenColumnCommon open(kEpMemberFooting, 1);
    open.host.Type(C::kPhiId, "85");
    EXPECT_TRUE(open.host.LeaveTo(C::kPhiId, C::kCohesionId));
    EXPECT_EQ(open.record.m_dPhi, 85.0);
    // 85.01 is one display step above the bound. The refusal puts the accepted "85.00" back into
    // the field, which is why OnApply can succeed further down.
    open.host.Type(C::kPhiId, "85.01");
    EXPECT_FALSE(open.host.LeaveTo(C::kPhiId, C::kCohesionId));
    EXPECT_EQ(LastText(), "0.00 から 85.00 の範囲で入力してください");
    EXPECT_EQ(open.record.m_dPhi, 85.0);
    EXPECT_EQ(open.host.texts[C::kPhiId], "85.00");
    // The user goes on to c anyway: OK checks c, and φ still holds its accepted value.
    open.host.Type(C::kCohesionId, "12");
    EXPECT_TRUE(open.page.OnApply());
    EXPECT_EQ(open.record.m_dPhi, 85.0);
    EXPECT_EQ(open.record.m_dC, 12.0);
}

TEST_F(AbutmentEarthDialogs, ColumnCommonPictureFollowsMemberStepDirectionAndSide) {
    struct Case {
        int member, variant, direction, side, picture;
    };
    // The parapet takes 491, or 492 for variant 1. For the footing the side picks 229 or 230 in
    // direction 0, and direction 2 swaps the two: side 0 gives 229 in direction 0 but 230 in
    // direction 2. The rows with directions 1 and 3 both give 228.
    const Case cases[] = {
        {kEpMemberWall, 0, 1, 1, 496},     {kEpMemberParapet, 0, 0, 0, 491}, {kEpMemberParapet, 1, 0, 0, 492},
        {kEpMemberFooting, 0, 0, 0, 229},  {kEpMemberFooting, 0, 0, 1, 230}, {kEpMemberFooting, 0, 2, 0, 230},
        {kEpMemberFooting, 0, 2, 1, 229},  {kEpMemberFooting, 0, 1, 0, 228}, {kEpMemberFooting, 0, 3, 1, 228},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AbutColumnEpPicture(c.member, c.variant, c.direction, c.side), c.picture)
            << c.member << c.variant << c.direction << c.side;
}

// ---- "土圧力の設定" ----

TEST_F(AbutmentEarthDialogs, ForceGridStoresEachColumnWhereTheAbutmentsEarthPressureTermsReadIt) {
    CTamsoloDoc document;
    CTarvoACalc& model = document.GetModel();
    AbutEarthPressForceBlock block;
    block.abutmentBack = 1;
    AbutEarthPressForcePresenter grid(block, 1);
    const fields::FocusPlace inGrid{fields::FocusPlace::Control, AbutEarthPressForcePresenter::kGridId};
    // Row 3 is ph: columns 1..4 are (常時, 浮力無視), (常時, 浮力考慮), (地震時, 浮力無視), (地震時, 浮力考慮).
    const char* typed[] = {"11", "12", "21", "22"};
    for (int col = 1; col <= 4; ++col) {
        editgrid::Edit edit{3, col, typed[col - 1]};
        grid.ValidateEdit(edit, inGrid);
        EXPECT_FALSE(edit.cancel);
    }
    // An edit left for Cancel only keeps a value within the bounds.
    editgrid::Edit beyond{2, 1, "1000000.01"};
    grid.ValidateEdit(beyond, {fields::FocusPlace::CancelButton, -1});
    editgrid::Edit within{2, 2, "5"};
    grid.ValidateEdit(within, {fields::FocusPlace::Nowhere, -1});

    CEarthPressInfo& stored = calc::GetEarthPressInfo(model, calc::EarthPressMember::Footing, 1, 1);
    // The grid edits only its own block. Copying that record into the model and reading it back
    // through GetEarthPressInput proves that the grid and the calculation agree on which index is
    // the load state and which the buoyancy.
    stored.CopyFrom(block.record);
    struct Read {
        int seismic, buoyancy;
        double ph;
    };
    for (const Read& r : {Read{0, 0, 11.0}, Read{0, 1, 12.0}, Read{1, 0, 21.0}, Read{1, 1, 22.0}}) {
        CEpInputInfo input;
        calc::GetEarthPressInput(model, r.seismic, 0, calc::EarthPressMember::Footing, 1, input, nullptr);
        EXPECT_EQ(input.m_dPh[r.buoyancy], r.ph) << r.seismic << r.buoyancy;
    }
    CEpInputInfo ordinary;
    calc::GetEarthPressInput(model, 0, 0, calc::EarthPressMember::Footing, 1, ordinary, nullptr);
    EXPECT_EQ(ordinary.m_dPv[0], 0.0);
    EXPECT_EQ(ordinary.m_dPv[1], 5.0);
    EXPECT_EQ(messages.Shown().size(), 0u);
}

TEST_F(AbutmentEarthDialogs, ForceGridLoadWidthAndPictureFollowTheSide) {
    using F = AbutEarthPressForcePresenter;
    struct Case {
        int abutmentBack, editable;
        bool group, radios;
        int picture;
    };
    // The group follows the side alone, while its radios also need an editable dialog; Case{1, 0}
    // separates the two, with the group enabled and the radios not. The picture depends on the
    // side only.
    for (const Case& c : {Case{1, 1, true, true, 480}, Case{1, 0, true, false, 480}, Case{0, 1, false, false, 232},
                          Case{0, 0, false, false, 232}}) {
        AbutEarthPressForceBlock block;
        block.abutmentBack = c.abutmentBack;
        block.editable = c.editable;
        F grid(block, 1);
        EXPECT_EQ(grid.IsEnabled(F::kLoadWidthGroupId), c.group);
        EXPECT_EQ(grid.IsEnabled(F::kWallWidthId), c.radios);
        EXPECT_EQ(grid.IsEnabled(F::kFootingWidthId), c.radios);
        EXPECT_EQ(grid.PictureId(), c.picture);
        grid.ClickLoadWidth(F::kFootingWidthId);
        // The click stores 1 when the radios are enabled and is otherwise ignored, leaving 0.
        EXPECT_EQ(block.loadWidth, c.radios ? 1 : 0);
        EXPECT_EQ(grid.CancelCaption(), c.editable ? "キャンセル" : "閉じる");
    }
}

}  // namespace

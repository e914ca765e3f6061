// What the superstructure inertia sheets decide, without their windows: the case number with its
// name, the child pages of the motion types with their ranges and what applies, OK applying a value
// still in a child field, and what the opener takes back.

#include "common/model/globals.h"
#include "common/ui/fields/fake_field_host.h"
#include "pier/ui/sheets/inertia/inertia_sheet.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using fields_test::FakeFieldHost;
using pier::EqInfoKhPagePresenter;
using pier::InertiaHostKind;
using pier::InertiaHostPagePresenter;
using pier::InertiaPageInputs;
using pier::SuperInertiaSheetPresenter;

pier::CEqLV2SuperStructWeightInfo Record(double weight) {
    pier::CEqLV2SuperStructWeightInfo record;
    record.m_nDeadLoadCase = 0;
    record.m_strCaseName = "死荷重";
    record.m_dWU = {weight, weight + 1.0};
    record.m_dHU = {1.5, 1.6};
    record.m_dMe = {-20.0, 30.0};
    record.m_dKhcF = {0.6, 1.2};
    record.m_dKhcG = {0.5, 1.0};
    return record;
}

// The two records are the two sides of one direction, told apart by their weights of 1000 and
// 2000. Both start on case index 0, which the page shows as number 1.
InertiaPageInputs Inputs(std::vector<std::string> cases) {
    InertiaPageInputs inputs;
    inputs.records = {Record(1000.0), Record(2000.0)};
    inputs.caseNames = std::move(cases);
    inputs.meApplies = true;
    return inputs;
}

// A sheet as it opens: every direction page and child page shown on a stand-in for its controls.
struct OpenSheet {
    OpenSheet(InertiaHostKind kind, bool display, const InertiaPageInputs& inputs) : sheet(kind, display) {
        for (int d = 0; d < 2; ++d) sheet.CopyIn(d, inputs);
        sheet.Prepare(1);
        for (int d = 0; d < 2; ++d) {
            InertiaHostPagePresenter& page = sheet.Page(d);
            Open(page.Fields());
            for (int tab = 0; tab < page.ChildCount(); ++tab) {
                Open(page.Child(tab).Fields());
                page.Child(tab).Redisplay();
            }
            page.ShowCase();
        }
    }
    // `hosts` and `byEditor` grow together, and `Host` relies on the same index in both. The hosts
    // sit behind pointers, so a reference to one stays valid when the vector grows.
    void Open(fields::FieldEditor& editor) {
        hosts.push_back(std::make_unique<FakeFieldHost>(editor));
        editor.Open();
        byEditor.push_back(&editor);
    }
    // The editor is matched by address. An editor that was never opened here throws, so a mistake
    // in a test stops it instead of reading another field's text.
    FakeFieldHost& Host(fields::FieldEditor& editor) {
        for (std::size_t i = 0; i < byEditor.size(); ++i) {
            if (byEditor[i] == &editor) return *hosts[i];
        }
        throw std::runtime_error("no host");
    }
    FakeFieldHost& ChildHost(int direction, int tab) { return Host(sheet.Page(direction).Child(tab).Fields()); }

    // Declared before the hosts and therefore destroyed after them: they were built on editors
    // that belong to this sheet.
    SuperInertiaSheetPresenter sheet;
    std::vector<std::unique_ptr<FakeFieldHost>> hosts;
    std::vector<fields::FieldEditor*> byEditor;
};

class InertiaSheets : public ::testing::Test {
protected:
    // `messages` is declared before `scope`, so it is already built when `scope` takes it.
    InertiaSheets() : scope(messages) {}
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

TEST_F(InertiaSheets, TheCaseNumberChoosesACaseOfTheDirection) {
    OpenSheet open(InertiaHostKind::Column, false, Inputs({"死荷重", "活荷重", "温度", "地震", "風"}));
    InertiaHostPagePresenter& page = open.sheet.Page(0);
    FakeFieldHost& host = open.Host(page.Fields());
    EXPECT_EQ(host.texts[InertiaHostPagePresenter::kCaseNumber], "1");
    EXPECT_EQ(page.CaseNameText(), "死荷重");

    // The fraction is cut off, not rounded: 2.7 gives case 2, "活荷重", where rounding would give the
    // third case. The page counts from 1 and the record from 0, so 2 is stored as 1.
    host.Type(InertiaHostPagePresenter::kCaseNumber, "2.7");
    EXPECT_TRUE(host.LeaveTo(InertiaHostPagePresenter::kCaseNumber, 1401));
    EXPECT_EQ(page.CaseNameText(), "活荷重");
    EXPECT_EQ(open.sheet.Result(0, 0).m_nDeadLoadCase, 1);
    EXPECT_EQ(open.sheet.Result(0, 0).m_strCaseName, "活荷重");

    // Six of five cases: the message names 0 and 5, and the second case stays.
    host.Type(InertiaHostPagePresenter::kCaseNumber, "6");
    EXPECT_FALSE(host.LeaveTo(InertiaHostPagePresenter::kCaseNumber, 1401));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "0 から 5 の範囲で入力してください");
    // A refused number is put back to the last accepted one, and the record is not touched.
    EXPECT_EQ(host.texts[InertiaHostPagePresenter::kCaseNumber], "2");
    EXPECT_EQ(open.sheet.Result(0, 0).m_nDeadLoadCase, 1);

    // 0: no case.
    host.Type(InertiaHostPagePresenter::kCaseNumber, "0");
    EXPECT_TRUE(host.LeaveTo(InertiaHostPagePresenter::kCaseNumber, 1401));
    EXPECT_EQ(page.CaseNameText(), InertiaHostPagePresenter::kStars);
    // The stored index is the number less one, so 0 becomes -1, the mark for no case.
    EXPECT_EQ(open.sheet.Result(0, 0).m_nDeadLoadCase, -1);
}

TEST_F(InertiaSheets, WithoutLoadCasesOnlyZeroIsAccepted) {
    InertiaPageInputs inputs = Inputs({});
    // The record is made to agree with the empty list. Both directions are filled from the same
    // inputs, so the second page, used below, shows it too.
    inputs.records[0].m_nDeadLoadCase = -1;
    OpenSheet open(InertiaHostKind::Column, false, inputs);
    InertiaHostPagePresenter& page = open.sheet.Page(1);
    FakeFieldHost& host = open.Host(page.Fields());
    EXPECT_EQ(page.CaseNameText(), std::string(45, '*'));
    host.Type(InertiaHostPagePresenter::kCaseNumber, "1");
    EXPECT_FALSE(host.LeaveTo(InertiaHostPagePresenter::kCaseNumber, 1401));
    // The upper limit is the number of cases, so an empty list leaves the range 0 to 0 and 1 is
    // already refused.
    EXPECT_EQ(messages.Shown().back().text, "0 から 0 の範囲で入力してください");
    host.Type(InertiaHostPagePresenter::kCaseNumber, "0");
    EXPECT_TRUE(host.LeaveTo(InertiaHostPagePresenter::kCaseNumber, 1401));
}

TEST_F(InertiaSheets, TheChildPagesCheckTheirRangesAndGiveARefusedValueBack) {
    OpenSheet open(InertiaHostKind::Column, false, Inputs({"死荷重"}));
    EqInfoKhPagePresenter& typeOne = open.sheet.Page(0).Child(0);
    FakeFieldHost& host = open.ChildHost(0, 0);
    EXPECT_EQ(host.texts[EqInfoKhPagePresenter::kWeight], "1000.0");
    // The coefficients show two decimals and the weight one; the range messages below use the same
    // decimals.
    EXPECT_EQ(host.texts[EqInfoKhPagePresenter::kKhcF], "0.60");

    // 12 is above the limit of 10. Both the field and `Values()` must return to 0.6, or the page
    // would show one number and hand over another.
    host.Type(EqInfoKhPagePresenter::kKhcF, "12");
    EXPECT_FALSE(host.LeaveTo(EqInfoKhPagePresenter::kKhcF, EqInfoKhPagePresenter::kKhcG));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "0.00 から 10.00 の範囲で入力してください");
    EXPECT_EQ(host.texts[EqInfoKhPagePresenter::kKhcF], "0.60");
    EXPECT_DOUBLE_EQ(typeOne.Values().khcF, 0.6);

    // Negative heights and moments pass, a negative weight does not.
    const struct {
        int id;
        const char* typed;
        bool passes;
    } cases[] = {{EqInfoKhPagePresenter::kHeight, "-2.5", true},
                 {EqInfoKhPagePresenter::kMoment, "-150", true},
                 {EqInfoKhPagePresenter::kWeight, "-1", false},
                 {EqInfoKhPagePresenter::kKhcG, "10", true}};
    // The rows share one page, so the values checked after the loop are what the whole series
    // leaves behind. A `kKhcG` of exactly 10 passes: the upper limit belongs to the range.
    for (const auto& c : cases) {
        host.Type(c.id, c.typed);
        EXPECT_EQ(host.LeaveTo(c.id, EqInfoKhPagePresenter::kKhcF), c.passes) << c.typed;
    }
    EXPECT_DOUBLE_EQ(typeOne.Values().height, -2.5);
    EXPECT_DOUBLE_EQ(typeOne.Values().eccentricMoment, -150.0);
    // The refused -1 has left the weight of the record in place.
    EXPECT_DOUBLE_EQ(typeOne.Values().weight, 1000.0);
    EXPECT_DOUBLE_EQ(typeOne.Values().khcG, 10.0);
    // The weight is the last refusal; the 10 typed after it passes without a message, so this text
    // is still the latest one.
    EXPECT_EQ(messages.Shown().back().text, "0.0 から 1000000000.0 の範囲で入力してください");
}

TEST_F(InertiaSheets, WhatTheTypeChoiceAndTheFlagsLeaveOutIsDisabledAndEmpty) {
    InertiaPageInputs inputs = Inputs({"死荷重"});
    inputs.typeChoice = 1;  // type I only
    inputs.weightsExcluded = true;
    inputs.khcGApplies = {true, false};
    OpenSheet open(InertiaHostKind::Footing, false, inputs);
    for (int d = 0; d < 2; ++d) {
        InertiaHostPagePresenter& page = open.sheet.Page(d);
        ASSERT_EQ(page.ChildCount(), 4);
        for (int tab = 0; tab < 4; ++tab) {
            SCOPED_TRACE(page.ChildCaption(tab));
            const pier::EqInfoKhState state = page.Child(tab).State();
            const bool typeTwo = tab >= 2;
            EXPECT_FALSE(state.weightEnabled);
            EXPECT_FALSE(state.meEnabled);
            EXPECT_EQ(state.khcFEnabled, !typeTwo);
            EXPECT_EQ(state.khcGEnabled, !typeTwo);
        }
    }
    FakeFieldHost& typeOne = open.ChildHost(0, 0);
    // A field that is left out shows nothing rather than the record's value: the first record
    // still holds 1000.0 here. The height is emptied along with weight and moment.
    EXPECT_EQ(typeOne.texts[EqInfoKhPagePresenter::kWeight], "");
    EXPECT_EQ(typeOne.texts[EqInfoKhPagePresenter::kMoment], "");
    EXPECT_EQ(typeOne.texts[EqInfoKhPagePresenter::kHeight], "");
    EXPECT_EQ(typeOne.texts[EqInfoKhPagePresenter::kKhcF], "0.60");
    FakeFieldHost& typeTwo = open.ChildHost(0, 2);
    EXPECT_EQ(typeTwo.texts[EqInfoKhPagePresenter::kKhcF], "");
    EXPECT_EQ(typeTwo.texts[EqInfoKhPagePresenter::kKhcG], "");
    // Without weights the case is not needed either.
    EXPECT_FALSE(open.sheet.Page(0).CaseState().numberEnabled);
    // The number field shows the stars itself, although the record still has a case at index 0.
    EXPECT_EQ(open.Host(open.sheet.Page(0).Fields()).texts[InertiaHostPagePresenter::kCaseNumber], std::string(45, '*'));
    EXPECT_EQ(open.sheet.Page(0).ChildCaption(1), "ﾀｲﾌﾟⅠ(終点側)");
    EXPECT_EQ(open.sheet.Page(1).ChildCaption(2), "ﾀｲﾌﾟⅡ(左側)");
}

TEST_F(InertiaSheets, OkAppliesAValueStillInAChildField) {
    OpenSheet open(InertiaHostKind::Footing, false, Inputs({"死荷重", "活荷重"}));
    // Typed into type II of the second side, never left: OK still takes it.
    FakeFieldHost& host = open.ChildHost(1, 3);
    // There is no `LeaveTo` here, so the text is still only in the field when OK is pressed.
    host.Type(EqInfoKhPagePresenter::kWeight, "4321.5");
    EXPECT_TRUE(open.sheet.Sheet().OnOk());
    // Tab 3 is type II of the second side, hence side 1 in `Result` and index 1 in the pair.
    EXPECT_DOUBLE_EQ(open.sheet.Result(1, 1).m_dWU[1], 4321.5);

    // Out of range and never left: OK refuses on that direction page and gives the old value back.
    OpenSheet again(InertiaHostKind::Footing, false, Inputs({"死荷重"}));
    FakeFieldHost& third = again.ChildHost(1, 2);
    // 11 is above the limit of 10, and again the field is not left, so OK is the first to check
    // it.
    third.Type(EqInfoKhPagePresenter::kKhcG, "11");
    EXPECT_FALSE(again.sheet.Sheet().OnOk());
    // `FailedPage` names the direction page; the tab within it is checked separately below.
    EXPECT_EQ(again.sheet.Sheet().FailedPage(), 1);
    // The focus goes to the refused field, so the user lands on the entry to be corrected.
    EXPECT_EQ(third.focusedFields.back(), EqInfoKhPagePresenter::kKhcG);
    EXPECT_EQ(again.sheet.Page(1).Child(2).m_nPageIndex, 2) << "the tab the refused value brings to the front";
    // Tab 2 is type II of the first side. Its khcG is still the 1.0 of the record, so the refused
    // 11 never reached the result.
    EXPECT_DOUBLE_EQ(again.sheet.Result(1, 0).m_dKhcG[1], 1.0);
}

TEST_F(InertiaSheets, TheSecondSideTakesTheFirstSidesCase) {
    InertiaPageInputs inputs = Inputs({"死荷重", "活荷重"});
    // The second side starts without a case, so the index and name found after OK can come only
    // from the first side.
    inputs.records[1].m_nDeadLoadCase = -1;
    inputs.records[1].m_strCaseName = "";
    OpenSheet open(InertiaHostKind::Footing, false, inputs);
    FakeFieldHost& host = open.Host(open.sheet.Page(0).Fields());
    host.Type(InertiaHostPagePresenter::kCaseNumber, "2");
    EXPECT_TRUE(host.LeaveTo(InertiaHostPagePresenter::kCaseNumber, 1401));
    // The second side is read after OK. The number was typed once, on the direction page, and
    // applies to both sides.
    ASSERT_TRUE(open.sheet.Sheet().OnOk());
    const pier::CEqLV2SuperStructWeightInfo second = open.sheet.Result(0, 1);
    EXPECT_EQ(second.m_nDeadLoadCase, 1);
    EXPECT_EQ(second.m_strCaseName, "活荷重");
    // Just the case index and name are taken over; copying the whole record would bring the first
    // side's 1000.0 here.
    EXPECT_DOUBLE_EQ(second.m_dWU[0], 2000.0) << "its own values stay";
    EXPECT_DOUBLE_EQ(open.sheet.Result(0, 0).m_dWU[1], 1001.0);
}

TEST_F(InertiaSheets, ADisplaySheetShowsTheRecordAndItsNewValues) {
    // The list of case names is empty, yet the page shows "死荷重": a display takes the name from the
    // record. The number 1 is the stored index 0 plus one.
    InertiaPageInputs inputs = Inputs({});
    OpenSheet open(InertiaHostKind::Column, true, inputs);
    InertiaHostPagePresenter& page = open.sheet.Page(0);
    EXPECT_EQ(page.CaseNumberText(), "1");
    EXPECT_EQ(page.CaseNameText(), "死荷重");
    EXPECT_TRUE(page.Child(0).State().readOnly);

    inputs.records[0].m_dKhcF[1] = 1.75;
    inputs.records[0].m_nDeadLoadCase = -1;
    // Choice 2 leaves type II alone, the reverse of choice 1, so tab 0 goes empty while tab 1
    // shows the new value.
    inputs.typeChoice = 2;
    // The page takes the new values, the type choice and the missing case from one set of inputs,
    // with no new `CopyIn` or `Prepare`.
    page.Redisplay(inputs);
    EXPECT_EQ(open.ChildHost(0, 1).texts[EqInfoKhPagePresenter::kKhcF], "1.75");
    EXPECT_EQ(open.ChildHost(0, 0).texts[EqInfoKhPagePresenter::kKhcF], "") << "type I left out";
    // An index of -1 shows as number 0 with the stars as its name, although the record still
    // carries "死荷重".
    EXPECT_EQ(page.CaseNumberText(), "0");
    EXPECT_EQ(page.CaseNameText(), std::string(45, '*'));
}

// The focus passing through a read-only field of a display page reads its text back; the page's
// next values show all the same.
TEST_F(InertiaSheets, ADisplayPageShowsNewValuesAfterTheFocusLeftAField) {
    InertiaPageInputs inputs = Inputs({});
    OpenSheet open(InertiaHostKind::Footing, true, inputs);
    InertiaHostPagePresenter& page = open.sheet.Page(1);
    // Type I of the second side: the second record's WU, 2000.0.
    EqInfoKhPagePresenter& child = page.Child(page.ChildTab(0, 1));
    EXPECT_EQ(open.ChildHost(1, 1).texts[EqInfoKhPagePresenter::kWeight], "2000.0");
    // The editor is told directly that the field was left, with nothing typed before, as when the
    // focus merely passes through.
    child.Fields().OnFieldLeft(EqInfoKhPagePresenter::kWeight);
    // Record 1 is the second side and index 0 type I, the very value the field has just read back
    // as 2000.0. That reading must not win over the new 4200.0.
    inputs.records[1].m_dWU[0] = 4200.0;
    page.Redisplay(inputs);
    EXPECT_EQ(open.ChildHost(1, 1).texts[EqInfoKhPagePresenter::kWeight], "4200.0");
}

}  // namespace

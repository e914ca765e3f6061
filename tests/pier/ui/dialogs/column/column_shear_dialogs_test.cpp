// The column's shear-reinforcement dialogs without their windows: the lap length and its automatic
// value, the hoop and tie range editors (ranges, areas from the table, the tie change mark, the
// checks of OK), and the range lists (grids, adding, inserting, modifying, deleting, their refusals).

#include "../../../../common/ui/fields/fake_field_host.h"
#include "common/model/globals.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_table.h"
#include "pier/ui/dialogs/column/hoop_tie_presenter.h"
#include "pier/ui/dialogs/column/lap_length_presenter.h"
#include "pier/ui/dialogs/column/shear_bar_list_presenter.h"
#include "pier/model/column/pier_column_info.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "../shear_dialog_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using fields_test::FakeFieldHost;
using pier::HoopTieData;
using pier::HoopTiePresenter;
using pier::LapLengthPresenter;
using pier::RangeEditMode;
using pier::ShearBarListPresenter;
using pier_dialog_cases::MiddleRange;
// Focus target that is none of the edited fields; leaving a field for it triggers that field's
// check.
constexpr int kOther = 1;

class ColumnShearDialogs : public ::testing::Test {
protected:
    // The unit system and the bar table have to be in place before a presenter is opened, because
    // the areas expected below come from the table. The load is checked with EXPECT because
    // gtest's fatal assertions cannot be used in a constructor.
    ColumnShearDialogs() : scope(messages) {
        g_UnitSystem = 1;
        platform::SetDefaultCaption("Velquin");
        EXPECT_EQ(LoadSteelBarTable(), 1);
    }
    std::string LastText() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }

    // Declared first, so it is constructed before the constructor body writes g_UnitSystem and
    // destroyed after the message members.
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

// ---- lap length ----

TEST_F(ColumnShearDialogs, TheLapLengthLiesFromTwentyToAThousandDiametersAndOkChecksItWhileTyped) {
    LapLengthPresenter lap;
    FakeFieldHost host(lap.Fields());
    // No member is handed in. That is enough for typing and checking a length; the automatic value
    // is tested with a real one.
    lap.CopyIn(nullptr, true, 30.0, 0);
    lap.Fields().Open();
    EXPECT_EQ(host.texts[1639], "30.0");
    struct Case {
        const char* typed;
        bool passes;
    };
    // Both limits belong to the range: 20 and 1000 pass, while 0.1 beyond either is refused.
    for (const Case c : {Case{"20", true}, Case{"1000", true}, Case{"19.9", false}, Case{"1000.1", false}}) {
        host.Type(1639, c.typed);
        EXPECT_EQ(host.LeaveTo(1639, 1907), c.passes) << c.typed;
        if (!c.passes) {
            EXPECT_EQ(LastText(), "20.0以上1000.0以下 の範囲で入力してください");
        }
        // Puts a valid length back and leaves the field, so that a refused text does not carry
        // over into the next case.
        host.Type(1639, "30");
        EXPECT_TRUE(host.LeaveTo(1639, 1907));
    }
    // Typed and confirmed at once (Enter): OK reads it and refuses it, or takes it.
    host.Type(1639, "19.9");
    EXPECT_FALSE(lap.Fields().OnOk());
    host.Type(1639, "45");
    EXPECT_TRUE(lap.Fields().OnOk());
    EXPECT_EQ(lap.LapLength(), 45.0);
}

TEST_F(ColumnShearDialogs, AutomaticLapLengthIsTheLapStressOverFourBondStressesUpToAMultipleOfFive) {
    CRcMember member;
    member.m_material.m_nBarKind = 0;
    member.m_material.m_rebarAllow.SetValue(kSteelAllowLapAnchorage, 180.0);
    member.m_material.m_concreteAllow.SetAllowableStress(kConcreteBondDeformed, 1.6);
    LapLengthPresenter lap;
    FakeFieldHost host(lap.Fields());
    // The length starts at 20.0, so finding 30.0 afterwards shows that AutoSet replaced it.
    lap.CopyIn(&member, true, 20.0, 1);
    lap.Fields().Open();
    lap.AutoSet();
    // 180 / (4 × 1.6) = 28.1 diameters, up to the next multiple of 5.
    EXPECT_EQ(lap.LapLength(), 30.0);
    EXPECT_EQ(host.texts[1639], "30.0");
    // A successful automatic value is set without any message.
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ColumnShearDialogs, MethodBIsChosenOnlyBeforeH812AndKeepsItsValueWhenDisabled) {
    EXPECT_TRUE(LapLengthPresenter::MethodBEnabled(2, 1));
    EXPECT_FALSE(LapLengthPresenter::MethodBEnabled(3, 1));
    EXPECT_FALSE(LapLengthPresenter::MethodBEnabled(2, 0));
    LapLengthPresenter lap;
    // With the flag false the choice of 0 is ignored and the stored 1 stays.
    lap.CopyIn(nullptr, false, 25.0, 1);
    lap.Choose(0);
    EXPECT_EQ(lap.Choice(), 1);
    // A second CopyIn replaces the flag and the choice. The starting -1 is neither option, so the
    // 0 read back can only come from Choose.
    lap.CopyIn(nullptr, true, 25.0, -1);
    lap.Choose(0);
    EXPECT_EQ(lap.Choice(), 0);
}

// ---- the range editors ----

struct OpenEditor {
    // Opens an editor together with its fake host. The host is attached to the fields before Open
    // so that it receives the texts shown on opening.
    explicit OpenEditor(const HoopTieData& data, bool withTies = true) : editor(withTies), host(editor.Fields()) {
        editor.CopyIn(data, 1);
        editor.Open();
    }
    // Has to stay above host, which is constructed from editor.Fields(); members are built in the
    // order of declaration, not of the initializer list.
    HoopTiePresenter editor;
    FakeFieldHost host;
};

TEST_F(ColumnShearDialogs, TheEditorsCaptionNamesWhatItEditsAndHow) {
    HoopTieData d = MiddleRange();
    // Each caption is read from a temporary editor, which lives to the end of the statement. The
    // mode picks the verb, and the ties flag decides whether the ties are named beside the hoops.
    EXPECT_EQ(OpenEditor(d).editor.Caption(), "帯鉄筋/横拘束筋の修正");
    d.mode = RangeEditMode::Append;
    EXPECT_EQ(OpenEditor(d).editor.Caption(), "帯鉄筋/横拘束筋の追加");
    d.mode = RangeEditMode::Insert;
    EXPECT_EQ(OpenEditor(d, false).editor.Caption(), "帯鉄筋の挿入");
}

TEST_F(ColumnShearDialogs, CountsLieStrictlyBetweenZeroAndTenThousandAndAwFollowsAtOnce) {
    OpenEditor open(MiddleRange());
    // D13 = 126.7 mm² (the table): Aw is replaced on opening by 4 × 126.7.
    EXPECT_NEAR(open.editor.Result().aw, 506.8, 1e-9);
    EXPECT_EQ(open.host.texts[2015], "506.8");
    // Both ends are excluded, so 1 to 9999 are the whole numbers allowed; 9999 is accepted at the
    // end of the test.
    for (const char* refused : {"0", "10000"}) {
        open.host.Type(1725, refused);
        EXPECT_FALSE(open.host.LeaveTo(1725, kOther)) << refused;
        EXPECT_EQ(LastText(), "0より大10000より小の範囲で入力してください");
        EXPECT_EQ(open.editor.Result().hoopCount, 4);     // never reaches the data
        EXPECT_EQ(open.host.texts[1725], "4");           // the field shows it again
    }
    open.host.Type(1725, "6");
    EXPECT_TRUE(open.host.LeaveTo(1725, kOther));
    // No OK is needed: leaving the count field is enough to recompute the area, 6 × 126.7 = 760.2.
    EXPECT_NEAR(open.editor.Result().aw, 6 * 126.7, 1e-9);
    EXPECT_EQ(open.host.texts[2015], "760.2");
    open.host.Type(1725, "9999");
    EXPECT_TRUE(open.host.LeaveTo(1725, kOther));
}

TEST_F(ColumnShearDialogs, ABarNotInTheGradeOpensOnTheFirstBarWithItsArea) {
    HoopTieData d = MiddleRange();
    // A name the table does not have. The editor falls back to index 0 and also rewrites the bar
    // name, so Result() never returns the unknown one; Aw becomes 4 × 31.67 = 126.68.
    d.hoopBar = "X99";
    OpenEditor open(d);
    EXPECT_EQ(open.editor.HoopBarIndex(), 0);
    EXPECT_EQ(open.editor.Result().hoopBar, "D6");
    EXPECT_NEAR(open.editor.Result().aw, 4 * 31.67, 1e-9);
    // Choosing a tie bar recomputes Ah from the tie count: 2 × 198.6 = 397.2.
    open.editor.SelectTieBar(3);  // D16
    EXPECT_NEAR(open.editor.Result().ah, 2 * 198.6, 1e-9);
}

TEST_F(ColumnShearDialogs, OnlyTieValuesAndRangeEndsMarkTheTiesChanged) {
    {
        OpenEditor open(MiddleRange());
        // Hoop spacing and hoop count are changed first, and neither sets the mark. Nor does a tie
        // spacing typed with its old value 150: the value has to differ, as 100 does.
        open.host.Type(1479, "125");
        EXPECT_TRUE(open.host.LeaveTo(1479, kOther));
        open.host.Type(1725, "5");
        EXPECT_TRUE(open.host.LeaveTo(1725, kOther));
        open.host.Type(1384, "150");  // the same tie spacing again
        EXPECT_TRUE(open.host.LeaveTo(1384, kOther));
        EXPECT_FALSE(open.editor.Result().tieChanged);
        open.host.Type(1384, "100");
        EXPECT_TRUE(open.host.LeaveTo(1384, kOther));
        EXPECT_TRUE(open.editor.Result().tieChanged);
    }
    // A fresh editor without the mark, so that only the moved range end can set it here.
    OpenEditor open(MiddleRange());
    open.host.Type(1478, "4.5");
    EXPECT_TRUE(open.host.LeaveTo(1478, kOther));
    EXPECT_TRUE(open.editor.Result().tieChanged);
}

TEST_F(ColumnShearDialogs, TheEndsStayBetweenTheLimitsAndEachOther) {
    OpenEditor open(MiddleRange());
    // The start may lie strictly between the lower limit 1.0 and the range's own end 5.0.
    open.host.Type(1477, "1");  // the previous range's start
    EXPECT_FALSE(open.host.LeaveTo(1477, kOther));
    EXPECT_EQ(LastText(), "1.000より大5.000より小の範囲で入力してください");
    open.host.Type(1477, "4");
    EXPECT_TRUE(open.host.LeaveTo(1477, kOther));
    // The end's range begins at the start accepted a moment ago, 4.0, and runs to the upper limit
    // 7.0. The refused 3.9 does not reach the data, so the end is still 5.0.
    open.host.Type(1478, "3.9");  // below the new start
    EXPECT_FALSE(open.host.LeaveTo(1478, kOther));
    EXPECT_EQ(LastText(), "4.000より大7.000より小の範囲で入力してください");
    EXPECT_EQ(open.editor.Result().end, 5.0);
}

TEST_F(ColumnShearDialogs, OkRefusesEndsThatCrossTheNeighboursAndCancelNeverAsks) {
    // Appended: the start proposed is the previous range's start, so it has to be moved.
    HoopTieData d = MiddleRange();
    d.mode = RangeEditMode::Append;
    d.start = d.lowerLimit;
    d.endsAtBeam = true;
    OpenEditor append(d);
    EXPECT_EQ(append.host.texts[1478], "梁下端");
    // The fields accept the untouched start although it equals the limit. Only CheckEnds finds the
    // crossing, so passing the fields' OK alone is not enough.
    EXPECT_TRUE(append.editor.Fields().OnOk());
    EXPECT_FALSE(append.editor.CheckEnds());
    EXPECT_EQ(messages.Shown().back().text, "配筋範囲の下端位置が前の配筋範囲と交差します");
    EXPECT_EQ(messages.Shown().back().icon, platform::MessageIcon::None);
    // The fields' OK takes in the typed 1.5 first; CheckEnds then passes because it lies above the
    // limit 1.0.
    append.host.Type(1477, "1.5");
    EXPECT_TRUE(append.editor.Fields().OnOk());
    EXPECT_TRUE(append.editor.CheckEnds());

    d = MiddleRange();
    d.mode = RangeEditMode::Insert;
    d.startsAtBase = true;
    d.start = 0.0;
    // An end exactly on the next range's limit already counts as crossing. The message concerns
    // the end, although the start 0.0 lies below the lower limit as well; that start is fixed to
    // the base.
    d.end = d.upperLimit;
    OpenEditor insert(d);
    EXPECT_EQ(insert.host.texts[1477], "柱基部");
    EXPECT_FALSE(insert.editor.CheckEnds());
    EXPECT_EQ(LastText(), "配筋範囲の上端位置が次の配筋範囲と交差します");
    insert.host.Type(1725, "7");
    insert.editor.Fields().OnOk();
    // Cancel succeeds even after an edit. The list dialog differs: it asks once it has been
    // modified.
    EXPECT_TRUE(insert.editor.Fields().OnCancel());
}

// ---- the range lists ----

// Stands in for the range editor: shows what the list hands in, lets the "user" edit, answers.
class ScriptedEditor : public pier::RangeEditorOpener {
public:
    // Records the data before the script touches it, so seen holds what the list proposed. The
    // script edits the caller's object even when the answer is false, which lets a test check that
    // the list drops such edits.
    bool Edit(HoopTieData& data) override {
        seen.push_back(data);
        if (user) user(data);
        return answer;
    }
    std::vector<HoopTieData> seen;
    // May stay empty: the proposal is then confirmed as it was handed in.
    std::function<void(HoopTieData&)> user;
    bool answer = true;
};

// Builds a range from its start alone, kept in m_dStoredValue. It has no end: a range ends where
// the next one starts, and the last at the beam underside. The caller owns the result and hands it
// over on insertion.
std::unique_ptr<CRcShearConfinedArrInfo> Range(double start, const char* bar = "D13") {
    auto r = std::make_unique<CRcShearConfinedArrInfo>();
    r->m_dStoredValue = start;
    r->m_strBarName = bar;
    r->m_nSets = 4;
    r->m_dSpacing = 150.0;
    r->m_dAw = 506.8;
    r->m_strTieBarName = "D10";
    r->m_dTieBarArea = 71.33;
    return r;
}

class RangeLists : public ColumnShearDialogs {
protected:
    // Ranges from the base, 2.0 and 5.0 m of a column 8.0 m high.
    void Fill(ShearBarListPresenter& list, std::vector<double> starts = {0.0, 2.0, 5.0}) {
        // The height gives the last range its end, so an appended range is proposed with 8.0 as
        // its end.
        list.SetColumnHeight(8.0);
        list.SetGrade("SD345");
        for (double s : starts) list.InsertRange(Range(s));
    }
    std::vector<std::string> RangeTexts(const ShearBarListPresenter& list) const {
        std::vector<std::string> texts;
        // Column 1 holds the range text. Rows are counted from below the header, and the empty row
        // is left out because Count() covers only real ranges.
        for (int i = 0; i < list.Count(); ++i) texts.push_back(list.CellText(list.HeaderRows() + i, 1));
        return texts;
    }
    ScriptedEditor editor;
};

TEST_F(RangeLists, TheGridsHaveTheirHeadersAndRangesFromTheBaseToTheBeamUnderside) {
    ShearBarListPresenter ties(true, 1);
    Fill(ties);
    EXPECT_EQ(ties.Cols(), 11);
    EXPECT_EQ(ties.HeaderRows(), 3);
    EXPECT_EQ(ties.Rows(), 3 + 3 + 1);  // and the empty row for appending
    EXPECT_EQ(ties.HeaderText(0, 3), "帯鉄筋");
    EXPECT_EQ(ties.HeaderText(0, 8), "横拘束筋");
    EXPECT_EQ(ties.HeaderText(1, 6), "有効長");
    EXPECT_EQ(ties.HeaderText(2, 4), "(mm)");
    EXPECT_EQ(ties.HeaderText(2, 10), "(mm2)");
    EXPECT_EQ(ties.HeaderText(2, 8), "(本)");
    EXPECT_EQ(ties.HeaderText(2, 1), "配筋範囲");
    // Three stored starts, 0.0, 2.0 and 5.0, are enough for these texts: the inner ends are taken
    // from the next start, and the outer ends show as words.
    EXPECT_EQ(RangeTexts(ties), (std::vector<std::string>{"柱基部～2.000", "2.000～5.000", "5.000～梁下端"}));
    EXPECT_EQ(ties.CellText(3, 0), "1");
    EXPECT_EQ(ties.CellText(3, 5), "506.8");
    EXPECT_EQ(ties.CellText(3, 10), "71.3");
    EXPECT_EQ(ties.CellText(6, 2), "");  // the empty row
    EXPECT_EQ(ties.Caption(), "せん断鉄筋の設定");

    // Without ties there are 6 columns and one header row fewer. Unit system 0 changes the unit
    // texts and shows Aw with three decimals, but 506.8 itself is not converted.
    ShearBarListPresenter hoops(false, 0);
    Fill(hoops);
    EXPECT_EQ(hoops.Cols(), 6);
    EXPECT_EQ(hoops.HeaderRows(), 2);
    EXPECT_EQ(hoops.HeaderText(0, 2), "鉄筋");
    EXPECT_EQ(hoops.HeaderText(0, 5), "Aw");
    EXPECT_EQ(hoops.HeaderText(1, 4), "(cm)");
    EXPECT_EQ(hoops.HeaderText(1, 5), "(cm2)");
    EXPECT_EQ(hoops.CellText(2, 5), "506.800");
}

TEST_F(RangeLists, AnAddOnAnEmptyListMakesOneRangeWithBothEndsFixed) {
    ShearBarListPresenter list(true, 1);
    Fill(list, {});
    EXPECT_EQ(list.Rows(), 4);
    // On an empty list row 0 is the empty row, so this is an append and not an insert. The single
    // range has the base and the beam underside as its ends.
    EXPECT_TRUE(list.Add(0, editor));
    ASSERT_EQ(editor.seen.size(), 1u);
    EXPECT_TRUE(editor.seen[0].startsAtBase);
    EXPECT_TRUE(editor.seen[0].endsAtBeam);
    EXPECT_EQ(editor.seen[0].mode, RangeEditMode::Append);
    EXPECT_EQ(editor.seen[0].end, 8.0);
    EXPECT_EQ(RangeTexts(list), std::vector<std::string>{"柱基部～梁下端"});
    EXPECT_TRUE(list.IsModified());
}

TEST_F(RangeLists, AppendingGivesThePreviousRangeTheEnteredStartAsItsEnd) {
    ShearBarListPresenter list(true, 1);
    Fill(list, {0.0, 2.0});
    editor.user = [](HoopTieData& d) { d.start = 6.0; };
    // Index 2 is the empty row behind two ranges. The proposed start equals the lower limit 2.0,
    // the last range's start, so the user has to move it; 6.0 then also ends the range before it.
    EXPECT_TRUE(list.Add(2, editor));
    EXPECT_EQ(editor.seen[0].lowerLimit, 2.0);
    EXPECT_EQ(editor.seen[0].start, 2.0);
    EXPECT_TRUE(editor.seen[0].endsAtBeam);
    EXPECT_EQ(RangeTexts(list), (std::vector<std::string>{"柱基部～2.000", "2.000～6.000", "6.000～梁下端"}));
}

TEST_F(RangeLists, InsertingOnRowZeroGivesTheFormerFirstRangeTheEnteredEnd) {
    ShearBarListPresenter list(false, 1);
    Fill(list, {0.0, 2.0});
    editor.user = [](HoopTieData& d) { d.end = 1.5; };
    // Adding on an occupied row inserts in front of it. The new range takes the base, and the
    // former first range now starts at the entered 1.5 and keeps its end at 2.0.
    EXPECT_TRUE(list.Add(0, editor));
    const HoopTieData& asked = editor.seen[0];
    EXPECT_EQ(asked.mode, RangeEditMode::Insert);
    EXPECT_TRUE(asked.startsAtBase);
    EXPECT_FALSE(asked.endsAtBeam);
    EXPECT_EQ(asked.end, 2.0);  // the start of the range after the selected one
    EXPECT_EQ(asked.upperLimit, 2.0);
    EXPECT_EQ(RangeTexts(list), (std::vector<std::string>{"柱基部～1.500", "1.500～2.000", "2.000～梁下端"}));
}

TEST_F(RangeLists, ModifyingNeverMovesTheFirstStartNorTheLastEndAndHandsTheEndOn) {
    ShearBarListPresenter list(true, 1);
    Fill(list);
    editor.user = [](HoopTieData& d) {
        d.hoopCount = 6;
        d.end = 3.0;
    };
    EXPECT_TRUE(list.Modify(0, editor));
    EXPECT_TRUE(editor.seen[0].startsAtBase);
    EXPECT_EQ(editor.seen[0].lowerLimit, 0.0);
    EXPECT_EQ(editor.seen[0].end, 2.0);
    // Moving this end also moves the next range's start, so the limit is that range's end, 5.0.
    // With 2.0 as the limit, the end could never be moved upwards.
    EXPECT_EQ(editor.seen[0].upperLimit, 5.0);  // the start of the range after next
    EXPECT_EQ(list.GetItem(0)->m_nSets, 6);
    EXPECT_EQ(RangeTexts(list), (std::vector<std::string>{"柱基部～3.000", "3.000～5.000", "5.000～梁下端"}));

    editor.user = [](HoopTieData& d) { d.start = 4.0; };
    // For the last range the start is the end that can move. Range 1 gives way and ends at 4.0,
    // and the lower limit 3.0 is the start the first edit gave it.
    EXPECT_TRUE(list.Modify(2, editor));
    EXPECT_TRUE(editor.seen[1].endsAtBeam);
    EXPECT_EQ(editor.seen[1].lowerLimit, 3.0);
    EXPECT_EQ(editor.seen[1].upperLimit, 8.0);
    EXPECT_EQ(RangeTexts(list), (std::vector<std::string>{"柱基部～3.000", "3.000～4.000", "4.000～梁下端"}));
    // The confinement ratio follows the edited ties: 4·Ah/(s·d).
    EXPECT_NEAR(list.GetItem(2)->m_dRhoS, 4.0 * 71.33 / (1.0 * 1.0), 1e-9);
}

TEST_F(RangeLists, APositionOutsideTheRangesIsRefusedWithItsMessage) {
    ShearBarListPresenter list(true, 1);
    Fill(list);
    // With three ranges, Add accepts positions 0 to 3, where 3 is the empty row. Modify and Delete
    // stop at 2, since the empty row holds nothing to change.
    EXPECT_FALSE(list.Add(-1, editor));
    EXPECT_EQ(LastText(), "この位置には追加できません");
    EXPECT_FALSE(list.Add(4, editor));
    EXPECT_EQ(LastText(), "この位置には追加できません");
    EXPECT_FALSE(list.Modify(3, editor));
    EXPECT_EQ(LastText(), "この位置は修正できません");
    EXPECT_FALSE(list.DoubleClick(list.RangeOfRow(1), editor));  // a header row
    EXPECT_EQ(LastText(), "この位置は修正できません");
    EXPECT_FALSE(list.Delete(3));
    EXPECT_EQ(LastText(), "この位置は削除できません");
    // Each refusal comes before the editor is opened and leaves the list unmodified.
    EXPECT_TRUE(editor.seen.empty());
    EXPECT_FALSE(list.IsModified());
    // The buttons follow the same rule as the refusals: on the empty row only adding is offered.
    const ShearBarListPresenter::ButtonStates onEmptyRow = list.StatesAt(3);
    EXPECT_TRUE(onEmptyRow.add);
    EXPECT_FALSE(onEmptyRow.modify);
    EXPECT_FALSE(onEmptyRow.remove);
}

TEST_F(RangeLists, TheHundredAndFirstRangeCannotBeAdded) {
    ShearBarListPresenter list(false, 1);
    std::vector<double> starts;
    for (int i = 0; i < 100; ++i) starts.push_back(i * 0.05);
    Fill(list, starts);
    // Index 100 is the empty row and so a valid position; the refusal can only come from the limit
    // of 100 ranges.
    EXPECT_FALSE(list.Add(100, editor));
    EXPECT_EQ(LastText(), "これ以上追加できません");
    EXPECT_EQ(list.Count(), 100);
}

TEST_F(RangeLists, DeletingAsksAndTheNewFirstRangeStartsAtTheBase) {
    ShearBarListPresenter list(true, 1);
    Fill(list);
    // Scripts one No for the first question. The second Delete goes through without a script, so
    // the recorder's unscripted answer lets it proceed.
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(list.Delete(0));
    EXPECT_EQ(LastText(), "削除してもよろしいですか");
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(list.Delete(0));
    // The range that started at 2.0 is now first and is shown from the base, so no gap is left
    // under it.
    EXPECT_EQ(RangeTexts(list), (std::vector<std::string>{"柱基部～5.000", "5.000～梁下端"}));
    // Cancel now asks; No keeps the dialog.
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(list.Fields().OnCancel());
    EXPECT_EQ(LastText(), "変更を無効にしてよろしいですか");
}

TEST_F(RangeLists, TheDisplayHasNoEmptyRowAndADoubleClickDoesNothing) {
    ShearBarListPresenter list(false, 1);
    list.SetEditable(false);
    Fill(list);
    EXPECT_EQ(list.Caption(), "せん断鉄筋の表示");
    // Two header rows and three ranges; the appending row is there only while the list is
    // editable.
    EXPECT_EQ(list.Rows(), 2 + 3);
    EXPECT_EQ(list.CellText(4, 1), "5.000～梁下端");
    // Returns false without a message, unlike an editable list, which explains why a position is
    // refused.
    EXPECT_FALSE(list.DoubleClick(0, editor));
    EXPECT_TRUE(editor.seen.empty());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(RangeLists, ACancelledEditorChangesNothing) {
    ShearBarListPresenter list(true, 1);
    Fill(list);
    editor.answer = false;
    // The script does change the data although the answer is a cancel. The list therefore must not
    // let the editor work on its stored ranges directly.
    editor.user = [](HoopTieData& d) { d.end = 1.0; };
    EXPECT_FALSE(list.Add(1, editor));
    EXPECT_FALSE(list.Modify(1, editor));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(RangeTexts(list), (std::vector<std::string>{"柱基部～2.000", "2.000～5.000", "5.000～梁下端"}));
    EXPECT_FALSE(list.IsModified());
}

// The column shear-check page around the list, played by a stand-in: the direction's tie records
// copied in, a range added, and on OK the direction's records replaced; the other direction keeps
// its own.
TEST_F(RangeLists, ThePageStoresTheEditedRangesOfItsDirectionOnly) {
    pier::CPierColumnInfo column;
    column.InsertTie(0, Range(0.0), -1);
    // With -1 as the last argument the records stand in the order of the calls, so direction 0
    // holds 0.0 and then 2.0.
    column.InsertTie(0, Range(2.0), -1);
    column.InsertTie(1, Range(0.0, "D16"), -1);
    // Height and grade are set before the ties are copied in, the same order Fill uses.
    ShearBarListPresenter list(true, 1);
    list.SetColumnHeight(8.0);
    list.SetGrade("SD345");
    list.CopyTiesIn(column, 0);
    ASSERT_EQ(list.Count(), 2);
    editor.user = [](HoopTieData& d) {
        d.start = 5.0;
        d.hoopCount = 7;
    };
    ASSERT_TRUE(list.Add(2, editor));
    list.StoreTiesIn(column, 0);
    // The list drops its ranges after storing, and the column's records are still read below.
    // StoreTiesIn must therefore leave the column with records that do not depend on the list.
    list.DeleteRanges();
    ASSERT_EQ(column.GetTieCount(0), 3);
    EXPECT_EQ(column.GetTie(0, 1)->m_dStoredValue, 2.0);
    EXPECT_EQ(column.GetTie(0, 2)->m_dStoredValue, 5.0);
    EXPECT_EQ(column.GetTie(0, 2)->m_nSets, 7);
    // Direction 1 still has its single D16 record: storing replaces the records of the given
    // direction only.
    ASSERT_EQ(column.GetTieCount(1), 1);
    EXPECT_EQ(column.GetTie(1, 0)->m_strBarName, "D16");
}

}  // namespace

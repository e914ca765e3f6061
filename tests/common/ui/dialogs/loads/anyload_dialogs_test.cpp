// What the arbitrary-load dialogs decide, without their windows: the list's words and limit of 100,
// the numbers the loads keep for the form's re-pointing, the settings' enable rules, and the form
// dialog's rows (which value slot a row of a form edits), bounds, formats and descriptions.

#include "../../fields/fake_field_host.h"
#include "common/ui/dialogs/loads/anyload_edit_presenter.h"
#include "common/ui/dialogs/loads/anyload_form_presenter.h"
#include "common/ui/dialogs/loads/anyload_list_presenter.h"
#include "common/ui/dialogs/loads/anyload_words.h"
#include "load_dialog_fixtures.h"

#include <vector>

namespace anyload_dialogs_test {

using namespace load_dialogs;
using fields_test::FakeFieldHost;
using Form = AnyloadFormPresenter;

// Only the name, form, state and number are set; the other fields keep the defaults of
// CAnyloadInfo. The number defaults to -1, the value the list tests expect for a load that has no
// number yet.
CAnyloadInfo Load(const char* name, int form, int state = 0, int number = -1) {
    CAnyloadInfo load;
    load.m_strName = name;
    load.m_nLoadForm = form;
    load.m_nLoadingState = state;
    load.m_nReserved = number;
    return load;
}

// Stands in for the settings dialog. The mode is recorded before ok is looked at, so a cancelled
// run would be counted too. On OK only the name changes, so the number found on a load afterwards
// is the one the list gave it.
struct ScriptedLoads : AnyloadEditor {
    bool EditLoad(CAnyloadInfo& load, int mode) override {
        modes.push_back(mode);
        if (!ok) return false;
        load.m_strName = "新しい荷重";
        return true;
    }
    bool ok = true;
    std::vector<int> modes;
};

// Each test gets a fresh list and editor. The tests read the messages shown through the base
// class: LastText for the latest, Count for how many there were.
class AnyloadList : public loads_test::Messages {
protected:
    AnyloadListPresenter list;
    ScriptedLoads editor;
};

TEST_F(AnyloadList, TheWordsShowDashesForADeadLoadAndTheColumnWordForTheFootingFormOnly) {
    CAnyloadInfo dead = Load("添架物", 0, 3);
    // Both rules are stored as non-zero here, yet row 1 expects dashes in columns 3 and 4: loading
    // state 3 decides, not the stored values. The footing load below, in state 1, shows words for
    // the same two columns.
    dead.m_nDirectionRule = 1;
    dead.m_nWaterCondition = 2;
    CAnyloadInfo footing = Load("雪", 5, 1);
    footing.m_nOnColumnPart = 1;
    footing.m_nWaterCondition = 1;
    footing.m_nTarget = 3;
    CAnyloadInfo column = Load("風", 4);
    // The column part is set to 1 as on the footing load, but the form is 4, not 5, so column 6
    // must stay a dash.
    column.m_nOnColumnPart = 1;
    column.m_nTarget = 2;
    list.CopyIn({dead, footing, column});
    const editgrid::Layout layout = list.BuildLayout();
    EXPECT_EQ(layout.rows, 5);  // the heading, three loads, the empty row
    EXPECT_EQ(layout.cols, 8);
    EXPECT_EQ(layout.Text(0, 6), "柱部荷重");
    const std::vector<std::vector<std::string>> rows{
        {"1", "添架物", "鉛直集中", "-", "-", "死荷重", "-", "全計算"},
        {"2", "雪", "鉛直分布-2", "非連動", "考慮時", "橋軸死荷重", "載荷する", "底版の設計"},
        {"3", "風", "鉛直分布-1", "非連動", "載荷", "任意に載荷", "-", "柱の設計"}};
    // Row 0 of the grid is the heading, so load r stands in grid row r + 1.
    for (int r = 0; r < 3; ++r) {
        for (int col = 0; col < 8; ++col) EXPECT_EQ(layout.Text(r + 1, col), rows[r][col]) << r << "," << col;
    }
    EXPECT_EQ(layout.AlignOf(1, 1), editgrid::kLeft);
    EXPECT_EQ(layout.AlignOf(1, 2), editgrid::kCentre);
    EXPECT_EQ(list.CountText(), "3");
}

TEST_F(AnyloadList, AHundredLoadsRefuseEveryRowAndNinetyNineTakeOneBeforeTheFirst) {
    std::vector<CAnyloadInfo> loads;
    for (int i = 0; i < 100; ++i) loads.push_back(Load("荷重", 0, 0, i));
    list.CopyIn(loads);
    // A hundred loads fill rows 1 to 100 and row 101 is the empty row, so both inserting and
    // appending are refused.
    for (int row = 1; row <= 101; ++row) {
        EXPECT_FALSE(list.Add(row, editor).changed);
        EXPECT_EQ(LastText(), "これ以上追加できません");
    }
    // Drops the load numbered 99; numbers 0 to 98 remain and there is room for exactly one more.
    loads.pop_back();
    list.CopyIn(loads);
    const AnyloadListPresenter::Outcome outcome = list.Add(1, editor);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(outcome.currentRow, 1);
    // One entry in all: the 101 refused additions above used the same editor and never opened it.
    // Row 1 holds a load, so the mode is insert rather than add.
    EXPECT_EQ(editor.modes, std::vector<int>{kInsert});
    ASSERT_EQ(list.Count(), 100);
    EXPECT_EQ(list.Loads()[0].m_strName, "新しい荷重");
    EXPECT_EQ(list.Loads()[0].m_nReserved, -1) << "a new load has no number yet";
    // The former first load has moved to index 1 and still carries number 0; inserting does not
    // renumber the list.
    EXPECT_EQ(list.Loads()[1].m_nReserved, 0);
}

TEST_F(AnyloadList, EditsAndDeletionsKeepTheNumbersTheLoadsCameWith) {
    // The loads stand in rows 1 to 3 and the empty row is row 4. Each number equals the load's
    // starting index, so a later change of order or a renumbering shows up.
    list.CopyIn({Load("A", 0, 0, 0), Load("B", 1, 0, 1), Load("C", 2, 0, 2)});
    EXPECT_FALSE(list.Add(0, editor).changed);
    EXPECT_EQ(Count(), 0u) << "a heading row does nothing";
    EXPECT_TRUE(list.Modify(2, editor).changed);
    EXPECT_EQ(list.Loads()[1].m_nReserved, 1);
    EXPECT_TRUE(list.Modify(4, editor).changed);  // the empty row adds
    EXPECT_EQ(editor.modes, (std::vector<int>{kModify, kAdd}));
    // The addition made four loads, so the empty row has moved from 4 to 5, and it holds nothing
    // to delete.
    EXPECT_FALSE(list.Delete(5).changed);
    EXPECT_EQ(LastText(), "この位置は削除できません");
    // No answer is scripted for the question; the test counts on the fixture's default reply
    // agreeing to the deletion.
    EXPECT_TRUE(list.Delete(1).changed);
    EXPECT_EQ(LastText(), "削除してもよろしいですか");
    std::vector<int> numbers;
    for (const CAnyloadInfo& load : list.Loads()) numbers.push_back(load.m_nReserved);
    // A with number 0 is gone, B and C keep 1 and 2 although they moved up one index, and the
    // added load still has -1.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, -1}));
    EXPECT_TRUE(list.IsModified());
}

TEST(AnyloadSettings, TheRulesFollowTheLoadingStateAndTheColumnPartTheFootingForm) {
    AnyloadEditPresenter edit;
    // State 3 turns the rules off, while form 5 turns the column loading on: the two switches
    // depend on different fields of the same load.
    CAnyloadInfo load = Load("雪", 5, 3, 7);
    load.m_nDirectionRule = 1;
    edit.CopyIn(load, kModify);
    EXPECT_EQ(edit.Caption(), "任意荷重の設定-修正");
    EXPECT_FALSE(edit.RulesEnabled());
    EXPECT_TRUE(edit.ColumnLoadingEnabled());
    EXPECT_EQ(edit.PictureId(), 303);
    EXPECT_STREQ(edit.FormName(), "鉛直分布-2");
    edit.SetLoadingState(0);
    EXPECT_TRUE(edit.RulesEnabled());
    CAnyloadInfo out = load;
    out.m_nReserved = 7;
    edit.CopyOut(out);
    EXPECT_EQ(out.m_nDirectionRule, 1) << "the rules were kept while disabled";
    EXPECT_EQ(out.m_nLoadingState, 0);
    EXPECT_EQ(out.m_nReserved, 7);
    // Indexed by load form. Form 5 gives 303, the same picture PictureId returned above for the
    // load of form 5.
    const int pictures[] = {308, 304, 305, 306, 307, 303};
    for (int form = 0; form < 6; ++form) EXPECT_EQ(AnyloadEditPresenter::SmallPictureOf(form), pictures[form]);
}

TEST(AnyloadSettings, TheFormDialogsOkAloneChangesTheForm) {
    struct Forms : AnyloadFormEditor {
        // Writes to the load before giving its answer, even when that is Cancel. The presenter
        // must therefore hand over a copy and take it back only on true; otherwise the cancelled
        // run below would leave form 3 and the value 9.0 behind.
        bool EditForm(CAnyloadInfo& load) override {
            load.m_nLoadForm = 3;
            load.m_dValues[1] = 9.0;
            return ok;
        }
        bool ok = false;
    } forms;
    AnyloadEditPresenter edit;
    edit.CopyIn(Load("風", 0), kAdd);
    EXPECT_FALSE(edit.OnFormSettings(forms));
    EXPECT_EQ(edit.Form(), 0);
    EXPECT_EQ(edit.Load().m_dValues[1], 0.0);
    forms.ok = true;
    EXPECT_TRUE(edit.OnFormSettings(forms));
    EXPECT_EQ(edit.Form(), 3);
    EXPECT_EQ(edit.Load().m_dValues[1], 9.0);
    // The accepted form is 3, and only the footing form, 5, offers the column loading.
    EXPECT_FALSE(edit.ColumnLoadingEnabled());
}

// The form dialog as it opens on a load.
struct OpenForm {
    // The host is attached before CopyIn and Open, so the texts put into the fields on opening are
    // found in host.texts. Unit system 1 shows kN and 0 shows tf.
    OpenForm(const CAnyloadInfo& load, std::int32_t unitSystem = 1) : form(unitSystem), host(form.Fields()) {
        form.CopyIn(load);
        form.Open();
    }
    // Must stay declared before host: members are initialised in the order of declaration, and
    // host is built from form.Fields().
    AnyloadFormPresenter form;
    FakeFieldHost host;
};

class AnyloadForm : public loads_test::Messages {};

// The slots loaded hold 10 to 15, so a 7 can come only from typing. Within one form no slot occurs
// twice, so a 7 left by an earlier row cannot make a later row pass.
TEST_F(AnyloadForm, EachRowOfEachFormEditsItsSlot) {
    // form × row → slot (-1: the row is hidden), as the table of the load forms gives them.
    const int slots[6][5] = {{3, 4, 0, -1, -1}, {4, 0, -1, -1, -1}, {3, 4, 0, -1, -1},
                             {3, 4, 1, 2, -1},  {5, 3, 4, 1, 2},    {3, 4, 1, 2, -1}};
    const char* captions[6][5] = {{"Ｘ", "Ｙ", "Ｖ", "", ""},      {"Ｙ", "Ｈ", "", "", ""},
                                  {"Ｘ", "Ｙ", "Ｍ", "", ""},      {"Ｙ1", "Ｙ2", "Ｗ1", "Ｗ2", ""},
                                  {"Ｘ", "Ｙ1", "Ｙ2", "Ｗ1", "Ｗ2"}, {"Ｘ1", "Ｘ2", "Ｗ1", "Ｗ2", ""}};
    CAnyloadInfo load = Load("荷重", 0);
    load.m_dValues = {10.0, 11.0, 12.0, 13.0, 14.0, 15.0};
    for (int f = 0; f < 6; ++f) {
        load.m_nLoadForm = f;
        OpenForm open(load);
        for (int row = 0; row < 5; ++row) {
            SCOPED_TRACE(testing::Message() << "form " << f << " row " << row + 1);
            EXPECT_EQ(Form::SlotOf(f, row), slots[f][row]);
            EXPECT_EQ(open.form.RowShown(row), slots[f][row] >= 0);
            EXPECT_STREQ(open.form.RowCaption(row), captions[f][row]);
            // A hidden row has slot -1, which would index far outside the values once cast to
            // std::size_t.
            if (slots[f][row] < 0) continue;
            const int id = Form::kEditIds[static_cast<std::size_t>(row)];
            // Typed into the row, the value lands in the row's slot.
            open.host.Type(id, "7");
            // Leaving the edit is what checks the text and stores it. Moving the focus to a form's
            // radio button does not switch the form; SwitchForm does that.
            EXPECT_TRUE(open.host.LeaveTo(id, Form::kFormRadioIds[0]));
            EXPECT_EQ(open.form.Result().m_dValues[static_cast<std::size_t>(slots[f][row])], 7.0);
        }
    }
}

// Switching copies no values, it points the rows at other slots. Form 0 shows slots 3, 4, 0 and
// form 1 shows 4, 0, so Y in slot 4 moves from the second row to the first and the load in slot 0
// from the third to the second.
TEST_F(AnyloadForm, FromVerticalToHorizontalTheLoadAndYCarryOver) {
    CAnyloadInfo load = Load("荷重", 0);
    load.m_dValues[0] = 250.0;  // V
    load.m_dValues[3] = 1.5;    // X
    load.m_dValues[4] = 4.25;   // Y
    OpenForm open(load);
    EXPECT_EQ(open.host.texts[Form::kEditIds[2]], "250.0");
    ASSERT_TRUE(open.form.SwitchForm(1));
    EXPECT_EQ(open.host.texts[Form::kEditIds[0]], "4.250") << "the former Ｙ as Ｙ";
    EXPECT_EQ(open.host.texts[Form::kEditIds[1]], "250.0") << "the load as Ｈ";
    EXPECT_EQ(open.form.LargePictureId(), 310);
    const CAnyloadInfo result = open.form.Result();
    EXPECT_EQ(result.m_nLoadForm, 1);
    EXPECT_EQ(result.m_dValues[3], 1.5) << "X stays in its slot";
}

TEST_F(AnyloadForm, TheBoundsAreClosedAndAPositionExtentStartsAtZero) {
    CAnyloadInfo load = Load("荷重", 3);
    OpenForm open(load);
    // Form 3 has a position in row 0, an extent in row 1 and an intensity in row 2, each with its
    // own range. Every refused text is followed by an accepted one in the same row, so no refused
    // text is still pending when the next row is tried.
    const struct {
        int row;
        const char* typed;
        bool passes;
        const char* message;
    } cases[] = {{0, "-1000", true, ""},
                 {0, "1000", true, ""},
                 {0, "1000.001", false, "-1000.000 から 1000.000 の範囲で入力してください"},
                 {0, "0", true, ""},
                 {1, "-0.001", false, "0.000 から 1000.000 の範囲で入力してください"},
                 {1, "0", true, ""},
                 {2, "1000000", true, ""},
                 {2, "-1000000.01", false, "-1000000.00 から 1000000.00 の範囲で入力してください"},
                 {2, "5", true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int id = Form::kEditIds[static_cast<std::size_t>(c.row)];
        open.host.Type(id, c.typed);
        EXPECT_EQ(open.host.LeaveTo(id, Form::kFormRadioIds[0]), c.passes);
        // Checked on a refusal only, because after a pass LastText would still give the message of
        // an earlier case.
        if (!c.passes) { EXPECT_EQ(LastText(), c.message); }
    }
}

TEST_F(AnyloadForm, GravitationalUnitsShowTwoDecimalsForLoadsAndThreeForIntensities) {
    CAnyloadInfo load = Load("荷重", 0);
    load.m_dValues = {12.3, 1.2, 0, 0, 0, 0};
    OpenForm open(load, 0);
    EXPECT_EQ(open.host.texts[Form::kEditIds[2]], "12.30");  // V, tf
    EXPECT_EQ(open.form.RowUnit(2), "tf");
    ASSERT_TRUE(open.form.SwitchForm(3));
    // Row 2 of form 3 edits slot 1, so 1.2 is shown now, not the 12.3 of slot 0.
    EXPECT_EQ(open.host.texts[Form::kEditIds[2]], "1.200");  // W1, tf/m
    EXPECT_EQ(open.form.RowUnit(2), "tf/m");
    ASSERT_TRUE(open.form.SwitchForm(5));
    EXPECT_EQ(open.form.RowUnit(2), "tf/@RU[m][2]");
    OpenForm si(load, 1);
    ASSERT_TRUE(si.form.SwitchForm(5));
    EXPECT_EQ(si.form.RowUnit(2), "kN/@RU[m][2]");
    // The same stored 1.2 that reads 1.200 in tf: the unit system changes the decimals and the
    // unit text, and the number is not converted.
    EXPECT_EQ(si.host.texts[Form::kEditIds[2]], "1.20");
    // More decimals than the format's are stored: they show.
    load.m_dValues = {12.345, 1.2345, 0, 0, 0, 0};
    OpenForm stored(load, 0);
    EXPECT_EQ(stored.host.texts[Form::kEditIds[2]], "12.345");
}

TEST_F(AnyloadForm, ARefusedValueKeepsTheFormItsRowsAndValues) {
    CAnyloadInfo load = Load("荷重", 0);
    load.m_dValues[4] = 2.0;
    OpenForm open(load);
    open.host.Type(Form::kEditIds[1], "5000");
    // 5000 is beyond the limit of 1000 for a position, so the focus cannot leave and the text
    // stays pending in the row.
    EXPECT_FALSE(open.host.LeaveTo(Form::kEditIds[1], Form::kFormRadioIds[1]));
    const std::size_t shown = Count();
    EXPECT_FALSE(open.form.SwitchForm(1));
    EXPECT_EQ(Count(), shown + 1) << "the check ran again";
    EXPECT_EQ(open.form.Form(), 0);
    // Row 2 exists in form 0 but not in form 1, so its being shown proves that the rows were not
    // switched halfway.
    EXPECT_TRUE(open.form.RowShown(2));
    open.host.Type(Form::kEditIds[1], "3");
    // The 3 was typed but the field was never left; SwitchForm itself checks and stores the
    // pending text before it re-points the rows.
    ASSERT_TRUE(open.form.SwitchForm(1));
    EXPECT_EQ(open.form.Result().m_dValues[4], 3.0);
}

TEST(AnyloadWords, TheDescriptionsAreThoseOfTheForms) {
    EXPECT_STREQ(AnyloadFormDescription(1, 0),
                 "水平集中荷重[安定計算/柱の設計]\r\n荷重は左(または起点)方向をﾌﾟﾗｽにとります。\r\n"
                 "作用位置Yはﾌｰﾁﾝｸﾞ天端(最も高い位置)から上向きをﾌﾟﾗｽにとります。");
    EXPECT_STREQ(AnyloadFormDescription(5, 0),
                 "鉛直分布荷重[安定計算/ﾌｰﾁﾝｸﾞの設計]\r\n荷重は下向きをﾌﾟﾗｽにとります。\r\n"
                 "作用位置X1は柱中心から左(または起点)側をﾏｲﾅｽ、右(または終点)側をﾌﾟﾗｽにとります。\r\n"
                 "底版の奥行き方向には等分布となります。\r\n柱部に載荷するかどうかを指定できます。\r\n"
                 "躯体からはみ出た荷重は考慮しません。");
    CAnyloadInfo load = Load("雪", 5, 3);
    load.m_nOnColumnPart = 0;
    // The comparison is exact, so the tabs and the CR LF line ends count. State 3 gives the two
    // dashes as in the list, and column part 0 reads 控除する on the footing form.
    EXPECT_EQ(AnyloadDescription(load, 0),
              "荷重名\t\t\t： 雪\r\n荷重形態\t\t\t： 鉛直分布-2\r\n慣性力の方向と載荷方向の関係\t：  - \r\n"
              "水位の有無と荷重載荷の関係\t：  - \r\n荷重の載荷状態\t\t： 死荷重\r\n柱部の載荷\t\t： 控除する");
}

}  // namespace anyload_dialogs_test

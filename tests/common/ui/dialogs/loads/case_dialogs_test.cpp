// What the load-case dialogs decide, without their windows: where "追加", "修正" and "削除" act on a
// list of up to 30 cases, the page's grid, the item dialog's checks, disabled values and templates
// (the pier's stability and cap-beam cases, the abutment's), and the template dialog.

#include "../../fields/fake_field_host.h"
#include "common/ui/dialogs/loads/calc_case_item_presenter.h"
#include "common/ui/dialogs/loads/calc_case_page.h"
#include "common/ui/dialogs/loads/case_list_logic.h"
#include "common/ui/dialogs/loads/case_templates.h"
#include "load_dialog_fixtures.h"

#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace case_dialogs_test {

using namespace load_dialogs;
using fields::FocusPlace;
using fields_test::FakeFieldHost;
using loads_test::Fill;
using loads_test::NamedCase;
using loads_test::TestCase;
using Answer = platform::MessageAnswer;

// The item dialog as a script: each run records its page and mode and answers OK (naming the case)
// or Cancel.
struct ScriptedItems : CaseItemEditor {
    // The page and mode are recorded before the answer, so cancelled runs are counted as well. The
    // name is written only on OK, so a case that kept its old name was not edited.
    bool EditCase(CTarvoCalcCaseBase& c, int page, int mode) override {
        pages.push_back(page);
        modes.push_back(mode);
        if (!ok) return false;
        c.m_strName = name;
        return true;
    }
    bool ok = true;
    std::string name = "新規";
    std::vector<int> pages, modes;
};

class CaseList : public loads_test::Messages {
protected:
    // The logic creates new cases through the factory, as it does not know the program's own case
    // class. SetLists attaches the fixture's two lists themselves, so the tests read the results
    // from first and second.
    CaseList() : logic([] { return std::make_unique<TestCase>(); }) { logic.SetLists(first, second); }
    // Declared before logic and so destroyed after it, which keeps the attached lists alive as
    // long as the logic may use them.
    CCalcCaseRootBase first, second;
    CaseListLogic logic;
    ScriptedItems items;
};

TEST_F(CaseList, AddRefusesEveryRowOfAFullListAndAcceptsTheFirstOfAListOf29) {
    Fill(first, 30);
    // Row 1 is the second heading row, rows 2 to 31 hold the thirty cases and row 32 is the empty
    // row. The full list is checked before the position, so even the heading row gets the message
    // about the limit.
    for (int row = 1; row <= 32; ++row) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(logic.Add(0, row, items).changed);
        EXPECT_EQ(LastText(), "これ以上追加できません");
    }
    // The refusal comes before the item dialog opens, so the user never fills in a case that
    // cannot be added.
    EXPECT_TRUE(items.modes.empty());
    // Removes the last case by its index, which leaves 29 cases and room for one.
    first.RemoveCase(29);
    const CaseListLogic::Outcome added = logic.Add(0, 2, items);  // before the first case
    EXPECT_TRUE(added.changed);
    EXPECT_EQ(added.currentRow, 2);
    EXPECT_EQ(items.modes, std::vector<int>{kInsert});
    EXPECT_EQ(first.GetCase(0)->m_strName, "新規");
    EXPECT_EQ(first.GetCount(), 30u);
}

TEST_F(CaseList, AddInsertsBeforeACaseAppendsOnTheEmptyRowAndRefusesTheHeadingRows) {
    // The two cases stand in rows 2 and 3, and row 4 is the empty row.
    Fill(first, 2);
    EXPECT_TRUE(logic.Add(0, 4, items).changed);  // the empty row: appended
    EXPECT_TRUE(logic.Add(0, 3, items).changed);  // before the second case
    EXPECT_EQ(items.modes, (std::vector<int>{kAdd, kInsert}));
    ASSERT_EQ(first.GetCount(), 4u);
    // The list now reads ケース1, 新規, ケース2, 新規: the first addition went to the end and the second in
    // front of ケース2.
    EXPECT_EQ(first.GetCase(1)->m_strName, "新規");
    EXPECT_EQ(first.GetCase(3)->m_strName, "新規");
    EXPECT_FALSE(logic.Add(0, 1, items).changed);
    EXPECT_EQ(LastText(), "この位置には追加できません");
    // The other page's list is its own.
    EXPECT_EQ(second.GetCount(), 0u);
    // Page 1 has no cases, so its row 2 is already the empty row.
    EXPECT_TRUE(logic.Add(1, 2, items).changed);
    EXPECT_EQ(items.pages.back(), 1);
    EXPECT_EQ(second.GetCount(), 1u);
}

TEST_F(CaseList, ModifyEditsACopyAndActsAsAddOnTheEmptyRow) {
    Fill(first, 1);
    // Cancel is scripted for the next two calls. Neither may leave a trace in the list or mark it
    // as modified.
    items.ok = false;
    EXPECT_FALSE(logic.Modify(0, 2, items).changed);
    EXPECT_EQ(first.GetCase(0)->m_strName, "ケース1") << "a cancelled edit leaves the case";
    EXPECT_FALSE(logic.IsModified());
    EXPECT_FALSE(logic.Add(0, 3, items).changed);
    EXPECT_EQ(first.GetCount(), 1u) << "a cancelled new case goes";
    items.ok = true;
    EXPECT_TRUE(logic.Modify(0, 2, items).changed);
    EXPECT_EQ(first.GetCase(0)->m_strName, "新規");
    // Row 3 is the empty row behind the only case, so the item dialog opens with the mode of an
    // addition.
    EXPECT_TRUE(logic.Modify(0, 3, items).changed);
    // Four runs, the two cancelled ones included.
    EXPECT_EQ(items.modes, (std::vector<int>{kModify, kAdd, kModify, kAdd}));
    EXPECT_EQ(first.GetCount(), 2u);
    EXPECT_FALSE(logic.Modify(0, 1, items).changed);
    // The count covers the whole test, so the cancelled edits brought up no message either.
    EXPECT_EQ(Count(), 0u) << "a heading row does nothing";
}

TEST_F(CaseList, DeleteAsksRefusesTheEmptyRowAndLeavesTheEmptyRowCurrentAfterTheLast) {
    Fill(first, 2);
    // Rows 2 and 3 hold the cases; row 4 is empty and is refused before any question is asked.
    EXPECT_FALSE(logic.Delete(0, 4).changed);
    EXPECT_EQ(LastText(), "この位置は削除できません");
    // Holds for one answer only. The later deletions use the fixture's default reply, which
    // agrees.
    messages.Script(Answer::No);
    EXPECT_FALSE(logic.Delete(0, 2).changed);
    EXPECT_EQ(LastText(), "削除してもよろしいですか");
    EXPECT_EQ(messages.Shown().back().icon, platform::MessageIcon::Question);
    EXPECT_EQ(first.GetCount(), 2u);
    // This is the outcome of the deletion and hides the fixture's list of the same name within the
    // test. Row 3 held the last case and is the empty row afterwards, so the current row keeps its
    // number but no longer holds a case.
    const CaseListLogic::Outcome second = logic.Delete(0, 3);  // the last case
    EXPECT_TRUE(second.changed);
    EXPECT_EQ(second.currentRow, 3);
    EXPECT_FALSE(second.caseSelected) << "the empty row is current: 修正 and 削除 off";
    EXPECT_TRUE(logic.Delete(0, 2).caseSelected == false);
    EXPECT_EQ(first.GetCount(), 0u);
}

TEST_F(CaseList, CancelAsksOnlyAfterAChange) {
    Fill(first, 1);
    EXPECT_TRUE(logic.Fields().OnCancel());
    EXPECT_EQ(Count(), 0u);
    // The accepted Cancel above put the fields into the closing state, and this takes them out of
    // it so that the same logic can go on.
    logic.Fields().SetClosing(false);
    ASSERT_TRUE(logic.Modify(0, 2, items).changed);
    messages.Script(Answer::No);
    EXPECT_FALSE(logic.Fields().OnCancel());
    EXPECT_EQ(LastText(), "変更を無効にしてよろしいですか");
    // The scripted No has been used up, so the question is now agreed to and the dialog may close.
    EXPECT_TRUE(logic.Fields().OnCancel());
}

TEST(CalcCasePageGrid, ShowsTheCasesInTheWordsOfTheGrid) {
    CalcCasePage page;
    auto c = NamedCase("暴風時(←)");
    // Stored from 0 and shown from 1, so 2 reads as 3 in the grid.
    c->m_nPerpendicularDeadLoadCase = 2;
    c->column = 0;
    c->m_inertiaDirection = CaseInertiaDirection::Left;
    c->m_nCollision = 1;
    c->m_nOverload = 0;
    c->earth = 1;
    c->m_nStabilitySituation = 1;
    c->m_dIncreaseFactor = 1.25;
    page.Cases().InsertCase(std::move(c), -1);
    // Only the inertia direction is set, so the other columns of this row show the defaults of a
    // new case, such as 常時.
    auto d = NamedCase("右");
    d->m_inertiaDirection = CaseInertiaDirection::Right;
    page.Cases().InsertCase(std::move(d), -1);
    const editgrid::Layout layout = page.BuildLayout();
    EXPECT_EQ(layout.cols, 11);
    // Two heading rows, two cases and the empty row.
    EXPECT_EQ(layout.rows, 5);
    EXPECT_EQ(layout.fixedRows, 2);
    EXPECT_EQ(layout.currentRow, 2);
    EXPECT_EQ(layout.colWidths, (std::vector<int>{300, 2800, 500, 500, 500, 700, 500, 500, 500, 500, 900}));
    // Columns 3 and 4 carry the same heading text in row 0, and the second heading row tells them
    // apart.
    EXPECT_EQ(layout.Text(0, 3), "計算対象");
    EXPECT_EQ(layout.Text(0, 4), "計算対象");
    EXPECT_EQ(layout.Text(1, 3), "柱");
    EXPECT_EQ(layout.Text(1, 4), "安定");
    EXPECT_EQ(layout.Text(1, 2), "直角\nｹｰｽ");
    const std::vector<std::string> row{"1", "暴風時(←)", "3", "-", "○", "←左", "あり", "無視", "考慮", "地震", "1.25"};
    for (int col = 0; col < 11; ++col) EXPECT_EQ(layout.Text(2, col), row[static_cast<std::size_t>(col)]) << col;
    EXPECT_EQ(layout.Text(3, 5), "右→");
    EXPECT_EQ(layout.Text(3, 9), "常時");
    EXPECT_EQ(layout.AlignOf(2, 1), editgrid::kLeft);
    EXPECT_EQ(layout.AlignOf(2, 10), editgrid::kRight);
    EXPECT_EQ(layout.AlignOf(2, 5), editgrid::kCentre);
    EXPECT_EQ(layout.Text(4, 1), "") << "the empty row";
    // Rows 2 and 3 hold the cases; row 4 is the empty row, on which a case cannot be modified or
    // deleted.
    EXPECT_TRUE(page.HoldsCase(3));
    EXPECT_FALSE(page.HoldsCase(4));
    EXPECT_EQ(page.CountText(), "2");
}

TEST(CalcCasePageGrid, TheFormsPageShowsTheModelsListWithoutTheEmptyRow) {
    // The page is given a pointer to this list, so the list is declared first and outlives the
    // page.
    CCalcCaseRootBase model;
    Fill(model, 3);
    CalcCasePage page(1);
    page.ShowExternal(&model);
    const editgrid::Layout layout = page.BuildLayout();
    // Two heading rows and three cases. Without the empty row nothing can be added here, and a
    // current row of -1 means that no row is selected.
    EXPECT_EQ(layout.rows, 5);
    EXPECT_EQ(layout.currentRow, -1);
    EXPECT_EQ(layout.Text(4, 1), "ケース3");
    EXPECT_EQ(page.Cases().GetCount(), 3u);
}

// The item dialog as it opens on a case.
struct OpenItem {
    // The host is built from item.Fields(), so item has to stay declared before it. The case is
    // copied in before the fields open, because opening shows the values the presenter then holds.
    OpenItem(const CaseItemVariant& variant, const CTarvoCalcCaseBase& c, int mode, int page = 0)
        : item(variant), host(item.Fields()) {
        item.CopyIn(c, mode, page);
        item.Fields().Open();
    }
    CalcCaseItemPresenter item;
    FakeFieldHost host;
};

class CaseItem : public loads_test::Messages {};

TEST_F(CaseItem, TheFactorMustLieStrictlyBetween0And1000) {
    TestCase c;
    OpenItem open(PierCaseItem(), c, kAdd);
    EXPECT_EQ(open.item.Caption(), "荷重ケースの設定-追加");
    // Both ends are excluded. The last text is an accepted one, so nothing refused is pending when
    // OK runs below, and 0.01 is the value that must come out.
    const struct {
        const char* typed;
        bool passes;
    } cases[] = {{"0", false}, {"1000", false}, {"999.99", true}, {"-1", false}, {"0.01", true}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.typed);
        // The fields stay open through the loop, so each text replaces the one before it, refused
        // or not.
        open.host.Type(CalcCaseItemPresenter::kIdFactor, t.typed);
        EXPECT_EQ(open.host.LeaveTo(CalcCaseItemPresenter::kIdFactor, CalcCaseItemPresenter::kIdName), t.passes);
        if (!t.passes) { EXPECT_EQ(LastText(), "0.00より大1000.00より小 の範囲で入力してください"); }
    }
    EXPECT_TRUE(open.item.Fields().OnOk());
    EXPECT_DOUBLE_EQ(open.item.factor, 0.01);
}

TEST_F(CaseItem, TheDisabledFieldsGoBackUnchangedAndBothClassificationsFollow) {
    TestCase c;
    c.m_nPerpendicularDeadLoadCase = 4;
    c.column = 0;
    c.stability = 1;
    c.earth = 0;
    c.m_nSecondSituation = 0;
    OpenItem open(PierCaseItem(), c, kModify);
    EXPECT_EQ(open.host.texts[CalcCaseItemPresenter::kIdPerpendicular], "5") << "shown from 1";
    // Set on the presenter directly, as a radio button would do. The one choice has to reach both
    // m_nStabilitySituation and m_nSecondSituation, which started at 0.
    open.item.classification = 1;
    open.item.name = "地震時";
    ASSERT_TRUE(open.item.Fields().OnOk());
    TestCase out;
    // Starts out different from the copied-in 0, so the 0 expected below proves that CopyOut
    // writes the field although the dialog does not let it be edited.
    out.column = 1;
    open.item.CopyOut(out);
    EXPECT_EQ(out.m_nPerpendicularDeadLoadCase, 4);
    EXPECT_EQ(out.column, 0);
    EXPECT_EQ(out.earth, 0);
    EXPECT_EQ(out.m_nStabilitySituation, 1);
    EXPECT_EQ(out.m_nSecondSituation, 1);
    EXPECT_EQ(out.m_strName, "地震時");
}

TEST_F(CaseItem, ATemplateSetsTheDeadLoadCaseTo1AndKeepsTheOverload) {
    TestCase c;
    c.m_nPerpendicularDeadLoadCase = 6;
    c.m_nOverload = 0;
    OpenItem open(PierCaseItem(), c, kModify);
    // The sixth template, 暴風時(←), has a factor of 1.25 and counts as an earthquake-side case,
    // classification 1.
    const CaseTemplate& storm = PierStabilityTemplates().templates[5];
    open.item.TakeTemplate(storm);
    EXPECT_EQ(open.item.name, "暴風時(←)");
    EXPECT_EQ(open.item.classification, 1);
    // The case held 6 before. A template goes back to the first dead-load case, stored as 0 and
    // shown as 1.
    EXPECT_EQ(open.item.perpendicularCase, 0);
    EXPECT_EQ(open.host.texts[CalcCaseItemPresenter::kIdPerpendicular], "1");
    EXPECT_EQ(open.host.texts[CalcCaseItemPresenter::kIdFactor], "1.25");
    EXPECT_EQ(open.item.overload, 0);
    // Texts put in by a template must not count as a pending edit, or the next check would treat
    // them as typed by the user.
    EXPECT_EQ(open.item.Fields().PendingEdit(), -1) << "shown, not typed";
}

TEST_F(CaseItem, TheNameTakesThirtyBytes) {
    TestCase c;
    OpenItem open(PierCaseItem(), c, kAdd);
    // Fifteen characters of two bytes each in Shift-JIS make exactly 30, while in UTF-8 they take
    // 45. The limit therefore has to be counted in the stored encoding, and one more ASCII letter
    // goes over it.
    const std::string fifteen = "橋脚橋脚橋脚橋脚橋脚橋脚橋脚橋";
    EXPECT_TRUE(open.item.TakeName(fifteen));
    EXPECT_FALSE(open.item.TakeName(fifteen + "a"));
    EXPECT_EQ(LastText(), "30 文字以内で入力してください。");
    EXPECT_EQ(open.item.name, fifteen);
}

// A load-case name is stored in Shift-JIS: a name with characters it cannot hold is refused, named.
TEST_F(CaseItem, TheNameRefusesCharactersTheDocumentCannotStore) {
    TestCase c;
    OpenItem open(PierCaseItem(), c, kAdd);
    ASSERT_TRUE(open.item.TakeName("常時"));
    EXPECT_FALSE(open.item.TakeName("常時é"));
    EXPECT_EQ(LastText(), "次の文字は保存できないため入力できません: 「é」");
    // A refused name leaves the last accepted one in place.
    EXPECT_EQ(open.item.name, "常時");
}

TEST_F(CaseItem, TheCapBeamsCaseHasNoLimitAndKeepsItsSigmaSaOnTheHorizontalPageAndUnderATemplate) {
    TestCase c;
    c.sigmaSa = 1;
    // Page 0 is the vertical page, where the σsa choice is enabled; the horizontal page, 1, is
    // opened further down from the same case.
    OpenItem vertical(BeamCaseItem(), c, kInsert, 0);
    EXPECT_EQ(vertical.item.Caption(), "荷重ｹｰｽの設定-挿入");
    EXPECT_TRUE(vertical.item.SigmaSaEnabled());
    // Far beyond the 30 bytes the pier's stability case allows.
    EXPECT_TRUE(vertical.item.TakeName(std::string(200, 'x')));
    vertical.item.TakeTemplate(PierBeamTemplates().templates[1]);
    EXPECT_EQ(vertical.item.sigmaSa, 1);
    EXPECT_EQ(vertical.item.classification, 0) << "a cap-beam case has no classification to take";
    OpenItem horizontal(BeamCaseItem(), c, kModify, 1);
    EXPECT_FALSE(horizontal.item.SigmaSaEnabled());
    // A new case of its own, so the 1 must have come through CopyOut from a page where the choice
    // is disabled.
    TestCase out;
    horizontal.item.CopyOut(out);
    EXPECT_EQ(out.sigmaSa, 1);
    EXPECT_FALSE(horizontal.item.Fields().HasField(CalcCaseItemPresenter::kIdPerpendicular));
}

TEST_F(CaseItem, TheAbutmentAccepts1000AndSaysTheRangeWithKara) {
    TestCase c;
    OpenItem open(AbutmentCaseItem(), c, kAdd);
    // The abutment's factor edit (1318) and name edit (1315).
    const int factorId = kAbutmentCaseItemIds.factor, nameId = kAbutmentCaseItemIds.name;
    // The limits depend on the variant: the pier's stability case refuses 1000, this one takes it.
    // Zero is refused by both.
    open.host.Type(factorId, "1000");
    EXPECT_TRUE(open.host.LeaveTo(factorId, nameId));
    open.host.Type(factorId, "0");
    EXPECT_FALSE(open.host.LeaveTo(factorId, nameId));
    EXPECT_EQ(LastText(), "0.00 から 1000.00 の範囲で入力してください");
}

TEST_F(CaseItem, TheTemplateDialogListsTheElevenCasesAndNeedsATemplateRow) {
    CopyCalcCasePresenter chooser(PierStabilityTemplates());
    const editgrid::Layout layout = chooser.BuildLayout();
    // The heading and eleven templates. Template i stands in row i + 1, and the first one is
    // current when the dialog opens.
    EXPECT_EQ(layout.rows, 12);
    EXPECT_EQ(layout.currentRow, 1);
    EXPECT_EQ(layout.colWidths.back(), 1000);
    const char* names[] = {"常時",        "地震時",      "地震時", "地震時", "温度時", "暴風時(←)",
                           "暴風時(→)", "温度＋風(←)", "温度＋風(→)", "施工時", "衝突時"};
    const char* factors[] = {"1.00", "1.50", "1.50", "1.50", "1.15", "1.25", "1.25", "1.35", "1.35", "1.50", "1.50"};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(layout.Text(i + 1, 1), names[i]);
        EXPECT_EQ(layout.Text(i + 1, 5), factors[i]);
    }
    EXPECT_EQ(layout.Text(2, 2), "←→");
    EXPECT_EQ(layout.Text(3, 2), "←左");
    EXPECT_EQ(layout.Text(4, 2), "右→");
    EXPECT_EQ(layout.Text(11, 3), "あり");
    EXPECT_EQ(layout.Text(6, 4), "地震");
    // The wind is not a column of the grid, so it is read from the templates themselves: the
    // seventh one is 2 for stability and 0 for the cap beam.
    EXPECT_EQ(PierStabilityTemplates().templates[6].wind, 2);
    EXPECT_EQ(PierBeamTemplates().templates[6].wind, 0);
    // Row 0 is the heading and row 12 lies behind the last template. Both are refused and leave no
    // template chosen.
    EXPECT_FALSE(chooser.OnOk(0));
    EXPECT_EQ(LastText(), "荷重ｹｰｽを選択してください");
    EXPECT_FALSE(chooser.OnOk(12));
    EXPECT_EQ(chooser.Chosen(), nullptr);
    EXPECT_TRUE(chooser.OnOk(11));
    EXPECT_STREQ(chooser.Chosen()->name, "衝突時");

    CopyCalcCasePresenter abutment(AbutmentTemplates());
    // Nine templates and the heading, so row 10, refused below, is the first one without a
    // template.
    EXPECT_EQ(abutment.BuildLayout().rows, 10);
    EXPECT_EQ(abutment.BuildLayout().colWidths.back(), 1110);
    EXPECT_FALSE(abutment.OnOk(10));
    EXPECT_EQ(LastText(), "荷重ケースを選択してください");
}

// The abutment's nine standard cases of "参照", row by row as the load-case dialogs' list gives them:
// the chooser's grid words and, chosen and taken into the item dialog, the case's fields (the
// overload box as it was).
TEST_F(CaseItem, TheAbutmentsNineStandardCasesAreTheListedOnes) {
    // Each row holds both the stored code and the word or text shown for it, so the grid and the
    // item dialog are checked against the same line of the table.
    const struct {
        const char* name;
        int inertia;
        const char* inertiaWord;
        int collision;
        int stability;
        const char* factor;
        double value;
    } rows[] = {
        {"常時", 0, "なし", 0, 0, "1.00", 1.00},     {"地震時", 1, "←→", 0, 1, "1.50", 1.50},
        {"地震時", 2, "←左", 0, 1, "1.50", 1.50},   {"地震時", 3, "右→", 0, 1, "1.50", 1.50},
        {"温度時", 0, "なし", 0, 0, "1.15", 1.15},   {"暴風時", 0, "なし", 0, 1, "1.25", 1.25},
        {"温度＋風", 0, "なし", 0, 0, "1.35", 1.35}, {"施工時", 0, "なし", 0, 0, "1.50", 1.50},
        {"衝突時", 0, "なし", 1, 0, "1.50", 1.50},
    };
    // Stops the test when the number differs, because the loop below reads the table and the
    // templates by the same index.
    ASSERT_EQ(AbutmentTemplates().templates.size(), std::size(rows));
    CopyCalcCasePresenter chooser(AbutmentTemplates());
    const editgrid::Layout layout = chooser.BuildLayout();
    ASSERT_EQ(layout.rows, 10);
    EXPECT_EQ(layout.currentRow, 1);
    for (int i = 0; i < 9; ++i) {
        const auto& r = rows[i];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(layout.Text(i + 1, 0), std::to_string(i + 1));
        EXPECT_EQ(layout.Text(i + 1, 1), r.name);
        EXPECT_EQ(layout.Text(i + 1, 2), r.inertiaWord);
        EXPECT_EQ(layout.Text(i + 1, 3), r.collision != 0 ? "あり" : "なし");
        EXPECT_EQ(layout.Text(i + 1, 4), r.stability != 0 ? "地震" : "常時");
        EXPECT_EQ(layout.Text(i + 1, 5), r.factor);

        // The chooser counts grid rows, and the heading is row 0.
        ASSERT_TRUE(chooser.OnOk(i + 1));
        ASSERT_NE(chooser.Chosen(), nullptr);
        TestCase c;
        c.m_nOverload = i % 2;  // either state stays
        // A new item dialog for each template, so no value of the template before can pass for one
        // of this template.
        OpenItem open(AbutmentCaseItem(), c, kModify);
        open.item.TakeTemplate(*chooser.Chosen());
        EXPECT_EQ(open.item.name, r.name);
        EXPECT_EQ(open.item.inertia, r.inertia);
        EXPECT_EQ(open.item.collision, r.collision);
        EXPECT_EQ(open.item.classification, r.stability);
        EXPECT_DOUBLE_EQ(open.item.factor, r.value);
        // The factor's edit must show the same two decimals as the chooser's grid.
        EXPECT_EQ(open.host.texts[kAbutmentCaseItemIds.factor], r.factor);
        // The overload went in as 0 for even i and 1 for odd i, so a template that set it either
        // way would fail on one of them.
        EXPECT_EQ(open.item.overload, i % 2);
    }
}

}  // namespace case_dialogs_test

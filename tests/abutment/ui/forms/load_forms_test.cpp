// The abutment's load-case, superstructure-reaction, overload and arbitrary-load forms: their grids
// and what their dialogs leave in the model, the assignments of the load cases above all.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/loads/superload_method.h"
#include "abutment/ui/dialogs/loads/loads_openers.h"
#include "abutment/ui/forms/loads/anyload_forms.h"
#include "abutment/ui/forms/loads/load_forms.h"
#include "common/model/globals.h"
#include "common/model/loads/anyload_info.h"
#include "common/model/loads/load_names.h"
#include "tamsolo_form_context.h"

namespace abutment::ui::test {
namespace {

// Builds a case and hands it to the model's lists for the given direction. The model owns it
// afterwards. The returned pointer lets a test go on changing the case in place, so it is usable
// only while that case stays in the model.
CTarvoCalcCaseInfo* AddLoadCase(TamsoloFormContext& context, int direction, const std::string& name) {
    auto c = std::make_unique<CTarvoCalcCaseInfo>();
    c->m_strName = name;
    // The raw pointer has to be taken before the move, because the unique_ptr is null afterwards.
    CTarvoCalcCaseInfo* raw = c.get();
    context.Model().GetCalcCases().AddCalcCase(direction, std::move(c));
    return raw;
}

// The names count from 1, so the case at index i is called "ケース" followed by i + 1. A count of 0
// adds nothing.
void AddCases(TamsoloFormContext& context, int direction, int count) {
    for (int i = 0; i < count; ++i) AddLoadCase(context, direction, "ケース" + std::to_string(i + 1));
}

// The grid has one heading row plus one row per case, but no fewer than 7 rows in all: 0 and 6
// cases both give 7, and 7 cases give 8. From that eighth row on, column 6 gives up 210 of its
// width, 1110 becoming 900.
TEST(TamsoloLoadCaseForm, RowsFollowTheCasesAndTheLastColumnNarrowsForTheScrollBar) {
    struct Case {
        int cases, rows, lastWidth;
    };
    for (const Case& c : {Case{0, 7, 1110}, Case{6, 7, 1110}, Case{7, 8, 900}}) {
        SCOPED_TRACE(c.cases);
        // A fresh context for each count, since the cases of the previous round would otherwise
        // add to this one.
        TamsoloFormContext context;
        AddCases(context, 1, c.cases);
        CFDataCalcCase form(context);
        form.OnInitialUpdate();
        const forms::FormDisplay& page = form.Page(1);
        EXPECT_EQ(page.Text(CFDataCalcCase::kCount), std::to_string(c.cases));
        EXPECT_EQ(page.Grid().Rows(), c.rows);
        EXPECT_EQ(page.Grid().Cols(), 7);
        EXPECT_EQ(page.Grid().ColWidths().at(6), c.lastWidth);
        EXPECT_EQ(page.Grid().Text(0, 6), "割増係数");
        // With no case, row 1 still exists and has to be blank.
        EXPECT_EQ(page.Grid().Text(1, 1), c.cases > 0 ? "ケース1" : "");
        EXPECT_TRUE(page.Grid().MergeFixedOnly());
        // The cases went to direction 1 only, so page 0 still counts none. This catches a form
        // that mixes the two directions.
        EXPECT_EQ(form.Page(0).Text(CFDataCalcCase::kCount), "0");
    }
}

TEST(TamsoloLoadCaseForm, ACaseRowShowsItsOptionsAndFactorAndDeletedCasesLeaveNoRows) {
    TamsoloFormContext context;
    AddCases(context, 0, 8);
    // This is the model's own case, not a copy, so the options must be set before the form's first
    // display reads them.
    CTarvoCalcCaseInfo* first = context.Model().GetCalcCases().GetCalcCase(0, 0);
    first->m_inertiaDirection = CaseInertiaDirection::Left;
    first->m_nCollision = 1;
    first->m_nOverload = 0;
    first->m_nStabilitySituation = 1;
    first->m_dIncreaseFactor = 1.0;
    CFDataCalcCase form(context);
    form.OnInitialUpdate();
    const forms::GridCells& grid = form.Page(0).Grid();
    EXPECT_EQ(grid.Text(1, 2), "←");
    EXPECT_EQ(grid.Text(1, 3), "あり");
    EXPECT_EQ(grid.Text(1, 4), "無視");
    EXPECT_EQ(grid.Text(1, 5), "地震");
    EXPECT_EQ(grid.Text(1, 6), "1.00");
    EXPECT_EQ(grid.Cell(1, 6)->alignment, forms::kAlignRight);
    // Row 2 is the second case, whose options were left as constructed. It shows that the first
    // case's arrow does not spill into the next row.
    EXPECT_EQ(grid.Text(2, 2), "なし");
    EXPECT_EQ(grid.Text(8, 1), "ケース8");

    // The dialog keeps cases 2 and 1, in that order, each with its own options: the grid of 7 rows.
    context.AllDone();
    // The answer is only registered here and runs when OnSettings opens the dialog. Removing index
    // 2 until two cases are left takes away cases 3 to 8, one after the other, as the later ones
    // move down.
    context.opener.Answer<abutment_loads::CalcCaseBlock>("CCalcCaseListDlg", [](abutment_loads::CalcCaseBlock& b) {
        while (b.directions[0].GetCount() > 2) b.directions[0].RemoveCase(2);
        // The clone must come before RemoveCase, which takes the original out of the list.
        // Inserting the clone at index 0 then pushes case 1 down to index 1, options included.
        auto second = b.directions[0].GetCase(1)->Clone();
        b.directions[0].RemoveCase(1);
        b.directions[0].InsertCase(std::move(second), 0);
        return forms::kIdOk;
    });
    form.OnSettings();
    // The cases are looked up in the model again instead of through `first`, which was taken
    // before the dialog's lists were stored.
    const CalcCaseLists& cases = context.Model().GetCalcCases();
    ASSERT_EQ(cases.GetCalcCaseCount(0), 2);
    EXPECT_EQ(cases.GetCalcCase(0, 0)->m_strName, "ケース2");
    EXPECT_EQ(cases.GetCalcCase(0, 1)->m_strName, "ケース1");
    const forms::GridCells& after = form.Page(0).Grid();
    // Two cases need only 3 rows, so the grid falls from 9 rows back to its minimum of 7. Row 3
    // must then be blank, and the last column returns to its full width.
    EXPECT_EQ(after.Rows(), 7);
    EXPECT_EQ(after.Text(1, 1), "ケース2");
    EXPECT_EQ(after.Text(1, 2), "なし") << "case 2 moved up keeps its own direction, not case 1's";
    EXPECT_EQ(after.Text(2, 1), "ケース1");
    EXPECT_EQ(after.Text(2, 2), "←") << "case 1 moved down keeps its inertia direction";
    EXPECT_EQ(after.Text(2, 3), "あり");
    EXPECT_EQ(after.Text(2, 4), "無視");
    EXPECT_EQ(after.Text(2, 5), "地震");
    EXPECT_EQ(after.Text(2, 6), "1.00");
    EXPECT_EQ(after.Text(3, 1), "");
    EXPECT_EQ(after.ColWidths().at(6), 1110);
    // The mask is compared as a whole, so one result cleared too many or too few fails the test.
    // 0x7EF covers the bits 0x1 to 0x400 except 0x10.
    EXPECT_EQ(context.ClearedBits(), 0x7EF);
    EXPECT_TRUE(context.doc.IsModified());
}

TEST(TamsoloSuperloadForm, TheInputMethodSwitchesTheGridAndTheActionPositions) {
    TamsoloFormContext context;
    g_UnitSystem = 1;
    CTarvoCalcCaseInfo* c = AddLoadCase(context, 0, "常時");
    c->m_superload.SetValue(0, 1234.56);
    // Slot 3 is chosen because the V-H-M grid puts it directly beside slot 0: the values land in
    // columns 3 and 2 of the case's row.
    c->m_superload.SetValue(3, -50.0);
    CSuperloadMethod method;
    // The method is copied out, changed and stored back, so the fields the test does not name keep
    // the model's values.
    context.Model().GetSuperloadMethod(method, 0);
    method.m_nInputMethod = CSuperloadMethod::kInputVHM;
    context.Model().SetSuperloadMethod(method, 0);
    CFDataSuperload form(context);
    form.OnInitialUpdate();
    const forms::FormDisplay& page = form.Page(0);
    EXPECT_EQ(page.Text(CFDataSuperload::kMethod), "V-H-Mを入力");
    EXPECT_FALSE(page.IsEnabled(CFDataSuperload::kX));
    EXPECT_EQ(page.Grid().Cols(), 8);
    EXPECT_EQ(page.Grid().Rows(), 8);
    // The headings reach down to row 1, so the first case is in row 2.
    EXPECT_EQ(page.Grid().Text(1, 2), "ＶD(kN)");
    EXPECT_EQ(page.Grid().Text(1, 3), "Ｍ(kN･m)");
    EXPECT_EQ(page.Grid().Text(2, 2), "1234.6");
    EXPECT_EQ(page.Grid().Text(2, 3), "-50.0");

    context.opener.Answer<abutment_loads::SuperloadBlock>("CDataSuperloadPropSheet", [](abutment_loads::SuperloadBlock& b) {
        // The dialog's block has its own page for each direction. Only page 0 is edited, and the
        // form's page 0 is what is checked afterwards.
        b.pages[0].method = 1;
        b.pages[0].x = 1.25;
        return forms::kIdOk;
    });
    form.OnSettings();
    EXPECT_EQ(form.Page(0).Text(CFDataSuperload::kMethod), "V-X-H-Yを入力");
    EXPECT_TRUE(form.Page(0).IsEnabled(CFDataSuperload::kX));
    // The position is right-aligned in ten characters with three decimals, so the leading blanks
    // are part of the expected text.
    EXPECT_EQ(form.Page(0).Text(CFDataSuperload::kX), "     1.250");
    EXPECT_EQ(form.Page(0).Grid().Cols(), 5);
    EXPECT_EQ(form.Page(0).Grid().Text(1, 3), "ＶL(kN)");

    // The gravitational system at the next display.
    g_UnitSystem = 0;
    // The form has to be displayed again before the changed global shows in its texts.
    form.OnUpdate();
    EXPECT_EQ(form.Page(0).Grid().Text(1, 2), "ＶD(tf)");
    EXPECT_EQ(form.Page(0).Grid().Text(2, 2), "1234.56");
}

// As with the reactions, the intensity itself is not converted: 10.0 is written "10.00" in one
// system and "10.000" in the other, both padded to ten characters.
TEST(TamsoloOverloadForm, TheIntensitiesFollowTheUnitSystem) {
    TamsoloFormContext context;
    COverloadInfo overload;
    // Reading the stored record first keeps the fields not set below at the model's values, among
    // them the one behind the load link text.
    context.Model().GetOverload(overload);
    overload.m_dQ = 10.0;
    overload.m_dQE = 5.0;
    overload.m_nParapetLoading = 1;
    overload.m_nWidthRule = 1;
    context.Model().SetOverload(overload);
    g_UnitSystem = 1;
    CFDataOverload form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataOverload::kNormal), "     10.00");
    EXPECT_EQ(form.Shown().Text(CFDataOverload::kSeismic), "      5.00");
    EXPECT_EQ(form.Shown().Text(CFDataOverload::kParapetLoading), "載荷する");
    EXPECT_EQ(form.Shown().Text(CFDataOverload::kLoadWidth), "入力する");
    EXPECT_EQ(form.Shown().Text(CFDataOverload::kLoadLink), "関係無く常に考慮");
    g_UnitSystem = 0;
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataOverload::kNormal), "    10.000");
}

// --- arbitrary loads ---

CAnyloadInfo NamedLoad(const std::string& name) {
    CAnyloadInfo load;
    load.m_strName = name;
    return load;
}

// Appends an assignment at the end of the case's list. The load is a zero-based index into the
// model's loads, while the forms show it counted from 1. Nothing here rejects a load that is
// already assigned.
void Assign(CTarvoCalcCaseInfo& c, std::int32_t load, std::int32_t target) {
    CAssignAnyloadInfo a;
    a.m_nLoadNumber = load;
    a.m_nTarget = target;
    c.InsertAssignedAnyload(c.GetAssignCount(), a);
}

// Lists the load numbers in slot order, so a comparison with it checks the order of the
// assignments as well as their numbers. GetAssignedAnyload returns the number and also fills the
// record, which is not needed here.
std::vector<std::int32_t> AssignedLoads(const CTarvoCalcCaseInfo& c) {
    std::vector<std::int32_t> out;
    for (int s = 0; s < c.GetAssignCount(); ++s) {
        CAssignAnyloadInfo a;
        out.push_back(c.GetAssignedAnyload(s, a));
    }
    return out;
}

// The list dialog answers with the loads of its block rearranged by `edit`.
void ListDialogDoes(TamsoloFormContext& context, std::function<void(std::vector<CAnyloadInfo>&)> edit) {
    // `edit` is captured by value because the answer runs later, inside OnSettings, when this
    // function has already returned.
    context.opener.Answer<abutment_loads::AnyloadListBlock>("CAnyloadListDlg",
                                                            [edit](abutment_loads::AnyloadListBlock& b) {
                                                                edit(b.loads);
                                                                return forms::kIdOk;
                                                            });
}

TEST(TamsoloAnyloadForms, TheListShowsTenRowsAtLeastAndTheAbutmentsWords) {
    for (int n : {10, 11}) {
        TamsoloFormContext context;
        for (int i = 0; i < n; ++i) context.Model().AddAnyload(NamedLoad("L" + std::to_string(i)));
        CFDataSetAnyload form(context);
        form.OnInitialUpdate();
        // One heading row plus the loads, with room for ten at least: 10 loads give 11 rows, 11
        // give 12, and the three loads further down still give 11.
        EXPECT_EQ(form.Shown().Grid().Rows(), n + 1);
        EXPECT_EQ(form.Shown().Text(CFDataSetAnyload::kCount), std::to_string(n));
    }
    TamsoloFormContext context;
    CAnyloadInfo dead = NamedLoad("死荷重分");
    dead.m_nLoadingState = 3;
    dead.m_nLoadForm = 5;
    dead.m_nOnColumnPart = 1;
    // Differs from the first load in m_nOnColumnPart, which decides between "載荷する" and "控除する" in
    // column 6. For the third load, of form 0, that column shows only a dash.
    CAnyloadInfo deducted = NamedLoad("控除");
    deducted.m_nLoadForm = 5;
    deducted.m_nOnColumnPart = 0;
    CAnyloadInfo point = NamedLoad("集中");
    point.m_nLoadForm = 0;
    point.m_nDirectionRule = 1;
    point.m_nWaterCondition = 2;
    for (const CAnyloadInfo& l : {dead, deducted, point}) context.Model().AddAnyload(l);
    CFDataSetAnyload form(context);
    form.OnInitialUpdate();
    const forms::GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Rows(), 11);
    EXPECT_EQ(grid.Text(0, 6), "壁部荷重");
    EXPECT_EQ(grid.Text(1, 3), "-");
    EXPECT_EQ(grid.Text(1, 4), "-");
    EXPECT_EQ(grid.Text(1, 5), "死荷重");
    EXPECT_EQ(grid.Text(1, 6), "載荷する");
    EXPECT_EQ(grid.Text(2, 6), "控除する");
    EXPECT_EQ(grid.Text(3, 6), "-");
    EXPECT_EQ(grid.Text(3, 3), "連動");
    EXPECT_EQ(grid.Text(3, 4), "無視時");
    EXPECT_EQ(grid.Text(3, 7), "全計算");
}

// An assignment stores the number of a load, not the load itself, so every change to the list's
// order has to renumber the assignments of the cases in both directions.
TEST(TamsoloAnyloadForms, AssignmentsFollowTheirLoadsThroughDeletesReordersAndTwoEditsInARow) {
    TamsoloFormContext context;
    for (const char* name : {"A", "B", "C"}) context.Model().AddAnyload(NamedLoad(name));
    // The case pointers are read again after each OK, so the test relies on the list form changing
    // the existing cases in place.
    CTarvoCalcCaseInfo* c = AddLoadCase(context, 0, "常時");
    CTarvoCalcCaseInfo* across = AddLoadCase(context, 1, "直角");
    // Each target starts equal to its load number, so a renumbering that wrongly touched the
    // target as well would show.
    for (int load : {0, 1, 2}) Assign(*c, load, load);
    Assign(*across, 2, 0);
    CFDataSetAnyload list(context);
    list.OnInitialUpdate();

    // Delete the first load: B and C are now 0 and 1.
    ListDialogDoes(context, [](std::vector<CAnyloadInfo>& loads) { loads.erase(loads.begin()); });
    // The assignment of load 0 goes with its load, and those of 1 and 2 become 0 and 1.
    list.OnSettings();
    EXPECT_EQ(AssignedLoads(*c), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(AssignedLoads(*across), (std::vector<std::int32_t>{1}));
    CAssignAnyloadInfo slot;
    c->GetAssignedAnyload(1, slot);
    EXPECT_EQ(slot.m_nTarget, 2) << "the target stays with the assignment";

    CFDataAssignAnyload assign(context);
    assign.OnInitialUpdate();
    const forms::GridCells& shown = assign.Shown().Grid();
    // Slot s is shown in row s + 2, with the load number counted from 1.
    EXPECT_EQ(shown.Text(2, 1), "1");
    EXPECT_EQ(shown.Text(2, 2), "B");
    EXPECT_EQ(shown.Text(3, 1), "2");
    EXPECT_EQ(shown.Text(3, 2), "C");

    // A second edit right after: swap them and add a new load in front (numbered -1 by the dialog).
    ListDialogDoes(context, [](std::vector<CAnyloadInfo>& loads) {
        // The list goes from B, C to C, B and then, with the new load in front, to D, C, B. The -1
        // tells the form that D had no place in the old list, so no assignment may be carried over
        // to it.
        std::swap(loads[0], loads[1]);
        CAnyloadInfo added = NamedLoad("D");
        added.m_nReserved = -1;
        loads.insert(loads.begin(), added);
    });
    list.OnSettings();
    // D 0, C 1, B 2: the assignment of B moves to 2, of C to 1; nothing points at D.
    EXPECT_EQ(AssignedLoads(*c), (std::vector<std::int32_t>{2, 1}));
    // C went from 1 to 0 by the swap and back to 1 by the insertion, so this number is right
    // although the list changed.
    EXPECT_EQ(AssignedLoads(*across), (std::vector<std::int32_t>{1}));
    // The assignment form was displayed before the second edit and needs its own update to show
    // the new numbers.
    assign.OnUpdate();
    EXPECT_EQ(assign.Shown().Grid().Text(2, 2), "B");
    EXPECT_EQ(assign.Shown().Grid().Text(3, 2), "C");

    // An empty list leaves no assignment.
    ListDialogDoes(context, [](std::vector<CAnyloadInfo>& loads) { loads.clear(); });
    // With no loads left, the cases themselves remain and only their assignments are removed, in
    // both directions.
    list.OnSettings();
    EXPECT_EQ(c->GetAssignCount(), 0);
    EXPECT_EQ(across->GetAssignCount(), 0);
}

// The number a load carries in the file (its reserved field, −1 as the loads were made) is the
// list dialog's working number only while it is open: OK on an untouched list, or a reordered one,
// leaves each load's field as stored (it once came back 0, 1, 2).
TEST(TamsoloAnyloadForms, OkLeavesEachLoadsStoredFieldAsItWas) {
    TamsoloFormContext context;
    for (const char* name : {"A", "B", "C"}) context.Model().AddAnyload(NamedLoad(name));
    CTarvoCalcCaseInfo* c = AddLoadCase(context, 0, "常時");
    // Loads 0 and 2 are the ones that trade places below, so both assignments have to change: 0, 2
    // becomes 2, 0.
    for (int load : {0, 2}) Assign(*c, load, 0);
    CFDataSetAnyload list(context);
    list.OnInitialUpdate();
    // Captures the context by reference, so each call reads the fields as the model holds them at
    // that moment.
    const auto fields = [&context] {
        std::vector<std::int32_t> out;
        for (std::size_t j = 0; j < context.Model().GetAnyloadCount(); ++j) {
            CAnyloadInfo load;
            context.Model().GetAnyload(load, static_cast<std::ptrdiff_t>(j));
            out.push_back(load.m_nReserved);
        }
        return out;
    };
    // Fixes the starting values, without which the comparisons after each OK would prove nothing.
    ASSERT_EQ(fields(), (std::vector<std::int32_t>{-1, -1, -1}));
    ListDialogDoes(context, [](std::vector<CAnyloadInfo>&) {});
    list.OnSettings();
    EXPECT_EQ(fields(), (std::vector<std::int32_t>{-1, -1, -1})) << "an untouched OK rewrote the loads' stored fields";
    // The swap moves whole records, so each load carries its working number along, and that tells
    // the form where it went.
    ListDialogDoes(context, [](std::vector<CAnyloadInfo>& loads) { std::swap(loads[0], loads[2]); });
    list.OnSettings();
    EXPECT_EQ(fields(), (std::vector<std::int32_t>{-1, -1, -1})) << "a reorder rewrote the loads' stored fields";
    EXPECT_EQ(AssignedLoads(*c), (std::vector<std::int32_t>{2, 0})) << "the assignments no longer follow their loads";
}

TEST(TamsoloAnyloadForms, TheAssignmentFormShowsTheCurrentCaseOfTheVisibleTab) {
    TamsoloFormContext context;
    CFDataAssignAnyload empty(context);
    empty.OnInitialUpdate();
    // Without loads there is nothing to assign, so the form shows its message and returns before
    // it asks for a dialog.
    empty.OnSettings();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "任意荷重が設定されていません");
    EXPECT_TRUE(context.opener.AskedFor().empty());

    for (const char* name : {"A", "B"}) context.Model().AddAnyload(NamedLoad(name));
    AddLoadCase(context, 0, "なし");
    CTarvoCalcCaseInfo* second = AddLoadCase(context, 0, "二つ");
    // Assigned in the order B, A, so the rows can be seen to follow the slots and not the load
    // numbers.
    Assign(*second, 1, 1);
    Assign(*second, 0, 3);
    CTarvoCalcCaseInfo* across = AddLoadCase(context, 1, "直角");
    Assign(*across, 0, 2);
    CFDataAssignAnyload form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Page(0).Text(CFDataAssignAnyload::kCaseCount), "2");
    EXPECT_EQ(form.Page(0).Grid().Rows(), 7);
    EXPECT_EQ(form.Page(0).Grid().Text(2, 2), "2");
    // A case without assignments: 7 rows, none written.
    const forms::GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Rows(), 7);
    EXPECT_EQ(grid.Text(2, 2), "");
    EXPECT_EQ(grid.Text(0, 1), "割当済み任意荷重");
    EXPECT_TRUE(grid.MergeFixedOnly());

    form.SelectCase(0, 1);
    // Slot 0 holds load index 1, which is shown as number 2 with the name B.
    EXPECT_EQ(form.Shown().Grid().Text(2, 1), "2");
    EXPECT_EQ(form.Shown().Grid().Text(2, 2), "B");
    EXPECT_EQ(form.Shown().Grid().Text(3, 2), "A");
    EXPECT_EQ(form.Shown().Grid().Text(2, 3), GetAnyloadTargetName(1, 1));

    // The other tab shows its own current case; the first tab's choice is kept for its return.
    form.SelectPage(1);
    EXPECT_EQ(form.Shown().Grid().Text(2, 2), "A");
    // The case of this tab has a single assignment, so the second row left from the other tab must
    // be blank.
    EXPECT_EQ(form.Shown().Grid().Text(3, 2), "");
    form.SelectCase(0, 0);  // on the hidden tab: nothing changes
    EXPECT_EQ(form.Shown().Grid().Text(2, 2), "A");
    form.SelectPage(0);
    // The case chosen while this tab was hidden takes effect now: the tab returns with its first
    // case, which has no assignments, and not with the B shown before.
    EXPECT_EQ(form.Shown().Grid().Text(2, 2), "");
}

}  // namespace
}  // namespace abutment::ui::test

// The load-case, assignment, superstructure-reaction and arbitrary-load forms: their grids, the
// page events, what OK takes back, and the re-pointing of the cases' assignments after the list
// of arbitrary loads was edited.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "pier/model/loads/calc_case_info.h"
#include "pier/ui/forms/loads/f_data_assign_anyload.h"
#include "pier/ui/forms/loads/f_data_calc_case.h"
#include "pier/ui/forms/loads/f_data_set_anyload.h"
#include "pier/ui/forms/loads/f_data_superload.h"
#include "pier/ui/forms/loads/load_blocks.h"
#include "../fake_form_context.h"

namespace pier::ui::test {
namespace {

// Drives the four load forms against a fake context that holds the model, a recorder of messages
// and an opener that answers for the dialogs. Each test fills the model, builds a form and calls
// OnInitialUpdate, then reads the page's grid and control texts. Where a dialog is involved, a
// lambda registered with the opener before OnSettings edits the block and returns OK, after which
// both the model and the redrawn page are checked. Loads are assigned to cases by zero-based
// position in the model's list, and the last tests guard that link when the list changes.
std::unique_ptr<CTarvoCalcCaseInfo> Case(const std::string& name) {
    auto c = std::make_unique<CTarvoCalcCaseInfo>();
    c->m_strName = name;
    return c;
}

// The defaults leave form and loading state at 0, for tests where only the load's name and
// position matter.
CAnyloadInfo Load(const std::string& name, int form = 0, int condition = 0) {
    CAnyloadInfo load;
    load.m_strName = name;
    load.m_nLoadForm = form;
    load.m_nLoadingState = condition;
    return load;
}

// Appends, because the insert position is the current count, so assignments keep the order of the
// calls. A failed ASSERT_TRUE leaves only this helper; the calling test runs on with the
// assignment missing.
void Assign(CTarvoCalcCaseBase& c, int load, int target = 0) {
    CAssignAnyloadInfo a;
    a.m_nLoadNumber = load;
    a.m_nTarget = target;
    ASSERT_TRUE(c.InsertAssignedAnyload(c.GetAssignCount(), a));
}

// Returns the load numbers of one case in assignment order. The number is GetAssignedAnyload's
// return value; the record it fills is ignored here. The case must exist, since the pointer is
// used unchecked.
std::vector<int> Assigned(const CTarvoPCalc& model, int direction, int index) {
    std::vector<int> numbers;
    const CTarvoCalcCaseBase* c = model.GetCalcCase(direction, index);
    for (int i = 0; i < c->GetAssignCount(); ++i) {
        CAssignAnyloadInfo a;
        numbers.push_back(c->GetAssignedAnyload(i, a));
    }
    return numbers;
}

// Case index 1 stands in row 3, after the two heading rows and case 0, and its number is shown
// counted from one. The second direction has no case, so its grid stops at the two heading rows
// and its count reads "0".
TEST(CalcCaseForm, ADirectionWithoutCasesShowsItsHeaderAndZero) {
    FakeFormContext context;
    context.Model().AddCalcCase(0, Case("常時"));
    context.Model().AddCalcCase(0, Case("地震時"));
    Assign(*context.Model().GetCalcCase(0, 1), -1);
    context.Model().GetCalcCase(0, 1)->m_nStabilitySituation = 1;
    CFDataCalcCase form(context);
    form.OnInitialUpdate();
    // The load-case page's grid, read-only: two heading rows and a row per case, no empty row.
    const GridCells& axis = form.Page(0).Grid();
    EXPECT_EQ(axis.Rows(), 4);
    EXPECT_EQ(axis.Cols(), 11);
    EXPECT_EQ(axis.Text(0, 1), "荷重ケース名");
    EXPECT_EQ(axis.Text(0, 3), "計算対象");
    EXPECT_EQ(axis.Text(1, 3), "柱");
    EXPECT_EQ(axis.Text(3, 0), "2");
    EXPECT_EQ(axis.Text(3, 1), "地震時");
    EXPECT_EQ(axis.Text(3, 9), "地震");
    EXPECT_EQ(axis.Text(3, 10), "1.00");
    EXPECT_EQ(form.Page(0).Text(kCaseCountControl), "2");
    EXPECT_EQ(form.Page(1).Grid().Rows(), 2);
    EXPECT_EQ(form.Page(1).Grid().Text(0, 0), "No.");
    EXPECT_EQ(form.Page(1).Text(kCaseCountControl), "0");
}

// The only wind case has column target 0 and stability target 1, so OK must leave option 1 at 0
// and set option 2 to 1. The new case goes into the second direction, which was empty, and so is
// read back at index 0.
TEST(CalcCaseForm, OkTakesTheDialogsCasesAndRecordsTheWindOfTheirTargets) {
    FakeFormContext context;
    context.Model().AddCalcCase(0, Case("常時"));
    CFDataCalcCase form(context);
    form.OnInitialUpdate();
    context.opener.Answer<CalcCaseListBlock>("CCalcCaseListDlg", [](CalcCaseListBlock& b) {
        // The block must arrive holding the model's present cases, or OK would hand back a list
        // without them.
        EXPECT_EQ(b.cases[0].GetCount(), 1u);
        auto wind = Case("風荷重時");
        wind->m_nWind = 2;
        wind->m_nColumnTarget = 0;
        wind->m_nStabilityTarget = 1;
        b.cases[1].InsertCase(std::move(wind), -1);
        return forms::kIdOk;
    });
    form.OnSettings();
    ASSERT_EQ(context.Model().GetCalcCaseCount(1), 1u);
    EXPECT_EQ(context.Model().GetCalcCase(1, 0)->m_strName, "風荷重時");
    EXPECT_EQ(context.Model().GetWindForceInfo().m_nOption1, 0) << "no case with wind designs the column";
    EXPECT_EQ(context.Model().GetWindForceInfo().m_nOption2, 1);
    EXPECT_EQ(form.Page(1).Grid().Text(2, 1), "風荷重時");
    EXPECT_EQ(context.opener.AskedFor()[0].id, 266);
}

class AssignForm : public ::testing::Test {
protected:
    // Leaves the first case without assignments and gives the second 20, cycling through two loads
    // and four targets. The last one, i = 19, has load 19 % 2 = 1 and target 19 % 4 = 3, which the
    // row test reads back. The single perpendicular case gets load 1 with target 3.
    void SetUp() override {
        context.Model().AddAnyload(Load("添架物"));
        context.Model().AddAnyload(Load("雪荷重"));
        context.Model().AddCalcCase(0, Case("常時"));
        context.Model().AddCalcCase(0, Case("地震時"));
        context.Model().AddCalcCase(1, Case("直角常時"));
        CTarvoCalcCaseBase& full = *context.Model().GetCalcCase(0, 1);
        for (int i = 0; i < 20; ++i) Assign(full, i % 2, i % 4);
        Assign(*context.Model().GetCalcCase(1, 0), 1, 3);
    }
    FakeFormContext context;
};

// Assignment i stands in row i + 2. Row 21 is therefore i = 19: running number 20, load number 1
// shown as 2, and the name of the second load. Row 2 is i = 0, whose target 0 reads as all
// calculations.
TEST_F(AssignForm, TwentyAssignmentsGiveTwentyRowsUnderTheTwoHeaderRows) {
    CFDataAssignAnyload form(context);
    form.OnInitialUpdate();
    // The reference is taken once and read again after the selection changes, so the form has to
    // refill this same grid rather than replace it.
    const GridCells& grid = form.AssignedGrid();
    EXPECT_EQ(grid.Rows(), 2) << "the first case has no load";
    EXPECT_EQ(grid.Text(0, 2), "割当済み任意荷重");
    EXPECT_EQ(grid.Text(1, 2), "任意荷重名");
    EXPECT_TRUE(grid.MergeRows().at(0));
    // The second argument is a row of the case grid, which has one heading row, so 2 selects the
    // case with index 1.
    form.OnCaseSelected(0, 2);
    EXPECT_EQ(grid.Rows(), 22);
    EXPECT_EQ(grid.Text(21, 0), "20");
    EXPECT_EQ(grid.Text(21, 1), "2");
    EXPECT_EQ(grid.Text(21, 2), "雪荷重");
    EXPECT_EQ(grid.Text(21, 3), "底版の設計");
    EXPECT_EQ(grid.Text(2, 3), "全計算");
}

// Showing the page is enough to change the assignment grid: no case is selected by hand, yet the
// perpendicular case's one assignment appears as 2 + 1 = 3 rows.
TEST_F(AssignForm, ShowingThePerpendicularPageShowsItsCurrentCase) {
    CFDataAssignAnyload form(context);
    form.OnInitialUpdate();
    form.OnPageShown(1);
    EXPECT_EQ(form.AssignedGrid().Rows(), 3);
    EXPECT_EQ(form.AssignedGrid().Text(2, 2), "雪荷重");
    // A direction without cases empties the grid to its header rows.
    context.Model().RemoveAllCalcCases();
    form.OnUpdate();
    EXPECT_EQ(form.Page(1).Text(kCaseCountControl), "0");
    EXPECT_EQ(form.AssignedGrid().Rows(), 2);
}

// The dialog identifies a load by its position, so the 7 stored in the second load must reach it
// as 1. A leftover number would no longer match the position that assignments use.
TEST_F(AssignForm, TheDialogGetsTheLoadsNumberedByPositionAndOkTakesTheCasesBack) {
    context.Model().GetCalcCase(0, 0)->m_strName = "常時";
    CAnyloadInfo numbered;
    context.Model().GetAnyload(numbered, 1);
    numbered.m_nReserved = 7;  // a number some older edit left
    context.Model().SetAnyload(numbered, 1);
    CFDataAssignAnyload form(context);
    form.OnInitialUpdate();
    context.opener.Answer<AssignAnyloadBlock>("CAssignAnyloadDlg", [](AssignAnyloadBlock& b) {
        EXPECT_EQ(b.loads.size(), 2u);
        EXPECT_EQ(b.loads[1].m_nReserved, 1);
        EXPECT_EQ(b.pages[0].caption, "橋軸方向");
        EXPECT_EQ(b.pages[1].caption, "橋軸直角方向");
        EXPECT_EQ(b.pages[0].caseCount, 2);
        CAssignAnyloadInfo a;
        a.m_nLoadNumber = 1;
        // The first case had no assignment, so index 0 is both the start and the end of its list.
        b.pages[0].cases.GetCase(0)->InsertAssignedAnyload(0, a);
        return forms::kIdOk;
    });
    form.OnSettings();
    EXPECT_EQ(Assigned(context.Model(), 0, 0), std::vector<int>{1});
    // Column 2 of the case grid is the number of assignments, here the one added in the dialog.
    // The first case stands in row 1.
    EXPECT_EQ(form.Page(0).Grid().Text(1, 2), "1");
    EXPECT_EQ(form.AssignedGrid().Text(2, 2), "雪荷重") << "the first case is the current one again";
}

// With no loads there is nothing to assign, so OnSettings must show its message and return before
// it asks the opener for a dialog.
TEST(AssignFormWithoutLoads, SaysSoAndOpensNothing) {
    FakeFormContext context;
    CFDataAssignAnyload form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "任意荷重が設定されていません");
    EXPECT_TRUE(context.opener.AskedFor().empty());
}

class SuperloadForm : public ::testing::Test {
protected:
    // Reads the options, changes one field and writes them back, so the other body options keep
    // their values.
    void SetTop(int topShape) {
        CTarvoBodyOption options;
        context.Model().GetBodyOption(options);
        options.m_nTopShape = topShape;
        context.Model().SetBodyOption(options);
    }
    // Stores coordinates for bearing 1 whatever the method is. A form that shows them blank is
    // therefore hiding stored values, not showing an absence of data.
    void SetMethod(int direction, int method) {
        CSuperloadMethod m;
        context.Model().GetSuperloadMethod(m, direction);
        m.m_nInputMethod = method;
        m.m_dX1 = 0.5;
        m.m_dY1 = -1.25;
        context.Model().SetSuperloadMethod(m, direction);
    }
    FakeFormContext context;
};

// The width is two leading columns plus, for each bearing, six reactions with method 0 or three
// with methods 1 and 2. Top shape 0 has one bearing: 2 + 3 = 5 or 2 + 6 = 8. The other shapes have
// two: 2 + 2 × 3 = 8 or 2 + 2 × 6 = 14. The two layouts with 8 columns differ in the bearing named
// over the last one.
TEST_F(SuperloadForm, TheColumnsFollowTheMethodAndTheBearings) {
    const struct {
        int top, method, cols;
    } cases[] = {{0, 1, 5}, {0, 0, 8}, {1, 2, 8}, {2, 0, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "top " << c.top << ", method " << c.method);
        SetTop(c.top);
        SetMethod(0, c.method);
        CFDataSuperload form(context);
        form.OnInitialUpdate();
        const GridCells& grid = form.Page(0).Grid();
        EXPECT_EQ(grid.Cols(), c.cols);
        EXPECT_EQ(grid.FixedRows(), 3);
        EXPECT_EQ(grid.Text(0, 2), "支承１");
        EXPECT_EQ(grid.Text(0, c.cols - 1), c.top == 0 ? "支承１" : "支承２");
        EXPECT_TRUE(grid.MergeRows().at(0)) << "the bearing's heading joins over its columns";
        EXPECT_FALSE(grid.MergeCols().contains(c.cols - 1)) << "equal reactions stay apart";
        EXPECT_EQ(grid.Text(2, 1), "荷重ケース名");
    }
}

// The first page uses V-H-M, so its coordinates are blank and disabled although 0.5 and -1.25 are
// stored. The second page uses method 1 and shows them ten characters wide with three decimals,
// but top shape 0 has a single bearing, so the fields of the second stay blank and disabled.
TEST_F(SuperloadForm, VhmDisablesTheCoordinatesAndALevelBeamTheSecondBearing) {
    SetTop(0);
    SetMethod(0, 0);
    SetMethod(1, 1);
    CFDataSuperload form(context);
    form.OnInitialUpdate();
    const FormDisplay& vhm = form.Page(0);
    EXPECT_EQ(vhm.Text(CFDataSuperload::kMethodText), "V-H-Mを入力");
    EXPECT_EQ(vhm.Text(CFDataSuperload::kX1), "");
    EXPECT_FALSE(vhm.IsEnabled(CFDataSuperload::kX1));
    EXPECT_FALSE(vhm.IsEnabled(1054));
    const FormDisplay& coordinates = form.Page(1);
    EXPECT_EQ(coordinates.Text(CFDataSuperload::kX1), "     0.500");
    EXPECT_EQ(coordinates.Text(CFDataSuperload::kY1), "    -1.250");
    EXPECT_TRUE(coordinates.IsEnabled(1069));
    EXPECT_EQ(coordinates.Text(CFDataSuperload::kX2), "");
    EXPECT_FALSE(coordinates.IsEnabled(CFDataSuperload::kY2));
    EXPECT_FALSE(coordinates.IsEnabled(1972));
}

TEST_F(SuperloadForm, ShowsTheReactionsInTheUnitsOfTheSystemAndLeavesNoStaleRows) {
    // The unit system is a global that outlives the test, so it is set before the form draws
    // instead of relying on what an earlier test left.
    g_UnitSystem = 1;
    SetTop(1);
    SetMethod(0, 0);
    for (const char* name : {"常時", "地震時", "風荷重時"}) {
        auto c = Case(name);
        c->m_superload.SetValue(SuperloadQuantity::DeadLoadV, 1, 1234.56);
        c->m_superload.SetValue(SuperloadQuantity::HorizontalMoment, 0, -20.0);
        context.Model().AddCalcCase(0, std::move(c));
    }
    CFDataSuperload form(context);
    form.OnInitialUpdate();
    const GridCells& grid = form.Page(0).Grid();
    // Three heading rows and three cases. With six columns per bearing, bearing 1 fills columns 2
    // to 7 and bearing 2 starts at column 8, where its dead load is expected.
    EXPECT_EQ(grid.Rows(), 6);
    EXPECT_EQ(grid.Text(2, 2), "ＶD(kN)");
    EXPECT_EQ(grid.Text(2, 3), "Ｍ(kN･m)");
    EXPECT_EQ(grid.Text(1, 6), "水平反力");
    EXPECT_EQ(grid.Text(5, 1), "風荷重時");
    EXPECT_EQ(grid.Text(3, 8), "    1234.6") << "bearing 2's dead load, %10.1f";
    EXPECT_EQ(grid.Text(3, 7), "     -20.0") << "bearing 1's moment of the horizontal reaction";
    EXPECT_EQ(grid.Cell(3, 8)->alignment, kAlignRight);

    // Going from three cases to one while the form stays open must shrink the grid from 6 rows to
    // 3 + 1 = 4, so the old row 5 has no cell left. The headings must change to tf and the values
    // to two decimals in the same update.
    g_UnitSystem = 0;
    context.Model().RemoveAllCalcCases();
    context.Model().AddCalcCase(0, Case("常時"));
    form.OnUpdate();
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cell(5, 1), nullptr);
    EXPECT_EQ(grid.Text(2, 2), "ＶD(tf)");
    EXPECT_EQ(form.State(0).lastCaseCount, 1);
    EXPECT_EQ(grid.Text(3, 2), "      0.00");
}

// Edits only the second page. Method 1 with two bearings gives 2 + 2 × 3 = 8 columns after OK,
// which shows that the page was laid out again and not merely refilled.
TEST_F(SuperloadForm, OkStoresTheMethodTheCoordinatesAndTheReactions) {
    SetTop(2);
    context.Model().AddCalcCase(1, Case("直角常時"));
    CFDataSuperload form(context);
    form.OnInitialUpdate();
    context.opener.Answer<SuperloadSheetBlock>("CDataSuperloadPropSheet", [](SuperloadSheetBlock& b) {
        EXPECT_EQ(b.pages[1].singleBearing, 0);
        EXPECT_EQ(b.pages[1].caseCount, 1);
        b.pages[1].method = 1;
        b.pages[1].x2 = 3.5;
        // GetCase hands out the base type, while the reactions belong to the derived case, hence
        // the cast here and again on the stored case.
        auto* c = dynamic_cast<CTarvoCalcCaseInfo*>(b.pages[1].cases.GetCase(0));
        c->m_superload.SetValue(SuperloadQuantity::LiveLoadV, 1, 250.0);
        return forms::kIdOk;
    });
    form.OnSettings();
    CSuperloadMethod method;
    context.Model().GetSuperloadMethod(method, 1);
    EXPECT_EQ(method.m_nInputMethod, 1);
    EXPECT_DOUBLE_EQ(method.m_dX2, 3.5);
    const auto* stored = dynamic_cast<const CTarvoCalcCaseInfo*>(context.Model().GetCalcCase(1, 0));
    EXPECT_DOUBLE_EQ(stored->m_superload.GetValue(SuperloadQuantity::LiveLoadV, 1), 250.0);
    EXPECT_EQ(form.Page(1).Grid().Cols(), 8);
    EXPECT_EQ(form.Page(1).Text(CFDataSuperload::kX2), "     3.500");
    EXPECT_EQ(context.opener.AskedFor()[0].id, 147);
}

// An empty list leaves only the heading row. Afterwards each stored code must appear as its word:
// form 3 and state 3 for the first load, form 5 and state 1 for the second. The last column
// follows the target, 1 for the first load and the default for the second.
TEST(ArbitraryLoadForm, TheGridShowsTheWordsOfEachLoad) {
    FakeFormContext context;
    CFDataSetAnyload empty(context);
    empty.OnInitialUpdate();
    EXPECT_EQ(empty.Shown().Grid().Rows(), 1);
    EXPECT_EQ(empty.Shown().Text(CFDataSetAnyload::kCount), "0");

    CAnyloadInfo dead = Load("舗装", 3, 3);
    dead.m_nTarget = 1;
    CAnyloadInfo footing = Load("盛土", 5, 1);
    footing.m_nOnColumnPart = 1;
    footing.m_nDirectionRule = 1;
    footing.m_nWaterCondition = 2;
    context.Model().AddAnyload(dead);
    context.Model().AddAnyload(footing);
    CFDataSetAnyload form(context);
    form.OnInitialUpdate();
    const GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(form.Shown().Text(CFDataSetAnyload::kCount), "2");
    EXPECT_EQ(grid.Rows(), 3);
    const std::vector<std::string> first{"1", "舗装", "水平分布", "-", "-", "死荷重", "-", "安定計算"};
    const std::vector<std::string> second{"2", "盛土", "鉛直分布-2", "連動", "無視時", "橋軸死荷重", "載荷する", "全計算"};
    for (int col = 0; col < 8; ++col) {
        EXPECT_EQ(grid.Text(1, col), first[static_cast<std::size_t>(col)]) << col;
        EXPECT_EQ(grid.Text(2, col), second[static_cast<std::size_t>(col)]) << col;
    }
    EXPECT_EQ(grid.Cell(1, 1)->alignment, kAlignLeft);
    EXPECT_EQ(grid.Cell(1, 2)->alignment, kAlignCentre);
}

class Repointing : public ::testing::Test {
protected:
    // The first direction's case holds A (0) and C (2), the second's holds B (1). Each load is
    // thus assigned exactly once, and a wrong re-pointing can be traced to its load.
    void SetUp() override {
        for (const char* name : {"A", "B", "C"}) context.Model().AddAnyload(Load(name));
        context.Model().AddCalcCase(0, Case("常時"));
        context.Model().AddCalcCase(1, Case("直角常時"));
        CTarvoCalcCaseBase& axis = *context.Model().GetCalcCase(0, 0);
        Assign(axis, 0);
        Assign(axis, 2);
        Assign(*context.Model().GetCalcCase(1, 0), 1);
    }
    // The dialog as the user leaves it: the loads whose names are given, in that order, each with
    // the number it came with (a load not in the list given is new: -1).
    void Edit(std::vector<std::string> names) {
        // The names are captured by copy, so the stored answer does not depend on the parameter of
        // Edit.
        context.opener.Answer<AnyloadListBlock>("CAnyloadListDlg", [names](AnyloadListBlock& b) {
            std::vector<CAnyloadInfo> kept;
            for (const std::string& name : names) {
                CAnyloadInfo load = Load(name);
                // A match replaces the whole record, including the number the dialog received.
                // That number is what ties an entry in the new order to its old position.
                for (const CAnyloadInfo& given : b.loads)
                    if (given.m_strName == name) load = given;
                kept.push_back(load);
            }
            b.loads = kept;
            return forms::kIdOk;
        });
        CFDataSetAnyload form(context);
        form.OnInitialUpdate();
        form.OnSettings();
    }
    FakeFormContext context;
};

// The old numbers 0 and 2 become just 0. That is C at its new position, not A's old entry left
// behind; B stays at 1 because its position did not change.
TEST_F(Repointing, AnAssignmentFollowsItsLoadToItsNewPositionOrGoesWithIt) {
    Edit({"C", "B"});  // A deleted, C moved to the front
    EXPECT_EQ(Assigned(context.Model(), 0, 0), (std::vector<int>{0})) << "A's assignment removed, C's now 0";
    EXPECT_EQ(Assigned(context.Model(), 1, 0), (std::vector<int>{1}));
    EXPECT_EQ(context.Model().GetAnyloadCount(), 2u);
}

// After the first edit C goes from 2 to 1 and B from 1 to 0. In the second, positions 0 and 1 map
// to themselves. Reading the load at position 1 at the end confirms that assignment number 1
// really means C.
TEST_F(Repointing, TwoEditsInARowAfterADeleteKeepTheAssignmentsOnTheirLoads) {
    Edit({"B", "C"});  // A deleted: B and C move up
    EXPECT_EQ(Assigned(context.Model(), 0, 0), (std::vector<int>{1}));
    EXPECT_EQ(Assigned(context.Model(), 1, 0), (std::vector<int>{0}));
    // A second edit that changes nothing: the loads still carry the numbers of the first edit
    // (B 1, C 2), but the dialog gets them numbered by position, so nothing moves.
    Edit({"B", "C"});
    EXPECT_EQ(Assigned(context.Model(), 0, 0), (std::vector<int>{1})) << "still C";
    EXPECT_EQ(Assigned(context.Model(), 1, 0), (std::vector<int>{0})) << "still B";
    CAnyloadInfo c;
    context.Model().GetAnyload(c, 1);
    EXPECT_EQ(c.m_strName, "C");
}

// The number a load carries in the file (its reserved field, −1 as the loads were made) is the
// list dialog's working number only while it is open: OK on an untouched list, or on one reordered,
// leaves each load's field as stored (it once came back 0, 1, 2).
TEST_F(Repointing, OkLeavesEachLoadsStoredFieldAsItWas) {
    // Both edits run on the same model, one after the other: first an unchanged list, then one
    // with B deleted and C ahead of A.
    for (const std::vector<std::string>& names : {std::vector<std::string>{"A", "B", "C"}, {"C", "A"}}) {
        Edit(names);
        for (std::size_t j = 0; j < context.Model().GetAnyloadCount(); ++j) {
            CAnyloadInfo load;
            ASSERT_TRUE(context.Model().GetAnyload(load, static_cast<std::ptrdiff_t>(j)));
            EXPECT_EQ(load.m_nReserved, -1) << load.m_strName << ": OK rewrote the field the file stored";
        }
    }
    // The assignments still follow their loads: C is first now, A second, B gone.
    EXPECT_EQ(Assigned(context.Model(), 0, 0), (std::vector<int>{1, 0}));
    EXPECT_TRUE(Assigned(context.Model(), 1, 0).empty());
}

// Emptying the list with OK is a valid edit: the assignments go in both directions and no message
// appears.
TEST_F(Repointing, AnEmptyListRemovesEveryAssignment) {
    Edit({});
    EXPECT_TRUE(Assigned(context.Model(), 0, 0).empty());
    EXPECT_TRUE(Assigned(context.Model(), 1, 0).empty());
    EXPECT_TRUE(context.recorder.Shown().empty());
}

}  // namespace
}  // namespace pier::ui::test

// The abutment's pile-reaction dialogs without their windows: the reaction dialogs 699/700 with at
// least 5 rows / 13 piles and their empty lines locked (the pier's 697/698 keep exactly their data),
// the form's pages onto the sheet of 258 and 707 and the edited copies back into the form's block,
// and Cancel of 258/707 asking only after a change.

#include "abutment/ui/dialogs/piles/pile_react_pages.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/ui/dialogs/piles/pile_react_row_presenter.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace abutment::ui {
namespace {

using piles::PileReactRowPresenter;
using AbutRowKind = PileReactRowPresenter::Kind;

// Rows of the given pile counts; pile j of row i has R = 100 (i + 1) + j.
void AbutReacts(CPileReactRoot& reacts, const std::vector<int>& piles) {
    // Each row is sized before its piles are set, and joins the root once it is filled. Counts {2,
    // 2} give 100, 101 for the first row and 200, 201 for the second, so a value read back tells
    // which pile it came from.
    for (std::size_t r = 0; r < piles.size(); ++r) {
        CPileRowReactInfo row;
        row.SetSize(piles[r]);
        for (int j = 0; j < piles[r]; ++j) {
            CPileReactInfo react;
            react.m_dR = 100.0 * static_cast<double>(r + 1) + j;
            row.SetReact(j, react);
        }
        reacts.AddRow(row);
    }
}

double AbutR(const CPileReactRoot& reacts, int row, int index) {
    CPileReactInfo react;
    reacts.GetReact(row, index, react);
    return react.m_dR;
}

// The focus place handed to ValidateEdit: the focus stays inside the grid, so the edit is not
// judged as one that leaves for another control.
const fields::FocusPlace kAbutInGrid{fields::FocusPlace::Control, piles::kAbutmentPileReactRows.gridId};

class AbutPileReactDialogs : public ::testing::Test {
protected:
    // The scope is built from the recorder, so messages must stay declared before it: it is then
    // constructed first and destroyed last.
    AbutPileReactDialogs() : scope(messages) {}
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

TEST_F(AbutPileReactDialogs, ReactionGridsShowTheLeastLinesAndLockTheEmptyOnes) {
    struct Case {
        const char* name;
        const piles::PileReactRowTable* table;
        AbutRowKind kind;
        std::vector<int> piles;
        int templateId;
        int gridRows;   // heading included
        int dataLines;  // lines that take a value
    };
    // The grid has one heading line plus the larger of the data count and the table's least count.
    // For the abutment, 2 rows give max(2, 5) + 1 = 6 and 7 rows give 7 + 1 = 8; 5 piles give
    // max(5, 13) + 1 = 14 and 15 piles give 16. The pier has no least count, so 2 rows give 3 and
    // 5 piles give 6.
    const Case cases[] = {
        {"abutment 697, 2 rows", &piles::kAbutmentPileReactRows, AbutRowKind::PerRow697, {3, 3}, 699, 6, 2},
        {"abutment 697, 7 rows", &piles::kAbutmentPileReactRows, AbutRowKind::PerRow697, {1, 1, 1, 1, 1, 1, 1}, 699, 8, 7},
        {"abutment 698, 5 piles", &piles::kAbutmentPileReactRows, AbutRowKind::PerPile698, {3, 2}, 700, 14, 5},
        {"abutment 698, 15 piles", &piles::kAbutmentPileReactRows, AbutRowKind::PerPile698, {5, 5, 5}, 700, 16, 15},
        {"pier 697, 2 rows", &piles::kPierPileReactRows, AbutRowKind::PerRow697, {3, 3}, 697, 3, 2},
        {"pier 698, 5 piles", &piles::kPierPileReactRows, AbutRowKind::PerPile698, {3, 2}, 698, 6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PileReactRowBlock block;
        AbutReacts(block.reacts, c.piles);
        PileReactRowPresenter p(c.kind, block, 1, *c.table);
        EXPECT_EQ(p.TemplateId(), c.templateId);
        EXPECT_EQ(p.GridId(), c.table->gridId);
        const editgrid::Layout layout = p.BuildLayout();
        EXPECT_EQ(layout.rows, c.gridRows);
        const int first = p.FirstEntryColumn();
        for (int line = 1; line < layout.rows; ++line) {
            EXPECT_EQ(p.CanEdit(line, first), line <= c.dataLines) << line;
            EXPECT_EQ(p.CanEdit(line, first + 2), line <= c.dataLines) << line;
        }
        // The empty lines hold no text.
        for (const auto& cell : layout.cells) EXPECT_LE(cell.row, c.dataLines) << cell.col;
        // An edit that reaches an empty line changes nothing and asks nothing.
        CPileReactRoot before;
        // A separate copy is taken before the edit, since the presenter works on block.reacts
        // itself.
        before.CopyFrom(block.reacts);
        editgrid::Edit edit{c.dataLines + 1, first, "5"};
        if (c.dataLines + 1 < layout.rows) p.ValidateEdit(edit, kAbutInGrid);
        for (std::size_t r = 0; r < c.piles.size(); ++r)
            for (int j = 0; j < c.piles[r]; ++j)
                EXPECT_EQ(AbutR(block.reacts, static_cast<int>(r), j), AbutR(before, static_cast<int>(r), j));
        EXPECT_TRUE(messages.Shown().empty());
    }
}

// A level-1 pile result of a load case with its reactions.
std::unique_ptr<CTarvoSafetyPileResult> AbutPileResult(int caseIndex, const std::vector<int>& piles) {
    // The case index travels with the result and need not equal the result's place in its page,
    // which is how the block below can list its results in another order than its cases.
    auto result = std::make_unique<CTarvoSafetyPileResult>();
    result->SetCaseIndex(caseIndex);
    AbutReacts(result->m_pileReacts, piles);
    return result;
}

// The form's level-1 block: two pages, the bridge axis with two cases (results in the order 1, 0),
// the perpendicular direction with one.
struct AbutLevel1Block {
    // The pages keep pointers to these three cases. They are declared before block so that they
    // outlive it, and the struct must not be copied or moved, or the pages would still point into
    // the old object.
    CTarvoCalcCaseBase dead, normal, across;
    PileReactBlock block;
    AbutLevel1Block() {
        dead.m_strName = "死荷重時";
        normal.m_strName = "常時";
        across.m_strName = "地震時";
        block.pileHeadForces = 1;
        block.rowReaction = 1;
        for (int d = 0; d < 2; ++d) {
            PileReactPage page;
            page.direction = d;
            if (d == 0) {
                page.cases = {&dead, &normal};
                page.results.push_back(AbutPileResult(1, {2, 2}));
                page.results.push_back(AbutPileResult(0, {2, 2}));
            } else {
                page.cases = {&across};
                page.results.push_back(AbutPileResult(0, {3}));
            }
            block.pages.push_back(std::move(page));
        }
    }
};

// The order matters: the sheet is filled from the block, the boxes are copied in, the edits run on
// the sheet's copies, and only TakePileReactSheet writes back to the block.
TEST_F(AbutPileReactDialogs, TheLevel1DialogEditsACaseOfEitherPageAndHandsItBack) {
    AbutLevel1Block fixture;
    PileReactBlock& block = fixture.block;
    PileReactSheetPresenter sheet(kAbutmentPileReactPage);
    piles::PileReactDialogPresenter dialog(sheet, piles::kAbutmentPileReactDialog);
    FillPileReactSheet(sheet, block, dialog.PageCount());
    dialog.CopyIn(block.pileHeadForces, block.rowReaction);
    ASSERT_EQ(sheet.Page(0).RecordCount(), 2);
    ASSERT_EQ(sheet.Page(1).RecordCount(), 1);
    // Two cases: four data rows, two of them empty; the names by the results' case index.
    const editgrid::StyledLayout grid = sheet.Page(0).Layout(1);
    EXPECT_EQ(grid.rows, 5);
    // Result 0 carries case index 1 and so shows the second case's name, and result 1 carries
    // index 0. Names taken by position would come out the other way round.
    std::vector<std::string> names;
    for (const auto& cell : grid.cells)
        if (cell.col == 3 && cell.row > 0) names.push_back(cell.text);
    EXPECT_EQ(names, (std::vector<std::string>{"常時", "死荷重時"}));

    // Same row on: the bridge axis's second case opens 699 on its reactions; R of row 2 typed.
    std::string opened;
    int templateId = 0;
    std::string title;
    // The line counts from 1, so 2 means results[1]. The callback stands in for the row dialog: it
    // edits the block it is given and returns true for OK. The record is read before it is set, so
    // its values other than R are kept.
    const auto outcome = sheet.Page(0).RunRowDialog(2, [&](const char* name, int id, PileReactRowBlock& rows) {
        opened = name;
        templateId = id;
        title = rows.title;
        CPileReactInfo react;
        rows.reacts.GetReact(1, 0, react);
        react.m_dR = 555.5;
        rows.reacts.SetReact(1, 0, react);
        return true;
    });
    EXPECT_EQ(outcome, PileReactPagePresenter::RowOutcome::Edited);
    EXPECT_EQ(opened, "CPileReact697Dlg");
    EXPECT_EQ(templateId, 699);
    EXPECT_NE(title.find("死荷重時"), std::string::npos) << title;
    // Across, piles one by one: 700.
    dialog.SetSameRowReaction(false);
    sheet.Page(1).RunRowDialog(1, [&](const char*, int id, PileReactRowBlock& rows) {
        templateId = id;
        CPileReactInfo react;
        rows.reacts.GetReact(0, 2, react);
        react.m_dR = -7.0;
        rows.reacts.SetReact(0, 2, react);
        return true;
    });
    EXPECT_EQ(templateId, 700);
    dialog.SetPileHeadForces(false);

    ASSERT_TRUE(TakePileReactSheet(sheet, dialog, block));
    EXPECT_EQ(block.pileHeadForces, 0);
    EXPECT_EQ(block.rowReaction, 0);
    // 697 makes every pile of the row its first pile's value; the first case stays untouched.
    const CPileReactRoot& edited = block.pages[0].results[1]->m_pileReacts;
    // Pile 1 of the row held 201 and was never typed; it takes 555.5 from pile 0. Row 0 keeps its
    // 100, and the other result keeps its 200.
    EXPECT_EQ(AbutR(edited, 1, 0), 555.5);
    EXPECT_EQ(AbutR(edited, 1, 1), 555.5);
    EXPECT_EQ(AbutR(edited, 0, 0), 100.0);
    EXPECT_EQ(AbutR(block.pages[0].results[0]->m_pileReacts, 1, 0), 200.0);
    const CPileReactRoot& across = block.pages[1].results[0]->m_pileReacts;
    // Dialog 700 treats the piles singly: pile 2 goes from 102 to -7, while its neighbour keeps
    // 100 + 1 = 101.
    EXPECT_EQ(AbutR(across, 0, 2), -7.0);
    EXPECT_EQ(AbutR(across, 0, 1), 101.0);
}

TEST_F(AbutPileReactDialogs, PagesThatNoLongerMatchTheFormsBlockAreNotTaken) {
    AbutLevel1Block fixture;
    PileReactBlock& block = fixture.block;
    PileReactSheetPresenter sheet(kAbutmentPileReactPage);
    piles::PileReactDialogPresenter dialog(sheet, piles::kAbutmentPileReactDialog);
    FillPileReactSheet(sheet, block, dialog.PageCount());
    dialog.SetPileHeadForces(false);
    // This edit is on the page that still matches, changing R from 100 to 1, so a partial
    // hand-back would be visible in the block.
    sheet.Page(0).RunRowDialog(1, [](const char*, int, PileReactRowBlock& rows) {
        CPileReactInfo react;
        rows.reacts.GetReact(0, 0, react);
        react.m_dR = 1.0;
        rows.reacts.SetReact(0, 0, react);
        return true;
    });
    // The form's block lost a case of the perpendicular direction meanwhile.
    block.pages[1].results.clear();
    // Taking the sheet back is all or nothing. The mismatch is on page 1, yet the box and the
    // edited case of page 0 must stay out too, so the pages have to be compared before anything is
    // written.
    EXPECT_FALSE(TakePileReactSheet(sheet, dialog, block));
    EXPECT_EQ(block.pileHeadForces, 1);
    EXPECT_EQ(AbutR(block.pages[0].results[0]->m_pileReacts, 0, 0), 100.0);
}

TEST_F(AbutPileReactDialogs, CancelOfEitherDialogAsksOnlyAfterABoxOrThePageChanged) {
    using Change = std::function<void(piles::PileReactDialogPresenter&, PileReactSheetPresenter&)>;
    // The callback alters no value; returning true, as OK does, is enough for the case to count as
    // changed.
    const auto editCase = [](piles::PileReactDialogPresenter&, PileReactSheetPresenter& sheet) {
        sheet.Page(0).RunRowDialog(1, [](const char*, int, PileReactRowBlock&) { return true; });
    };
    // CopyIn sets this box on further down, so switching it off is a real change.
    const auto box = [](piles::PileReactDialogPresenter& dialog, PileReactSheetPresenter&) {
        dialog.SetSameRowReaction(false);
    };
    struct Case {
        const char* name;
        const piles::PileReactDialogTable* table;
        Change change;
    };
    const Case cases[] = {
        {"258 box", &piles::kAbutmentPileReactDialog, box},
        {"258 case", &piles::kAbutmentPileReactDialog, editCase},
        {"707 box", &piles::kAbutmentPileReactSingleDialog, box},
        {"707 case", &piles::kAbutmentPileReactSingleDialog, editCase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        // 707: the level-2 pile results of the bridge axis, one page.
        PileReactBlock block;
        PileReactPage page;
        // The one-page table is the mark of 707. The level counts from 0: value 1 goes with
        // level-2 results, kept in eqResults, and value 0 with level-1 results, kept in results.
        page.level = c.table->pages == 1 ? 1 : 0;
        if (page.level != 0) {
            auto result = std::make_unique<CTarvoSafetyLV2PileResult>();
            AbutReacts(result->m_pileReacts, {2});
            page.eqResults.push_back(std::move(result));
        } else {
            page.results.push_back(AbutPileResult(0, {2}));
        }
        block.pages.push_back(std::move(page));
        PileReactSheetPresenter sheet(kAbutmentPileReactPage);
        piles::PileReactDialogPresenter dialog(sheet, *c.table);
        FillPileReactSheet(sheet, block, dialog.PageCount());
        dialog.CopyIn(1, 1);
        // Filling the sheet and copying the boxes in must not count as a change, so the first
        // Cancel closes without asking.
        EXPECT_FALSE(dialog.IsChanged());
        EXPECT_TRUE(dialog.OnCancel());
        EXPECT_TRUE(messages.Shown().empty());
        c.change(dialog, sheet);
        EXPECT_TRUE(dialog.IsChanged());
        // The answer is scripted before the Cancel that asks for it. After No the change still
        // stands, so the next Cancel asks again; with the silent first one that makes two messages
        // from three Cancels.
        messages.Script(platform::MessageAnswer::No);
        EXPECT_FALSE(dialog.OnCancel()) << "No keeps the dialog open";
        messages.Script(platform::MessageAnswer::Yes);
        EXPECT_TRUE(dialog.OnCancel());
        ASSERT_EQ(messages.Shown().size(), 2u);
        EXPECT_EQ(messages.Shown()[0].text, "変更を無効にしてよろしいですか");
    }
    // The loop tells 707 from 258 by this page count. With another count, the 707 cases would
    // quietly be built with level-1 results.
    EXPECT_EQ(piles::kAbutmentPileReactSingleDialog.pages, 1);
}

}  // namespace
}  // namespace abutment::ui

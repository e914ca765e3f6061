// The cap beam's case sheets without a window: the case grid of a kind with and without the empty
// row for appending, the horizontal page's σsa, and the bearing-reaction case page that opens a
// case's reactions on a clone and marks both pages changed only after a change it keeps.

#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/loads/shoe_load_info.h"
#include "pier/ui/sheets/beam/beam_case_pages.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace pier {
namespace {

// Builds small case lists and reads them back through two presenters: a list page that lays out
// one kind of case, and a two-page sheet that opens a case's reactions through a callback. The
// callback's return value decides whether an edit reaches the list the page was given. Both pages
// of the sheet share the changed state, so an edit on one is asked about when the other is
// cancelled. Grid rows include the headings, so a row is not a case index.
std::unique_ptr<CBeamCalcCaseInfo> NamedCase(const char* name, int deadSigmaSa = 0) {
    auto c = CBeamCalcCaseInfo::CreateNew();
    c->m_strName = name;
    c->m_nUseDeadLoadSigmaSa = deadSigmaSa;
    c->SetShoeLoadCount(0, 2);
    return c;
}

TEST(BeamCaseListPage, AnEmptyOwnListShowsOneEmptyRowAndTheCountZero) {
    BeamCaseListPage page(0);
    const editgrid::Layout layout = page.BuildLayout();
    // Two fixed heading rows plus the one empty row make 3.
    EXPECT_EQ(layout.rows, 3);
    EXPECT_EQ(layout.fixedRows, 2);
    EXPECT_EQ(layout.Text(2, 1), "");
    EXPECT_EQ(page.CountText(), "0");
    EXPECT_FALSE(page.HoldsCase(2));
    EXPECT_TRUE(page.OpensCase());  // the empty row appends
}

TEST(BeamCaseListPage, TheHorizontalPageShowsNoSigmaSaAndADisplayListHasNoEmptyRow) {
    CCalcCaseRootBase document;
    document.InsertCase(NamedCase("死荷重時", 1), -1);
    document.InsertCase(NamedCase("地震時"), -1);
    BeamCaseListPage vertical(0), horizontal(1);
    vertical.ShowList(&document);
    horizontal.ShowList(&document);
    // Two headings plus two cases make 4; an appending row would make it 5.
    EXPECT_EQ(vertical.BuildLayout().rows, 4);
    EXPECT_EQ(vertical.BuildLayout().Text(2, 4), "死荷重");
    // Row 2 holds the case whose dead-load flag is 1, so the dash comes from the page's kind and
    // not from the case.
    for (int row = 2; row < 4; ++row) EXPECT_EQ(horizontal.BuildLayout().Text(row, 4), "-");
    EXPECT_EQ(horizontal.CountText(), "2");
    EXPECT_FALSE(horizontal.OpensCase());
    EXPECT_TRUE(horizontal.HoldsCase(3));
    // Cases fill rows 2 and 3, so row 4 is the first one past the end.
    EXPECT_FALSE(horizontal.HoldsCase(4));
}

class BeamSuperloadCases : public testing::Test {
protected:
    void SetUp() override {
        for (auto& list : cases) {
            list.InsertCase(NamedCase("常時"), -1);
            list.InsertCase(NamedCase("地震時"), -1);
        }
    }
    // The reference cast throws if the stored case has another type; the index must name an
    // existing case.
    const CBeamCalcCaseInfo& Case(int kind, int i) const {
        return dynamic_cast<const CBeamCalcCaseInfo&>(*cases[static_cast<std::size_t>(kind)].GetCase(i));
    }
    platform::RecordingMessageService messages;
    // Declared after the recorder it refers to, so it is destroyed first.
    platform::ScopedMessageService scoped{messages};
    // The pages work on these lists by address, so they are declared before the sheet and outlive
    // it.
    std::array<CCalcCaseRootBase, 2> cases;
    BeamSuperloadCaseSheetPresenter sheet;
};

TEST_F(BeamSuperloadCases, AReactionChangedOnOnePageMarksBothAndOnlyOkKeepsIt) {
    for (int kind = 0; kind < 2; ++kind) sheet.Page(kind).CopyIn(&cases[static_cast<std::size_t>(kind)], true);
    BeamSuperloadCasePagePresenter& vertical = sheet.Page(0);
    const editgrid::Layout layout = vertical.BuildLayout();
    EXPECT_EQ(layout.rows, 3);
    EXPECT_EQ(layout.Text(2, 1), "地震時");
    EXPECT_STREQ(vertical.ButtonCaption(), "設定(&S)");
    EXPECT_TRUE(vertical.ShowsCase(2));
    EXPECT_FALSE(vertical.ShowsCase(3));
    // The callback would accept, so the refusal can only come from the row.
    EXPECT_FALSE(vertical.OpenCase(3, [](CBeamCalcCaseInfo&, int, bool) { return true; }));

    // Cancelled: the clone's change is dropped.
    EXPECT_FALSE(vertical.OpenCase(2, [](CBeamCalcCaseInfo& clone, int kind, bool editable) {
        EXPECT_EQ(kind, 0);
        EXPECT_TRUE(editable);
        clone.SetShoeLoadValue(0, 1, CShoeLoadInfo::kDeadLoad, 99.0);
        return false;
    }));
    // With one heading row here, row 2 is case index 1.
    EXPECT_EQ(Case(0, 1).GetShoeLoadValue(0, 1, CShoeLoadInfo::kDeadLoad), 0.0);
    EXPECT_FALSE(sheet.Page(1).Changed());

    EXPECT_TRUE(vertical.OpenCase(2, [](CBeamCalcCaseInfo& clone, int, bool) {
        clone.SetShoeLoadValue(0, 1, CShoeLoadInfo::kDeadLoad, 99.0);
        return true;
    }));
    EXPECT_EQ(Case(0, 1).GetShoeLoadValue(0, 1, CShoeLoadInfo::kDeadLoad), 99.0);
    EXPECT_TRUE(sheet.Page(1).Changed());
    // The answer must be scripted before the query; No keeps the sheet from closing.
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(sheet.Page(1).OnQueryCancel());
}

TEST_F(BeamSuperloadCases, ADisplayPageShowsAndMarksNothing) {
    sheet.Page(1).CopyIn(&cases[1], false);
    EXPECT_STREQ(sheet.Page(1).ButtonCaption(), "表示");
    // Starts as true, so false later proves that the callback ran and was told so.
    bool shownEditable = true;
    EXPECT_TRUE(sheet.Page(1).OpenCase(1, [&](CBeamCalcCaseInfo&, int kind, bool editable) {
        EXPECT_EQ(kind, 1);
        shownEditable = editable;
        return true;
    }));
    EXPECT_FALSE(shownEditable);
    EXPECT_FALSE(sheet.Page(1).Changed());
    EXPECT_FALSE(sheet.Page(0).Changed());
}

}  // namespace
}  // namespace pier

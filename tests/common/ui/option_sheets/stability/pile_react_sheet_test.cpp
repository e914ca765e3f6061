// The pile-reaction sheet without its windows: the level-1 and level-2 grids and titles, the button's
// caption by the edit mode, the row dialog chosen by the same-row option with its rows filled from
// the first pile, the refused row and what a look-only page writes back.

#include "common/ui/option_sheets/stability/pile_react_presenter.h"
#include "platform/core/message_service.h"
#include "stability_fixtures.h"

#include <gtest/gtest.h>

namespace {

// A level-2 pile result as the row records of a level-2 page answer: motion type, side, buoyancy, soil
// constants, and its reactions.
class Level2Record : public CForceTableRoot {
public:
    std::int32_t GetInertiaDirection() const override { return side; }
    std::int32_t GetGroundMotionType() const override { return motion; }
    std::int32_t GetSoilConstantCase() const override { return soil; }
    std::int32_t GetBuoyancy() const override { return buoyancy; }
    std::unique_ptr<CForceTableRoot> Clone() const override {
        auto copy = std::make_unique<Level2Record>();
        copy->side = side;
        copy->motion = motion;
        copy->soil = soil;
        copy->buoyancy = buoyancy;
        copy->reacts.CopyFrom(reacts);
        return copy;
    }
    static CPileReactRoot* ReactsOf(CForceTableRoot& record) { return &static_cast<Level2Record&>(record).reacts; }

    std::int32_t side = 0, motion = 0, soil = 0, buoyancy = 0;
    CPileReactRoot reacts;
};

// Two rows of two piles each, the piles' R as given.
CPileReactRoot Reactions(double a, double b, double c, double d) {
    CPileReactRoot root;
    for (const auto& pair : {std::pair{a, b}, std::pair{c, d}}) {
        CPileRowReactInfo row;
        row.SetSize(2);
        row.m_reacts[0].m_dR = pair.first;
        row.m_reacts[1].m_dR = pair.second;
        root.AddRow(row);
    }
    return root;
}

class PileReactSheet : public ::testing::Test {
protected:
    PileReactSheet() : scope(messages), cases(stability_test::Cases({"常時", "地震時"})) {
        PileReactPagePresenter& page = sheet.Page(0);
        page.SetUp(0, 0, 1, 1, 1);
        for (std::size_t i = 0; i < cases.GetCount(); ++i) page.AddCase(cases.GetCase(static_cast<std::ptrdiff_t>(i)));
        auto result = std::make_unique<CTarvoSafetyPileResult>();
        result->m_caseRecord.m_nCaseIndex = 1;
        result->m_caseRecord.m_nInertiaDirection = 2;
        result->m_pileReacts = Reactions(1, 2, 3, 4);
        page.AddRecord(std::move(result));
    }
    // Answers the row dialog: remembers what it was given, sets the first piles to 10 and 30.
    PileReactPagePresenter::RowDialog Dialog(bool ok) {
        return [this, ok](const char* name, int id, PileReactRowBlock& block) {
            asked.push_back(std::string(name) + " " + std::to_string(id));
            given = block;
            block.reacts = Reactions(10, 20, 30, 40);
            return ok;
        };
    }
    static double R(const CForceTableRoot& record, int row, int index) {
        CPileReactInfo react;
        dynamic_cast<const CTarvoSafetyPileResult&>(record).m_pileReacts.GetReact(row, index, react);
        return react.m_dR;
    }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    CCalcCaseRootBase cases;
    PileReactSheetPresenter sheet;
    std::vector<std::string> asked;
    PileReactRowBlock given;
};

TEST_F(PileReactSheet, TheLevel1GridListsTheCasesWithTheirNamesAtTheRight) {
    const editgrid::StyledLayout layout = sheet.Page(0).Layout(-1);
    EXPECT_EQ(layout.rows, 2);
    EXPECT_EQ(layout.cols, 4);
    EXPECT_EQ(layout.colWidths, (std::vector<int>{300, 700, 500, 2250}));
    EXPECT_EQ(layout.Text(0, 3), "荷重ケース名");
    EXPECT_EQ(layout.Text(1, 0), "1");
    EXPECT_EQ(layout.Text(1, 1), "右→");
    EXPECT_EQ(layout.Text(1, 2), "無視");
    EXPECT_EQ(layout.Text(1, 3), "地震時");
    EXPECT_EQ(layout.AlignOf(1, 3), editgrid::kLeft);
    EXPECT_EQ(layout.AlignOf(1, 1), editgrid::kCentre);
    EXPECT_EQ(layout.currentRow, 1);
    EXPECT_EQ(layout.currentCol, 1);
    EXPECT_EQ(sheet.Page(0).Title(0), "[慣性力:右→][浮力:無視] 地震時");
    EXPECT_EQ(sheet.Page(0).ButtonCaption(), "設定(&S)...");
    EXPECT_EQ(PileReactSheetPresenter::TabCaption(1), "橋軸直角方向");
}

TEST_F(PileReactSheet, TheLevel2GridShowsTheSeismicCases) {
    PileReactPagePresenter& page = sheet.Page(1);
    page.SetUp(1, 1, 0, 1, 0);
    page.SetReactsOf(&Level2Record::ReactsOf);
    auto record = std::make_unique<Level2Record>();
    record->side = 1;
    record->motion = 1;
    record->soil = 1;
    record->buoyancy = 1;
    page.AddRecord(std::move(record));
    const editgrid::StyledLayout layout = page.Layout(-1);
    EXPECT_EQ(layout.cols, 5);
    EXPECT_EQ(layout.colWidths, (std::vector<int>{300, 1200, 1000, 1000, 700}));
    EXPECT_EQ(layout.Text(0, 4), "土質常数低減");
    EXPECT_EQ(layout.Text(1, 1), "ﾀｲﾌﾟⅡ");
    EXPECT_EQ(layout.Text(1, 2), "右方向");
    EXPECT_EQ(layout.Text(1, 3), "考慮");
    EXPECT_EQ(layout.Text(1, 4), "低減する");
    EXPECT_EQ(page.Title(0), "[ﾀｲﾌﾟⅡ][慣性力:右方向][浮力考慮][土質低減する]");
    EXPECT_EQ(page.ButtonCaption(), "表示(&D)...");
    // Looking only: dialog 698 opens on the record, nothing comes back whatever it answers.
    EXPECT_EQ(page.RunRowDialog(1, Dialog(true)), PileReactPagePresenter::RowOutcome::Looked);
    EXPECT_EQ(asked, (std::vector<std::string>{"CPileReact698Dlg 698"}));
    EXPECT_EQ(given.editMode, 0);
    EXPECT_EQ(given.direction, 1);
    EXPECT_FALSE(page.IsChanged());
    EXPECT_EQ(static_cast<const Level2Record&>(page.Record(0)).reacts.GetRowCount(), 0);
}

TEST_F(PileReactSheet, WithTheSameRowOptionDialog697FillsEachRowFromItsFirstPile) {
    PileReactPagePresenter& page = sheet.Page(0);
    EXPECT_EQ(page.RunRowDialog(1, Dialog(true)), PileReactPagePresenter::RowOutcome::Edited);
    EXPECT_EQ(asked, (std::vector<std::string>{"CPileReact697Dlg 697"}));
    EXPECT_EQ(given.title, "[慣性力:右→][浮力:無視] 地震時");
    EXPECT_EQ(given.pileHeadOption, 1);
    EXPECT_EQ(given.editMode, 1);
    EXPECT_EQ(given.reacts.GetReactCount(1), 2);  // the dialog got the record's reactions
    EXPECT_TRUE(page.IsChanged());
    EXPECT_EQ(R(page.Record(0), 0, 1), 10.0);
    EXPECT_EQ(R(page.Record(0), 1, 1), 30.0);
    EXPECT_EQ(page.Record(0).GetCaseIndex(), 1);
}

TEST_F(PileReactSheet, WithoutItDialog698TakesEveryPileAndCancelChangesNothing) {
    PileReactPagePresenter& page = sheet.Page(0);
    page.SetUp(0, 0, 1, 0, 0);
    EXPECT_EQ(page.RunRowDialog(1, Dialog(false)), PileReactPagePresenter::RowOutcome::Looked);
    EXPECT_EQ(R(page.Record(0), 0, 1), 2.0);
    EXPECT_FALSE(page.IsChanged());
    EXPECT_EQ(page.RunRowDialog(1, Dialog(true)), PileReactPagePresenter::RowOutcome::Edited);
    EXPECT_EQ(asked.back(), "CPileReact698Dlg 698");
    EXPECT_EQ(given.pileHeadOption, 0);
    EXPECT_EQ(R(page.Record(0), 0, 1), 20.0);
    EXPECT_EQ(R(page.Record(0), 1, 1), 40.0);
}

TEST_F(PileReactSheet, ARowOutsideTheRecordsIsRefused) {
    PileReactPagePresenter& empty = sheet.Page(1);
    EXPECT_EQ(empty.Layout(-1).rows, 1);
    for (int row : {0, 1, 2}) {
        EXPECT_EQ(empty.RunRowDialog(row, Dialog(true)), PileReactPagePresenter::RowOutcome::Refused);
    }
    EXPECT_EQ(sheet.Page(0).RunRowDialog(2, Dialog(true)), PileReactPagePresenter::RowOutcome::Refused);
    EXPECT_TRUE(asked.empty());
    ASSERT_EQ(messages.Shown().size(), 4u);
    EXPECT_EQ(messages.Shown()[0].text, "計算ｹｰｽが不正です");
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
}

// The abutment's page: at least four data rows, the extra ones empty and refused with the pier's
// message (no dialog for a case that does not exist), its own dialog templates and captions.
TEST_F(PileReactSheet, TheAbutmentsPageShowsFourRowsAndRefusesItsEmptyOnes) {
    PileReactSheetPresenter abutment(kAbutmentPileReactPage);
    PileReactPagePresenter& page = abutment.Page(0);
    EXPECT_EQ(page.Table().buttonId, 1183);
    EXPECT_EQ(page.Table().gridId, 1376);
    EXPECT_EQ(page.Layout(-1).rows, 5);  // no records: four empty rows under the heading
    page.SetUp(0, 0, 1, 1, 1);
    for (int i = 0; i < 2; ++i) {
        auto result = std::make_unique<CTarvoSafetyPileResult>();
        result->m_pileReacts = Reactions(1, 2, 3, 4);
        page.AddRecord(std::move(result));
    }
    const editgrid::StyledLayout layout = page.Layout(-1);
    EXPECT_EQ(layout.rows, 5);
    EXPECT_EQ(layout.currentRow, 1);
    EXPECT_EQ(layout.currentCol, 1);
    EXPECT_EQ(page.ButtonCaption(), "設定(&S)");

    for (int row : {3, 4}) EXPECT_EQ(page.RunRowDialog(row, Dialog(true)), PileReactPagePresenter::RowOutcome::Refused);
    EXPECT_TRUE(asked.empty());
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[1].text, "計算ｹｰｽが不正です");

    EXPECT_EQ(page.RunRowDialog(2, Dialog(true)), PileReactPagePresenter::RowOutcome::Edited);
    page.SetUp(0, 0, 0, 1, 0);
    EXPECT_EQ(page.ButtonCaption(), "表示(&D)");
    EXPECT_EQ(page.RunRowDialog(1, Dialog(true)), PileReactPagePresenter::RowOutcome::Looked);
    EXPECT_EQ(asked, (std::vector<std::string>{"CPileReact697Dlg 699", "CPileReact698Dlg 700"}));
    EXPECT_EQ(R(page.Record(1), 1, 1), 30.0);  // 697 made each pile row equal to its first pile
    EXPECT_EQ(R(page.Record(0), 0, 0), 1.0);   // looking writes nothing
    // The pier's page keeps one row per record.
    EXPECT_EQ(sheet.Page(0).Layout(-1).rows, 2);
}

}  // namespace

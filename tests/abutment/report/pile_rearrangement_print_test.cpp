// A calculated pile abutment (the saved twelve-pile fixture, 3 rows × 4) whose pile rows the
// engineer changes in the pile arrangement dialog, as the form runs it: 列数(T) 4 → 5, 再配置, OK.
// The input of the document must still print in full, with its pile reactions laid on the new rows,
// and the chapters whose results the change made stale must be refused by name before a job starts.

#include "abutment/calc/quantities/print_ready.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/pile/pile_arrangement.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/chapters/report_tables.h"
#include "abutment/report/driver/abutment_report_driver.h"
#include "abutment/ui/dialogs/piles/abut_pile_layout.h"
#include "abutment/ui/dialogs/piles/pile_openers.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/model/pile/pile_draw_elements.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/report/order/print_order.h"
#include "fixtures/saved/saved_abutments.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pile_rearrangement_print_test {
namespace {

using abutment::CPileArrangement;
using abutment::CTamsoloDoc;

// The dialog as the engineer drives it: the row count across the bridge axis from 4 to 5 (which
// already places the new columns evenly), then 再配置 answered with はい, then OK.
int FiveColumnsAndRearrange(CPileArrangement& arrangement) {
    abutment::ui::AbutPileLayout layout(arrangement);
    layout.SetRowCount(1, 5);
    layout.CountPiles();
    layout.ResetLayout();
    return forms::kIdOk;
}

class PileRearrangementPrint : public testing::Test {
protected:
    void SetUp() override {
        g_AbutmentProgram = 1;
        ASSERT_TRUE(saved_abutments::Open(saved_abutments::Fixture::StartPiles, document));
        ASSERT_EQ(Model().GetPileArrangement().GetRowCount(1), 4);
        for (int chapter = 0; chapter < 10; ++chapter)
            if (abutment::calc::IsAbutmentChapterReady(Model(), chapter) != 0) readyBefore.push_back(chapter);
        // The first reaction of the first bridge-axis case: its pile (row 1, pile 1) stays.
        const CPileReactRoot* reacts = Model().GetSafetyResult(0, 0)->GetPileReactRoot();
        ASSERT_NE(reacts, nullptr);
        ASSERT_EQ(reacts->GetReact(0, 0, firstReaction), 1);
        forms::ScriptedOpener opener;
        opener.Answer<CPileArrangement>("CPileArrangementDlg", FiveColumnsAndRearrange);
        ASSERT_TRUE(abutment::ui::EditPileArrangement(opener, document));
        ASSERT_EQ(Model().GetPileArrangement().m_nPileCount, 15);
    }
    abutment::CTarvoACalc& Model() { return document.GetModel(); }
    PrintOrder& Order() { return Model().GetPrintOrder(); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& record : messages.Shown()) texts.push_back(record.text);
        return texts;
    }
    bool Paginate() {
        job = {};
        return driver.Run().BeginPrinting(surface, device, job);
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    CTamsoloDoc document;
    abutment::AbutmentReportDriver driver{document};
    graphics::RecordingSurface surface{graphics::MapMode::Text, 600};
    report::DevicePage device = report::DevicePage::ForPaper(210.0, 297.0, 600, 0.0);
    report::PrintJob job;
    CPileReactInfo firstReaction;
    std::vector<int> readyBefore;  // the chapters the calculated fixture could print
};

TEST_F(PileRearrangementPrint, EveryStoredPileReactionTableTakesTheNewRowsAndKeepsTheEnteredValues) {
    const CPileArrangement& piles = Model().GetPileArrangement();
    for (int direction = 0; direction < 2; ++direction) {
        SCOPED_TRACE(direction == 0 ? "bridge axis" : "across");
        ASSERT_GT(Model().GetSafetyResultCount(direction), 0);
        for (int i = 0; i < Model().GetSafetyResultCount(direction); ++i) {
            CPileReactRoot* reacts = Model().GetSafetyResult(direction, i)->GetPileReactRoot();
            ASSERT_NE(reacts, nullptr) << "stability case " << i + 1 << " holds no pile reactions";
            ASSERT_EQ(reacts->GetRowCount(), piles.GetRowCount(direction))
                << "stability case " << i + 1 << " keeps the old pile rows";
            for (int row = 0; row < piles.GetRowCount(direction); ++row)
                EXPECT_EQ(reacts->GetReactCount(row), piles.GetPileCountInRow(direction, row))
                    << "stability case " << i + 1 << " row " << row + 1 << " keeps the old pile count";
        }
        if (direction == 0) {
            CPileReactInfo kept;
            ASSERT_EQ(Model().GetSafetyResult(0, 0)->GetPileReactRoot()->GetReact(0, 0, kept), 1);
            EXPECT_EQ(kept.m_dR, firstReaction.m_dR) << "the reaction entered for a pile that still stands was lost";
        }
        const CEqCaseRoot& cases = Model().GetEqCaseRoot();
        for (int i = 0; i < cases.GetCaseCount(direction); ++i) {
            CPileReactRoot* reacts = cases.GetCase(direction, i)->GetPileReactRoot();
            ASSERT_NE(reacts, nullptr);
            ASSERT_EQ(reacts->GetRowCount(), piles.GetRowCount(direction))
                << "level-2 case " << i + 1 << " keeps the old pile rows";
            for (int row = 0; row < piles.GetRowCount(direction); ++row)
                EXPECT_EQ(reacts->GetReactCount(row), piles.GetPileCountInRow(direction, row))
                    << "level-2 case " << i + 1 << " row " << row + 1 << " keeps the old pile count";
        }
    }
}

TEST_F(PileRearrangementPrint, TheStaleChaptersAreRefusedByNameBeforeTheJob) {
    // The forces at the footing's centre and both footing chapters wait for the footing checks that
    // the change cleared; every other chapter the fixture could print still can.
    std::vector<int> refused;
    for (int chapter : readyBefore)
        if (abutment::calc::IsAbutmentChapterReady(Model(), chapter) == 0) refused.push_back(chapter);
    EXPECT_EQ(refused, (std::vector<int>{2, 5, 6}));
    for (int chapter : readyBefore) Order().Select(chapter);
    EXPECT_FALSE(driver.CheckPrintPrerequisites());
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages()[0].find(abutment::GetReportChapterName(2, 0)), std::string::npos) << Messages()[0];
}

TEST_F(PileRearrangementPrint, WithTheStaleChaptersUntickedTheInputAndEveryOtherChapterPrint) {
    ASSERT_NE(std::find(readyBefore.begin(), readyBefore.end(), 0), readyBefore.end());
    for (int chapter = 0; chapter < 10; ++chapter) Order().Deselect(chapter);
    for (int chapter : readyBefore)
        if (chapter != 2 && chapter != 5 && chapter != 6) Order().Select(chapter);
    ASSERT_TRUE(driver.CheckPrintPrerequisites()) << (Messages().empty() ? "" : Messages()[0]);
    EXPECT_TRUE(Paginate()) << (Messages().empty() ? "the job stopped" : Messages().back());
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_GT(driver.Run().PageCount(), 0);
}

// Reading a pile abutment rebuilds its pile drawing from the diameter the file holds (1.0 m): one
// element per pile row of each direction, 3 along the bridge axis and 4 across, before the edit of
// the fixture above (the saved file is read here afresh).
TEST(SavedPileAbutment, ReadingRebuildsThePileDrawingWithTheStoredDiameter) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    CTamsoloDoc document;
    ASSERT_TRUE(saved_abutments::Open(saved_abutments::Fixture::StartPiles, document));
    EXPECT_DOUBLE_EQ(document.GetModel().GetPileArrangement().m_dDiameter, 1.0);
    const std::size_t rows[] = {3, 4};
    for (int direction = 0; direction < 2; ++direction) {
        const CPileDrawElementRoot& drawing = document.GetModel().GetPileDrawElementRoot(direction);
        EXPECT_DOUBLE_EQ(drawing.m_dDiameter, 1.0) << "direction " << direction;
        EXPECT_EQ(drawing.GetElementCount(), rows[direction]) << "the pile drawing was not rebuilt on reading";
    }
}

}  // namespace
}  // namespace pile_rearrangement_print_test

// The print gate: every chapter of the print order waits for its calculation.

#include "pier/calc/print/print_preconditions.h"

#include "pier/model/calc_status_bits.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace pier::calc {
namespace {

class PrintPreconditionsTest : public ::testing::Test {
protected:
    // Sets the chain head → next → ...; -1 ends it.
    void Chain(std::initializer_list<int> chapters) {
        PrintOrder& order = model.GetPrintOrder();
        for (int chapter = 0; chapter < PrintOrder::kChapterCount; ++chapter)
            order.GetRecord(chapter)->m_nNext = CSequencePrintItem::kNoChapter;
        order.SetHead(CSequencePrintItem::kNoChapter);
        int previous = -1;
        for (int chapter : chapters) {
            if (previous < 0)
                order.SetHead(chapter);
            else
                order.GetRecord(previous)->m_nNext = chapter;
            previous = chapter;
        }
    }
    int Check(std::initializer_list<int> chapters) {
        Chain(chapters);
        return CheckPrintPreconditions(model);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& record : messages.Shown()) texts.push_back(record.text);
        return texts;
    }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    CTarvoPCalc model;
};

TEST_F(PrintPreconditionsTest, EmptyOrderNeedsFrontMatter) {
    CPrintFormInfo& form = model.GetPrintForm();
    form.m_bCoverPage = 1;
    form.m_bContentsPages = 0;
    EXPECT_EQ(Check({}), 1);
    form.m_bCoverPage = 0;
    form.m_bContentsPages = 1;
    EXPECT_EQ(Check({}), 1);
    EXPECT_TRUE(messages.Shown().empty());
    form.m_bContentsPages = 0;
    EXPECT_EQ(Check({}), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"印刷項目が設定されていません"});
}

// No chapter chosen: the printer gets the cover and the contents alone only when the engineer says
// so; a chosen chapter prints without the question.
TEST_F(PrintPreconditionsTest, PrintingWithoutAChapterIsAskedFirst) {
    const std::string question = "印刷する章が選択されていません。\n表紙・目次のみを印刷しますか？";
    for (const auto answer : {platform::MessageAnswer::Yes, platform::MessageAnswer::No}) {
        messages.Clear();
        messages.Script(answer);
        Chain({});
        EXPECT_EQ(ConfirmPrintingWithoutChapters(model), answer == platform::MessageAnswer::Yes ? 1 : 0);
        ASSERT_EQ(Texts(), std::vector<std::string>{question}) << "a report of no chapter goes to the printer without a word";
        EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
    }
    messages.Clear();
    Chain({1});
    EXPECT_EQ(ConfirmPrintingWithoutChapters(model), 1);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PrintPreconditionsTest, InputAndDesignConditionsAlwaysPrint) {
    EXPECT_EQ(Check({1, 0}), 1);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PrintPreconditionsTest, EachChapterWaitsForAnyBitOfItsMask) {
    struct Case {
        int chapter;
        std::int32_t passingBits[3];
    };
    const Case cases[] = {
        {3, {CalcBit::BeamMoment, 0, 0}},
        {4, {CalcBit::ColumnMoment, CalcBit::ColumnShear, 0}},
        {5, {CalcBit::ColumnLevel2, 0, 0}},
        {6, {CalcBit::FootingMoment1, 0, 0}},
        {7, {CalcBit::FootingMoment2, CalcBit::FootingShear2, CalcBit::FootingSlab}},
        {8, {CalcBit::Stability, 0, 0}},
        {9, {CalcBit::Volume, 0, 0}},
        {10, {CalcBit::Cost, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        model.ClearCalcDone(CalcBit::All);
        // Everything else done: the chapter still waits for its own bits.
        model.SetCalcDone(CalcBit::All, 1);
        for (std::int32_t bit : c.passingBits) model.ClearCalcDone(bit);
        messages.Clear();
        EXPECT_EQ(Check({0, c.chapter}), 0);
        ASSERT_EQ(messages.Shown().size(), 1u);
        for (std::int32_t bit : c.passingBits) {
            if (bit == 0) continue;
            model.SetCalcDone(bit, 1);
            EXPECT_EQ(Check({c.chapter}), 1) << bit;
            model.ClearCalcDone(bit);
        }
    }
}

// One message names every chapter that waits for its calculation, a line each in print order.
TEST_F(PrintPreconditionsTest, OneMessageNamesEveryChapterThatIsNotReady) {
    model.SetCalcDone(CalcBit::BeamMoment, 1);
    EXPECT_EQ(Check({0, 3, 5, 9}), 0);
    EXPECT_EQ(Texts(), std::vector<std::string>{"[柱の設計(ﾚﾍﾞﾙ2地震)]は柱の設計(ﾚﾍﾞﾙ2地震)を終了しないと印刷できません\n"
                                                "[数量計算]は数量計算を終了しないと印刷できません"})
        << "a chapter that cannot print is left unnamed";
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
    // Every chapter ticked on a document whose calculations have not run: the nine that wait, in
    // the order they print (the forces chapter for the stability calculation of a direct foundation).
    messages.Clear();
    model.ClearCalcDone(CalcBit::All);
    EXPECT_EQ(Check({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 0);
    ASSERT_EQ(messages.Shown().size(), 1u) << "one message, not one per chapter";
    EXPECT_EQ(Texts()[0],
              "[底版中心作用力]は安定計算を終了しないと印刷できません\n"
              "[梁の設計]は梁の設計を終了しないと印刷できません\n"
              "[柱の設計(ﾚﾍﾞﾙ1地震)]は柱の設計(ﾚﾍﾞﾙ1地震)を終了しないと印刷できません\n"
              "[柱の設計(ﾚﾍﾞﾙ2地震)]は柱の設計(ﾚﾍﾞﾙ2地震)を終了しないと印刷できません\n"
              "[ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ1地震)]はﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ1地震)を終了しないと印刷できません\n"
              "[ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ2地震)]はﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ2地震)を終了しないと印刷できません\n"
              "[安定計算]は安定計算を終了しないと印刷できません\n"
              "[数量計算]は数量計算を終了しないと印刷できません\n"
              "[概算工費]は概算工費を終了しないと印刷できません");
}

TEST_F(PrintPreconditionsTest, ForcesChapterDependsOnTheFoundation) {
    // Direct foundation: the stability calculation.
    EXPECT_EQ(Check({2}), 0);
    model.SetCalcDone(CalcBit::Stability, 1);
    EXPECT_EQ(Check({2}), 1);
    // Pile foundation: the level-1 footing bending check, whatever the stability.
    model.SetFoundationType(1);
    model.SetCalcDone(CalcBit::Stability, 1);
    EXPECT_EQ(Check({2}), 0);
    model.SetCalcDone(CalcBit::FootingMoment1, 1);
    EXPECT_EQ(Check({2}), 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "[底版中心作用力]は安定計算を終了しないと印刷できません",
                           "[底版中心作用力]はフーチングの設計(レベル１地震時)を終了しないと印刷できません"}));
}

// The stability chapter waits for the stability calculation of the pier's own foundation: a pile
// pier whose stability was run prints it (its note that no direct-foundation check is made); one
// whose stability was not run is refused with a message naming the stability calculation, even with
// a direct-foundation flag kept from before the piles came.
TEST_F(PrintPreconditionsTest, TheStabilityChapterWaitsForThePiersOwnStabilityCalculation) {
    model.SetFoundationType(1);
    EXPECT_EQ(IsChapterPrintReady(model, 8), 0) << "a pile pier without its stability calculation";
    EXPECT_EQ(Check({0, 8}), 0);
    model.SetCalcDone(CalcBit::Stability, 1);  // the pile foundation's
    ASSERT_NE(model.IsCalcDone(CalcBit::Stability, 0), 0);
    EXPECT_EQ(IsChapterPrintReady(model, 8), 1) << "a pile pier whose own stability calculation was run";
    EXPECT_EQ(Check({0, 8}), 1);
    model.ClearCalcDone(CalcBit::Stability);

    model.SetFoundationType(0);
    model.SetCalcDone(CalcBit::Stability, 1);  // the direct foundation's, kept when the piles come
    model.SetFoundationType(1);
    ASSERT_NE(model.IsCalcDone(CalcBit::Stability, 1), 0);
    EXPECT_EQ(IsChapterPrintReady(model, 8), 0) << "the direct foundation's flag stands for the piles' run";
    EXPECT_EQ(Check({0, 8}), 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"[安定計算]は安定計算を終了しないと印刷できません",
                                                 "[安定計算]は安定計算を終了しないと印刷できません"}));
    // A direct foundation reads its own flag.
    model.SetFoundationType(0);
    EXPECT_EQ(Check({8}), 1);
    model.ClearCalcDone(CalcBit::Stability);
    EXPECT_EQ(Check({8}), 0);
    // No chapter outside the order's range is ready.
    EXPECT_EQ(IsChapterPrintReady(model, -1), 0);
    EXPECT_EQ(IsChapterPrintReady(model, PrintOrder::kChapterCount), 0);
}

TEST_F(PrintPreconditionsTest, DamagedOrderEndsTheWalk) {
    // A cycle 0 → 1 → 0 ends the walk: chapter 3 behind it is never reached.
    Chain({0, 1});
    model.GetPrintOrder().GetRecord(1)->m_nNext = 0;
    EXPECT_EQ(CheckPrintPreconditions(model), 1);
    // A next index beyond the chapters ends it too.
    model.GetPrintOrder().GetRecord(1)->m_nNext = 42;
    EXPECT_EQ(CheckPrintPreconditions(model), 1);
    EXPECT_TRUE(messages.Shown().empty());
    // A chapter before the cycle still stops the walk.
    Chain({0, 3, 1});
    model.GetPrintOrder().GetRecord(1)->m_nNext = 3;
    EXPECT_EQ(CheckPrintPreconditions(model), 0);
}

}  // namespace
}  // namespace pier::calc

// The print gate of the abutment's report: the print order's chapters against the results they
// print, with the message of the first chapter not ready.

#include "abutment/calc/quantities/print_ready.h"

#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/text/abutment_names.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace abutment::calc {
namespace {

struct PrintCase {
    std::string name;
    int foundation;                  // 0 direct, 1 piles
    std::vector<int> chapters;       // the print order
    std::int32_t done;               // results done (the stability bit: the foundation's own)
    bool directStability;            // the direct foundation's stability done besides
    int expected;
    std::string message;             // empty: none
    bool noPileDiameter = false;     // results held on piles of no diameter (the pile layout is given else)
};

TEST(PrintReady, EachChapterWaitsForTheResultsItPrints) {
    const std::string blocked = "を終了しないと印刷できません";
    const std::vector<PrintCase> cases = {
        {"input and conditions need nothing", 1, {0, 1}, 0, false, 1, ""},
        {"forces on piles wait for the level-1 footing bending, not the stability", 1, {0, 2},
         CTarvoACalc::kStability, false, 0, "[底版中心作用力]はフーチングの設計(レベル１地震動)" + blocked},
        {"forces on piles with the footing bending", 1, {2}, CTarvoACalc::kFootingBending, false, 1, ""},
        // Results held on input the calculation refuses: the chapter is refused with its message.
        {"forces held on piles of no diameter", 1, {2}, CTarvoACalc::kFootingBending, false, 0,
         "杭径が設定されていません", true},
        {"level-1 footing held on piles of no diameter", 1, {5}, CTarvoACalc::kFootingBending, false, 0,
         "杭径が設定されていません", true},
        {"the design conditions print the layout as entered", 1, {1}, 0, false, 1, "", true},
        {"forces on a direct foundation wait for the stability", 0, {2}, CTarvoACalc::kFootingBending, false, 0,
         "[底版中心作用力]は安定計算" + blocked},
        {"forces on a direct foundation with the stability", 0, {2}, CTarvoACalc::kStability, false, 1, ""},
        {"stability chapter on piles without the direct bit", 1, {7}, CTarvoACalc::kStability, false, 0,
         "[安定計算]は安定計算" + blocked},
        {"stability chapter on piles with the direct bit", 1, {7}, 0, true, 1, ""},
        {"parapet", 0, {3}, CTarvoACalc::kParapetShear, false, 0, "[胸壁の設計]は胸壁の設計" + blocked},
        {"wall", 0, {4}, CTarvoACalc::kWallBending, false, 1, ""},
        {"level-1 footing", 1, {5}, CTarvoACalc::kFootingShear, false, 0,
         "[ﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ1地震)]はﾌｰﾁﾝｸﾞの設計(ﾚﾍﾞﾙ1地震)" + blocked},
        {"level-2 footing takes either check", 1, {6}, CTarvoACalc::kFootingEqShear, false, 1, ""},
        {"the walk stops at the first chapter not ready, in print order", 0, {9, 8, 4}, CTarvoACalc::kQuantities,
         false, 0, "[概算工費]は概算工費" + blocked},
        {"quantities and cost", 0, {8, 9}, CTarvoACalc::kQuantities | CTarvoACalc::kCost, false, 1, ""},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scoped{messages};
        auto model = test::MakeSmallAbutment({});
        if (c.directStability) {
            model->SetFoundationType(0);
            model->SetCalcDone(CTarvoACalc::kStability, 1);
        }
        model->SetFoundationType(c.foundation);
        model->GetPileArrangement().m_dDiameter = c.noPileDiameter ? 0.0 : 1.0;
        model->GetPileArrangement().m_nPileCount = 12;
        if (c.done != 0) model->SetCalcDone(c.done, 1);
        for (int chapter : c.chapters) model->GetPrintOrder().Select(chapter);
        EXPECT_EQ(CheckPrintReady(*model), c.expected);
        if (c.message.empty()) {
            EXPECT_TRUE(messages.Shown().empty());
            continue;
        }
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, c.message);
        EXPECT_EQ(messages.Shown()[0].caption, GetProgramTitle());
        EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
    }
}

// An empty print order prints when the cover page or the contents are on, else it warns.
TEST(PrintReady, AnEmptyOrderPrintsOnlyACoverOrContents) {
    struct Case {
        int cover;
        int contents;
        int expected;
    };
    for (const Case c : {Case{1, 0, 1}, Case{0, 1, 1}, Case{0, 0, 0}}) {
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scoped{messages};
        auto model = test::MakeSmallAbutment({});
        model->GetPrintForm().m_bCoverPage = c.cover;
        model->GetPrintForm().m_bContentsPages = c.contents;
        EXPECT_EQ(CheckPrintReady(*model), c.expected);
        const std::vector<std::string> expected =
            c.expected != 0 ? std::vector<std::string>{} : std::vector<std::string>{"印刷項目が設定されていません"};
        std::vector<std::string> shown;
        for (const auto& m : messages.Shown()) shown.push_back(m.text);
        EXPECT_EQ(shown, expected);
    }
}

}  // namespace
}  // namespace abutment::calc

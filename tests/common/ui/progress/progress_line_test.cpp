// The progress window's line by its mode, from what the calculation last posted.

#include "common/ui/progress/progress_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CalcProgressLine, EachModeBuildsItsLine) {
    const struct {
        int mode;
        const char* text;
        platform::CalcProgressCounts counts;  // kind, case index, case count, sub-steps
        const char* expected;
    } cases[] = {
        {0, "", {0, 4, 10, 0}, "橋軸方向 [5ｹｰｽ/全10ｹｰｽ中]"},
        {0, "ignored", {1, 0, 3, 0}, "橋軸直角方向 [1ｹｰｽ/全3ｹｰｽ中]"},
        {1, "橋軸方向 : 起点方向 : ﾀｲﾌﾟⅡ", {0, 9, 9, 9}, "橋軸方向 : 起点方向 : ﾀｲﾌﾟⅡ"},
        {2, "杭の応答", {2, 1, 4, 5}, "杭の応答 [2ｹｰｽ/全4ｹｰｽ中](Z=2/5)"},
        {2, "杭の応答", {2, 1, -1, 5}, "杭の応答"},
        {2, "", {0, 0, 0, 0}, " [1ｹｰｽ/全0ｹｰｽ中](Z=0/0)"},
        {3, "text", {0, 4, 10, 0}, ""},
        {-1, "text", {0, 4, 10, 0}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalcProgressLine(c.mode, c.text, c.counts), c.expected) << "mode " << c.mode;
    }
}

}  // namespace

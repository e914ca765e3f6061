// The gate of a chapter in a program's table: a chapter without a mask prints whatever is done; one
// with a mask prints once the program says a bit of it is done, asked with the chapter's own flag.

#include "common/report/order/print_gate.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(ChapterGate, OpensOnTheProgramsAnswerForItsMaskAndFlag) {
    struct Row {
        const char* what;
        ChapterGate gate;
        int done;  // the program's answer
        bool open;
        bool asked;
    };
    const Row rows[] = {
        {"no mask", {0, 0}, 0, true, false},
        {"mask done", {0x10, 0}, 1, true, true},
        {"mask not done", {0x10, 0}, 0, false, true},
        {"stability read for any foundation", {0x80, 1}, 1, true, true},
    };
    for (const Row& row : rows) {
        bool asked = false;
        const bool open = GateOpen(row.gate, [&](std::int32_t mask, std::int32_t flag) {
            asked = true;
            EXPECT_EQ(mask, row.gate.mask) << row.what << ": the program must be asked about the chapter's own mask";
            EXPECT_EQ(flag, row.gate.flag) << row.what << ": the program must be asked with the chapter's own flag";
            return row.done;
        });
        EXPECT_EQ(open, row.open) << row.what << ": whether the chapter may print";
        EXPECT_EQ(asked, row.asked) << row.what << ": a chapter without a mask asks nothing";
    }
}

}  // namespace

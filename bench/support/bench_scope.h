#pragma once
// What every benchmark of a program runs under: SI units and the latest edition, as the fixtures
// expect (the program-wide values are restored afterwards), and a message service that keeps what a
// calculation or a form would show, so that a benchmark can fail when one was shown.

#include "common/model/globals.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

namespace zw_bench {

struct BenchScope {
    BenchScope() {
        g_UnitSystem = 1;
        g_CodeEdition = 4;
    }
    bool MessageShown() const { return !messages.Shown().empty(); }

    test_support::GlobalsScope keep;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService use{messages};
};

}  // namespace zw_bench

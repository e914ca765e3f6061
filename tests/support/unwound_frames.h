#pragma once
// A loop that catches thousands of errors thrown from deep inside a reader (a stream cut at every
// byte) runs through ForEachLength. Under AddressSanitizer's check of stack use after return every
// instrumented function takes its frame from a fake stack of fixed size. The fake frames of the
// functions an exception unwinds are given back only by a collection that a throw asks for, done
// when the next fake frame is taken and only for the frames below that one, which is deep in the
// unwinding; the frames between the loop and that depth stay taken, one set per error, until the
// fake stack is full. Every call then searches all of it and, finding no room, goes unchecked: a
// test of every cut of the column record took six minutes in place of seven seconds, and the
// suite's later tests ran without the check.
//
// ForEachLength runs each check in a frame of its own one call below the loop, after asking for the
// collection (what every throw asks for): that frame is the next taken, it lies above every frame an
// earlier check left, and so all of them are given back. Without AddressSanitizer it is a plain loop.

#include <gtest/gtest.h>

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZW_TEST_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(ZW_TEST_ADDRESS_SANITIZER)
#define ZW_TEST_ADDRESS_SANITIZER 1
#endif

#ifdef ZW_TEST_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace test_support {

namespace unwound_frames_detail {

template <class Check>
[[gnu::noinline]] void RunInAFrameOfItsOwn(const Check& check, std::size_t length) {
    // A local whose address leaves the function gives it a fake frame, taken before the check runs.
    char anchor = 0;
    asm volatile("" : : "r"(&anchor) : "memory");
    check(length);
}

}  // namespace unwound_frames_detail

// check(length) for every length from 0 up to count - 1; stops after a fatal failure (ASSERT_*), as
// the loop it replaces would.
template <class Check>
void ForEachLength(std::size_t count, const Check& check) {
    for (std::size_t length = 0; length < count; ++length) {
#ifdef ZW_TEST_ADDRESS_SANITIZER
        __asan_handle_no_return();
#endif
        unwound_frames_detail::RunInAFrameOfItsOwn(check, length);
        if (testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace test_support

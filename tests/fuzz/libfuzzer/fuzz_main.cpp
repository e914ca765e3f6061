// The libFuzzer entry of one target, named at compile time (ZW_FUZZ_TARGET). A finding aborts with
// its text, so that libFuzzer keeps the input.

#include "fuzz/targets/fuzz_target.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zw_fuzz::PrepareProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zw_fuzz::Target* const target = zw_fuzz::FindTarget(ZW_FUZZ_TARGET);
    if (target == nullptr) {
        std::fprintf(stderr, "no fuzz target %s\n", ZW_FUZZ_TARGET);
        std::abort();
    }
    try {
        zw_fuzz::RunTarget(*target, {data, size});
    } catch (const zw_fuzz::Finding& finding) {
        std::fprintf(stderr, "finding of %s: %s\n", ZW_FUZZ_TARGET, finding.what());
        std::abort();
    }
    // Any other exception escapes: libFuzzer reports it as a crash with the input kept.
    return 0;
}

#pragma once
// Restores the program-wide unit system, edition, gravity, program and analysed pile structure
// after a test that changes them.

#include "common/model/globals.h"

namespace test_support {

class GlobalsScope {
public:
    GlobalsScope() = default;
    ~GlobalsScope() {
        g_UnitSystem = unitSystem_;
        g_CodeEdition = codeEdition_;
        g_Gravity = gravity_;
        g_pileAnalysisKind = pileAnalysisKind_;
        g_AbutmentProgram = abutmentProgram_;
    }
    GlobalsScope(const GlobalsScope&) = delete;
    GlobalsScope& operator=(const GlobalsScope&) = delete;

private:
    std::int32_t unitSystem_ = g_UnitSystem;
    std::int32_t codeEdition_ = g_CodeEdition;
    double gravity_ = g_Gravity;
    std::int32_t pileAnalysisKind_ = g_pileAnalysisKind;
    std::int32_t abutmentProgram_ = g_AbutmentProgram;
};

}  // namespace test_support

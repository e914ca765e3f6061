#include "common/model/globals.h"

std::int32_t g_UnitSystem = 1;
std::int32_t g_CodeEdition = 4;
double g_Gravity = 9.80665;
std::int32_t PileDocumentReading = 0;
std::int32_t g_pileAnalysisKind = -1;
std::int32_t g_AbutmentProgram = 0;

void SetDesignGlobals(std::int32_t codeEdition, std::int32_t unitSystem, double gravity) {
    g_UnitSystem = unitSystem;
    g_Gravity = gravity;
    g_CodeEdition = codeEdition;
}

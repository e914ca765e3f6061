#pragma once
// Program-wide settings of the open design, copied from the document's options when a document is
// created or loaded and when the options change. Every calculation, table, dialog and report reads
// them. One thread touches the model at a time, so they carry no lock.

#include <cstdint>

// 1 SI units, 0 gravitational units.
extern std::int32_t g_UnitSystem;
// Edition of the highway-bridge design code: 0 (S55) .. 4 (H14), 4 by default.
extern std::int32_t g_CodeEdition;
// Editions from H8 (index 3) on, whose newer rules the checks follow.
inline bool IsNewerEdition() { return g_CodeEdition >= 3; }
// Gravitational acceleration used to convert between the two unit systems.
extern double g_Gravity;
// The three settings above from a document's options, as either program's options record applies them.
void SetDesignGlobals(std::int32_t codeEdition, std::int32_t unitSystem, double gravity);

// Nonzero in the abutment program (Tamsolo): the RC records of its documents keep that program's
// layouts (each writes the object version it holds; CRcMember carries schema 1) and a few section
// routines compute as that program's do. Set once at start-up; 0 in the pier program.
extern std::int32_t g_AbutmentProgram;

// Nonzero while a document of the pile-foundation program is being read: force tables then use that
// program's short layout.
extern std::int32_t PileDocumentReading;

// Which structure the pile-foundation model analyses: -1 until a pile-foundation document resets or
// loads its model, which sets it to 1. The model's level-2 defaults and texts read it.
extern std::int32_t g_pileAnalysisKind;

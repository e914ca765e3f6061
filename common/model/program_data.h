#pragma once
// The running program's folder of tables, figures and bitmaps under the installation's data folder:
// the pier program's or the abutment program's, as g_AbutmentProgram says. The readers that differ
// between the programs (the abutment's steel-bar keyword list, its record layouts) follow the same
// flag, so a program reads the tables written for its own reader.

#include <cstdint>
#include <filesystem>

// The name of a program's folder under the data folder (resources/CMakeLists.txt places the same
// names): "velquin" for the pier program (0), "tamsolo" for the abutment program (nonzero).
const char* ProgramDataName(std::int32_t abutmentProgram);

// The running program's folder (or the folder a test set in its place).
std::filesystem::path ProgramDataFolder();

#include "common/model/program_data.h"

#include "common/model/globals.h"
#include "platform/core/program_folder.h"

const char* ProgramDataName(std::int32_t abutmentProgram) { return abutmentProgram != 0 ? "tamsolo" : "velquin"; }

std::filesystem::path ProgramDataFolder() { return platform::ProgramDataFolder(ProgramDataName(g_AbutmentProgram)); }

#pragma once
// The object version word that a record of the RC library writes: the pier program writes the
// version of the layout it writes, the abutment program the word the record holds (the value read
// from its file, or the constructor's value in a new record).

#include "common/model/globals.h"
#include "platform/core/archive.h"

#include <cstdint>

inline void PrepareStoredVersion(const platform::Archive& ar, std::int32_t& version, std::int32_t layoutVersion) {
    if (ar.IsStoring() && g_AbutmentProgram == 0) version = layoutVersion;
}

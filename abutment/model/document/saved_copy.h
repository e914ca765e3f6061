#pragma once
// The copy of an abutment document that saving writes when a result holds a number that is not
// finite (platform/core/saved_bytes.h): read back from the document's bytes, those results marked as
// not calculated, written again. The open document keeps its results.

#include "platform/core/saved_bytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace abutment {

// The results of the calculation bits (CTarvoACalc::k...) by the chapters that print them
// ("胸壁の設計", ..., "概算工費"), in chapter order, each once.
std::vector<std::string> ResultNames(std::int32_t bits);

// The bytes of the document `written` stands for, with the results of `groups` marked as not
// calculated, and the names of the results that are no longer calculated there.
platform::SavedBytes CopyWithoutResults(const std::vector<std::uint8_t>& written, std::int32_t groups);

}  // namespace abutment

#pragma once
// Byte layouts shared by the report-record tests, built field by field from the stored forms.

#include "support/le_bytes.h"

#include <cstdint>
#include <string_view>

namespace report_bytes {

// Texts in the stream's code page (CP932), spelt out byte by byte.
inline constexpr std::string_view kMinchoCp932 = "\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9";             // ＭＳ 明朝
inline constexpr std::string_view kGothicCp932 = "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e";  // ＭＳ ゴシック
inline constexpr std::string_view kSekkeiCp932 = "\x90\xdd\x8c\x76";                                   // 設計

struct FontFields {
    std::string_view faceCp932 = kMinchoCp932;
    std::int32_t size = 100;
    std::int32_t weight = 400;
    std::int32_t italic = 0;
    std::int32_t strikeOut = 0;
    std::int32_t underline = 0;
    std::int32_t colour = 0;
};

// A font record: version 0, the face, then six int32.
inline test_support::LeBytes& Font(test_support::LeBytes& b, const FontFields& f = {}) {
    b.I32(0).ShortString(f.faceCp932).I32(f.size).I32(f.weight).I32(f.italic).I32(f.strikeOut).I32(f.underline);
    return b.I32(f.colour);
}

}  // namespace report_bytes

#include "platform/ui/file_path_text.h"

#include <algorithm>

#include <wx/strconv.h>

#include "platform/core/cp932.h"

namespace platform {

namespace {

// Where the conversion puts a byte that is no UTF-8.
constexpr unsigned kByteMark = 0x100000;

// UTF-8 whose invalid bytes map to and from U+100000 + byte.
const wxMBConvUTF8& PathConversion() {
    static const wxMBConvUTF8 conversion(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return conversion;
}

bool IsUtf8(std::string_view bytes) {
    return !bytes.empty() && !wxString::FromUTF8(bytes.data(), bytes.size()).empty();
}

}  // namespace

wxString FilePathText(std::string_view bytes) {
    if (bytes.empty()) return {};
    return wxString(bytes.data(), PathConversion(), bytes.size());
}

std::filesystem::path FilePathOf(const wxString& text) {
    if (text.empty()) return {};
    const wxCharBuffer bytes = text.mb_str(PathConversion());
    return std::filesystem::path(std::string(bytes.data(), bytes.length()));
}

std::string PathForMessage(const wxString& text) {
    const std::string bytes = FilePathOf(text).string();
    if (bytes.empty() || IsUtf8(bytes)) return bytes;
    // The CP932 reading, unless some byte is no CP932 either (it then decodes to U+F700 + byte).
    const std::string cp932 = Cp932ToUtf8(bytes);
    const wxString decoded = wxString::FromUTF8(cp932);
    if (std::none_of(decoded.begin(), decoded.end(),
                     [](wxUniChar c) { return c.GetValue() >= 0xF700 && c.GetValue() <= 0xF7FF; }))
        return cp932;
    wxString shown;
    for (const wxUniChar c : text) shown += c.GetValue() >= kByteMark && c.GetValue() <= kByteMark + 0xFF ? wxUniChar(0xFFFD) : c;
    return shown.utf8_string();
}

}  // namespace platform

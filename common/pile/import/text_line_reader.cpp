/*
 * Cuts the byte buffer at LF and converts each piece from code page 932; cutting first works
 * because LF is never the second byte of a character there.
 */
#include "common/pile/import/text_line_reader.h"

#include "platform/core/cp932.h"

#include <algorithm>
#include <string_view>

bool TextLineReader::Next(std::string& line) {
    if (m_position >= m_bytes.size()) return false;
    const auto begin = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position);
    const auto end = std::find(begin, m_bytes.end(), std::uint8_t{'\n'});
    std::size_t length = static_cast<std::size_t>(end - begin);
    // A last line without LF still counts.
    m_position += length + (end != m_bytes.end() ? 1 : 0);
    if (length > 0 && *(begin + static_cast<std::ptrdiff_t>(length) - 1) == '\r') --length;
    line = platform::Cp932ToUtf8(std::string_view(reinterpret_cast<const char*>(&*begin), length));
    return true;
}

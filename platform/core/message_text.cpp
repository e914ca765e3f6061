#include "platform/core/message_text.h"

#include <vector>

namespace platform {

namespace {

// One character of the line: where it starts, its bytes and its cells.
struct Glyph {
    std::size_t start;
    std::size_t length;
    std::size_t cells;
};

// The characters of a UTF-8 line. A byte that starts no valid sequence is a character of its own,
// so that nothing is split whatever the text holds.
std::vector<Glyph> GlyphsOf(std::string_view line) {
    std::vector<Glyph> glyphs;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
        if (i + length > line.size()) length = 1;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) length = 1;
        }
        // Half-width katakana (U+FF61 to U+FF9F: EF BD A1 to EF BE 9F) are as narrow as ASCII.
        const bool halfWidthKana =
            length == 3 && lead == 0xEF &&
            ((static_cast<unsigned char>(line[i + 1]) == 0xBD && static_cast<unsigned char>(line[i + 2]) >= 0xA1) ||
             static_cast<unsigned char>(line[i + 1]) == 0xBE);
        glyphs.push_back({i, length, lead < 0x80 || halfWidthKana ? 1u : 2u});
        i += length;
    }
    return glyphs;
}

// The line with its middle given up for "…" once it is longer than a box can usefully show.
std::string Shortened(std::string_view line, const std::vector<Glyph>& glyphs, std::size_t cells) {
    if (cells <= kMessageLongestLineCells) return std::string(line);
    const std::size_t keep = (kMessageLongestLineCells - 2) / 2;
    std::size_t headEnd = 0, headCells = 0;
    for (const Glyph& g : glyphs) {
        if (headCells + g.cells > keep) break;
        headCells += g.cells;
        headEnd = g.start + g.length;
    }
    std::size_t tailStart = line.size(), tailCells = 0;
    for (auto it = glyphs.rbegin(); it != glyphs.rend(); ++it) {
        if (tailCells + it->cells > keep) break;
        tailCells += it->cells;
        tailStart = it->start;
    }
    return std::string(line.substr(0, headEnd)) + "…" + std::string(line.substr(tailStart));
}

// The line broken into pieces of at most kMessageLineCells: after the last '/' or blank in the second
// half of a piece where there is one, else where the piece is full.
void AppendBroken(std::string_view line, std::string& out) {
    const std::vector<Glyph> glyphs = GlyphsOf(line);
    std::size_t begin = 0;  // first glyph of the piece
    while (begin < glyphs.size()) {
        std::size_t cells = 0, end = begin, breakAfter = glyphs.size();
        while (end < glyphs.size() && cells + glyphs[end].cells <= kMessageLineCells) {
            cells += glyphs[end].cells;
            const char c = line[glyphs[end].start];
            if ((c == '/' || c == ' ') && cells >= kMessageLineCells / 2) breakAfter = end;
            ++end;
        }
        if (end < glyphs.size() && breakAfter < end) end = breakAfter + 1;
        if (begin > 0) out += '\n';
        const std::size_t from = glyphs[begin].start;
        const std::size_t to = end < glyphs.size() ? glyphs[end].start : line.size();
        out.append(line.substr(from, to - from));
        begin = end;
    }
}

}  // namespace

std::string FitMessageText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        const std::vector<Glyph> glyphs = GlyphsOf(line);
        std::size_t cells = 0;
        for (const Glyph& g : glyphs) cells += g.cells;
        if (cells <= kMessageKeptLineCells) {
            out.append(line);
        } else {
            AppendBroken(Shortened(line, glyphs, cells), out);
        }
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace platform

/*
 * Splits a cell's text into lines once, on construction, and then measures or draws them with the
 * stored face and height. The surface must already have the table's font selected, since weight
 * and slant are not passed on from here.
 */
#include "common/report/table/print_cell_text.h"

#include <algorithm>

CPrintCellText::CPrintCellText(std::string face, int fontHeight, std::string_view text)
    : m_strFace(std::move(face)), m_nFontHeight(fontHeight) {
    for (std::string& line : SplitLines(text)) m_lines.emplace_back(std::move(line));
}

std::vector<std::string> CPrintCellText::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t feed = text.find('\n'); feed != std::string_view::npos; feed = text.find('\n')) {
        std::string_view line = text.substr(0, feed);
        // Only a carriage return directly before the line feed goes: "a\r\nb" gives "a" and "b",
        // while one at the very end of the text stays.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        text.remove_prefix(feed + 1);
    }
    lines.emplace_back(text);
    return lines;
}

graphics::Size CPrintCellText::Measure(graphics::DrawingSurface& surface, int line) const {
    graphics::Size total;
    for (int i = 0; i < GetLineCount(); ++i) {
        // An index past the last line matches nothing and measures 0 by 0.
        if (line >= 0 && i != line) continue;
        const graphics::Size size = m_lines[static_cast<std::size_t>(i)].Measure(surface, m_strFace, m_nFontHeight);
        total.width = std::max(total.width, size.width);
        total.height += size.height;
    }
    return total;
}

std::string CPrintCellText::GetLineText(int line) const {
    if (line < 0 || line >= GetLineCount()) return {};
    return m_lines[static_cast<std::size_t>(line)].GetPlainText();
}

graphics::Size CPrintCellText::DrawLine(graphics::DrawingSurface& surface, int x, int y, int line) const {
    // Unlike GetLineText, this does not check the index; it must be from 0 to GetLineCount() - 1.
    const CExpFormat& format = m_lines[static_cast<std::size_t>(line)];
    format.Draw(surface, x, y, m_strFace, m_nFontHeight);
    return format.Measure(surface, m_strFace, m_nFontHeight);
}

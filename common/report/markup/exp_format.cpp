/*
 * Splits a line with formula markup into a list of parts, then measures, draws or flattens the
 * line by walking that list in order. Setting the text parses it at once, so the parts follow the
 * stored text. The tag search recognises only the opening of a tag; the parser checks that both
 * brackets close and falls back to plain text when they do not.
 */
#include "common/report/markup/exp_format.h"

#include <algorithm>

namespace {

struct Tag {
    char first;
    char second;
    int kind;
};
constexpr Tag kTags[] = {{'R', 'U', CExpElement::kRaised},
                         {'R', 'D', CExpElement::kLowered},
                         {'M', 'M', CExpElement::kCross},
                         {'O', 'L', CExpElement::kOverlined}};

}  // namespace

void CExpFormat::SetText(std::string text) {
    m_strText = std::move(text);
    Parse();
}

int CExpFormat::FindNextTag(std::string_view text, int& kind) {
    for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
        // A tag opening takes four characters; the length test comes first so that a '@' near the
        // end is not read past the text.
        if (at + 3 >= text.size() || text[at + 3] != '[') continue;
        for (const Tag& tag : kTags) {
            if (text[at + 1] == tag.first && text[at + 2] == tag.second) {
                kind = tag.kind;
                return static_cast<int>(at);
            }
        }
    }
    return -1;
}

void CExpFormat::Parse() {
    m_elements.clear();
    std::string_view rest = m_strText;
    for (;;) {
        int kind = 0;
        const int found = FindNextTag(rest, kind);
        if (found < 0) {
            m_elements.emplace_back(std::string(rest), CExpElement::kPlain);
            return;
        }
        const auto g = static_cast<std::size_t>(found);
        const std::string_view after = rest.substr(g + 4);
        const std::size_t h = after.find("][");
        const std::size_t l = h == std::string_view::npos ? std::string_view::npos : after.find(']', h + 2);
        if (l == std::string_view::npos) {
            // Not closed: the '@' and the tag's first letter stay text; the search goes on from the
            // second letter.
            m_elements.emplace_back(std::string(rest.substr(0, g + 2)), CExpElement::kPlain);
            // For "a@RU[b" the plain part is "a@R" and the search goes on in "U[b"; the rest
            // shrinks each time, so the loop ends.
            rest = rest.substr(g + 2);
            continue;
        }
        // For "10@RU[m][3]x", g is 2, h is 1 and l is 4: plain "10m", then "3" raised, and "x" is
        // left for the next round.
        std::string first = std::string(rest.substr(0, g)) + std::string(after.substr(0, h));
        if (!first.empty()) m_elements.emplace_back(std::move(first), CExpElement::kPlain);
        const std::string_view second = after.substr(h + 2, l - (h + 2));
        // An empty second text drops the part whatever its kind, so "@MM[][]" gives no cross.
        if (!second.empty()) m_elements.emplace_back(std::string(second), kind);
        rest = after.substr(l + 1);
    }
}

std::string CExpFormat::GetPlainText() const {
    std::string text;
    for (const CExpElement& element : m_elements) text += element.m_nKind == CExpElement::kCross ? "*" : element.m_strText;
    return text;
}

graphics::Size CExpFormat::Measure(graphics::DrawingSurface& surface, std::string_view face, int baseHeight) const {
    graphics::Size total;
    for (const CExpElement& element : m_elements) {
        const graphics::Size part = element.Measure(surface, face, baseHeight);
        total.width += part.width;
        total.height = std::max(total.height, part.height);
    }
    return total;
}

int CExpFormat::Draw(graphics::DrawingSurface& surface, int x, int y, std::string_view face, int baseHeight) const {
    int width = 0;
    // The width summed so far is also the next part's offset from x, so the parts must be drawn in
    // list order.
    for (const CExpElement& element : m_elements) width += element.Draw(surface, x + width, y, face, baseHeight).width;
    return width;
}

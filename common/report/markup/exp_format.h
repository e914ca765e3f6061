#pragma once
// One line of report text with formula markup: exponents, indices, multiplication crosses and
// overlined symbols. A tag is '@', two letters and '[', followed by two bracketed texts: the first is
// ordinary text, the second is drawn raised ("@RU[m][3]"), lowered ("@RD[q][a]"), as a cross
// ("@MM[][*]") or overlined ("@OL[x][y]"). A '@' that starts no tag, and a tag that is not closed,
// stay in the text as they stand.
//
// Positions are logical units of the surface drawn on; plain, cross and overlined parts take the
// surface's current font, raised and lowered parts a font of 0.6 times the line's base height.

#include "common/graphics/surface/drawing_surface.h"

#include <string>
#include <string_view>
#include <vector>

class CExpElement {
public:
    enum Kind { kPlain = 0, kRaised = 1, kLowered = 2, kCross = 3, kOverlined = 4 };

    CExpElement() = default;
    CExpElement(std::string text, int kind) : m_strText(std::move(text)), m_nKind(kind) {}
    virtual ~CExpElement() = default;
    void Copy(const CExpElement& other) { *this = other; }

    // Width and height of the part: raised and lowered in the reduced font, overlined one unit
    // higher than its text, a cross as wide and high as "*".
    graphics::Size Measure(graphics::DrawingSurface& surface, std::string_view face, int baseHeight) const;
    // Draws the part with the top of its line at (x, y); returns what Measure gives.
    graphics::Size Draw(graphics::DrawingSurface& surface, int x, int y, std::string_view face, int baseHeight) const;
    // A multiplication cross in the width of "*": two diagonals of 0.35 of that width about the
    // centre (x + w/2, y + base/2), 0.15 mm thick.
    graphics::Size DrawCross(graphics::DrawingSurface& surface, graphics::Point& position, int baseHeight) const;

    bool operator==(const CExpElement&) const = default;

    std::string m_strText;
    int m_nKind = kPlain;
};

class CExpFormat {
public:
    CExpFormat() = default;
    explicit CExpFormat(std::string text) { SetText(std::move(text)); }
    virtual ~CExpFormat() = default;

    // Stores the text and parses it into parts.
    void SetText(std::string text);
    const std::string& GetText() const { return m_strText; }
    // Where the first tag of the text starts (its '@') and its kind; -1 when there is none.
    static int FindNextTag(std::string_view text, int& kind);
    // Rebuilds the parts from the text. The text before a tag and the tag's first bracket form one
    // plain part; an empty first text makes none, an empty second text none either; what follows the
    // last tag is always a plain part, even an empty one.
    void Parse();
    const std::vector<CExpElement>& Elements() const { return m_elements; }

    // The texts of all parts joined, without markup (a cross gives "*").
    std::string GetPlainText() const;
    // Sum of the parts' widths and the greatest of their heights.
    graphics::Size Measure(graphics::DrawingSurface& surface, std::string_view face, int baseHeight) const;
    // Draws the parts left to right from (x, y), the top of the line; returns the summed width.
    int Draw(graphics::DrawingSurface& surface, int x, int y, std::string_view face, int baseHeight) const;

private:
    std::string m_strText;
    std::vector<CExpElement> m_elements;
};

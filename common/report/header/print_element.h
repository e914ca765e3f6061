#pragma once
// A header or footer line of a report page, ready to be placed: runs of plain text, each printed in
// the normal or in the underlined form of the header or footer font. The page format turns the
// typed text with its $-codes into the runs (CPrintFormInfo::ParseHeaderText).

#include "common/graphics/surface/drawing_surface.h"

#include <optional>
#include <string>
#include <vector>

class CUseFontInfo;

class CPrintElement {
public:
    CPrintElement() = default;
    CPrintElement(std::string text, bool underlined) : m_bUnderlined(underlined ? 1 : 0), m_strText(std::move(text)) {}
    virtual ~CPrintElement() = default;
    virtual void Copy(const CPrintElement& other) { *this = other; }
    bool operator==(const CPrintElement&) const = default;

    int m_nReserved = 0;
    int m_bUnderlined = 0;
    std::string m_strText;  // every code already replaced
};

class CPrintElementRoot {
public:
    // The two fonts of the line: the record's face, weight and italic at dpi × points / 72 logical
    // units (dpi of the surface), without and with underline.
    void CreateFonts(graphics::DrawingSurface& surface, const CUseFontInfo& font, double points);
    // The sum of the runs' widths, all measured in the normal font (0 without runs). The surface's
    // font is put back.
    int MeasureLine(graphics::DrawingSurface& surface) const;
    // Draws the runs from (x, y), the top of the line, each in its own font. The surface's font is
    // put back.
    void DrawLine(graphics::DrawingSurface& surface, int x, int y) const;

    void RemoveAll() { m_runs.clear(); }
    void Add(CPrintElement run) { m_runs.push_back(std::move(run)); }
    const std::vector<CPrintElement>& Runs() const { return m_runs; }
    const std::optional<graphics::Font>& NormalFont() const { return m_normalFont; }
    const std::optional<graphics::Font>& UnderlinedFont() const { return m_underlinedFont; }

    int m_nReserved = 0;

private:
    std::optional<graphics::Font> m_normalFont;
    std::optional<graphics::Font> m_underlinedFont;
    std::vector<CPrintElement> m_runs;
};

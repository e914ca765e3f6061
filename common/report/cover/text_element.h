#pragma once
// A line of text on the cover page, in a font of its own; a spread text has its characters spread
// evenly over a width given in millimetres.

#include "common/report/cover/text_element_base.h"
#include "common/report/fonts/use_font_info.h"

#include <optional>
#include <string>

class CTextElement : public CTextElementBase {
    ZW_DECLARE_PERSISTENT()

public:
    // Common part; reserved int; text; spread flag; spread width; font.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CTextElementBase& other) override;
    int GetType() const override { return kText; }
    std::unique_ptr<CTextElementBase> Clone() const override;
    bool IsEmpty() const override { return m_strText.empty(); }
    bool FitToArea(graphics::DrawingSurface& surface, const CoverArea& area) override;
    void AlignHorizontally(graphics::DrawingSurface& surface, double a, double b, bool centre) override;
    virtual void CopyFrom(const CTextElement& other);
    // The text at its place in its font and colour. A spread text has its characters spaced over the
    // spread width (the first at the left edge, with two or more the last ending at the right edge;
    // a text wider than the width overlaps) and its underline and strike-out drawn as bars across the
    // whole width, its font carrying neither.
    void Draw(graphics::DrawingSurface& surface, int originX, int originY, double fontScale, double unitsPerMm,
              bool drawContent, bool showSelection) override;

    // The spread width when spread, else the width of the text in its font × mmPerUnit.
    double GetWidthMm(graphics::DrawingSurface& surface, double mmPerUnit) const;
    // The device font of the element's font record (underline and strike-out included); the
    // surface's text colour becomes the record's, the one before is remembered here. The caller
    // selects the font.
    graphics::Font CreateDisplayFont(graphics::DrawingSurface& surface);

    std::int32_t m_nReserved2 = 0;
    std::string m_strText;
    std::int32_t m_bSpread = 0;
    double m_dSpreadWidth = 10.0;  // mm
    CUseFontInfo m_font;

private:
    // The font of one drawing, plain (without underline and strike-out) for a spread text.
    graphics::Font MakeDrawingFont(graphics::DrawingSurface& surface, int plain);
    void DrawSpread(graphics::DrawingSurface& surface, const DrawnRect& rect, int textWidth) const;
    void DrawSpreadBars(graphics::DrawingSurface& surface, const DrawnRect& rect, int scaledSize) const;

    // While one drawing lasts: the text colour that was current before the element's.
    std::optional<graphics::Colour> m_previousTextColour;
};

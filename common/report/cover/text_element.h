#pragma once
// A line of text on the cover page, in a font of its own; a spread text has its characters spread
// evenly over a width given in millimetres.

#include "common/report/cover/text_element_base.h"
#include "common/report/fonts/use_font_info.h"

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

    // The spread width when spread, else the width of the text in its font × mmPerUnit.
    double GetWidthMm(graphics::DrawingSurface& surface, double mmPerUnit) const;

    std::int32_t m_nReserved2 = 0;
    std::string m_strText;
    std::int32_t m_bSpread = 0;
    double m_dSpreadWidth = 10.0;  // mm
    CUseFontInfo m_font;
};

#pragma once
// A bitmap on the cover page, stretched into a width and height in millimetres.

#include "common/model/soil/dib.h"
#include "common/report/cover/text_element_base.h"

#include <filesystem>

class CTextElementPicture : public CTextElementBase {
    ZW_DECLARE_PERSISTENT()

public:
    // Common part; reserved int; width; height; the bitmap as a whole .bmp image.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CTextElementBase& other) override;
    int GetType() const override { return kPicture; }
    std::unique_ptr<CTextElementBase> Clone() const override;
    bool FitToArea(graphics::DrawingSurface& surface, const CoverArea& area) override;
    void AlignHorizontally(graphics::DrawingSurface& surface, double a, double b, bool centre) override;
    virtual void CopyFrom(const CTextElementPicture& other);
    // The bitmap stretched over its width and height.
    void Draw(graphics::DrawingSurface& surface, int originX, int originY, double fontScale, double unitsPerMm,
              bool drawContent, bool showSelection) override;
    // Reads a .bmp file into the element: 1, its size then the bitmap's pixels at the surface's
    // millimetres per logical unit; 0 when the file cannot be opened or read as a bitmap (the
    // reader has said so), the element unchanged.
    int LoadBitmapFile(graphics::DrawingSurface& surface, const std::filesystem::path& path);

    std::int32_t m_nReserved2 = 0;
    double m_dWidth = 0.0;   // mm
    double m_dHeight = 0.0;  // mm
    CDib m_bitmap;
};

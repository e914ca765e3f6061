#pragma once
// One element of the cover page (a line of text, a seal-box frame or a picture), placed by its top
// left corner in millimetres from the top left corner of the paper.

#include "common/report/cover/cover_layout.h"
#include "platform/core/persistent_object.h"

#include <cstdint>
#include <memory>

// Where an element was last drawn, in device units: left and top inside, right and bottom outside.
struct DrawnRect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;

    bool Contains(std::int32_t x, std::int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const DrawnRect&, const DrawnRect&) = default;
};

class CTextElementBase : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    enum Type : int { kNone = -1, kText = 0, kSignet = 1, kPicture = 2 };

    // The common part: reserved int, x, y. The drawn rectangle is not stored.
    void Serialize(platform::Archive& ar) override;

    // Copies the common part (reserved int, position, drawn rectangle), and the rest when `other` is
    // of the same class.
    virtual void Copy(const CTextElementBase& other);
    virtual int GetType() const { return kNone; }
    virtual std::unique_ptr<CTextElementBase> Clone() const { return nullptr; }
    virtual bool IsEmpty() const { return true; }
    // Moves the element inside the margins (text and pictures also shrink); true when anything
    // changed.
    virtual bool FitToArea(graphics::DrawingSurface& surface, const CoverArea& area);
    // x := the element centred between b and b + a, or its right edge at a − b; rounded to 0.1 mm.
    virtual void AlignHorizontally(graphics::DrawingSurface& surface, double a, double b, bool centre);
    // Draws the element with the paper's top-left corner at (originX, originY) on the surface: a
    // length of v mm is trunc(unitsPerMm × v) units, font sizes are scaled by fontScale. The drawn
    // rectangle is stored also when drawContent is false (the editor measures that way).
    // showSelection marks the element as selected with a dotted frame over that rectangle; drawing
    // the page again without it takes the mark away. The base draws nothing.
    virtual void Draw(graphics::DrawingSurface& surface, int originX, int originY, double fontScale,
                      double unitsPerMm, bool drawContent, bool showSelection);
    // Before and after the drawings of one page: nothing to make or free on these surfaces (a
    // bitmap's colours are its pixels'); both answer true.
    virtual bool PrepareForDrawing() { return true; }
    virtual bool ReleaseAfterDrawing() { return true; }

    std::int32_t m_nReserved = 0;
    double m_dX = 0.0;
    double m_dY = 0.0;
    DrawnRect m_drawnRect;

protected:
    // x for AlignHorizontally of an element w mm wide.
    static double AlignedX(double width, double a, double b, bool centre);
    // The horizontal fit of an element w mm wide that cannot shrink: true when x moved.
    bool FitX(double width, const CoverArea& area);
    // trunc(unitsPerMm × mm), the one conversion of the cover's drawing.
    static int ToDevice(double unitsPerMm, double mm);
    // The element's top-left corner on the surface.
    graphics::Point DrawnCorner(int originX, int originY, double unitsPerMm) const;
    // The selection mark over the drawn rectangle: a dotted frame one pixel wide.
    void DrawSelectionMark(graphics::DrawingSurface& surface) const;
};

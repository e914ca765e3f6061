/*
 * Draws the items in list order with wx calls, rounding their coordinates to whole pixels first.
 * Fonts and pens are looked up in maps that live for one call of ReplayOntoDc, so a repeated face
 * or pen is built once per replay. Each case sets the pen, brush or font it depends on, because
 * the DC keeps whatever the previous item selected.
 */
#include "bench/support/bare_replay.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/image.h>

#include <cmath>
#include <map>
#include <tuple>

namespace zw_bench {

namespace {

wxColour ToWx(graphics::Colour c) { return wxColour(c.red, c.green, c.blue); }

wxPoint Pixel(const DevicePoint& p) { return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))}; }

// wxRect takes both corners as inside the rectangle and accepts them in any order: (10, 10) and
// (19, 14) give 10 by 5 pixels.
wxRect BoxOf(const Drawn& d) { return wxRect(Pixel(d.points[0]), Pixel(d.points[1])); }

}  // namespace

void ReplayOntoDc(wxDC& dc, const std::vector<Drawn>& drawn, const std::vector<graphics::Image>& pictures) {
    std::map<std::tuple<std::string, long, int>, wxFont> fonts;
    std::map<std::tuple<std::uint32_t, int, int>, wxPen> pens;
    // The reference returned stays valid while more fonts are added, since a std::map does not
    // move its elements.
    const auto font = [&](const Drawn& d) -> const wxFont& {
        // Heights are told apart by whole pixels, the size the font is made with: 19.8 and 20.3
        // share the font of 20.
        const auto key = std::tuple{d.family, std::lround(d.cell), d.weight};
        auto found = fonts.find(key);
        if (found == fonts.end()) {
            // A width of 0 leaves the character width to the font; only the height is asked for.
            wxFontInfo info(wxSize(0, static_cast<int>(std::lround(d.cell))));
            info.FaceName(wxString::FromUTF8(d.family));
            wxFont made(info);
            made.SetNumericWeight(d.weight);
            found = fonts.emplace(key, made).first;
        }
        return found->second;
    };
    const auto pen = [&](const graphics::Pen& p) -> const wxPen& {
        const auto key = std::tuple{graphics::ToRgbValue(p.colour), p.width, static_cast<int>(p.style)};
        auto found = pens.find(key);
        if (found == pens.end()) {
            wxPenStyle style = wxPENSTYLE_SOLID;
            switch (p.style) {
            case graphics::LineStyle::Dash: style = wxPENSTYLE_SHORT_DASH; break;
            case graphics::LineStyle::Dot: style = wxPENSTYLE_DOT; break;
            case graphics::LineStyle::DashDot:
            // Both dash-dot styles share one wx style, yet keep separate entries because the key
            // holds the original style.
            case graphics::LineStyle::DashDotDot: style = wxPENSTYLE_DOT_DASH; break;
            case graphics::LineStyle::None: style = wxPENSTYLE_TRANSPARENT; break;
            default: break;
            }
            // A pen width of 0 or less is drawn 1 pixel wide.
            wxPen made(ToWx(p.colour), std::max(p.width, 1), style);
            found = pens.emplace(key, made).first;
        }
        return found->second;
    };
    const auto brush = [](const graphics::Brush& b) {
        // Any brush that is not solid becomes transparent, so only the outline of the shape shows.
        return b.style == graphics::FillStyle::Solid ? wxBrush(ToWx(b.colour)) : *wxTRANSPARENT_BRUSH;
    };
    // One buffer is reused for the whole list; clearing it keeps its memory.
    std::vector<wxPoint> points;
    for (const Drawn& d : drawn) {
        points.clear();
        for (const DevicePoint& p : d.points) points.push_back(Pixel(p));
        switch (d.kind) {
        case DrawnKind::Text:
            dc.SetFont(font(d));
            dc.SetTextForeground(ToWx(d.colour));
            if (d.angle != 0) {
                // wx takes degrees counter-clockwise, so tenths are only divided: 900 becomes 90.
                dc.DrawRotatedText(wxString::FromUTF8(d.text), points[0], d.angle / 10.0);
            } else {
                dc.DrawText(wxString::FromUTF8(d.text), points[0]);
            }
            break;
        case DrawnKind::Line:
        case DrawnKind::Polyline:
            dc.SetPen(pen(d.pen));
            dc.DrawLines(static_cast<int>(points.size()), points.data());
            break;
        case DrawnKind::Polygon:
            dc.SetPen(pen(d.pen));
            dc.SetBrush(brush(d.brush));
            dc.DrawPolygon(static_cast<int>(points.size()), points.data());
            break;
        case DrawnKind::Ellipse:
            dc.SetPen(pen(d.pen));
            dc.SetBrush(brush(d.brush));
            dc.DrawEllipse(BoxOf(d));
            break;
        case DrawnKind::FillRect:
            // DrawRectangle would also outline the box with the pen left by an earlier item.
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(ToWx(d.colour)));
            dc.DrawRectangle(BoxOf(d));
            break;
        case DrawnKind::Picture: {
            const graphics::Image& image = pictures[static_cast<std::size_t>(d.pictureIndex)];
            // The last argument leaves the pixels with the caller: wxImage neither copies nor
            // frees them, so the picture must outlive this object. The const_cast is there because
            // the constructor takes a non-const pointer.
            wxImage copy(image.width, image.height, const_cast<unsigned char*>(image.rgb.data()), true);
            const wxRect box = BoxOf(d);
            dc.DrawBitmap(wxBitmap(copy.Scale(std::max(box.width, 1), std::max(box.height, 1))), box.GetTopLeft());
            break;
        }
        // SetClippingRegion intersects with the region in force, so that one is destroyed first.
        case DrawnKind::Clip: dc.DestroyClippingRegion(); dc.SetClippingRegion(BoxOf(d)); break;
        case DrawnKind::ResetClip: dc.DestroyClippingRegion(); break;
        }
    }
}

}  // namespace zw_bench

/*
 * Turns a list of drawn items into cairo paths, fills and pango layouts, page by page, in a PDF
 * file. ReplayOntoPdf scales the context so that the items keep their coordinates in device dots,
 * and DrawOne picks the calls for each kind. Path, Box and the ellipse case only build the current
 * path; Stroke, FillAndStroke, or a fill or clip call then consumes it. One Texts object serves
 * all the pages, so its fonts are made once per run.
 */
#include "bench/support/bare_replay.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <tuple>

namespace zw_bench {

namespace {

void Colour(cairo_t* cr, graphics::Colour c) { cairo_set_source_rgb(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0); }

// Leaves the path open; FillAndStroke closes it for polygons. With no current point, the first
// cairo_line_to acts as a move, so the first point needs no special case.
void Path(cairo_t* cr, const std::vector<DevicePoint>& points) {
    cairo_new_path(cr);
    for (const DevicePoint& p : points) cairo_line_to(cr, p.x, p.y);
}

void Stroke(cairo_t* cr, const graphics::Pen& pen) {
    // An invisible pen must still drop the path, which would otherwise be joined to the next
    // item's.
    if (pen.style == graphics::LineStyle::None) {
        cairo_new_path(cr);
        return;
    }
    Colour(cr, pen.colour);
    // Widths are in device dots. A solid pen of width 5 draws 5 dots wide, while a dashed one of
    // width 5, or a solid one of width 0, draws 1 dot wide.
    cairo_set_line_width(cr, pen.width <= 0 || pen.style != graphics::LineStyle::Solid ? 1.0 : pen.width);
    static const double dot[] = {6.0, 6.0};
    if (pen.style != graphics::LineStyle::Solid) cairo_set_dash(cr, dot, 2, 0);
    cairo_stroke(cr);
    // The dash pattern outlives the stroke, so it is cleared here or the next solid line would
    // come out dashed.
    if (pen.style != graphics::LineStyle::Solid) cairo_set_dash(cr, nullptr, 0, 0);
}

void FillAndStroke(cairo_t* cr, const Drawn& d) {
    cairo_close_path(cr);
    if (d.brush.style == graphics::FillStyle::Solid) {
        Colour(cr, d.brush.colour);
        // The fill keeps the path for the pen, and comes first so that the outline lies on top of
        // it.
        cairo_fill_preserve(cr);
    }
    Stroke(cr, d.pen);
}

void Box(cairo_t* cr, const Drawn& d) {
    const DevicePoint a = d.points[0], b = d.points[1];
    // The two corners may come in any order: (10, 40) and (30, 20) give a box at (10, 20), 20 by
    // 20.
    cairo_rectangle(cr, std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

void Picture(cairo_t* cr, const Drawn& d, const graphics::Image& image) {
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < image.height; ++y) {
        // Rows are found by the stride in bytes, which cairo chooses and which may exceed width *
        // 4.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 3;
            // Packs three bytes into one native 32-bit pixel, red highest: 1, 2, 3 becomes
            // 0x010203.
            row[x] = std::uint32_t{image.rgb[i]} << 16 | std::uint32_t{image.rgb[i + 1]} << 8 | image.rgb[i + 2];
        }
    }
    // Tells cairo that the pixels were written behind its back, before the surface is used as a
    // source.
    cairo_surface_mark_dirty(picture);
    const DevicePoint a = d.points[0], b = d.points[1];
    cairo_save(cr);
    cairo_translate(cr, std::min(a.x, b.x), std::min(a.y, b.y));
    // Stretches image pixels to the box: an image 100 pixels wide in a box of 200 dots is scaled
    // by 2.
    cairo_scale(cr, std::abs(b.x - a.x) / image.width, std::abs(b.y - a.y) / image.height);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
}

// One layout for every text; a description for each face, height and weight.
class Texts {
public:
    explicit Texts(cairo_t* cr) : layout_(pango_cairo_create_layout(cr)) {}
    ~Texts() {
        for (auto& [key, description] : fonts_) pango_font_description_free(description);
        g_object_unref(layout_);
    }
    // The object owns the layout and the descriptions in the map, so a copy would free them twice.
    Texts(const Texts&) = delete;
    Texts& operator=(const Texts&) = delete;

    void Draw(cairo_t* cr, const Drawn& d) {
        // Cell heights are told apart in steps of 1/64 dot: 20.3 and 20.301 both give 1299 and
        // share the description made for the first.
        const auto key = std::tuple{d.family, std::lround(d.cell * 64), d.weight};
        auto found = fonts_.find(key);
        if (found == fonts_.end()) {
            PangoFontDescription* description = pango_font_description_new();
            pango_font_description_set_family(description, d.family.c_str());
            pango_font_description_set_weight(description, static_cast<PangoWeight>(d.weight));
            pango_font_description_set_absolute_size(description, d.cell * PANGO_SCALE);
            found = fonts_.emplace(key, description).first;
        }
        // Each key has one description, so comparing pointers is enough to skip setting the same
        // font again.
        if (found->second != current_) pango_layout_set_font_description(layout_, current_ = found->second);
        pango_layout_set_text(layout_, d.text.data(), static_cast<int>(d.text.size()));
        cairo_save(cr);
        cairo_translate(cr, d.points[0].x, d.points[0].y);
        // The angle is in tenths of a degree, counter-clockwise. With y pointing down cairo turns
        // clockwise for positive angles, hence the minus: 900 becomes -π/2.
        if (d.angle != 0) cairo_rotate(cr, -d.angle / 10.0 * std::numbers::pi / 180.0);
        Colour(cr, d.colour);
        cairo_move_to(cr, 0, 0);
        // The layout has to follow the context's transformation, which the translation and
        // rotation have just changed.
        pango_cairo_update_layout(cr, layout_);
        pango_cairo_show_layout(cr, layout_);
        cairo_restore(cr);
    }

private:
    PangoLayout* layout_;
    PangoFontDescription* current_ = nullptr;
    std::map<std::tuple<std::string, long, int>, PangoFontDescription*> fonts_;
};

void DrawOne(cairo_t* cr, Texts& texts, const Drawn& d, const std::vector<graphics::Image>& pictures) {
    switch (d.kind) {
    case DrawnKind::Text: texts.Draw(cr, d); break;
    case DrawnKind::Line:
    case DrawnKind::Polyline:
        Path(cr, d.points);
        Stroke(cr, d.pen);
        break;
    case DrawnKind::Polygon:
        Path(cr, d.points);
        FillAndStroke(cr, d);
        break;
    case DrawnKind::Ellipse: {
        const DevicePoint a = d.points[0], b = d.points[1];
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, (a.x + b.x) / 2, (a.y + b.y) / 2);
        // A unit circle is scaled to half the box. The minimum of 1 dot keeps a flat box from
        // giving a zero scale, which cairo rejects as a singular matrix.
        cairo_scale(cr, std::max(std::abs(b.x - a.x), 1.0) / 2, std::max(std::abs(b.y - a.y), 1.0) / 2);
        cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
        // Restored before the stroke so that the pen is not stretched with the circle; the path is
        // not part of the saved state and survives.
        cairo_restore(cr);
        FillAndStroke(cr, d);
        break;
    }
    case DrawnKind::FillRect:
        Colour(cr, d.colour);
        Box(cr, d);
        cairo_fill(cr);
        break;
    case DrawnKind::Picture: Picture(cr, d, pictures[static_cast<std::size_t>(d.pictureIndex)]); break;
    case DrawnKind::Clip:
        // cairo_clip intersects with the clip in force, so the old one is removed first to let the
        // new box replace it.
        cairo_reset_clip(cr);
        Box(cr, d);
        cairo_clip(cr);
        break;
    case DrawnKind::ResetClip: cairo_reset_clip(cr); break;
    }
}

}  // namespace

bool ReplayOntoPdf(const std::string& path, double widthMm, double heightMm, int dotsPerInch,
                   const TracedPages& pages) {
    // PDF sizes are in points, 72 to the inch: 210 mm becomes about 595.3.
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), widthMm / 25.4 * 72.0, heightMm / 25.4 * 72.0);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 72.0 / dotsPerInch, 72.0 / dotsPerInch);
    {
        Texts texts(cr);
        std::size_t next = 0;
        // Page ends of 3, 3, 7 give items 0 to 2, an empty page, then items 3 to 6.
        for (const std::size_t end : pages.pageEnds) {
            // Keeps a clip left set at the end of one page from reaching the next.
            cairo_save(cr);
            for (; next < end; ++next) DrawOne(cr, texts, pages.drawn[next], pages.pictures);
            cairo_restore(cr);
            cairo_show_page(cr);
        }
    }
    cairo_destroy(cr);
    // Finishing writes out the rest of the file, so the status is read only afterwards, to include
    // errors from that last step.
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace zw_bench

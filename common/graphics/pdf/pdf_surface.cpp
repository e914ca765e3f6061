#include "common/graphics/pdf/pdf_surface.h"

#include "common/graphics/pdf/pdf_fonts.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace graphics {

struct PdfSurface::Cairo {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    // Font descriptions by (family, cell height, bold, italic): the size that gives that cell height.
    mutable std::map<std::tuple<std::string, int, bool, bool>, PangoFontDescription*> fonts;

    ~Cairo() {
        for (auto& [key, description] : fonts) pango_font_description_free(description);
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
    }
};

namespace {

double ToPoints(double mm) { return mm / 25.4 * 72.0; }

void SetColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0); }

// The font's cell height in logical units: its size in tenths of a point at the device's resolution.
int CellHeight(const Font& font, int dotsPerInch) {
    return std::max(1, static_cast<int>(std::trunc(font.size * dotsPerInch / 720.0)));
}

PangoLayout* MakeLayout(cairo_t* cr, PangoFontDescription* description, std::string_view text, bool underline) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    pango_layout_context_changed(layout);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    if (underline) {
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
    return layout;
}

}  // namespace

// The description whose ascent + descent is the font's cell height: measured once at the height as
// size, then scaled by the ratio.
static PangoFontDescription* Describe(const PdfSurface::Cairo& c, const Font& font, int dotsPerInch);

PdfSurface::PdfSurface(const std::string& path, const PdfPaper& paper) : paper_(paper), cairo_(std::make_unique<Cairo>()) {
    cairo_->surface = cairo_pdf_surface_create(path.c_str(), ToPoints(paper.widthMm), ToPoints(paper.heightMm));
    if (cairo_surface_status(cairo_->surface) != CAIRO_STATUS_SUCCESS) {
        error_ = cairo_status_to_string(cairo_surface_status(cairo_->surface));
        return;
    }
    cairo_->cr = cairo_create(cairo_->surface);
    // Logical units are the printer's pixels, from the corner of its printable area.
    const double scale = 72.0 / paper.dotsPerInch;
    cairo_scale(cairo_->cr, scale, scale);
    const double edge = paper.edgeMm / 25.4 * paper.dotsPerInch;
    cairo_translate(cairo_->cr, edge, edge);
}

PdfSurface::~PdfSurface() { Close(); }

bool PdfSurface::IsOpen() const { return cairo_ && cairo_->cr != nullptr; }

void PdfSurface::BeginPage() {
    if (!IsOpen() || inPage_) return;
    inPage_ = true;
    cairo_save(cairo_->cr);
}

void PdfSurface::EndPage() {
    if (!IsOpen() || !inPage_) return;
    cairo_restore(cairo_->cr);
    cairo_show_page(cairo_->cr);
    inPage_ = false;
    ++pages_;
}

bool PdfSurface::Close() {
    if (!IsOpen()) return error_.empty();
    if (inPage_) EndPage();
    cairo_surface_finish(cairo_->surface);
    const cairo_status_t status = cairo_surface_status(cairo_->surface);
    if (status != CAIRO_STATUS_SUCCESS) error_ = cairo_status_to_string(status);
    cairo_destroy(cairo_->cr);
    cairo_->cr = nullptr;
    return error_.empty();
}

static PangoFontDescription* Describe(const PdfSurface::Cairo& c, const Font& font, int dotsPerInch) {
    const int height = CellHeight(font, dotsPerInch);
    const std::string family = PdfFontFamily(font.face);
    const auto key = std::tuple{family, height, font.bold, font.italic};
    if (auto found = c.fonts.find(key); found != c.fonts.end()) return found->second;

    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family.c_str());
    pango_font_description_set_weight(description, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(description, height * PANGO_SCALE);
    // The line of a layout is the face's ascent + descent: scale the size so that it is the height.
    PangoLayout* layout = MakeLayout(c.cr, description, "あ", false);
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    if (logical.height > 0)
        pango_font_description_set_absolute_size(
            description, static_cast<double>(height) * height * PANGO_SCALE * PANGO_SCALE / logical.height);
    c.fonts.emplace(key, description);
    return description;
}

Size PdfSurface::GetTextExtent(std::string_view text) const {
    const int height = CellHeight(font_, paper_.dotsPerInch);
    if (!IsOpen()) return {0, height};
    PangoLayout* layout = MakeLayout(cairo_->cr, Describe(*cairo_, font_, paper_.dotsPerInch), text, false);
    int width = 0;
    int layoutHeight = 0;
    pango_layout_get_size(layout, &width, &layoutHeight);
    g_object_unref(layout);
    return {static_cast<int>(std::lround(static_cast<double>(width) / PANGO_SCALE)), height};
}

std::optional<FontMetrics> PdfSurface::GetFontMetrics() const {
    if (!IsOpen()) return std::nullopt;
    PangoLayout* layout = MakeLayout(cairo_->cr, Describe(*cairo_, font_, paper_.dotsPerInch), "x", false);
    FontMetrics m;
    m.height = CellHeight(font_, paper_.dotsPerInch);
    m.ascent = static_cast<int>(std::lround(static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE));
    m.descent = m.height - m.ascent;
    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);
    m.averageCharWidth = static_cast<int>(std::lround(static_cast<double>(width) / PANGO_SCALE));
    g_object_unref(layout);
    return m;
}

void PdfSurface::DrawText(std::string_view text, Point topLeft) {
    if (!IsOpen() || text.empty()) return;
    cairo_t* cr = cairo_->cr;
    PangoFontDescription* description = Describe(*cairo_, font_, paper_.dotsPerInch);
    PangoLayout* layout = MakeLayout(cr, description, text, font_.underline);
    // The layout's top is the top of its line, the cell's top.
    cairo_save(cr);
    SetColour(cr, textColour_);
    cairo_translate(cr, topLeft.x, topLeft.y);
    if (font_.angle != 0) cairo_rotate(cr, -font_.angle / 10.0 * std::numbers::pi / 180.0);
    cairo_move_to(cr, 0, 0);
    pango_cairo_update_layout(cr, layout);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
}

void PdfSurface::Stroke(bool closed) const {
    cairo_t* cr = cairo_->cr;
    if (pen_.style == LineStyle::None) {
        cairo_new_path(cr);
        return;
    }
    if (closed) cairo_close_path(cr);
    SetColour(cr, pen_.colour);
    cairo_set_line_width(cr, std::max(1, pen_.width));
    cairo_set_line_cap(cr, pen_.width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, pen_.width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    // Broken styles in steps of 1/100 inch, so that a leader reads as dots on paper.
    const double step = paper_.dotsPerInch / 100.0;
    switch (pen_.style) {
    case LineStyle::Dot: {
        const double dashes[] = {step, step};
        cairo_set_dash(cr, dashes, 2, 0);
        break;
    }
    case LineStyle::Dash: {
        const double dashes[] = {3 * step, step};
        cairo_set_dash(cr, dashes, 2, 0);
        break;
    }
    case LineStyle::DashDot: {
        const double dashes[] = {3 * step, step, step, step};
        cairo_set_dash(cr, dashes, 4, 0);
        break;
    }
    case LineStyle::DashDotDot: {
        const double dashes[] = {3 * step, step, step, step, step, step};
        cairo_set_dash(cr, dashes, 6, 0);
        break;
    }
    default:
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void PdfSurface::FillAndStroke() const {
    cairo_t* cr = cairo_->cr;
    cairo_close_path(cr);
    if (brush_.style == FillStyle::Solid) {
        SetColour(cr, brush_.colour);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill_preserve(cr);
    }
    Stroke(false);
}

void PdfSurface::DrawLine(Point from, Point to) {
    if (!IsOpen()) return;
    cairo_move_to(cairo_->cr, from.x, from.y);
    cairo_line_to(cairo_->cr, to.x, to.y);
    Stroke(false);
}

void PdfSurface::DrawPolyline(std::span<const Point> points) {
    if (!IsOpen() || points.size() < 2) return;
    cairo_move_to(cairo_->cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cairo_->cr, points[i].x, points[i].y);
    Stroke(false);
}

void PdfSurface::DrawPolygon(std::span<const Point> points) {
    if (!IsOpen() || points.size() < 2) return;
    cairo_move_to(cairo_->cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cairo_->cr, points[i].x, points[i].y);
    FillAndStroke();
}

void PdfSurface::DrawRectangle(const Rect& rect) {
    if (!IsOpen()) return;
    cairo_rectangle(cairo_->cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    FillAndStroke();
}

void PdfSurface::DrawEllipse(const Rect& bounds) {
    if (!IsOpen()) return;
    const double width = bounds.right - bounds.left;
    const double height = bounds.bottom - bounds.top;
    if (width == 0 || height == 0) return;
    cairo_t* cr = cairo_->cr;
    cairo_save(cr);
    cairo_translate(cr, bounds.left + width / 2, bounds.top + height / 2);
    cairo_scale(cr, width / 2, height / 2);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
    FillAndStroke();
}

void PdfSurface::SetClipRect(const Rect& rect) {
    if (!IsOpen()) return;
    cairo_reset_clip(cairo_->cr);
    cairo_rectangle(cairo_->cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_clip(cairo_->cr);
}

void PdfSurface::ResetClip() {
    if (IsOpen()) cairo_reset_clip(cairo_->cr);
}

void PdfSurface::PlayMetafile(const Metafile&, const Rect&) {}

}  // namespace graphics

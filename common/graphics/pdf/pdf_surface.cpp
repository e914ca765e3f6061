/*
 * Draws lines, shapes, pictures and text through cairo and pango, either into a PDF file of its
 * own or on a context lent by a caller. Logical points are turned into the paper's device pixels
 * here, and the context's own transformation takes them on to points or picture pixels. Page
 * content goes between BeginPage and EndPage, and Close finishes the file and makes later drawing
 * calls do nothing. Measuring and drawing share one set of font descriptions, and measured widths
 * are cached by font and text. Two free functions at the end use the lent-context form to draw a
 * single page on a context or into a picture.
 */
#include "common/graphics/pdf/pdf_surface.h"

#include "common/graphics/surface/arc_geometry.h"
#include "common/graphics/surface/font_faces.h"
#include "common/graphics/surface/text_decoration.h"
#include "platform/core/checked_integer.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace graphics {

// A text's width in pango units by its font description (kept as long as the surface) and text.
struct MeasuredKey {
    // Compared by address, not by content. That identifies the font because the `fonts` map holds
    // one description per key and frees none before the surface goes.
    const PangoFontDescription* description;
    std::string text;
    friend bool operator==(const MeasuredKey&, const MeasuredKey&) = default;
};
struct MeasuredKeyHash {
    std::size_t operator()(const MeasuredKey& key) const {
        return std::hash<std::string>()(key.text) ^ std::hash<const void*>()(key.description) * 31;
    }
};

// Owns one reference to each cairo and pango object it points to, apart from lastDescription,
// which points into `fonts`.
struct PdfSurface::Cairo {
    // Stays null when the surface draws on a lent context.
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    // Where texts are measured when the surface draws on another owner's context (or nowhere): a
    // context of its own scaled as the file's is, so that every text measures as on a PDF page.
    cairo_surface_t* measureSurface = nullptr;
    cairo_t* measureCr = nullptr;
    // Font descriptions by (family, cell height in 1/64 pixel, weight, italic): the size whose line
    // is that high.
    std::map<std::tuple<std::string, long, int, bool>, PangoFontDescription*> fonts;
    // The font asked last, as stored (face before mapping, cell in 1/64 pixel, weight, italic), and
    // its description: a report asks the same font for text after text, and mapping the face and
    // looking it up each time took 330 M of the 23.7 G instructions of the pier's whole report.
    std::tuple<std::string, long, int, bool> lastFont;
    PangoFontDescription* lastDescription = nullptr;
    // One layout that measures and one that draws, made on first use: a layout of its own for every
    // text made a pango context each time, which took a tenth of a report's time.
    PangoLayout* measuring = nullptr;
    PangoLayout* drawing = nullptr;
    // The report measures the same texts in the same fonts again and again (pagination, then the
    // printing pass, then each table cell as it is drawn): each text is shaped once per font.
    std::unordered_map<MeasuredKey, int, MeasuredKeyHash> widths;
    // At this many entries the whole cache is emptied, which bounds its memory without any record
    // of use.
    static constexpr std::size_t kMaxWidths = 50000;

    // The pointers may be null: Close has already dropped cr, and a surface without a file has no
    // PDF surface. Each context is released before the surface it draws on.
    ~Cairo() {
        if (measuring) g_object_unref(measuring);
        if (drawing) g_object_unref(drawing);
        for (auto& [key, description] : fonts) pango_font_description_free(description);
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
        if (measureCr) cairo_destroy(measureCr);
        if (measureSurface) cairo_surface_destroy(measureSurface);
    }
};

namespace {

// 25.4 mm are 72 points, so a width of 210 mm gives about 595.3.
double ToPoints(double mm) { return mm / 25.4 * 72.0; }

void SetColour(cairo_t* cr, Colour c) { cairo_set_source_rgb(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0); }

// A layout for texts on the surface, unhinted (hinting would round widths to pixels of the screen).
PangoLayout* NewLayout(cairo_t* cr) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    // The options were changed on the context after the layout was made, and pango asks to be told
    // of that before the layout is used again.
    pango_layout_context_changed(layout);
    return layout;
}

// The text in the font on the layout; underline and strike-out are DrawText's own bars
// (text_decoration.h).
PangoLayout* SetLayout(PangoLayout* layout, const PangoFontDescription* description, std::string_view text) {
    // Setting a description makes pango discard the lines it has laid out, so an equal one is not
    // set again. The layout keeps a copy, which is why contents are compared here and not
    // pointers.
    const PangoFontDescription* current = pango_layout_get_font_description(layout);
    if (current == nullptr || !pango_font_description_equal(current, description))
        pango_layout_set_font_description(layout, description);
    // The length is passed in bytes, so the view needs no terminating zero.
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

// The measuring layout with the text in the font.
PangoLayout* MeasuringLayout(PdfSurface::Cairo& c, const PangoFontDescription* description, std::string_view text) {
    // A surface on a lent context measures on its own context, so the scale of the caller's
    // context does not influence the widths.
    if (c.measuring == nullptr) c.measuring = NewLayout(c.measureCr != nullptr ? c.measureCr : c.cr);
    return SetLayout(c.measuring, description, text);
}

// The description of the mapped family at the cell height, made on first use (Describe).
PangoFontDescription* DescribeFamily(PdfSurface::Cairo& c, const std::string& family, long cell64, double cell,
                                     const Font& font) {
    // Heights that round to the same 1/64 pixel share one description, made for whichever of them
    // was asked first.
    const auto key = std::tuple{family, cell64, font.weight, font.italic};
    if (auto found = c.fonts.find(key); found != c.fonts.end()) return found->second;
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family.c_str());
    // Held to the range of weights pango defines; a weight of 0 becomes 100.
    pango_font_description_set_weight(description, static_cast<PangoWeight>(std::clamp(font.weight, 100, 1000)));
    pango_font_description_set_style(description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(description, cell * PANGO_SCALE);
    // The description is first tried at the cell height itself to see how high a line of this
    // family comes out.
    PangoLayout* layout = MeasuringLayout(c, description, "あ");
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    // A cell of 40 pixels whose line measures 50 gets the size 40 × 40 / 50 = 32. The measured
    // height is in pango units, hence PANGO_SCALE twice above the division. A height of 0 keeps
    // the first size.
    if (logical.height > 0)
        pango_font_description_set_absolute_size(description, cell * cell * PANGO_SCALE * PANGO_SCALE / logical.height);
    // From here the map owns the description, and the Cairo destructor frees it.
    c.fonts.emplace(key, description);
    return description;
}

// The description of the font whose line (ascent + descent) is `cell` device pixels high: measured
// once at that size, then scaled by the ratio.
PangoFontDescription* Describe(PdfSurface::Cairo& c, const Font& font, double cell) {
    const long cell64 = platform::RoundToInteger<long>(cell * 64);
    // These are references into lastFont, so the comparison must come before lastFont is
    // overwritten below.
    const auto& [lastFace, lastCell, lastWeight, lastItalic] = c.lastFont;
    if (c.lastDescription != nullptr && lastCell == cell64 && lastWeight == font.weight &&
        lastItalic == font.italic && lastFace == font.face)
        return c.lastDescription;
    c.lastFont = std::tuple{font.face, cell64, font.weight, font.italic};
    c.lastDescription = DescribeFamily(c, MapFontFace(font.face), cell64, cell, font);
    return c.lastDescription;
}

}  // namespace

PdfSurface::PdfSurface(const std::string& path, const PdfPaper& paper, MapMode mode)
    : paper_(paper), mode_(mode), cairo_(std::make_unique<Cairo>()) {
    // Works out scale_ as well as storing the mode.
    SetMapMode(mode);
    cairo_->surface = cairo_pdf_surface_create(path.c_str(), ToPoints(paper.widthMm), ToPoints(paper.heightMm));
    // cairo reports failure by a surface in an error state, not by null. cr then stays null, so
    // IsOpen is false, the drawing methods return at once and Close returns false because error_
    // is set.
    if (cairo_surface_status(cairo_->surface) != CAIRO_STATUS_SUCCESS) {
        error_ = cairo_status_to_string(cairo_surface_status(cairo_->surface));
        return;
    }
    cairo_->cr = cairo_create(cairo_->surface);
    // Device pixels of the printer, from the corner of its printable area.
    const double points = 72.0 / paper.dotsPerInch;
    cairo_scale(cairo_->cr, points, points);
    // The shift follows the scale, so it is given in device pixels: 5 mm at 600 dots per inch are
    // about 118.
    const double edge = paper.edgeMm / 25.4 * paper.dotsPerInch;
    cairo_translate(cairo_->cr, edge, edge);
}

// Draws on a lent context, whose transformation the caller has already set to device pixels. With
// a null context the one-pixel measuring image takes the drawing, which leaves a surface useful
// for measuring.
PdfSurface::PdfSurface(cairo_t* context, const PdfPaper& paper, MapMode mode)
    : paper_(paper), mode_(mode), cairo_(std::make_unique<Cairo>()), ownsPages_(false) {
    SetMapMode(mode);
    cairo_->measureSurface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_->measureCr = cairo_create(cairo_->measureSurface);
    const double points = 72.0 / paper.dotsPerInch;
    cairo_scale(cairo_->measureCr, points, points);
    // Taking a reference lets Close destroy cr in the same way for both constructors; the caller
    // keeps its own reference.
    cairo_->cr = cairo_reference(context != nullptr ? context : cairo_->measureCr);
}

PdfSurface::~PdfSurface() { Close(); }

bool PdfSurface::IsOpen() const { return cairo_ && cairo_->cr != nullptr; }

void PdfSurface::SetMapMode(MapMode mode) {
    mode_ = mode;
    scale_ = GetDevicePixelsPerLogicalUnit(mode, paper_.dotsPerInch);
    // The negated test also catches a NaN. The scale is a divisor in the text measurements, so it
    // must not be 0.
    if (!(scale_ > 0.0)) scale_ = 1.0;
}

// The origin is added after scaling, so it is in device pixels. With a scale of 2, an origin of
// (0, 100) and y upward, the point (10, 20) becomes (20, 60).
PdfSurface::DevicePoint PdfSurface::ToDevice(Point logical) const {
    const double ySign = IsYUp(mode_) ? -1.0 : 1.0;
    return {origin_.x + logical.x * scale_, origin_.y + ySign * logical.y * scale_};
}

double PdfSurface::CellHeight() const {
    const Font& font = GetFont();
    // Without a positive height the font's size counts, in tenths of a point: 105 at 600 dots per
    // inch gives 87.5 pixels. The result is at least one pixel, so the font description has a
    // positive size.
    const double cell = font.height > 0 ? font.height * scale_ : font.size * paper_.dotsPerInch / 720.0;
    return std::max(cell, 1.0);
}

void PdfSurface::BeginPage() {
    // A second call inside an open page is ignored, which keeps the save below paired with one
    // restore.
    if (!IsOpen() || inPage_) return;
    inPage_ = true;
    cairo_save(cairo_->cr);
}

void PdfSurface::EndPage() {
    if (!IsOpen() || !inPage_) return;
    // Undoes whatever clip the page has set, so the next page starts without it. On a lent context
    // the page is not shown, since ending it is left to the context's owner, but it still counts
    // in pages_.
    cairo_restore(cairo_->cr);
    if (ownsPages_) cairo_show_page(cairo_->cr);
    inPage_ = false;
    ++pages_;
}

bool PdfSurface::Close() {
    // A repeated call, such as the destructor's after an explicit Close, gives the same answer and
    // touches nothing.
    if (!IsOpen()) return error_.empty();
    // An open page is ended while cr still exists, because EndPage does nothing on a closed
    // surface.
    if (inPage_) EndPage();
    if (ownsPages_) {
        // Finishing writes out the rest of the file, so the status is read afterwards to catch
        // write errors as well.
        cairo_surface_finish(cairo_->surface);
        const cairo_status_t status = cairo_surface_status(cairo_->surface);
        if (status != CAIRO_STATUS_SUCCESS) error_ = cairo_status_to_string(status);
    }
    cairo_destroy(cairo_->cr);
    cairo_->cr = nullptr;
    return error_.empty();
}

Size PdfSurface::GetTextExtent(std::string_view text) const {
    const double cell = CellHeight();
    // The height comes from the font's cell and not from the text, so an empty text has it too,
    // and so does a closed surface, whose width is given as 0.
    const int height = platform::RoundToInteger<int>(cell / scale_);
    if (!IsOpen()) return {0, height};
    Cairo& c = *cairo_;
    const PangoFontDescription* description = Describe(c, GetFont(), cell);
    MeasuredKey key{description, std::string(text)};
    auto found = c.widths.find(key);
    if (found == c.widths.end()) {
        int measured = 0;
        pango_layout_get_size(MeasuringLayout(c, description, text), &measured, nullptr);
        // Emptied before the new entry goes in, so `found` points to an entry that remains.
        if (c.widths.size() >= Cairo::kMaxWidths) c.widths.clear();
        found = c.widths.emplace(std::move(key), measured).first;
    }
    const int width = found->second;
    // The cache holds pango units, which do not depend on the map mode, so entries stay valid when
    // the mode changes. 20480 units are 20 pixels, or 10 logical units at a scale of 2.
    return {platform::RoundToInteger<int>(static_cast<double>(width) / PANGO_SCALE / scale_), height};
}

std::optional<FontMetrics> PdfSurface::GetFontMetrics() const {
    if (!IsOpen()) return std::nullopt;
    const double cell = CellHeight();
    // The width of "x" stands for the average character width, and the same layout gives the
    // baseline.
    PangoLayout* layout = MeasuringLayout(*cairo_, Describe(*cairo_, GetFont(), cell), "x");
    FontMetrics m;
    m.height = platform::RoundToInteger<int>(cell / scale_);
    m.ascent = platform::RoundToInteger<int>(static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE / scale_);
    // Taken as the difference so that ascent and descent add up to the height despite rounding.
    m.descent = m.height - m.ascent;
    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);
    m.averageCharWidth = platform::RoundToInteger<int>(static_cast<double>(width) / PANGO_SCALE / scale_);
    return m;
}

void PdfSurface::DrawText(std::string_view text, Point topLeft) {
    if (!IsOpen() || text.empty()) return;
    cairo_t* cr = cairo_->cr;
    const Font& font = GetFont();
    // Made on the drawing context and kept apart from the measuring layout, so measuring another
    // text does not change what is about to be drawn.
    if (cairo_->drawing == nullptr) cairo_->drawing = NewLayout(cr);
    PangoLayout* layout = SetLayout(cairo_->drawing, Describe(*cairo_, font, CellHeight()), text);
    const DevicePoint at = ToDevice(topLeft);
    cairo_save(cr);
    // With the origin moved to the text's corner, the rotation turns about that corner and all
    // that follows is placed relative to it.
    cairo_translate(cr, at.x, at.y);
    // The escapement turns the base line counter-clockwise as seen on the page.
    if (font.angle != 0) cairo_rotate(cr, -font.angle / 10.0 * std::numbers::pi / 180.0);
    // Filled before the glyphs, which would otherwise be covered, and after the rotation, so that
    // it turns with the text.
    if (const std::optional<Colour> background = GetTextBackground()) {
        int width = 0;
        int height = 0;
        pango_layout_get_size(layout, &width, &height);
        SetColour(cr, *background);
        cairo_rectangle(cr, 0, 0, static_cast<double>(width) / PANGO_SCALE, static_cast<double>(height) / PANGO_SCALE);
        cairo_fill(cr);
    }
    SetColour(cr, GetTextColour());
    cairo_move_to(cr, 0, 0);
    // The context has been moved and perhaps rotated since the layout was made, and pango must
    // take over the new transformation before it draws.
    pango_cairo_update_layout(cr, layout);
    pango_cairo_show_layout(cr, layout);
    if (font.underline || font.strikeOut) {
        int width = 0;
        pango_layout_get_size(layout, &width, nullptr);
        const double ascent = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
        // The bars are computed in device pixels from the cell height and the ascent, with their
        // tops counted from the top of the text.
        const TextDecorationBars bars = DecorationBarsOf(CellHeight(), ascent);
        const double length = static_cast<double>(width) / PANGO_SCALE;
        if (font.underline) cairo_rectangle(cr, 0, bars.underlineTop, length, bars.thickness);
        if (font.strikeOut) cairo_rectangle(cr, 0, bars.strikeOutTop, length, bars.thickness);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void PdfSurface::PathOf(std::span<const Point> points) const {
    // Clears anything left of an earlier path. With no current point, the first line_to acts as a
    // move_to.
    cairo_new_path(cairo_->cr);
    for (const Point& p : points) {
        const DevicePoint d = ToDevice(p);
        cairo_line_to(cairo_->cr, d.x, d.y);
    }
}

// Strokes the current path in the surface's pen and uses the path up. The callers build the path
// in device pixels before calling.
void PdfSurface::Stroke() const {
    cairo_t* cr = cairo_->cr;
    const Pen& pen = GetPen();
    if (pen.style == LineStyle::None) {
        // The path is dropped even though nothing is drawn; FillRectangle adds to the current path
        // without clearing it and would fill the remains too.
        cairo_new_path(cr);
        return;
    }
    SetColour(cr, pen.colour);
    // Width 0 and the broken styles: one device pixel.
    const bool broken = pen.style != LineStyle::Solid;
    // A solid pen is scaled but kept at one pixel or more: width 3 at a scale of 0.25 would be
    // 0.75 and is drawn as 1.
    cairo_set_line_width(cr, broken || pen.width <= 0 ? 1.0 : std::max(1.0, pen.width * scale_));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Broken styles in steps of 1/100 inch, so that a leader reads as dots on paper.
    const double s = paper_.dotsPerInch / 100.0;
    const double dot[] = {s, s};
    const double dash[] = {3 * s, s};
    const double dashDot[] = {3 * s, s, s, s};
    const double dashDotDot[] = {3 * s, s, s, s, s, s};
    switch (pen.style) {
    case LineStyle::Dot: cairo_set_dash(cr, dot, 2, 0); break;
    case LineStyle::Dash: cairo_set_dash(cr, dash, 2, 0); break;
    case LineStyle::DashDot: cairo_set_dash(cr, dashDot, 4, 0); break;
    case LineStyle::DashDotDot: cairo_set_dash(cr, dashDotDot, 6, 0); break;
    default: cairo_set_dash(cr, nullptr, 0, 0); break;
    }
    cairo_stroke(cr);
    // Dashes belong to the context's state, so they are switched off again for what is drawn next.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void PdfSurface::FillAndStroke() const {
    cairo_t* cr = cairo_->cr;
    // The path is closed before filling so that the outline includes the side from the last point
    // back to the first.
    cairo_close_path(cr);
    if (GetBrush().style == FillStyle::Solid) {
        SetColour(cr, GetBrush().colour);
        cairo_set_fill_rule(cr, GetFillMode() == FillMode::Winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
        // The path has to survive the fill, since Stroke draws the outline along it. Filling first
        // keeps the full width of the outline visible.
        cairo_fill_preserve(cr);
    }
    Stroke();
}

void PdfSurface::DrawLine(Point from, Point to) {
    if (!IsOpen()) return;
    const Point points[] = {from, to};
    PathOf(points);
    Stroke();
}

void PdfSurface::DrawPolyline(std::span<const Point> points) {
    if (!IsOpen() || points.size() < 2) return;
    PathOf(points);
    Stroke();
}

void PdfSurface::DrawPolygon(std::span<const Point> points) {
    // Two points are enough: they give a line there and back, without an area.
    if (!IsOpen() || points.size() < 2) return;
    PathOf(points);
    FillAndStroke();
}

void PdfSurface::DrawRectangle(const Rect& rect) {
    // The open check is left to DrawPolygon.
    const Point corners[] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    DrawPolygon(corners);
}

void PdfSurface::DrawEllipse(const Rect& bounds) {
    if (!IsOpen()) return;
    const DevicePoint a = ToDevice({bounds.left, bounds.top});
    const DevicePoint b = ToDevice({bounds.right, bounds.bottom});
    const double width = std::abs(b.x - a.x);
    const double height = std::abs(b.y - a.y);
    // A scale by 0 would put the cairo context into an error state that ends all further drawing
    // on it.
    if (width == 0 || height == 0) return;
    cairo_t* cr = cairo_->cr;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, (a.x + b.x) / 2, (a.y + b.y) / 2);
    cairo_scale(cr, width / 2, height / 2);
    // A unit circle becomes the ellipse through the scale set above.
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    // Restored before stroking, or the pen would be stretched with the ellipse. The path keeps its
    // place, because cairo has already transformed its points.
    cairo_restore(cr);
    FillAndStroke();
}

namespace {

// The arc's points in device pixels: FlattenArc works on whole pixels, y downward.
std::vector<PointF> DeviceArc(const Rect& bounds, Point start, Point end, const auto& toDevice) {
    const auto pixel = [&](Point p) {
        const auto d = toDevice(p);
        return Point{platform::RoundToInteger<int>(d.x), platform::RoundToInteger<int>(d.y)};
    };
    const Point a = pixel({bounds.left, bounds.top});
    const Point b = pixel({bounds.right, bounds.bottom});
    // When the map mode's y points up, top and bottom change places on the device, so the corners
    // are put in order again.
    const Rect device{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return FlattenArc(device, pixel(start), pixel(end));
}

}  // namespace

void PdfSurface::DrawArc(const Rect& bounds, Point start, Point end) {
    if (!IsOpen()) return;
    const std::vector<PointF> arc = DeviceArc(bounds, start, end, [this](Point p) { return ToDevice(p); });
    // An arc of fewer than two points has nothing to join and is skipped.
    if (arc.size() < 2) return;
    cairo_new_path(cairo_->cr);
    for (const PointF& p : arc) cairo_line_to(cairo_->cr, p.x, p.y);
    Stroke();
}

void PdfSurface::DrawChord(const Rect& bounds, Point start, Point end) {
    if (!IsOpen()) return;
    const std::vector<PointF> arc = DeviceArc(bounds, start, end, [this](Point p) { return ToDevice(p); });
    if (arc.size() < 2) return;
    cairo_new_path(cairo_->cr);
    for (const PointF& p : arc) cairo_line_to(cairo_->cr, p.x, p.y);
    // Closing the path adds the straight side between the arc's ends, which makes the chord.
    FillAndStroke();
}

void PdfSurface::FillRectangle(const Rect& rect, Colour colour) {
    if (!IsOpen()) return;
    const DevicePoint a = ToDevice({rect.left, rect.top});
    const DevicePoint b = ToDevice({rect.right, rect.bottom});
    SetColour(cairo_->cr, colour);
    // The smaller corner and absolute sizes are used because a map mode with y upward turns the
    // rectangle over. The pen has no part in this.
    cairo_rectangle(cairo_->cr, std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    cairo_fill(cairo_->cr);
}

// Copies the packed three-byte pixels into a cairo picture and paints it stretched over the
// target. An image with fewer bytes than width × height × 3 is refused, since the copy would read
// past its end.
void PdfSurface::DrawBitmap(const Image& image, const Rect& target) {
    if (!IsOpen() || image.IsEmpty() || image.rgb.size() < static_cast<std::size_t>(image.width) * image.height * 3)
        return;
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(picture);
        return;
    }
    // cairo requires a flush before its pixels are accessed directly and a mark_dirty after they
    // are changed.
    cairo_surface_flush(picture);
    unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < image.height; ++y) {
        // Rows are stride bytes apart, which may be more than four bytes per pixel, so each row's
        // address is computed from it.
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * image.width + x) * 3;
            // Each RGB24 pixel is one 32-bit word with red in bits 16 to 23, green in 8 to 15 and
            // blue in 0 to 7.
            row[x] = static_cast<std::uint32_t>(image.rgb[i]) << 16 | static_cast<std::uint32_t>(image.rgb[i + 1]) << 8 |
                     image.rgb[i + 2];
        }
    }
    cairo_surface_mark_dirty(picture);
    const DevicePoint a = ToDevice({target.left, target.top});
    const DevicePoint b = ToDevice({target.right, target.bottom});
    const double width = std::abs(b.x - a.x);
    const double height = std::abs(b.y - a.y);
    cairo_t* cr = cairo_->cr;
    // A target without area is skipped, since it would give a scale of 0.
    if (width > 0 && height > 0) {
        cairo_save(cr);
        // The origin is the upper left corner on the device, so the picture stands upright
        // whichever way the map mode's y points.
        cairo_translate(cr, std::min(a.x, b.x), std::min(a.y, b.y));
        cairo_scale(cr, width / image.width, height / image.height);
        cairo_set_source_surface(cr, picture, 0, 0);
        // The filter belongs to the source pattern, so it can be set after the source has been
        // chosen. Nearest keeps enlarged pixels sharp instead of blending them.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // Drops this function's reference; cairo keeps its own for as long as it needs the picture.
    cairo_surface_destroy(picture);
}

void PdfSurface::SetClipRect(const Rect& rect) {
    if (!IsOpen()) return;
    const DevicePoint a = ToDevice({rect.left, rect.top});
    const DevicePoint b = ToDevice({rect.right, rect.bottom});
    // cairo_clip narrows the clip in force, so the old one is removed first; otherwise a second
    // rectangle would leave the overlap of the two.
    cairo_reset_clip(cairo_->cr);
    cairo_rectangle(cairo_->cr, std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    cairo_clip(cairo_->cr);
}

void PdfSurface::ResetClip() {
    if (IsOpen()) cairo_reset_clip(cairo_->cr);
}

namespace {

// Draws the page on the context, whose user space has been set to the paper's device pixels.
bool DrawPageOn(cairo_t* cr, const PdfPaper& paper, const PageDrawer& draw) {
    // The surface holds a reference to the context for the length of this call and keeps its own
    // font and width caches, which are made anew for each page.
    PdfSurface surface(cr, paper);
    surface.BeginPage();
    const bool drawn = draw(surface);
    // The page is ended even when draw returns false, so the saved context state is taken back.
    surface.EndPage();
    return drawn;
}

}  // namespace

bool DrawPageOnContext(cairo_t* context, int contextDotsPerInch, const PdfPaper& paper, const PageDrawer& draw) {
    if (context == nullptr || contextDotsPerInch <= 0 || paper.dotsPerInch <= 0) return false;
    cairo_save(context);
    // A context of 96 dots per inch and paper of 600 give 0.16, so the page appears at its true
    // size on that context.
    const double scale = static_cast<double>(contextDotsPerInch) / paper.dotsPerInch;
    cairo_scale(context, scale, scale);
    const double edge = paper.edgeMm / 25.4 * paper.dotsPerInch;
    cairo_translate(context, edge, edge);
    // Every primitive sets its own colour, width and dashes; the context starts from a known path.
    cairo_new_path(context);
    const bool drawn = DrawPageOn(context, paper, draw);
    // Takes away the scale and the shift, so the caller finds its transformation as it was.
    cairo_restore(context);
    return drawn;
}

// Draws one page into an RGB picture of the given size. Invalid sizes or a failed surface give an
// empty picture with *drawn false; a page whose drawer returns false still gives its picture, so
// the caller needs *drawn to tell the two results apart.
Image DrawPagePicture(int width, int height, const PdfPaper& paper, const PageDrawer& draw, bool* drawn) {
    Image picture;
    if (drawn != nullptr) *drawn = false;
    if (width <= 0 || height <= 0 || paper.widthMm <= 0 || paper.heightMm <= 0 || paper.dotsPerInch <= 0)
        return picture;
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(target) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(target);
        return picture;
    }
    cairo_t* cr = cairo_create(target);
    // A new image surface is all zero, which is black in this format, so the sheet is painted
    // white first.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const double sheetWidth = paper.widthMm / 25.4 * paper.dotsPerInch;
    const double sheetHeight = paper.heightMm / 25.4 * paper.dotsPerInch;
    // Each direction has its own scale, so the whole sheet fills the picture: 254 mm at 600 dots
    // per inch are 6000 pixels, and a picture 600 wide gives 0.1. Other proportions than the
    // sheet's stretch the page.
    cairo_scale(cr, width / sheetWidth, height / sheetHeight);
    const double edge = paper.edgeMm / 25.4 * paper.dotsPerInch;
    cairo_translate(cr, edge, edge);
    const bool ok = DrawPageOn(cr, paper, draw);
    if (drawn != nullptr) *drawn = ok;
    cairo_destroy(cr);
    // Pending drawing must reach the pixels before they are read.
    cairo_surface_flush(target);
    const unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    picture.width = width;
    picture.height = height;
    // The first factor is widened so that the product is not computed in int.
    picture.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
            // Unpacks the 32-bit words in the order in which DrawBitmap packs them; the cast cuts
            // off the higher bits.
            picture.rgb[i] = static_cast<std::uint8_t>(row[x] >> 16);
            picture.rgb[i + 1] = static_cast<std::uint8_t>(row[x] >> 8);
            picture.rgb[i + 2] = static_cast<std::uint8_t>(row[x]);
        }
    }
    cairo_surface_destroy(target);
    return picture;
}

}  // namespace graphics


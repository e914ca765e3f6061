#pragma once
// A drawing surface that writes PDF pages as a printer of `dotsPerInch` draws them: device pixels
// from the corner of the printable area (`edgeMm` inside the sheet on every side), logical units by
// the mapping mode (the report's pages: the text mapping mode, one unit a pixel, y downward; the
// other modes map their unit with y upward, as the window surface does). Texts are laid out by pango
// in the installed faces that stand for the documents' faces (MapFontFace: "ＭＳ 明朝" → IPA Mincho
// ...), a font's height being its cell height (ascent + descent).
//
// Pages: BeginPage, draw, EndPage, as often as needed; Close finishes the file (the destructor
// closes too). Measuring needs no page. A report run lays its pages out for the same paper with
// report::DevicePage::ForPaper(widthMm, heightMm, dotsPerInch, edgeMm).
//
// The same drawing goes onto a cairo context that another owner made (a printer's page, the picture
// of a preview page): texts, lines and fills reach paper exactly as they reach the PDF file, and a
// text measures the same everywhere, so that paper, preview and file share one pagination. Without
// a context the surface only measures.

#include "common/graphics/surface/drawing_surface.h"

#include <functional>
#include <memory>
#include <string>

typedef struct _cairo cairo_t;

namespace graphics {

struct PdfPaper {
    double widthMm = 210.0;   // A4
    double heightMm = 297.0;
    int dotsPerInch = 600;
    double edgeMm = 0.0;      // unprintable strip on every side
};

class PdfSurface : public DrawingSurface {
public:
    // Opens the file for writing; IsOpen() tells whether that worked, Error() why not.
    explicit PdfSurface(const std::string& path, const PdfPaper& paper = {}, MapMode mode = MapMode::Text);
    // Draws on `context`, whose user space must be the device pixels of `paper` (paper.dotsPerInch)
    // from the corner of the printable area; the owner ends its pages (BeginPage and EndPage only
    // keep the context's state around a page, Close draws nothing). A null context: a surface that
    // measures texts as the PDF pages do and draws nowhere.
    PdfSurface(cairo_t* context, const PdfPaper& paper, MapMode mode = MapMode::Text);
    ~PdfSurface() override;

    bool IsOpen() const;
    const PdfPaper& Paper() const { return paper_; }
    void BeginPage();
    void EndPage();
    int PageCount() const { return pages_; }
    // Finishes the file; false (with the reason in Error()) when it could not be written.
    bool Close();
    const std::string& Error() const { return error_; }

    MapMode GetMapMode() const override { return mode_; }
    void SetMapMode(MapMode mode) override;
    Point GetDeviceOrigin() const override { return origin_; }
    void SetDeviceOrigin(Point devicePixels) override { origin_ = devicePixels; }
    int GetPixelsPerInch() const override { return paper_.dotsPerInch; }
    Size GetTextExtent(std::string_view text) const override;
    std::optional<FontMetrics> GetFontMetrics() const override;
    void DrawText(std::string_view text, Point topLeft) override;
    void DrawLine(Point from, Point to) override;
    void DrawPolyline(std::span<const Point> points) override;
    void DrawPolygon(std::span<const Point> points) override;
    void DrawRectangle(const Rect& rect) override;
    void DrawEllipse(const Rect& bounds) override;
    void DrawArc(const Rect& bounds, Point start, Point end) override;
    void DrawChord(const Rect& bounds, Point start, Point end) override;
    void FillRectangle(const Rect& rect, Colour colour) override;
    void DrawBitmap(const Image& image, const Rect& target) override;
    void SetClipRect(const Rect& rect) override;
    void ResetClip() override;

    // The cairo and pango objects behind the surface (pdf_surface.cpp).
    struct Cairo;

private:
    struct DevicePoint {
        double x = 0.0;
        double y = 0.0;
    };
    DevicePoint ToDevice(Point logical) const;
    // The font's cell height in device pixels.
    double CellHeight() const;
    void PathOf(std::span<const Point> points) const;
    void Stroke() const;
    void FillAndStroke() const;

    PdfPaper paper_;
    MapMode mode_;
    double scale_ = 1.0;  // device pixels per logical unit
    Point origin_;
    std::unique_ptr<Cairo> cairo_;
    int pages_ = 0;
    bool inPage_ = false;
    bool ownsPages_ = true;  // a file of its own (not a context lent by its owner)
    std::string error_;
};

// One page drawn by `draw` on a surface laid out for `paper`, onto another owner's cairo context:
// a printer's page, whose user space is its device pixels at `contextDotsPerInch` from the sheet's
// corner. The context's state is kept. False when there is no context or `draw` failed.
using PageDrawer = std::function<bool(DrawingSurface&)>;
bool DrawPageOnContext(cairo_t* context, int contextDotsPerInch, const PdfPaper& paper, const PageDrawer& draw);

// One page drawn by `draw` on a surface laid out for `paper`, as a picture of the whole sheet
// `width` × `height` pixels on white (the print preview's page). `drawn` hears what `draw` said.
Image DrawPagePicture(int width, int height, const PdfPaper& paper, const PageDrawer& draw, bool* drawn = nullptr);

}  // namespace graphics

#pragma once
// A drawing surface that writes PDF pages, as a 600-dpi printer draws them: logical units are device
// pixels of the printer (the text mapping mode), their origin at the corner of the printable area
// (`edgeMm` inside the sheet on every side). Texts are laid out by pango in the installed faces that
// stand for the documents' faces ("ＭＳ 明朝" → IPA Mincho ...), a font's height being its cell height
// (ascent + descent) as the drawing devices of the documents take it.
//
// Pages: BeginPage, draw, EndPage, as often as needed; Close finishes the file (the destructor
// closes too). Measuring needs no page.

#include "common/graphics/drawing_surface.h"

#include <memory>
#include <string>

namespace graphics {

struct PdfPaper {
    double widthMm = 210.0;   // A4
    double heightMm = 297.0;
    int dotsPerInch = 600;
    double edgeMm = 0.0;      // unprintable strip on every side
};

class PdfSurface : public DrawingSurface {
public:
    // Opens the file for writing; IsOpen() tells whether that worked.
    PdfSurface(const std::string& path, const PdfPaper& paper = {});
    ~PdfSurface() override;
    PdfSurface(const PdfSurface&) = delete;
    PdfSurface& operator=(const PdfSurface&) = delete;

    bool IsOpen() const;
    const PdfPaper& Paper() const { return paper_; }
    void BeginPage();
    void EndPage();
    int PageCount() const { return pages_; }
    // Finishes the file; false (with the reason in Error()) when it could not be written.
    bool Close();
    const std::string& Error() const { return error_; }

    MapMode GetMapMode() const override { return MapMode::Text; }
    int GetPixelsPerInch() const override { return paper_.dotsPerInch; }
    void SetPen(const Pen& pen) override { pen_ = pen; }
    void SetBrush(const Brush& brush) override { brush_ = brush; }
    void SetFont(const Font& font) override { font_ = font; }
    void SetTextColour(Colour colour) override { textColour_ = colour; }
    Size GetTextExtent(std::string_view text) const override;
    std::optional<FontMetrics> GetFontMetrics() const override;
    void DrawText(std::string_view text, Point topLeft) override;
    void DrawLine(Point from, Point to) override;
    void DrawPolyline(std::span<const Point> points) override;
    void DrawPolygon(std::span<const Point> points) override;
    void DrawRectangle(const Rect& rect) override;
    void DrawEllipse(const Rect& bounds) override;
    void SetClipRect(const Rect& rect) override;
    void ResetClip() override;
    void PlayMetafile(const Metafile& metafile, const Rect& frame) override;

    // The cairo and pango objects behind the surface (pdf_surface.cpp).
    struct Cairo;

private:
    void Stroke(bool closed) const;
    void FillAndStroke() const;

    PdfPaper paper_;
    std::unique_ptr<Cairo> cairo_;
    Pen pen_;
    Brush brush_;
    Font font_;
    Colour textColour_;
    int pages_ = 0;
    bool inPage_ = false;
    std::string error_;
};

}  // namespace graphics

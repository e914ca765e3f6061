#pragma once
// The page primitives every report chapter writes with, and the page geometry of a report run.
//
// Report units are logical units of the surface drawn on (the printer, the preview, the result pane,
// a PDF page: all in the text mapping mode, so one unit is one device pixel); millimetres become
// units by multiplying with the run's units per millimetre and truncating. Every report position is
// an offset (x, y) from the top-left corner of the page body box; every page's content starts at
// y = MmToLogical(2.0).
//
// A surface of null means "measure only": the heading and text operations then draw nothing and
// return the height that drawing takes, exactly as when they draw.
//
// The run works on its own copy of the document's page format (SetupPrintMetrics takes it): margins
// that the page box must widen are widened in the copy, never in the document.
//
// Writers: read metrics from Metrics(), convert with MmToLogical, ask GetRoomBelow(y), write headings
// with PrintChapterTitle .. PrintSubsubsectionTitle, plain lines with TextOutAt, lines with formula
// markup with PrintMarkupLine, tables with CPrintTable after SetupReportTable. The chapter-writer
// contract itself (the measure and print passes over a chapter's units) is page_flow.h.

#include "common/graphics/surface/drawing_surface.h"
#include "common/report/format/print_form_info.h"
#include "common/report/layout/page_device.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CPrintElementRoot;
class CPrintTable;

namespace report {

// Heights and widths of the run, in report units; the values before the first run are those the
// chapters see when they measure without one.
struct PrintMetrics {
    int linePitch = 200;
    int bodyFontHeight = 200;
    int chapterHeadingHeight = 200;
    int sectionHeadingHeight = 200;
    int subsectionHeadingHeight = 200;  // levels 3 and 4
    int headerHeight = 170;
    int footerHeight = 170;
    int blankWidth = 10;                // one space of the body font
    // The line height (text height + external leading) of the member figures' 8-point font on the
    // run's surface; 0 before a run (a writer then takes 8 points).
    int figureLineHeight = 0;
    // The height of a header or footer line as the page box reserves it (HeaderFooterLines): the
    // abutment's measured from its body font on the run's surface; 0 before a run and for the
    // pier, whose lines stand a body line pitch high.
    int headerLineHeight = 0;
};

class ReportPage {
public:
    ReportPage();

    // ---- the run ----
    // Where the output mode comes from (the document's); ordinary work (0) without one.
    void SetOutputModeSource(std::function<int()> source) { outputMode_ = std::move(source); }
    int OutputMode() const { return outputMode_ ? outputMode_() : kOutputNormal; }
    // The print device's paper (printer, preview, PDF) and the result pane's paper and page.
    void SetDevicePage(const DevicePage& device) { device_ = device; }
    const DevicePage& GetDevicePage() const { return device_; }
    void SetPanePaper(const PanePaper& paper) { pane_ = paper; }
    void SetDisplayPageNumber(int number) { displayPageNumber_ = number; }

    // The run's page format: a copy of the document's stored fields, and the run's values (document
    // path and title, current chapter, page box) that the driver and the page operations write.
    CPrintFormInfo& Format() { return format_; }
    const CPrintFormInfo& Format() const { return format_; }
    const PrintMetrics& Metrics() const { return metrics_; }
    double UnitsPerMm() const { return unitsPerMm_; }
    int YDirection() const { return yDirection_; }
    void SetYDirection(int direction) { yDirection_ = direction < 0 ? -1 : 1; format_.Run().yDirection = yDirection_; }
    // The body font at the body font height, once SetupPrintMetrics has made it.
    const std::optional<graphics::Font>& BodyFont() const { return bodyFont_; }
    void ForgetBodyFont() { bodyFont_.reset(); }

    // Starts a run on the document's page format: copies it, sets units per millimetre from the
    // surface's mapping, makes the body font, measures the metrics and computes the page box of an
    // odd page. Widened margins ask "範囲外のﾏｰｼﾞﾝを自動調整しました\n印刷を続行しますか" (the result
    // pane widens without asking); paper too small for the margins shows "印刷範囲が小さすぎます。..."
    // Either failure stops the job (PrintJob: printing stops, the job is aborted) and returns false.
    // The result pane shows the second message once, until the page format changes.
    bool SetupPrintMetrics(graphics::DrawingSurface& surface, const CPrintFormInfo& documentFormat, PrintJob* job);
    // The page body box of an odd or even page (even pages mirror with the odd/even distinction):
    // the margins against the unprintable edges and the header and footer room. Writes the box and
    // origin (here and in the format's run values); true when a margin had to be widened.
    bool ComputePageBox(graphics::Rect& box, graphics::Point& origin, bool oddPage);
    bool ComputePageBox(bool oddPage) { return ComputePageBox(box_, origin_, oddPage); }
    // false when the paper less the margins is narrower than 140 mm or lower than 130 mm.
    bool CheckPrintableArea(const PrintJob* job) const;
    // The number printed on the job's current page: the page itself in the result pane, else the
    // page format's first page number + current page − 1.
    int GetPrintedPageNumber(const PrintJob& job) const;

    // ---- around the page body ----
    // The frame of the page format's style around the body box (none, lines above and below, a
    // box); the print preview outlines the box of style 0 in cyan.
    void DrawPageFrame(graphics::DrawingSurface& surface, bool preview) const;
    // Header, footer and page number of the page (the job's page, or the display page number without
    // a job); cover and contents pages pass textsOff and get the page number only.
    void DrawHeaderFooter(graphics::DrawingSurface& surface, const PrintJob* job, const graphics::Rect& box,
                          bool textsOff) const;
    // One header (codes 0..2: left, centre, right, ending `distance` mm above the box) or footer line
    // (codes 3..5, starting `distance` mm below it).
    void DrawHeaderFooterLine(graphics::DrawingSurface& surface, const CPrintElementRoot& runs, int code,
                              int textHeight, double distance, const graphics::Rect& box) const;

    // ---- units and positions ----
    int MmToLogical(double mm) const;
    graphics::Point MmToLogicalPoint(double xMm, double yMm) const;
    double LogicalToMm(int units) const { return units / unitsPerMm_; }
    int PageX(int x) const { return origin_.x + x; }
    int PageY(int y) const { return origin_.y + y * yDirection_; }
    graphics::Point ToPage(graphics::Point offset) const { return {PageX(offset.x), PageY(offset.y)}; }
    // Converts the rectangle in place from report offsets to surface coordinates; returns its bottom.
    int ToPageRect(graphics::Rect& rect) const;
    const graphics::Rect& PageBox() const { return box_; }
    const graphics::Point& PageOrigin() const { return origin_; }
    int GetPageWidth() const { return box_.right - box_.left; }
    int GetPageHeight() const;
    int GetPageSize(int& width, int& height) const;
    // Room left on the page below offset y (negative below the body).
    int GetRoomBelow(int y) const { return GetPageHeight() - y; }
    // Where every page's content starts: 2 mm below the top of the body.
    int TopOfPage() const { return MmToLogical(2.0); }

    // ---- text ----
    // The text at report offset (x, y) in the surface's current font; nothing without a surface.
    void TextOutAt(graphics::DrawingSurface* surface, int x, int y, std::string_view text) const;
    // The same at a report point, which becomes the surface point it was drawn at.
    void TextOutAtPoint(graphics::DrawingSurface* surface, graphics::Point& point, std::string_view text) const;
    // Headings of the four levels at x = 2, 5, 8 and 10 mm, each in its heading font; they return
    // the level's height (no spacing: writers add the blank lines around headings themselves).
    // "§?.タイトル" (the chapter mark with the number, two blanks with chapter numbering off or
    // number 0), "1-2 .タイトル" (or "2 .タイトル" without a chapter number), "1-2-3 .", "1-2-3-4 .".
    int PrintChapterTitle(graphics::DrawingSurface* surface, int y, int chapterNumber, std::string_view title) const;
    int PrintSectionTitle(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                          std::string_view title) const;
    int PrintSubsectionTitle(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int subsection,
                             std::string_view title) const;
    int PrintSubsubsectionTitle(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                int subsection, int subsubsection, std::string_view title) const;
    // The heading texts those operations draw.
    std::string ChapterTitleText(int chapterNumber, std::string_view title) const;
    std::string SectionTitleText(int chapterNumber, int section, std::string_view title) const;
    std::string SubsectionTitleText(int chapterNumber, int section, int subsection, std::string_view title) const;
    std::string SubsubsectionTitleText(int chapterNumber, int section, int subsection, int subsubsection,
                                       std::string_view title) const;

    // One line of text with formula markup at report offset (x, y), left and top aligned in the body
    // font, as a one-cell table without rules one line pitch high. Nothing without a surface; the
    // caller advances y.
    void PrintMarkupLine(graphics::DrawingSurface* surface, int x, int y, std::string_view text) const;
    // Cuts the longest head of `text` that fits `width` in the surface's current font into `head`;
    // `text` keeps the rest. A first character already too wide is cut whole.
    void CutTextToWidth(std::string& head, graphics::DrawingSurface& surface, std::string& text, int width) const;
    // Splits a caption into a first line of at most `width` and a second line (given without a
    // width test to its first character); what does not fit the second line is dropped.
    void SplitTextToWidth(graphics::DrawingSurface& surface, std::string_view text, std::string& first,
                          std::string& second, int width) const;

    // ---- tables and figures ----
    // The body font's face, weight and italic, its height (body size × 0.0352778 mm) and every row
    // `rowHeight` high.
    void SetupReportTable(CPrintTable& table, int rowHeight) const;
    // The full path of a figure file in the running program's data folder (in its folder "figures").
    bool GetFigurePath(std::string_view fileName, std::filesystem::path& path) const;
    // Draws a figure file of the program's data folder ("figures/FigVolumeData.wmf") into a box given in report
    // offsets: the figure fills the box's height at its own proportions, so its width follows from
    // the height (the box's right edge is not used). False without a surface or a file name, without
    // the program's folder or when the file cannot be read (the reader has said why); a figure or box
    // without height draws nothing and counts as drawn.
    bool DrawFigureFile(graphics::DrawingSurface* surface, graphics::Rect box, std::string_view fileName) const;
    // A figure file as a chapter places it: both passes decide alike, so a figure never fails a
    // page. Without a surface (measuring) true. Drawing, a file that cannot be played (missing,
    // damaged, no data folder) leaves an empty framed box of the box's size, and a message names the
    // file the first time in the run (SetupPrintMetrics starts a run); true.
    bool PlaceFigureFile(graphics::DrawingSurface* surface, graphics::Rect box, std::string_view fileName) const;

private:
    int HeadingText(graphics::DrawingSurface* surface, int level, int y, const std::string& text) const;

    std::function<int()> outputMode_;
    CPrintFormInfo format_;
    PrintMetrics metrics_;
    double unitsPerMm_ = 1.0;
    int yDirection_ = 1;
    graphics::Rect box_;
    graphics::Point origin_;
    std::optional<graphics::Font> bodyFont_;
    // The result pane: the stored form of the page format whose paper it last found too small. Each
    // click in the result tree lays the pane out anew; the warning shows once per page format.
    std::optional<std::vector<std::uint8_t>> paneWarnedFormat_;
    // The figure files that could not be played in this run, named once each.
    mutable std::set<std::string, std::less<>> failedFigures_;
    DevicePage device_;
    PanePaper pane_;
    int displayPageNumber_ = 1;
};

}  // namespace report

/*
 * Converts positions relative to the page body into surface coordinates and draws headings, text
 * lines and figures there, using the scale, metrics and format that SetupPrintMetrics prepares.
 * Numbered titles pass through the title builders into one heading routine. Text is measured on
 * the surface itself when it has to be cut to a width. Figure files that can't be shown are
 * remembered, so each is reported once and replaced by an empty frame until the next setup.
 */
#include "common/report/layout/report_page.h"

#include "common/graphics/wmf/metafile_figure.h"
#include "common/report/table/print_table.h"
#include "common/graphics/lines/page_text.h"
#include "common/report/text/report_text.h"
#include "common/model/program_data.h"
#include "platform/core/checked_integer.h"
#include "platform/core/message_service.h"

#include <cmath>
#include <cstdlib>

namespace report {

namespace {

// x of the four heading levels, millimetres.
constexpr double kHeadingX[] = {2.0, 5.0, 8.0, 10.0};

}  // namespace

// Gives the format's run data the page's initial scale, so the two agree before the first setup.
ReportPage::ReportPage() { format_.Run().unitsPerMm = unitsPerMm_; }

// Truncates toward zero: 2 mm at 23.62 units per millimetre gives 47.
int ReportPage::MmToLogical(double mm) const { return platform::TruncateToInteger<int>(mm * unitsPerMm_); }

graphics::Point ReportPage::MmToLogicalPoint(double xMm, double yMm) const {
    // The sign is applied after truncation, so a length has the same size whichever way y runs.
    return {MmToLogical(xMm), MmToLogical(yMm) * yDirection_};
}

// Changes the rectangle in place, so it must be applied once per rectangle; a second call would
// shift it again.
int ReportPage::ToPageRect(graphics::Rect& rect) const {
    rect = {PageX(rect.left), PageY(rect.top), PageX(rect.right), PageY(rect.bottom)};
    return rect.bottom;
}

// The absolute value is needed because the bottom has the smaller y when the axis points up.
int ReportPage::GetPageHeight() const { return std::abs(box_.top - box_.bottom); }

int ReportPage::GetPageSize(int& width, int& height) const {
    width = GetPageWidth();
    height = GetPageHeight();
    return height;
}

void ReportPage::TextOutAt(graphics::DrawingSurface* surface, int x, int y, std::string_view text) const {
    if (surface) surface->DrawText(text, {PageX(x), PageY(y)});
}

void ReportPage::TextOutAtPoint(graphics::DrawingSurface* surface, graphics::Point& point,
                                std::string_view text) const {
    // The caller's point is converted even when there is no surface to draw on.
    point = ToPage(point);
    if (surface) surface->DrawText(text, point);
}

std::string ReportPage::ChapterTitleText(int chapterNumber, std::string_view title) const {
    return graphics::FormatPageNumber(chapterNumber, format_.GetChapterNumberFormat(), format_.m_bChapterNumbering != 0, false) +
           std::string(title);
}

std::string ReportPage::SectionTitleText(int chapterNumber, int section, std::string_view title) const {
    const std::string t(title);
    // Chapter 2, section 3 reads "2-3 .Title"; with chapter numbering off, or a chapter number
    // below 1, it is "3 .Title". The deeper levels follow the same rule.
    if (format_.m_bChapterNumbering && chapterNumber > 0)
        return FormatText("%d-%d .%s", chapterNumber, section, t.c_str());
    return FormatText("%d .%s", section, t.c_str());
}

std::string ReportPage::SubsectionTitleText(int chapterNumber, int section, int subsection,
                                            std::string_view title) const {
    const std::string t(title);
    if (format_.m_bChapterNumbering && chapterNumber > 0)
        return FormatText("%d-%d-%d .%s", chapterNumber, section, subsection, t.c_str());
    return FormatText("%d-%d .%s", section, subsection, t.c_str());
}

std::string ReportPage::SubsubsectionTitleText(int chapterNumber, int section, int subsection, int subsubsection,
                                               std::string_view title) const {
    const std::string t(title);
    if (format_.m_bChapterNumbering && chapterNumber > 0)
        return FormatText("%d-%d-%d-%d .%s", chapterNumber, section, subsection, subsubsection, t.c_str());
    return FormatText("%d-%d-%d .%s", section, subsection, subsubsection, t.c_str());
}

// Returns the heading's height whether or not it draws, so a null surface serves to measure. The
// level must be 0 to 3, as it indexes both tables. Level 3 shares the font and height of level 2
// and differs in its indent, 10 mm against 8.
int ReportPage::HeadingText(graphics::DrawingSurface* surface, int level, int y, const std::string& text) const {
    const int heights[] = {metrics_.chapterHeadingHeight, metrics_.sectionHeadingHeight,
                           metrics_.subsectionHeadingHeight, metrics_.subsectionHeadingHeight};
    const CUseFontInfo& record = format_.m_headingFonts[static_cast<std::size_t>(level < 2 ? level : 2)];
    const int height = heights[level];
    if (surface) {
        graphics::SurfaceStateKeeper keep(*surface);
        surface->SetFont(record.NewFont(height));
        TextOutAt(surface, MmToLogical(kHeadingX[level]), y, text);
    }
    return height;
}

int ReportPage::PrintChapterTitle(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                  std::string_view title) const {
    return HeadingText(surface, 0, y, ChapterTitleText(chapterNumber, title));
}

int ReportPage::PrintSectionTitle(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                  std::string_view title) const {
    return HeadingText(surface, 1, y, SectionTitleText(chapterNumber, section, title));
}

int ReportPage::PrintSubsectionTitle(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                     int subsection, std::string_view title) const {
    return HeadingText(surface, 2, y, SubsectionTitleText(chapterNumber, section, subsection, title));
}

int ReportPage::PrintSubsubsectionTitle(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                        int subsection, int subsubsection, std::string_view title) const {
    return HeadingText(surface, 3, y, SubsubsectionTitleText(chapterNumber, section, subsection, subsubsection, title));
}

// Moves the longest beginning of the text that fits the width into head and leaves the rest in
// text, so repeated calls break a paragraph into lines. Each prefix is measured whole, and steps
// go by CharLength so that a multi-byte character is not split. With characters 30 wide and a
// width of 100, three are moved.
void ReportPage::CutTextToWidth(std::string& head, graphics::DrawingSurface& surface, std::string& text,
                                int width) const {
    std::size_t fits = 0;  // bytes of the head found so far
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = at + CharLength(text, at);
        if (surface.GetTextExtent(std::string_view(text).substr(0, next)).width > width) {
            // A first character already too wide goes whole: at least one character leaves the text.
            if (fits == 0) fits = next;
            head = text.substr(0, fits);
            text.erase(0, fits);
            return;
        }
        fits = next;
        at = next;
    }
    // The whole text fits; an empty text ends here too, with an empty head.
    head = std::move(text);
    text.clear();
}

// Fills at most two lines, character by character. Both outputs are cleared first, so text must
// not view into either of them.
void ReportPage::SplitTextToWidth(graphics::DrawingSurface& surface, std::string_view text, std::string& first,
                                  std::string& second, int width) const {
    first.clear();
    second.clear();
    bool onSecond = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view character = text.substr(at, CharLength(text, at));
        at += character.size();
        std::string& line = onSecond ? second : first;
        const std::string candidate = line + std::string(character);
        if (surface.GetTextExtent(candidate).width <= width) {
            line = candidate;
        } else if (!onSecond) {
            onSecond = true;
            // The character that overflowed opens the second line without being measured, so it is
            // kept even if it is wider than the line.
            second = std::string(character);
        } else {
            // The second line is full; the remaining text is dropped.
            return;
        }
    }
}

// Gives the table the body font and every existing row the same height, so the rows must exist
// before the call.
void ReportPage::SetupReportTable(CPrintTable& table, int rowHeight) const {
    const CUseFontInfo& body = format_.m_bodyFont;
    table.m_strFace = body.m_strFace;
    table.m_nWeight = body.m_nWeight;
    table.m_bItalic = body.m_bItalic;
    // The factor turns tenths of a point into millimetres: 105 gives about 3.7 mm.
    table.m_nFontHeight = MmToLogical(body.m_nSize * 0.0352778);
    for (int row = 0; row < table.GetRowCount(); ++row) table.SetRowHeight(row, rowHeight);
}

// Lets a table of one cell set the line, so the text gets the table's own text handling. The
// column is sized from the measured text before drawing.
void ReportPage::PrintMarkupLine(graphics::DrawingSurface* surface, int x, int y, std::string_view text) const {
    CPrintTable table(1, 1, unitsPerMm_, 0);
    SetupReportTable(table, metrics_.linePitch);
    if (!surface) return;
    table.SetCell(0, 0, std::string(text), cell::kLeft | cell::kTop);
    std::array<int, 2> size{};
    table.MeasureText(size, *surface, 0, text);
    table.SetColumnWidth(0, size[0] + MmToLogical(1.0));
    table.Draw(*surface, PageX(x), PageY(y));
}

// Only builds the path; whether the file exists shows when it is loaded.
bool ReportPage::GetFigurePath(std::string_view fileName, std::filesystem::path& path) const {
    const std::filesystem::path folder = ProgramDataFolder();
    if (folder.empty()) return false;
    // The build and the installation put the figure files into the folder "figures" of the running
    // program's folder under the data folder, with its tables.
    path = folder / "figures" / std::filesystem::path(std::string(fileName));
    return true;
}

// Scales the figure to the height of the box and keeps its proportions; the width follows from the
// scale, not from the box's right edge. A figure 400 by 200 in a box 100 high becomes 200 wide.
bool ReportPage::DrawFigureFile(graphics::DrawingSurface* surface, graphics::Rect box,
                                std::string_view fileName) const {
    if (!surface || fileName.empty()) return false;
    std::filesystem::path path;
    if (!GetFigurePath(fileName, path)) return false;
    ToPageRect(box);
    graphics::CMetafileFigure figure;
    if (!figure.Load(path)) return false;
    const graphics::Rect bounds = figure.GetBoundingBox();
    const int figureHeight = bounds.bottom - bounds.top;
    const int boxHeight = box.bottom - box.top;
    // Prevents a division by zero below. The file did load, so this counts as success and draws
    // nothing.
    if (figureHeight <= 0 || boxHeight <= 0) return true;
    const double scale = static_cast<double>(boxHeight) / figureHeight;
    const graphics::Rect frame{box.left, box.top,
                               box.left + platform::TruncateToInteger<int>(scale * (bounds.right - bounds.left)), box.bottom};
    figure.Play(*surface, frame);
    return true;
}

bool ReportPage::PlaceFigureFile(graphics::DrawingSurface* surface, graphics::Rect box,
                                 std::string_view fileName) const {
    if (!surface) return true;
    // A file that failed before is not loaded again in this run; it goes straight to the frame.
    const bool failedBefore = failedFigures_.find(fileName) != failedFigures_.end();
    if (!failedBefore && DrawFigureFile(surface, box, fileName)) return true;
    if (!failedBefore) {
        failedFigures_.emplace(fileName);
        platform::ShowMessage("図ファイル「" + std::string(fileName) + "」を表示できません。",
                              platform::MessageIcon::Warning);
    }
    // DrawFigureFile converted its own copy of the box, so this one is still relative to the page.
    ToPageRect(box);
    const graphics::Point outline[] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom},
                                       {box.left, box.bottom}, {box.left, box.top}};
    graphics::SurfaceStateKeeper keep(*surface);
    surface->SetPen({{0, 0, 0}, 0, graphics::LineStyle::Solid});
    surface->DrawPolyline(outline);
    return true;
}

}  // namespace report

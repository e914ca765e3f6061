#pragma once
// The base of the input-data sections of the members and the foundation (cap beam, column,
// footing, piles, stability, quantities and cost): blank lines above a section, headings and figure
// files that the observer hears of, the detail switch of the input-data chapter, and option lines.
//
// Section writers: (surface or null, y, heading numbers, start positions, first on page) → height in
// report units. Without a surface they only measure; with one they draw with their top at y. y is
// never moved. A negative height is an error (a missing record, a figure that cannot be drawn);
// 0 means the unit has nothing to print. A section that is not first on its page leaves its blank
// lines above itself and counts them.

#include "pier/report/tables/input/input_head_sections.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pier {

// Which chapter prints a section that several chapters share, and so the form of its heading.
enum class SectionUse {
    InputData,         // "入力データ": level-3 headings numbered within the member's block; figures
                       // by the chapter's detail switch
    DesignConditions,  // "設計条件" and the member chapters: a plain title line, or the member's
                       // level-2 heading
    StabilityChapter,  // "安定計算": the chapter's own title
};

class MemberSectionBase : public InputHeadSections {
public:
    explicit MemberSectionBase(PierReportContext& context) : InputHeadSections(context) {}

    // This writer and the table writers it prints with tell the observer what they print.
    void SetObserver(TableObserver* observer);

    // A sub-option's label: two blanks in front.
    static std::string Indented(std::string_view label) { return "  " + std::string(label); }

protected:
    // Passes the observer on to the table writers a section owns.
    virtual void ForwardObserver(TableObserver* /*observer*/) {}

    // The detail switch of the input-data chapter (always on in the result pane).
    bool Detailed() const;
    // n blank lines above a unit, none when it is first on its page.
    int Above(bool firstOnPage, int n) const { return firstOnPage ? 0 : n * Pitch(); }

    // Headings of levels 1..3 at y; their heights.
    int ChapterHeading(graphics::DrawingSurface* surface, int y, int chapterNumber, std::string_view title) const;
    int SectionHeading(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                       std::string_view title) const;
    int SubsectionHeading(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int subsection,
                          std::string_view title) const;
    // A plain line of text at x = 8 mm; nothing without a surface.
    void TextAt(graphics::DrawingSurface* surface, int y, std::string_view text) const;

    // The figure file in a box of width × height mm at (8 mm, y). True without a surface; false when
    // the file cannot be drawn.
    bool Figure(graphics::DrawingSurface* surface, int y, double widthMm, double heightMm,
                std::string_view fileName) const;

private:
    TableObserver* observer_ = nullptr;
};

}  // namespace pier

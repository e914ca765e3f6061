#pragma once
// What the section writers of the design conditions in the input-data chapter share (unit weights,
// seismic coefficients, surcharge soil, water level, earth pressure, load cases, superstructure
// reactions, arbitrary loads, body dimensions, cap-beam options): the blank lines above a section
// that is not first on its page, the figures drawn into a box of the page in detailed print, and
// the label-colon-value table.
//
// A section writer: (surface or null, y, heading numbers, [positions], first on page) → height.
// Without a surface it only measures and returns the height that drawing takes (figures included);
// with one it draws its top at report offset y. A negative height is an error that stops the
// chapter: -1 when a figure file cannot be drawn, or a table's negative answer.

#include "pier/report/tables/common/table_writer.h"
#include "pier/report/tables/input/input_head_sections.h"

#include <string_view>
#include <vector>

namespace pier {

class ConditionSectionBase : public TableWriter {
public:
    // The chapters whose detail flag decides the figures: the input data, the design conditions.
    static constexpr int kInputDataChapter = 0;
    static constexpr int kDesignConditionsChapter = 1;

    explicit ConditionSectionBase(PierReportContext& context) : TableWriter(context), head_(context) {}

    // This writer and the tables it prints with tell the observer what they print.
    void SetObserver(TableObserver* observer);

protected:
    // Detailed print of the chapter (always in the result pane).
    bool Detailed(int chapter) const;
    // The blank lines above a unit that is not first on its page: lines × L, else 0.
    int Above(bool firstOnPage, int lines = 2) const { return firstOnPage ? 0 : lines * Pitch(); }
    // Draws the figure file into the box from (x, y) to (x + width, y + height), all in millimetres
    // but y; nothing without a surface (measuring never fails). False when the file cannot be drawn.
    bool DrawFigureBox(graphics::DrawingSurface* surface, double xMm, int y, double widthMm, double heightMm,
                       std::string_view fileName) const;
    // Tells the observer of a figure drawn from the model at (x, y).
    void NoteFigure(int x, int y, std::string_view what) const;
    // The label-colon-value table at (x, y): n·L.
    int LabelValueTable(graphics::DrawingSurface* surface, int x, int y, const std::vector<LabelValueRow>& rows) const {
        return head_.PrintLabelValueTable(surface, x, y, rows);
    }
    const InputHeadSections& Head() const { return head_; }

private:
    InputHeadSections head_;
};

}  // namespace pier

#pragma once
// The first sections of the input-data chapter ("入力データ"): the chapter heading with the
// document's file name and title and the program options, the foundation type, and the body's
// shapes; with the one-line "label : value" primitive and the label-colon-value table that the
// chapter's option sections print with.
//
// Section writers: (surface or null, y, chapter number, section number[, first on page]) → height;
// a section that is not first on its page leaves two blank lines above its heading and counts them.

#include "pier/report/tables/common/table_writer.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pier {

// One row of a label-colon-value table: label, ":" and value (no colon: the separator cell stays
// empty).
struct LabelValueRow {
    std::string label;
    std::string value;
    bool colon = true;
};

struct OptionLine;

class InputHeadSections : public TableWriter {
public:
    using TableWriter::TableWriter;

    // Option-line flags: 1 ":" after the label, 2 "=" (without 1), 4 the label right-aligned.
    static constexpr int kColon = 1, kEquals = 2, kRightLabel = 4;

    // One line: label, separator, value (right-aligned before a unit, else left) and unit, drawn at
    // (x, y) with x < 0 meaning 8 mm. labelWidth <= 0: 38 blanks + 2 mm; valueWidth < 0: the value's
    // width + 2 mm. A missing value prints "*****" centred. Draws only with a surface; the caller
    // moves y by L.
    void PrintOptionLine(graphics::DrawingSurface* surface, int y, std::optional<std::string_view> label,
                         std::optional<std::string_view> value, std::optional<std::string_view> unit, int x,
                         int labelWidth, int valueWidth, int flags) const;
    // The option lines one under the other from y (x 8 mm, label 38 blanks + 2 mm), one line pitch
    // each; returns their height.
    int PrintOptionLines(graphics::DrawingSurface* surface, int y, const std::vector<OptionLine>& lines) const;
    // The label-colon-value table without rules, rows L high, at (x, y): columns as wide as their
    // widest text + 2 mm; valueWidth >= 0 fixes the value column's width. Draws only with a
    // surface; returns n·L.
    int PrintLabelValueTable(graphics::DrawingSurface* surface, int x, int y, const std::vector<LabelValueRow>& rows,
                             int valueWidth = -1) const;

    // Chapter heading "入力データ", the file name (wrapped onto a second row) and title (cut to one
    // row), the section "オプション" with edition, unit system and minimum-rebar method: the chapter
    // heading + the section heading + 9 L.
    int PrintFileAndOptionsSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo) const;
    // "基礎の形式": heading + 2 L (+ 2 L when not first on the page).
    int PrintFoundationTypeSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                   bool firstOnPage) const;
    // "躯体の形状": steps, step direction, beam and column shapes; heading + 5 L (+ 2 L).
    int PrintBodyShapeSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                              bool firstOnPage) const;
};

// One option line of the input data: label, separator, value and unit. A missing value prints
// "*****": the option does not apply to this design.
struct OptionLine {
    OptionLine(std::string label_, std::optional<std::string> value_, int flags_ = InputHeadSections::kColon,
               bool fixedValue_ = false, std::optional<std::string> unit_ = std::nullopt)
        : label(std::move(label_)), value(std::move(value_)), flags(flags_), fixedValue(fixedValue_),
          unit(std::move(unit_)) {}

    std::string label;                 // an indented label (a sub-option) carries two blanks in front
    std::optional<std::string> value;  // none: "*****"
    int flags = InputHeadSections::kColon;
    bool fixedValue = false;           // the value column 7 blanks + 2 mm wide
    std::optional<std::string> unit;
};

}  // namespace pier

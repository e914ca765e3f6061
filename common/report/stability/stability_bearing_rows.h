#pragma once
// The two kinds of row of "4)地盤の許容支持力": the item row (symbol, colon, description, equals
// sign, value, unit or note) and the text row for explanations and expressions. Both are a one-line
// table without rules at x = 11 mm whose six columns have the same widths in every row of the
// section (measured from fixed texts), so that the symbols, "=" signs and values of the whole
// section stand one under another. Without a surface a row only measures.
//
// An empty text leaves its cell empty; a unit kind of -1 means no unit.

#include "common/report/stability/stability_write_up.h"

#include <string>
#include <string_view>

class CPrintTable;

namespace report {

class StabilityBearingRows : public StabilityWriteUp {
public:
    using StabilityWriteUp::StabilityWriteUp;

    static constexpr int kNoUnit = -1;
    // Unit kinds of the bearing rows beside those of the write-ups.
    static constexpr int kUnitWeight = 31;

    // symbol : description = value (unit) or note. The ":" stands only beside a symbol, the "="
    // (right-aligned) only beside a value and when asked for; a unit kind puts "(unit)" in the
    // note's place. The widths of the first two columns go to symbolWidth and colonWidth when given
    // (0 without a surface).
    int PrintBearingItemRow(graphics::DrawingSurface* surface, int y, std::string_view symbol,
                            std::string_view description, std::string_view value, std::string_view note = {},
                            int unitKind = kNoUnit, bool equals = false, int* symbolWidth = nullptr,
                            int* colonWidth = nullptr) const;
    // The same row for explanations and expressions: the ":" only beside a symbol and when asked
    // for; without a symbol the description column is narrow (the width of "@RD[P][o]"), so that an
    // expression follows the "=" closely; the "=" is centred and stands beside every value; a value
    // without a unit kind is an expression (left-aligned), one with a unit kind is right-aligned and
    // its unit stands bare.
    int PrintBearingTextRow(graphics::DrawingSurface* surface, int y, std::string_view symbol,
                            std::string_view description, std::string_view value, std::string_view note = {},
                            int unitKind = kNoUnit, bool colon = false) const;

    // Number formats of the section, trimmed: cohesion, unit weights and reference intensities
    // "%10.1f" (SI) or "%10.2f"; the surcharge q "%10.2f" or "%10.3f"; an intensity under a
    // formula "%10.1f" or "%10.2f".
    static std::string Intensity(double value);
    static std::string Surcharge(double value);

    struct Columns {
        int symbol = 0, colon = 0, description = 0, equals = 0, value = 0, note = 0;
    };
    // The six widths of the rows on this surface (the table's font and markup).
    Columns MeasureColumns(graphics::DrawingSurface& surface, const CPrintTable& table) const;

private:
    int DrawRow(graphics::DrawingSurface& surface, CPrintTable& table, int y, const Columns& widths) const;
};

}  // namespace report

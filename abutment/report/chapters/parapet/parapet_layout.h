#pragma once
// The write-up layout of the parapet chapter's force blocks and of the fall-prevention device
// checks: formula lines (one-row tables without rules at x, 1.2 line pitches high, twice that with a
// fraction) whose columns of one role share one width across the lines of a block, and legend
// tables under "ここに、" (an empty 10 mm column, symbol, ":", description, unit in parentheses).
//
// Column roles: Symbol (the widest measured symbol of the block, at least four blanks, + 2 mm),
// Equals (the width of "=" + 2 mm), Value (the widest number + 2 mm + one blank), Unit (the widest
// unit text + 2 mm), Own (its own text + 2 mm, measured with markup when it has any), Fixed (a given
// width). Without a surface the writers only add up the row heights.

#include "common/report/writer/table_writer.h"

#include <string>
#include <vector>

class CRcBase;
class CRcSteelBarInfo;

namespace abutment {

class ParapetLayout : public report::TableWriter {
public:
    using report::TableWriter::TableWriter;

    enum class Role { Own, Symbol, Equals, Value, Unit, Fixed, OwnPlusBlank };
    struct Cell {
        std::string text;
        int flags = 17;
        Role role = Role::Own;
        int fixed = 0;  // Role::Fixed: the width in report units
    };
    struct Line {
        std::vector<Cell> cells;
        bool fraction = false;     // 2.4 line pitches
        int spaceAbove = 0;        // line pitches above the line (the judgement line's one)
    };
    struct LegendEntry {
        std::string symbol;  // empty: symbol and ":" stay empty (a continued description)
        std::string description;
        std::string unit;    // the unit text without brackets; empty: no unit
    };

    // Cells of the usual kinds.
    static Cell Symbol(std::string t) { return {std::move(t), 17, Role::Symbol}; }
    static Cell Eq() { return {"=", 18, Role::Equals}; }
    static Cell Text(std::string t, int flags = 17) { return {std::move(t), flags, Role::Own}; }
    static Cell Fraction(std::string t, bool centred = true) { return {std::move(t), centred ? 8210 : 8209, Role::Own}; }
    static Cell Value(std::string t) { return {std::move(t), 20, Role::Value}; }
    static Cell Unit(std::string t) { return {std::move(t), 17, Role::Unit}; }

    // Height of one formula row: 1.2 line pitches truncated, twice that with a fraction.
    int FormulaRowHeight(bool fraction) const;
    // The lines drawn one below the other at (x, y); the height they take (the same measured).
    // symbolLeastBlanks: the symbol column is at least that many blanks wide.
    int FormulaLines(graphics::DrawingSurface* surface, int x, int y, const std::vector<Line>& lines,
                     int symbolLeastBlanks = 4) const;
    // The legend table at (x, y) without the caption: rows × one line pitch. descriptionLeast: the
    // description column is at least that wide (a legend lining up with the one before it).
    int LegendTable(graphics::DrawingSurface* surface, int x, int y, const std::vector<LegendEntry>& rows,
                    int descriptionLeast = 0) const;
    // "ここに、" at (x, y), the table one line pitch lower; height = line pitch + table.
    int Legend(graphics::DrawingSurface* surface, int x, int y, const std::vector<LegendEntry>& rows,
               int descriptionLeast = 0) const;
    // The bar rows of side 0 of a section: do, bar, count, spacing (and with withArea each row's
    // area) in a table of the section's layer count × 11 (15) columns, its widths set. The count is
    // the layer's real count ("%10.1f") when its arrangement is given by pitch (realCounts, the
    // arrangement's m_nPitchInput), else its whole count. False when a layer cannot be had.
    bool FillBarArrangementTable(graphics::DrawingSurface& surface, CPrintTable& table, const CRcBase& section,
                                 bool withArea, bool realCounts) const;
    // The bar count as the bar rows print it.
    static std::string BarCountText(const CRcSteelBarInfo& layer, bool realCounts);
    // The widest plain extent of the texts (0 without a surface).
    static int WidestPlain(graphics::DrawingSurface* surface, const std::vector<std::string>& texts);

    // " ･･･  OK" / " ･･･  OUT".
    static std::string Verdict(bool ok) { return ok ? " ･･･  OK" : " ･･･  OUT"; }
    // The value trimmed of the format's leading blanks.
    static std::string Num(const char* format, double value) { return Number(format, value); }
    static std::string UnitOf(int kind) { return UnitText(kind); }
    using report::TableWriter::IsSi;

    int LinePitch() const { return Pitch(); }
    int MmOf(double mm) const { return Mm(mm); }
    int BlankWidth() const { return Blank(); }
};

}  // namespace abutment

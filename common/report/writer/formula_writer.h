#pragma once
// The pieces of the report's calculation write-ups: formula lines (a one-row table without rules,
// one cell per term), legends under "ここに、", text lines and formula figures, all 5 mm right of the
// write-up's x where the report indents them.
//
// Writers built on it take a position (report offsets); every piece here moves the position's y
// whether it draws or not, so a writer works on a copy and ends with Finish(surface, position,
// copy): drawn, the position takes the copy's y; measured, it stays. The height is the distance the
// copy moved, the same in both passes.

#include "common/report/writer/table_writer.h"

#include <string>
#include <vector>

namespace report {

// Cell flags of formula lines: left, centred, right (all vertically centred), a fraction (two lines,
// numerator before the line break, drawn over a bar).
inline constexpr int kFormulaLeft = 17;
inline constexpr int kFormulaCentre = 18;
inline constexpr int kFormulaRight = 20;
inline constexpr int kFormulaFraction = 8210;

struct FormulaCell {
    enum class Width {
        Symbol,    // 4 blanks + 2 mm (or `blanks` + 2 mm when given)
        Equals,    // the width of "=" + 2 mm
        Measured,  // the measured text + 2 mm
        Fraction,  // the measured text + 4 mm
        Blank,     // the measured text + 2 mm + one blank (a value before a unit or comparison)
        Blanks,    // `blanks` blanks + 2 mm (a value column of fixed width)
        Units,     // `units` report units
        SameAs,    // the width of column `column`
        Plus4,     // the measured text + 4 mm, not a fraction
        WiderOf,   // the wider of the text and `other` + 5 mm
    };
    FormulaCell(std::string t = {}, int f = kFormulaLeft, Width w = Width::Measured, int b = 0)
        : text(std::move(t)), flags(f), width(w), blanks(b) {}

    std::string text;
    int flags = kFormulaLeft;
    Width width = Width::Measured;
    int blanks = 0;
    int units = 0;
    int column = 0;
    std::string other;

    static FormulaCell Symbol(std::string t, int blanks = 4) { return {std::move(t), kFormulaLeft, Width::Symbol, blanks}; }
    static FormulaCell Equals() { return {"=", kFormulaCentre, Width::Equals}; }
    static FormulaCell Left(std::string t) { return {std::move(t), kFormulaLeft, Width::Measured}; }
    static FormulaCell Centre(std::string t) { return {std::move(t), kFormulaCentre, Width::Measured}; }
    static FormulaCell Right(std::string t) { return {std::move(t), kFormulaRight, Width::Measured}; }
    static FormulaCell Fraction(std::string t) { return {std::move(t), kFormulaFraction, Width::Fraction}; }
    // A value followed by a unit or a comparison: right-aligned, one blank wider.
    static FormulaCell Value(std::string t) { return {std::move(t), kFormulaRight, Width::Blank}; }
    // A value in a column of `blanks` blanks + 2 mm.
    static FormulaCell ValueIn(std::string t, int blanks) { return {std::move(t), kFormulaRight, Width::Blanks, blanks}; }
    static FormulaCell Unit(std::string t) { return {std::move(t), kFormulaLeft, Width::Measured}; }
    static FormulaCell Empty(Width w = Width::Measured, int blanks = 0) { return {"", kFormulaLeft, w, blanks}; }
    static FormulaCell Like(int column, std::string t = {}, int flags = kFormulaLeft) {
        FormulaCell c{std::move(t), flags, Width::SameAs};
        c.column = column;
        return c;
    }
    // Left-aligned, as wide as the wider of the text and `other` + 5 mm.
    static FormulaCell WiderOf(std::string t, std::string other) {
        FormulaCell c{std::move(t), kFormulaLeft, Width::WiderOf};
        c.other = std::move(other);
        return c;
    }
};

// One row of a legend: symbol | ":" | caption; a caption's second line has no symbol and no colon.
struct LegendRow {
    std::string symbol;
    std::string caption;
    bool continued = false;
};

class FormulaWriter : public TableWriter {
public:
    using TableWriter::TableWriter;

protected:
    // The write-up's position takes the copy's y when drawn; returns how far the copy moved.
    static int Finish(graphics::DrawingSurface* surface, graphics::Point& position, const graphics::Point& copy);

    // After a nested writer ran on the copy: when measuring, moves the copy by its height. Returns
    // the height (negative: the nested writer failed).
    static int Nested(graphics::DrawingSurface* surface, graphics::Point& copy, int height) {
        if (!surface && height > 0) copy.y += height;
        return height;
    }
    // A formula line at (x + 5 mm, y), `lines` line pitches high; y moves down by its height.
    int FormulaLine(graphics::DrawingSurface* surface, graphics::Point& position, const std::vector<FormulaCell>& cells,
                    int lines = 1) const;
    // "ここに、" at (x, y), one line down, then the legend table at x + 5 mm (one line a row); y moves
    // below the table. Returns the height.
    int Legend(graphics::DrawingSurface* surface, graphics::Point& position, const std::vector<LegendRow>& rows) const;
    // A plain (or, with markup, a formula-markup) text at (x, y), then y down by `lines` pitches.
    void Text(graphics::DrawingSurface* surface, graphics::Point& position, std::string_view text, int lines,
              bool markup = false) const;
    // The figure file in the box x + 5 mm, y, width × height mm; y moves down the height. False when
    // drawn and the file could not be drawn (measuring never fails).
    bool Figure(graphics::DrawingSurface* surface, graphics::Point& position, double widthMm, double heightMm,
                std::string_view fileName) const;
    void Down(graphics::Point& position, int lines) const { position.y += lines * Pitch(); }

    // "%s (%s)": a caption with its unit.
    static std::string WithUnit(std::string_view caption, std::string_view unit);
    // Forces "%10.1f" in SI units, "%10.2f" otherwise.
    static std::string Force(double value);
    // Displacements in mm ("%20.2f" of the metres × 1000) in SI units, in m ("%20.5f") otherwise,
    // and the unit text that goes with them.
    static std::string Displacement(double metres);
    static std::string DisplacementUnit();
    // The sign written before a quantity subtracted: "-" for a value ≥ 0, "+" for a negative one
    // (its magnitude follows).
    static const char* MinusSign(double value) { return value < 0.0 ? "+" : "-"; }
    static const char* PlusSign(double value) { return value < 0.0 ? "-" : "+"; }
};

}  // namespace report

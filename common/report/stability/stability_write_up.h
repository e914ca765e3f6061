#pragma once
// The base of the stability chapter's write-ups of both programs: formula rows (one-row report
// tables without rules, each column as wide as its text plus 2 mm, a fraction column plus 4 mm; the
// first columns may be given a shared width so that the "=" signs of rows one under another line
// up), the number formats of the write-ups and the result of a case, read through the program's
// StabilitySource.

#include "common/report/stability/stability_source.h"
#include "common/report/writer/table_writer.h"

#include <string>
#include <vector>

namespace report {

class StabilityWriteUp : public TableWriter {
public:
    StabilityWriteUp(ReportContext& context, const StabilitySource& source) : TableWriter(context), source_(source) {}

    // Cell words of the write-ups.
    static constexpr int kLeft = 0x11;
    static constexpr int kCentre = 0x12;
    static constexpr int kRight = 0x14;
    static constexpr int kFraction = 0x2012;  // two lines with the fraction bar between

    // Unit kinds of the write-ups.
    static constexpr int kUnitLength = 12;
    static constexpr int kUnitArea = 13;
    static constexpr int kUnitForce = 17;
    static constexpr int kUnitForcePerMetre = 29;
    static constexpr int kUnitPressure = 30;
    static constexpr int kUnitMoment = 37;
    static constexpr int kUnitDegree = 41;

    struct Cell {
        std::string text;
        int flags = kCentre;
    };
    // A formula row at (x, y), `lines` body lines high; `widths` the widths of its first columns
    // (0: by the text). Returns its height; draws only with a surface.
    // `used` receives the widths the columns took.
    int FormulaRow(graphics::DrawingSurface* surface, int x, int y, const std::vector<Cell>& cells, int lines = 1,
                   const std::vector<int>& widths = {}, std::vector<int>* used = nullptr) const;
    // The width a formula column takes for the widest of these texts (+ 2 mm); 0 without a surface.
    int ColumnWidth(graphics::DrawingSurface* surface, const std::vector<std::string>& texts) const;

    // Forces "%10.1f" (SI) or "%10.2f", lengths "%10.3f", all trimmed.
    static std::string Force(double value);
    static std::string Length(double value);
    // A force inside a fraction: "%8.1f" (SI) or "%8.2f", trimmed.
    static std::string FractionForce(double value);
    static int ForceDecimals();
    // An angle in radians printed in degrees, "%10.2f".
    static std::string Degrees(double radians);
    static constexpr double kDegreesPerRadian = 57.29577951308227;
    // |M| / V as "%10.3f", or "-" when there is no vertical force to divide by.
    static std::string EccentricityText(double moment, double vertical);

    const StabilitySource& Source() const { return source_; }

protected:
    const CTarvoSafetyFoundResult* Result(int direction, int caseIndex) const {
        return caseIndex < 0 ? nullptr : source_.FindDirectResult(direction, caseIndex);
    }

private:
    const StabilitySource& source_;
};

}  // namespace report

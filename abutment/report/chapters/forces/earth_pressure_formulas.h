#pragma once
// The formula lines of the earth-pressure write-ups: each step as a formula in symbols, the same
// formula with the numbers put in, and its result with its unit, in tables without rules whose rows
// are one line pitch high.
//
// Parts of constant width (the write-up gives the numbers; these printers round and print):
//  - resultants per metre of a triangular part, P = p·h / 2, and of a trapezoidal part,
//    P = (p1 + p2)·h / 2, labelled "@RD[P][a]" (label kind 0), "@RD[p][v]'" (1), "@RD[p][h]'" (2)
//    or, for a passive pressure, "@RD[P][p]" (3) with the part number 1 or 2 of a two-part
//    distribution (none for 0);
//  - the components of one part, Pv = P·sin(θ+δ)·L, Mpv = P·X·sin(θ+δ)·L, Ph = P·cos(θ+δ)·L,
//    Mph = P·Y·cos(θ+δ)·L (items 3, 4, 7, 8), and of two parts, P = P1 + P2, except
//    Mph = (P1·y1 + P2·y2)·cos(θ+δ)·L; with entered coefficients (Kv/Kh) P is an intensity
//    resultant and no angle enters. The resultant P is named Pa, or Pp on the passive side.
// A passive pressure's resultants are Pp, as its coefficient is KP and its legend's intensity pP:
// named Pa they would read as the active pressure's.
// Resultants per metre round to 2 decimals in SI units (3 otherwise), components and moments to 1
// (2). Formats: per metre "%10.2f"/"%10.3f", lengths "%10.3f", forces "%10.1f"/"%10.2f", the angle
// "%8.2f", leading blanks trimmed.
//
// Parts whose acting width varies linearly over their height (a sloped face of the stepped
// underside): the resultant P = (2·w1·p1 + w1·p2 + w2·p1 + 2·w2·p2)·h / 6 and its components come
// from the calculation (EpBlockForceSource); the printers only add the two parts' components. A
// measuring call (no surface) never asks the source.
//
// Every printer returns its height, the same when it only measures.

#include "abutment/calc/earth/back_earth_pressure.h"
#include "common/report/forces/force_tables.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace abutment {

// The calculation of one part of varying width: its resultant P (returned), its components V, H,
// Mx (Pv·X) and My (Ph·Y) into out and the level of its resultant into level. Sub-kind 0 the earth
// pressure inclined by δ, 1 the vertical pass of entered coefficients, 2 the horizontal pass.
class EpBlockForceSource {
public:
    virtual ~EpBlockForceSource() = default;
    virtual double BlockForce(const calc::EpFace& face, const calc::EpLayer& part, int subKind, CForceList& out,
                              double& level) const = 0;
};

// The abutment's calculation (calc::EpTrapezoidResultant).
class ModelBlockForceSource : public EpBlockForceSource {
public:
    double BlockForce(const calc::EpFace& face, const calc::EpLayer& part, int subKind, CForceList& out,
                      double& level) const override;
};

class EarthPressureFormulas : public report::ForceTables {
public:
    using report::ForceTables::ForceTables;

    // Label kinds of a resultant line.
    enum ResultantLabel : int { kLabelActive = 0, kLabelVertical = 1, kLabelHorizontal = 2, kLabelPassive = 3 };

    // One part of constant width: the angle θ+δ (degrees), the acting width L, the levers X (of the
    // vertical component) and Y (of the horizontal one), the resultant per metre P, and whether the
    // pressure is passive (P named Pp).
    struct PartLine {
        double angle = 0.0;
        double width = 0.0;
        double x = 0.0;
        double p = 0.0;
        double y = 0.0;
        bool passive = false;
    };
    // Two parts: P1 at y1 (upper), P2 at y2 (lower), the one lever x of the vertical component.
    struct TwoPartLine {
        double angle = 0.0;
        double width = 0.0;
        double x = 0.0;
        double p1 = 0.0;
        double y1 = 0.0;
        double p2 = 0.0;
        double y2 = 0.0;
        bool passive = false;
    };

    // "label = p_i × h_j / 2 = P unit" at the position, which does not move. One line.
    int PrintEpTriangleResultant(graphics::DrawingSurface* surface, graphics::Point position, int unitSystem,
                                 int part, int i, int j, const std::array<double, 3>& p,
                                 const std::array<double, 2>& h, int labelKind);
    // "label = ( p_i + p_j ) × h_k / 2 = P unit". One line.
    int PrintEpTrapezoidResultant(graphics::DrawingSurface* surface, graphics::Point position, int unitSystem,
                                  int part, int i, int j, int k, const std::array<double, 3>& p,
                                  const std::array<double, 2>& h, int labelKind);
    // The formula line and the numbers line of item 3, 4, 7 or 8 (any other: 3); drawn, the
    // position moves down by the formula line.
    int PrintEpPartComponent(graphics::DrawingSurface* surface, graphics::Point& position, int unitSystem, int item,
                             const PartLine& line, bool kvKh);
    // The same for two parts: one numbers line, two for item 4 of the coefficient form and item 8.
    int PrintEpTwoPartComponent(graphics::DrawingSurface* surface, graphics::Point& position, int unitSystem, int item,
                                const TwoPartLine& line, bool kvKh);

    // The results those lines print.
    static double TriangleResultant(int unitSystem, double p, double h);
    static double TrapezoidResultant(int unitSystem, double p1, double p2, double h);
    static double PartComponent(int unitSystem, int item, const PartLine& line, bool kvKh);
    static double TwoPartComponent(int unitSystem, int item, const TwoPartLine& line, bool kvKh);

    // ---- parts of varying width (sub-kind 0 earth pressure, 1 vertical, 2 horizontal); the face's
    // state names the earth pressure's resultant Pa (0) or Pp (passive) ----
    // The part's resultant in three rows; suffix > 0 numbers the part. The position does not move.
    int PrintEpBlockForceFormula(graphics::DrawingSurface* surface, graphics::Point position, int suffix,
                                 const calc::EpFace& face, const calc::EpLayer& part, int subKind,
                                 const EpBlockForceSource& source);
    // Item 3, 4, 7 or 8 of one part: the formula, then the numbers; drawn, the position moves down
    // by the formula's table.
    int PrintEpBlockComponent(graphics::DrawingSurface* surface, graphics::Point& position, int item,
                              const calc::EpFace& face, const calc::EpLayer& part, int subKind,
                              const EpBlockForceSource& source);
    // The same over two parts, their components added.
    int PrintEpTwoBlockComponent(graphics::DrawingSurface* surface, graphics::Point& position, int item,
                                 const calc::EpFace& face, const calc::EpLayer& part1, const calc::EpLayer& part2,
                                 int subKind, const EpBlockForceSource& source);

protected:
    // A cell of a formula table: text, flags and, when not empty, the text whose width (+ 2 mm)
    // fixes its column.
    struct Cell {
        Cell(std::string t = {}, int f = 0x12, std::string fixed = {})
            : text(std::move(t)), flags(f), fixedBy(std::move(fixed)) {}
        std::string text;
        int flags = 0x12;
        std::string fixedBy;
    };
    using Row = std::vector<Cell>;
    // A table of the rows (as many columns as the longest row), each column its widest cell + 2 mm
    // or the width its first fixing cell asks; drawn at (x, y). Returns the rows × L.
    int DrawRows(graphics::DrawingSurface* surface, int x, int y, const std::vector<Row>& rows) const;

    static std::string Intensity(int unitSystem, double value);
    static std::string Force(int unitSystem, double value);
    static std::string Length(double value);
    static std::string Angle(double value);
};

}  // namespace abutment

/*
 * Prints the earth-pressure formulas of the report as a symbolic line followed by the same line in
 * numbers, for blocks of constant width and for blocks whose width varies with height.
 * Constant-width results are computed here by the static functions, while varying-width results
 * come from an EpBlockForceSource through its force list. The print functions build rows of cells
 * and hand them to DrawRows, which sizes the columns and draws the table. Without a surface they
 * return the height they would take and draw nothing, so the height for each case must stay equal
 * to what is drawn.
 */
#include "abutment/report/chapters/forces/earth_pressure_formulas.h"

#include "common/model/text/design_rounding.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace abutment {

namespace {

// The product sign in the report's text markup. It is passed in as a %s argument or as a cell of
// its own, not written into the format strings.
constexpr const char* kTimes = "@MM[][*]";
constexpr double kRadiansPerDegreeEp = 3.14159265358979323846 / 180.0;
constexpr int kLeft = 0x11;
constexpr int kCentre = 0x12;
constexpr int kRight = 0x14;

bool EpSi(int unitSystem) { return unitSystem != 0; }
// Decimals for pressures and per-metre resultants. They match the formats in Intensity, so a
// rounded value prints without further loss; change the two together.
int EpPerMetreDecimals(int unitSystem) { return EpSi(unitSystem) ? 2 : 3; }
// Decimals for forces and moments, paired in the same way with the formats in Force.
int EpForceDecimals(int unitSystem) { return EpSi(unitSystem) ? 1 : 2; }

// Builds the symbol on the left of a resultant line. A part of 0 or less leaves the number out,
// and the vertical and horizontal kinds get a prime after the markup: vertical with part 2 gives
// "@RD[p][v2]'". Unknown kinds fall back to the active resultant.
std::string EpLabel(int part, int labelKind) {
    const std::string number = part > 0 ? std::to_string(part) : std::string();
    switch (labelKind) {
    case EarthPressureFormulas::kLabelVertical: return report::FormatText("@RD[p][v%s]", number.c_str()) + "'";
    case EarthPressureFormulas::kLabelHorizontal: return report::FormatText("@RD[p][h%s]", number.c_str()) + "'";
    case EarthPressureFormulas::kLabelPassive: return report::FormatText("@RD[P][p%s]", number.c_str());
    default: return report::FormatText("@RD[P][a%s]", number.c_str());
    }
}

// The earth pressure's resultant in a formula: "P" with its side's subscript ("a" active, "p"
// passive) and the part number, if any.
std::string EpResultant(bool passive, const char* part = "") {
    return std::string("@RD[P][") + (passive ? "p" : "a") + part + "]";
}

// A formula text with every "{P}", "{P1}", "{P2}" replaced by the side's resultant.
std::string EpFormula(std::string text, bool passive) {
    // The braces keep the keys apart, since "{P}" doesn't occur inside "{P1}". The search restarts
    // at the front after each replacement and still ends, because the inserted text has no braces.
    // For the passive side "{P1}+{P2}" becomes "@RD[P][p1]+@RD[P][p2]".
    const std::pair<const char*, const char*> names[] = {{"{P1}", "1"}, {"{P2}", "2"}, {"{P}", ""}};
    for (const auto& [key, part] : names)
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key))
            text.replace(at, std::string(key).size(), EpResultant(passive, part));
    return text;
}

// Item codes used below: 3 is the vertical force, 4 its moment, 7 the horizontal force and 8 its
// moment.
bool IsMoment(int item) { return item == 4 || item == 8; }
bool IsVertical(int item) { return item != 7 && item != 8; }
// Folds unknown items into 3, the vertical force, so that the switches and the form tables below
// see just 3, 4, 7 or 8. An item of 5, for example, prints as a vertical force.
int NormalItem(int item) { return item == 4 || item == 7 || item == 8 ? item : 3; }

}  // namespace

// Returns the resultant of one block and fills out and level as well. subKind becomes two flags: 0
// gives 0 and 0, 1 gives 1 and 1, 2 gives 1 and 0. The list is cleared first, so a reused one
// holds nothing from an earlier block.
double ModelBlockForceSource::BlockForce(const calc::EpFace& face, const calc::EpLayer& part, int subKind,
                                         CForceList& out, double& level) const {
    out.Clear();
    return calc::EpTrapezoidResultant(face, part, out, subKind != 0 ? 1 : 0, subKind == 1 ? 1 : 0, &level);
}

std::string EarthPressureFormulas::Intensity(int unitSystem, double value) {
    return Number(EpSi(unitSystem) ? "%10.2f" : "%10.3f", value);
}
std::string EarthPressureFormulas::Force(int unitSystem, double value) {
    return Number(EpSi(unitSystem) ? "%10.1f" : "%10.2f", value);
}
std::string EarthPressureFormulas::Length(double value) { return Number("%10.3f", value); }
std::string EarthPressureFormulas::Angle(double value) { return Number("%8.2f", value); }

// Draws the rows as one table at x, y and returns the height, one pitch per row. The height is
// also returned without a surface, so measuring and drawing agree. Rows may differ in length; the
// longest sets the column count and cells beyond a shorter row's end stay unset.
int EarthPressureFormulas::DrawRows(graphics::DrawingSurface* surface, int x, int y, const std::vector<Row>& rows) const {
    const int pitch = Pitch();
    const int height = pitch * static_cast<int>(rows.size());
    if (!surface || rows.empty()) return height;
    std::size_t columns = 0;
    for (const Row& row : rows) columns = std::max(columns, row.size());
    auto table = NewTable(static_cast<int>(rows.size()), static_cast<int>(columns), pitch, false);
    const int mm2 = Mm(2.0);
    // A column takes its width from the first row that names a fixedBy text, even if another text
    // in it is wider. Without one, the widest text decides. Naming the same fixedBy text in
    // separate tables is what keeps their equals signs in line, as the formula and number rows are
    // drawn by separate calls.
    for (std::size_t c = 0; c < columns; ++c) {
        int width = 0;
        bool fixed = false;
        for (const Row& row : rows) {
            if (c >= row.size() || row[c].fixedBy.empty()) continue;
            width = TextWidth(*surface, *table, row[c].fixedBy);
            fixed = true;
            break;
        }
        if (!fixed)
            for (const Row& row : rows)
                if (c < row.size()) width = std::max(width, TextWidth(*surface, *table, row[c].text));
        // The extra 2 mm keeps neighbouring columns from touching.
        table->SetColumnWidth(static_cast<int>(c), width + mm2);
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            table->SetCell(static_cast<int>(r), static_cast<int>(c), rows[r][c].text, rows[r][c].flags);
    DrawTable(*surface, *table, x, y);
    return height;
}

// ---- constant width ----

double EarthPressureFormulas::TriangleResultant(int unitSystem, double p, double h) {
    // Area of a triangular pressure diagram, rounded to the per-metre decimals: p = 20 and h = 3
    // give 30.
    return RoundDesignValue(p * h * 0.5, EpPerMetreDecimals(unitSystem));
}

double EarthPressureFormulas::TrapezoidResultant(int unitSystem, double p1, double p2, double h) {
    // Mean pressure times height: p1 = 10, p2 = 20 and h = 3 give 45. With p1 = 0 it gives the
    // same as the triangle.
    return RoundDesignValue((p1 + p2) * h * 0.5, EpPerMetreDecimals(unitSystem));
}

// One component of a part's force or moment over its width. With p = 50, an angle of 30 degrees
// and a width of 2, item 3 gives 0.5 * 50 * 2 = 50, and item 4 with x = 1.5 gives 75. Rounding is
// done once, at the end.
double EarthPressureFormulas::PartComponent(int unitSystem, int item, const PartLine& line, bool kvKh) {
    item = NormalItem(item);
    const double a = line.angle * kRadiansPerDegreeEp;
    // With kvKh the pressure is already the vertical or horizontal component, so no angle is
    // applied.
    const double trig = kvKh ? 1.0 : (IsVertical(item) ? std::sin(a) : std::cos(a));
    double value = trig * line.p * line.width;
    if (item == 4) value *= line.x;
    if (item == 8) value *= line.y;
    return RoundDesignValue(value, EpForceDecimals(unitSystem));
}

// Same as PartComponent for two parts side by side in one formula. The vertical moment uses one
// arm x for their sum, while the horizontal moment has an arm for each part.
double EarthPressureFormulas::TwoPartComponent(int unitSystem, int item, const TwoPartLine& line, bool kvKh) {
    item = NormalItem(item);
    const double a = line.angle * kRadiansPerDegreeEp;
    const double trig = kvKh ? 1.0 : (IsVertical(item) ? std::sin(a) : std::cos(a));
    double value = trig * (line.p1 + line.p2) * line.width;
    if (item == 4) value *= line.x;
    // Replaces the value rather than scaling it, because the arms differ: p1 = 10 at y1 = 2 and p2
    // = 20 at y2 = 1 over a width of 3 give (20 + 20) * 3 = 120 with kvKh.
    if (item == 8) value = trig * (line.p1 * line.y1 + line.p2 * line.y2) * line.width;
    return RoundDesignValue(value, EpForceDecimals(unitSystem));
}

// Prints pressure times height over two on one row. i picks one of the three pressures and j one
// of the two heights. position is passed by value, so the caller has to move down by the returned
// height.
int EarthPressureFormulas::PrintEpTriangleResultant(graphics::DrawingSurface* surface, graphics::Point position,
                                                    int unitSystem, int part, int i, int j,
                                                    const std::array<double, 3>& p, const std::array<double, 2>& h,
                                                    int labelKind) {
    if (!surface) return Pitch();
    // Clamping keeps an index outside the range within the array: -1 reads the first pressure and
    // 3 the last.
    const double pi = p[static_cast<std::size_t>(std::clamp(i, 0, 2))];
    const double hj = h[static_cast<std::size_t>(std::clamp(j, 0, 1))];
    const std::string formula =
        report::FormatText("%s %s %s / 2", Intensity(unitSystem, pi).c_str(), kTimes, Length(hj).c_str());
    // The label column is sized by a fixed text, so the equals signs line up between lines whose
    // labels differ in length. The result comes from TriangleResultant, so the print shows the
    // rounded value that other callers of it get.
    const Row row{{EpLabel(part, labelKind), kLeft, "@RD[P][v2]"}, {"=", kCentre, "="}, {formula, kCentre},
                  {"=", kCentre, "="}, {Intensity(unitSystem, TriangleResultant(unitSystem, pi, hj)), kCentre},
                  {UnitText(29, unitSystem), kLeft}};
    return DrawRows(surface, position.x, position.y, {row});
}

// As the triangle line, with i and j picking the two pressures and k the height between them.
int EarthPressureFormulas::PrintEpTrapezoidResultant(graphics::DrawingSurface* surface, graphics::Point position,
                                                     int unitSystem, int part, int i, int j, int k,
                                                     const std::array<double, 3>& p, const std::array<double, 2>& h,
                                                     int labelKind) {
    if (!surface) return Pitch();
    const double pi = p[static_cast<std::size_t>(std::clamp(i, 0, 2))];
    const double pj = p[static_cast<std::size_t>(std::clamp(j, 0, 2))];
    const double hk = h[static_cast<std::size_t>(std::clamp(k, 0, 1))];
    const std::string formula = report::FormatText("( %s + %s ) %s %s / 2", Intensity(unitSystem, pi).c_str(),
                                                   Intensity(unitSystem, pj).c_str(), kTimes, Length(hk).c_str());
    const Row row{{EpLabel(part, labelKind), kLeft, "@RD[P][v2]"}, {"=", kCentre, "="}, {formula, kCentre},
                  {"=", kCentre, "="}, {Intensity(unitSystem, TrapezoidResultant(unitSystem, pi, pj, hk)), kRight},
                  {UnitText(29, unitSystem), kLeft}};
    return DrawRows(surface, position.x, position.y, {row});
}

namespace {

// The left-hand symbol for an item; the default stands for item 3, as in NormalItem.
const char* PartSymbol(int item) {
    switch (item) {
    case 4: return "@RD[M][pv]";
    case 7: return "@RD[P][h]";
    case 8: return "@RD[M][ph]";
    default: return "@RD[P][v]";
    }
}

}  // namespace

// Prints the formula on one row and the numbers on the next. position is changed: y is left on the
// numbers row, one pitch down, while the returned height counts both rows. Without a surface
// position stays as it was.
int EarthPressureFormulas::PrintEpPartComponent(graphics::DrawingSurface* surface, graphics::Point& position,
                                                int unitSystem, int item, const PartLine& line, bool kvKh) {
    const int pitch = Pitch();
    if (!surface) return 2 * pitch;
    item = NormalItem(item);
    static constexpr const char* kCoefficientForms[] = {"{P}･sin(θ+δ)･L", "{P}･X･sin(θ+δ)･L", "{P}･cos(θ+δ)･L",
                                                        "{P}･Y･cos(θ+δ)･L"};
    static constexpr const char* kKvKhForms[] = {"@RD[p][v]'･L", "@RD[p][v]'･X･L", "@RD[p][h]'･L", "@RD[p][h]'･Y･L"};
    // The form tables hold vertical force, vertical moment, horizontal force, horizontal moment.
    // Item 8 is horizontal and a moment, so it takes 2 + 1 = 3.
    const int index = (IsVertical(item) ? 0 : 2) + (IsMoment(item) ? 1 : 0);
    const Cell symbol{PartSymbol(item), kLeft, "@RD[M][pv]"};
    const Cell equals{"=", kCentre, "="};
    const Cell times{kTimes, kCentre, kTimes};
    // Drawn as a table of its own, so the long formula text doesn't widen the number columns below
    // it.
    DrawRows(surface, position.x, position.y,
             {{symbol, equals,
               {kvKh ? kKvKhForms[index] : EpFormula(kCoefficientForms[index], line.passive), kCentre}}});
    position.y += pitch;
    Row numbers{{"", kLeft, "@RD[M][pv]"}, equals, {Intensity(unitSystem, line.p), kCentre}};
    // The arm goes in before the sine or cosine, so the numbers stand in the order of the formula
    // above.
    if (item == 4) {
        numbers.push_back(times);
        numbers.push_back({Length(line.x), kCentre});
    } else if (item == 8) {
        numbers.push_back(times);
        numbers.push_back({Length(line.y), kCentre});
    }
    if (!kvKh) {
        numbers.push_back(times);
        numbers.push_back(
            {report::FormatText("%s(%s)", IsVertical(item) ? "sin" : "cos", Angle(line.angle).c_str()), kCentre});
    }
    numbers.push_back(times);
    numbers.push_back({Length(line.width), kCentre});
    numbers.push_back({"=", kCentre});
    // Computed from the unrounded pressure and lengths, so multiplying the printed factors by hand
    // can differ in the last digit.
    numbers.push_back({Force(unitSystem, PartComponent(unitSystem, item, line, kvKh)), kRight});
    numbers.push_back({UnitText(IsMoment(item) ? 37 : 17, unitSystem), kLeft});
    DrawRows(surface, position.x, position.y, {numbers});
    return 2 * pitch;
}

// Two-part form of PrintEpPartComponent, with the same use of position: y ends one pitch down and
// the returned height covers the formula and the numbers.
int EarthPressureFormulas::PrintEpTwoPartComponent(graphics::DrawingSurface* surface, graphics::Point& position,
                                                   int unitSystem, int item, const TwoPartLine& line, bool kvKh) {
    const int pitch = Pitch();
    item = NormalItem(item);
    // The numbers need two rows for the horizontal moment, and for the vertical moment when the
    // sine is printed too. The test must stay in step with the branches that fill rows, since the
    // height is taken from it.
    const bool twoRows = item == 8 || (item == 4 && !kvKh);
    const int height = pitch * (twoRows ? 3 : 2);
    if (!surface) return height;
    static constexpr const char* kCoefficientForms[] = {"({P1}+{P2})･sin(θ+δ)･L", "({P1}+{P2})･x･sin(θ+δ)･L",
                                                        "({P1}+{P2})･cos(θ+δ)･L",
                                                        "({P1}･@RD[y][1]+{P2}･@RD[y][2])･cos(θ+δ)･L"};
    static constexpr const char* kKvKhForms[] = {"(@RD[p][v1]'+@RD[p][v2]')･L", "(@RD[p][v1]'+@RD[p][v2]')･x･L",
                                                 "(@RD[p][h1]'+@RD[p][h2]')･L",
                                                 "(@RD[p][h1]'･@RD[y][1]+@RD[p][h2]'･@RD[y][2])･L"};
    const int index = (IsVertical(item) ? 0 : 2) + (IsMoment(item) ? 1 : 0);
    const Cell equals{"=", kCentre, "="};
    const Cell times{kTimes, kCentre, kTimes};
    const Cell empty{"", kCentre};
    const bool leftFormula = !kvKh && (item == 3 || item == 4);
    DrawRows(surface, position.x, position.y,
             {{{PartSymbol(item), kLeft, "@RD[M][pv]"},
               equals,
               {kvKh ? kKvKhForms[index] : EpFormula(kCoefficientForms[index], line.passive),
                leftFormula ? kLeft : kCentre}}});
    position.y += pitch;

    const std::string trig =
        report::FormatText("%s(%s)", IsVertical(item) ? "sin" : "cos", Angle(line.angle).c_str());
    const Cell result{Force(unitSystem, TwoPartComponent(unitSystem, item, line, kvKh)), kRight};
    const Cell unit{UnitText(IsMoment(item) ? 37 : 17, unitSystem), kLeft};
    const Cell lead{"", kLeft, "@RD[M][pv]"};
    const Cell p1{Intensity(unitSystem, line.p1), kCentre};
    const Cell p2{Intensity(unitSystem, line.p2), kCentre};
    const Cell width{Length(line.width), kCentre};
    std::vector<Row> rows;
    if (item == 8) {
        Row first{lead, equals, {"(", kCentre}, p1, times, {Length(line.y1), kCentre}, {"+", kCentre}, p2, times,
                  {Length(line.y2), kCentre}, {")", kCentre}};
        // The padding puts the width in the same column either way. With kvKh the product sign
        // follows 8 cells, at column 8; otherwise the 6 cells plus a sign and the cosine also lead
        // to column 8. The result then lands in column 11, just past the closing bracket in column
        // 10.
        Row second(kvKh ? 8 : 6, empty);
        second[0] = lead;
        if (!kvKh) {
            second.push_back(times);
            second.push_back({trig, kCentre});
        }
        second.push_back(times);
        second.push_back(width);
        second.push_back({"=", kCentre});
        second.push_back(result);
        second.push_back(unit);
        rows = {first, second};
    } else {
        Row first{lead, equals, {"(", kCentre}, p1, {"+", kCentre}, p2, {")", kCentre}};
        if (item == 4) {
            first.push_back(times);
            first.push_back({Length(line.x), kCentre});
        }
        // The factors and the result that follow the bracket, gathered apart because they either
        // continue the first row or move to a second one.
        Row tail;
        if (!kvKh) {
            tail.push_back(times);
            tail.push_back({trig, kCentre});
        }
        tail.push_back(times);
        tail.push_back(width);
        tail.push_back({"=", kCentre});
        tail.push_back(result);
        tail.push_back(unit);
        if (item == 4 && !kvKh) {
            // Seven cells cover the symbol, the equals sign and the bracketed sum, columns 0 to 6,
            // so the tail begins under the product sign in front of x.
            Row second(7, empty);
            second[0] = lead;
            second.insert(second.end(), tail.begin(), tail.end());
            rows = {first, second};
        } else {
            first.insert(first.end(), tail.begin(), tail.end());
            rows = {first};
        }
    }
    DrawRows(surface, position.x, position.y, rows);
    return height;
}

// ---- varying width ----

int EarthPressureFormulas::PrintEpBlockForceFormula(graphics::DrawingSurface* surface, graphics::Point position,
                                                    int suffix, const calc::EpFace& face, const calc::EpLayer& part,
                                                    int subKind, const EpBlockForceSource& source) {
    // Fixed at three rows, the number built below.
    const int height = 3 * Pitch();
    if (!surface) return height;
    const int unitSystem = IsSi() ? 1 : 0;
    const std::string number = suffix > 0 ? std::to_string(suffix) : std::string();
    // subKind 1 names the vertical component, 2 the horizontal one, and other values the full
    // resultant of the active or passive side.
    const std::string name = subKind == 1   ? "@RD[P][v" + number + "]"
                             : subKind == 2 ? "@RD[P][h" + number + "]"
                                            : EpResultant(face.state != 0, number.c_str());
    CForceList forces;
    double level = 0.0;
    const double p = source.BlockForce(face, part, subKind, forces, level);
    const std::string w1 = Length(part.wTop), w2 = Length(part.wBottom);
    const std::string p1 = Intensity(unitSystem, part.pTop), p2 = Intensity(unitSystem, part.pBottom);
    // Pressure and width both vary linearly over the height, which gives (2 w1 p1 + w1 p2 + w2 p1
    // + 2 w2 p2) * h / 6. With widths 1 and 2, pressures 10 and 20 and h = 3 this is 140 * 3 / 6 =
    // 70. The expression is too long for one row, so it runs over three in one column, and the
    // printed result is the source's value.
    const std::vector<Row> rows{
        {{name, kLeft}, {"=", kRight},
         {report::FormatText("( 2 %s %s %s %s + %s %s %s", kTimes, w1.c_str(), kTimes, p1.c_str(), w1.c_str(), kTimes,
                             p2.c_str()),
          kLeft}},
        {{"", kLeft}, {"", kRight},
         {report::FormatText("+ %s %s %s + 2 %s %s", w2.c_str(), kTimes, p1.c_str(), kTimes, w2.c_str()), kCentre}},
        {{"", kLeft}, {"", kRight},
         {report::FormatText("%s %s ) %s %s / 6", kTimes, p2.c_str(), kTimes, Length(part.hl).c_str()), kRight},
         {"=", kRight}, {Force(unitSystem, p), kRight}, {UnitText(17), kLeft}}};
    DrawRows(surface, position.x, position.y, rows);
    return height;
}

// Prints one component of a varying-width block, formula first and numbers below, moving position
// as PrintEpPartComponent does. The source gives the printed resultant, the arm level and the
// force list in one call.
int EarthPressureFormulas::PrintEpBlockComponent(graphics::DrawingSurface* surface, graphics::Point& position,
                                                 int item, const calc::EpFace& face, const calc::EpLayer& part,
                                                 int subKind, const EpBlockForceSource& source) {
    const int pitch = Pitch();
    if (!surface) return 2 * pitch;
    item = NormalItem(item);
    const int unitSystem = IsSi() ? 1 : 0;
    CForceList forces;
    double level = 0.0;
    const double p = source.BlockForce(face, part, subKind, forces, level);
    const std::string pText = Force(unitSystem, p);
    const std::string delta = Angle(face.delta);
    std::string formula, numbers;
    double result = 0.0;
    // For subKind 0 the source's value is the full resultant and the sine or cosine is shown.
    // Otherwise it is a component already, so the formula has just the force and, for a moment,
    // its arm. The caller should therefore pair subKind 1 with items 3 and 4, and 2 with items 7
    // and 8.
    if (subKind == 0) {
        static constexpr const char* kForms[] = {"{P}･sin(θ+δ)", "{P}･X･sin(θ+δ)", "{P}･cos(θ+δ)", "{P}･Y･cos(θ+δ)"};
        const int index = (IsVertical(item) ? 0 : 2) + (IsMoment(item) ? 1 : 0);
        formula = EpFormula(kForms[index], face.state != 0);
        const char* trig = IsVertical(item) ? "sin" : "cos";
        if (IsMoment(item))
            numbers = report::FormatText("%s %s %s %s %s(%s)", pText.c_str(), kTimes,
                                         Length(item == 4 ? face.x : level).c_str(), kTimes, trig, delta.c_str());
        else
            numbers = report::FormatText("%s %s %s(%s)", pText.c_str(), kTimes, trig, delta.c_str());
    } else if (item == 4 || item == 3) {
        formula = item == 4 ? "@RD[P][v]･X" : "@RD[P][v]";
        numbers = item == 4 ? report::FormatText("%s %s %s", pText.c_str(), kTimes, Length(face.x).c_str()) : pText;
    } else {
        formula = item == 8 ? "@RD[P][h]･Y" : "@RD[P][h]";
        numbers = item == 8 ? report::FormatText("%s %s %s", pText.c_str(), kTimes, Length(level).c_str()) : pText;
    }
    // The result is read from the force list and not multiplied out from the printed numbers.
    // m_dMx goes with the vertical force and its arm x, m_dMy with the horizontal force and its
    // level.
    switch (item) {
    case 4: result = forces.m_dMx; break;
    case 7: result = forces.m_dH; break;
    case 8: result = forces.m_dMy; break;
    default: result = forces.m_dV; break;
    }
    const Cell lead{"", kLeft, "@RD[M][pv]"};
    DrawRows(surface, position.x, position.y, {{{PartSymbol(item), kLeft, "@RD[M][pv]"}, {"=", kCentre}, {formula, kCentre}}});
    position.y += pitch;
    DrawRows(surface, position.x, position.y,
             {{lead, {"=", kCentre}, {numbers, kCentre}, {"=", kCentre}, {Force(unitSystem, result), kRight},
               {UnitText(IsMoment(item) ? 37 : 17), kLeft}}});
    return 2 * pitch;
}

// Sums one component over two blocks on the same face. The arm x is shared, while each block
// brings its own level, so the horizontal moment is printed as two products.
int EarthPressureFormulas::PrintEpTwoBlockComponent(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    int item, const calc::EpFace& face, const calc::EpLayer& part1,
                                                    const calc::EpLayer& part2, int subKind,
                                                    const EpBlockForceSource& source) {
    const int pitch = Pitch();
    item = NormalItem(item);
    // Just the horizontal moment of the full resultants has numbers on two rows, the second
    // holding the cosine. This must match the one case below that puts two texts in numbers.
    const bool twoRows = subKind == 0 && item == 8;
    const int height = pitch * (twoRows ? 3 : 2);
    if (!surface) return height;
    const int unitSystem = IsSi() ? 1 : 0;
    // Separate lists keep the blocks' forces apart; they are added only in the result.
    CForceList f1, f2;
    double y1 = 0.0, y2 = 0.0;
    const double p1 = source.BlockForce(face, part1, subKind, f1, y1);
    const double p2 = source.BlockForce(face, part2, subKind, f2, y2);
    const std::string delta = Angle(face.delta);
    const std::string x = Length(face.x);
    std::string formula;
    std::vector<std::string> numbers;  // one or two rows
    double result = 0.0;
    int formulaFlags = kCentre;
    const auto f = [&](double v) { return Force(unitSystem, v); };
    // The full resultants are printed with the sine or cosine here. In the other branch the terms
    // are the components read from the force lists, so no angle appears.
    if (subKind == 0) {
        const bool passive = face.state != 0;
        const std::string a = f(p1), b = f(p2);
        switch (item) {
        case 3:
            formula = EpFormula("({P1}+{P2})･sin(θ+δ)", passive);
            numbers = {report::FormatText("( %s + %s ) %s sin(%s)", a.c_str(), b.c_str(), kTimes, delta.c_str())};
            result = f1.m_dV + f2.m_dV;
            break;
        case 4:
            formula = EpFormula("({P1}+{P2})･X･sin(θ+δ)", passive);
            numbers = {report::FormatText("( %s + %s ) %s %s %s sin(%s)", a.c_str(), b.c_str(), kTimes, x.c_str(), kTimes,
                                          delta.c_str())};
            result = f1.m_dMx + f2.m_dMx;
            break;
        case 7:
            formula = EpFormula("({P1}+{P2})･cos(θ+δ)", passive);
            numbers = {report::FormatText("( %s + %s ) %s cos(%s)", a.c_str(), b.c_str(), kTimes, delta.c_str())};
            result = f1.m_dH + f2.m_dH;
            break;
        default:
            formula = EpFormula("({P1}･@RD[Y][1]+{P2}･@RD[Y][2])･cos(θ+δ)", passive);
            formulaFlags = kLeft;
            numbers = {report::FormatText("( %s %s %s + %s %s %s )", a.c_str(), kTimes, Length(y1).c_str(), b.c_str(),
                                          kTimes, Length(y2).c_str()),
                       report::FormatText("%s cos(%s)", kTimes, delta.c_str())};
            result = f1.m_dMy + f2.m_dMy;
            break;
        }
    } else {
        switch (item) {
        case 3:
            formula = "@RD[P][v1] + @RD[P][v2]";
            numbers = {report::FormatText("%s + %s", f(f1.m_dV).c_str(), f(f2.m_dV).c_str())};
            result = f1.m_dV + f2.m_dV;
            break;
        case 4:
            formula = "(@RD[P][v1]+@RD[P][v2])･X";
            numbers = {report::FormatText("( %s + %s ) %s %s", f(f1.m_dV).c_str(), f(f2.m_dV).c_str(), kTimes, x.c_str())};
            result = f1.m_dMx + f2.m_dMx;
            break;
        case 7:
            formula = "@RD[P][h1] + @RD[P][h2]";
            numbers = {report::FormatText("%s + %s", f(f1.m_dH).c_str(), f(f2.m_dH).c_str())};
            result = f1.m_dH + f2.m_dH;
            break;
        default:
            formula = "@RD[P][h1]･@RD[Y][1] + @RD[P][h2]･@RD[Y][2]";
            formulaFlags = kLeft;
            numbers = {report::FormatText("%s %s %s + %s %s %s", f(f1.m_dH).c_str(), kTimes, Length(y1).c_str(),
                                          f(f2.m_dH).c_str(), kTimes, Length(y2).c_str())};
            result = f1.m_dMy + f2.m_dMy;
            break;
        }
    }
    const Cell lead{"", kLeft, "@RD[M][pv]"};
    DrawRows(surface, position.x, position.y, {{{PartSymbol(item), kLeft, "@RD[M][pv]"}, {"=", kCentre}, {formula, formulaFlags}}});
    position.y += pitch;
    // Rounded after adding, so the sum can differ from that of the printed terms: two forces of
    // 10.04 print as 10.0 each in SI units, and their sum as 20.1.
    const Cell tail[] = {{"=", kCentre}, {Force(unitSystem, RoundDesignValue(result, EpForceDecimals(unitSystem))), kRight},
                         {UnitText(IsMoment(item) ? 37 : 17), kLeft}};
    std::vector<Row> rows;
    if (numbers.size() > 1) {
        // The numbers column is as wide as its first row.
        rows.push_back({lead, {"=", kCentre}, {numbers[0], kLeft}});
        rows.push_back({lead, {"", kCentre}, {numbers[1], kRight, numbers[0]}, tail[0], tail[1], tail[2]});
    } else {
        rows.push_back({lead, {"=", kCentre}, {numbers[0], kCentre}, tail[0], tail[1], tail[2]});
    }
    DrawRows(surface, position.x, position.y, rows);
    return height;
}

}  // namespace abutment

// The parapet's earth pressure, seat, approach-slab and fall-prevention sections and the wall's
// options (wall_parapet_tables.h).

#include "abutment/report/chapters/conditions/wall_parapet_tables.h"

#include "abutment/figures/parapet/parapet_figures.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/structure/struct_wall.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/input/load_body_sections.h"
#include "common/model/text/name_tables.h"
#include "common/rc/materials/rc_member_names.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"

#include <algorithm>
#include <array>
#include <string>

namespace abutment {

namespace {

// Prints the parapet's earth pressure, seat dimensions, approach-slab forces and fall-prevention
// device, and the wall's options. Each section walks a position down from y, past gap, title and
// figure to its table, and returns the distance covered; with a null surface it only measures. The
// model's mode fields decide which figure and which rows appear. Earth pressure and the
// fall-prevention device exist in two forms, one with a numbered subsection title and figure
// files, the other with a plain title line and drawn figures, and both forms share their tables.
constexpr int kParapetForceUnit = 17;     // tf or kN
constexpr int kParapetLengthUnit = 12;    // m
constexpr int kParapetAreaLoadUnit = 30;  // tf/m² or kN/m²
constexpr int kDegreeUnit = 41;
// The two earth-pressure modes known here; both earth-pressure sections answer another value with
// -1.
constexpr int kComputedEp = 0, kEnteredEp = 1;
// The figure files of the input data: 80 × 35 mm and 3 mm below.
constexpr double kInputFigureWidth = 80.0, kInputFigureHeight = 35.0, kFigureSpace = 3.0;
// The drawn figures of the design conditions: 120 × 35 mm.
constexpr double kDrawnFigureWidth = 120.0, kDrawnFigureHeight = 35.0;
constexpr int kRectangularBuffer = 1;
constexpr int kEnteredDeviceForce = 1;
// One field decides between these two, so the device rows show either the number of devices or the
// punching shear force, not both.
constexpr int kEnteredPunching = 1, kPunchingFromCount = 0;
constexpr int kTwoLinearMoments = 1;
// Rows 12..15 of the wall options are inputs before this edition index.
constexpr int kWallChangeRowsUntil = 3;

}  // namespace

// ---- the parapet's earth pressure

int WallParapetTables::PrintParapetEpCoefTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    auto table = NewTable(3, 6, Row15());
    const int height = TableHeight(*table);
    // Measuring ends here, since the height is already known and the column widths below need a
    // surface.
    if (!surface) return height;
    CPrintTable& t = *table;
    const CParapetInfo& parapet = Model().GetParapetInfo();
    t.SetCell(0, 0, "", cell::kDiagonal | cell::kMergeRight);
    t.SetCell(0, 1, "", cell::kDiagonal);
    t.SetCell(1, 0, "主働土圧係数", cell::kLeftMiddle | cell::kMergeRight | cell::kKeepTextRight);
    t.SetCell(1, 1, "ＫA", cell::kLeftMiddle);
    t.SetCell(2, 0, "壁面摩擦角", cell::kLeftMiddle | cell::kMergeRight | cell::kKeepTextRight);
    t.SetCell(2, 1, "δ", cell::kLeftMiddle);
    // Index 0 and 1 follow the load state of GetLoadStateName, so the order here must match the
    // column heads set in the loop.
    const double ka[2] = {parapet.m_dKA, parapet.m_dKEA};
    const double delta[2] = {parapet.m_dDelta, parapet.m_dDeltaE};
    const std::string degrees = UnitText(kDegreeUnit);
    const int valueCell = cell::kRightMiddle | cell::kMergeRight | cell::kKeepTextRight;
    for (int state = 0; state < 2; ++state) {
        // Each state owns a value column and a unit column: state 0 takes columns 2 and 3, state 1
        // takes 4 and 5. The head is merged over the pair.
        const int c = 2 + 2 * state;
        t.SetCell(0, c, GetLoadStateName(state, 1), cell::kDefault | cell::kMergeRight);
        t.SetCell(0, c + 1, "", cell::kDefault);
        t.SetCell(1, c, Number("%8.3f", ka[state]), valueCell);
        // The coefficient has no unit, but its unit cell is still set, because the value cell
        // merges to the right into it.
        t.SetCell(1, c + 1, "", cell::kLeftMiddle);
        t.SetCell(2, c, Number("%8.2f", delta[state]), valueCell);
        t.SetCell(2, c + 1, degrees, cell::kLeftMiddle);
    }
    const int pad = Mm(2.0);
    t.SetColumnWidth(0, ColumnTextWidth(*surface, t, 0, 1) + pad);
    t.SetColumnWidth(1, ColumnTextWidth(*surface, t, 1, 1) + pad);
    // Both states' value columns alike wide, and their unit columns.
    const int values = std::max(ColumnTextWidth(*surface, t, 2, 1), ColumnTextWidth(*surface, t, 4, 1)) + pad;
    const int units = std::max(ColumnTextWidth(*surface, t, 3, 1), ColumnTextWidth(*surface, t, 5, 1)) + pad;
    const int heads = std::max(TextWidth(*surface, t, GetLoadStateName(0, 1)), TextWidth(*surface, t, GetLoadStateName(1, 1)));
    // A head spans value and unit column, so it only asks for more room when it is wider than the
    // two together. With values 14, units 6 and a head of 26, widen is 6 and the value column
    // becomes 20; with a head of 18 it is 0.
    const int widen = std::max(0, heads - (values + units));
    for (int state = 0; state < 2; ++state) {
        t.SetColumnWidth(2 + 2 * state, values + widen);
        t.SetColumnWidth(3 + 2 * state, units);
    }
    DrawTable(*surface, t, position.x, position.y);
    position.y += height;
    return height;
}

// Prints one of up to three items under a plain title line. Item 1 brings title, pressure type,
// figure and first table; items 2 and 3 are a further table each and exist only for a computed
// pressure. An unknown mode gives -1, an item that does not exist gives 0. The chapter and section
// numbers are not used, as this form has no numbered title.
int WallParapetTables::PrintParapetEarthPressure(graphics::DrawingSurface* surface, int y, int /*chapterNo*/,
                                                 int /*sectionNo*/, int item, bool detail, int first) {
    const CParapetInfo& parapet = Model().GetParapetInfo();
    const int mode = parapet.m_nEarthPressureMode;
    if (mode != kComputedEp && mode != kEnteredEp) return -1;
    // Entered coefficients fill a single table, so items 2 and 3 end here with 0 and never reach
    // the table choice below.
    if (item < 1 || item > 3 || (mode == kEnteredEp && item != 1)) return 0;
    const int pitch = Pitch();
    int at = y;
    if (item == 1) {
        if (first == 0) at += 2 * pitch;
        TextLine(surface, Mm(8.0), at, "胸壁設計用土圧");
        at += 2 * pitch;
        if (mode == kComputedEp) {
            // The label takes both label columns of the coefficient table, so the colons line up.
            int labelWidth = 0, symbolWidth = 0;
            EarthPressureCoefficientTables widths(Abutment());
            const int both = widths.GetSeismicEpLabelWidths(surface, &labelWidth, &symbolWidth);
            PrintLabelValueRow(surface, at, "土圧の種類", "主働土圧", nullptr, -1, both);
            at += pitch;
            if (detail) {
                // The callback dereferences surface, so it must run only when there is one. The
                // position moves on by 35 + 3 = 38 mm in either case, which keeps measured and
                // drawn heights equal.
                DrawnFigure(surface, Mm(8.0), at, kDrawnFigureWidth, kDrawnFigureHeight, "胸壁設計用土圧の図",
                        [&](graphics::Rect& box) { figures::DrawParapetEarthPressureFigure(Abutment().Model(), *surface, box); });
                at += Mm(kDrawnFigureHeight + kFigureSpace);
            }
        }
    }
    graphics::Point position{Mm(8.0), at};
    int table = 0;
    if (mode == kEnteredEp) {
        table = PrintParapetEpCoefTable(surface, position);
    } else {
        EarthPressureCoefficientTables tables(Abutment());
        tables.SetObserver(Observer());
        // The parapet keeps its own earth-pressure record, so nothing is looked up by member and
        // level as in the stability's sections. The tables still take a member and a level, passed
        // as 0 and 1.
        const CEarthPressInfo& record = parapet.m_earthPressure;
        table = item == 1   ? tables.PrintSeismicEpCoefficientTable(surface, position, 0, 1, record, 0, 0)
                : item == 2 ? tables.PrintBackfillDataTable(surface, position, 0, 1, record, 0, 0)
                            : tables.PrintLevel2EpMethodTable(surface, position, 0, 1, record, 0, 0);
    }
    if (table < 0) return table;
    // The part above the table, at - y, plus the table itself. The position was passed as a copy
    // of at, so the table's own move does not count twice.
    return at - y + table;
}

// The form with a numbered subsection title. Parts, modes and return values follow
// PrintParapetEarthPressure, but whether the figure appears is asked of the context here instead
// of coming from the caller, and the tables get 1 as their last argument.
int WallParapetTables::PrintParapetEpSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                             int subsectionNo, int part, bool noGap) {
    const CParapetInfo& parapet = Model().GetParapetInfo();
    const int mode = parapet.m_nEarthPressureMode;
    if (mode != kComputedEp && mode != kEnteredEp) return -1;
    // Checked before the gap and title are added, so a part that does not exist takes no height at
    // all.
    if (part < 1 || part > 3 || (mode == kEnteredEp && part != 1)) return 0;
    const int pitch = Pitch();
    int at = y;
    if (part == 1) {
        if (!noGap) at += 2 * pitch;
        at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, "胸壁設計用土圧") + pitch;
        if (mode == kComputedEp && Abutment().IsDetailedPrint(0) != 0) {
            // The figure depends on whether the parapet has an approach slab.
            const char* file = parapet.m_nApproachSlab != 0 ? "FigParapetEpDetail2.wmf" : "FigParapetEpDetail1.wmf";
            // A figure file that cannot be placed fails the whole section with -1; the caller must
            // not read that as a height.
            if (!FigureFile(surface, Mm(8.0), at, kInputFigureWidth, kInputFigureHeight, file)) return -1;
            at += Mm(kInputFigureHeight + kFigureSpace);
        }
    }
    graphics::Point position{Mm(8.0), at};
    int table = 0;
    if (mode == kEnteredEp) {
        table = PrintParapetEpCoefTable(surface, position);
    } else {
        EarthPressureCoefficientTables tables(Abutment());
        tables.SetObserver(Observer());
        const CEarthPressInfo& record = parapet.m_earthPressure;
        table = part == 1   ? tables.PrintSeismicEpCoefficientTable(surface, position, 0, 1, record, 0, 1)
                : part == 2 ? tables.PrintBackfillDataTable(surface, position, 0, 1, record, 0, 1)
                            : tables.PrintLevel2EpMethodTable(surface, position, 0, 1, record, 0, 1);
    }
    if (table < 0) return table;
    return at - y + table;
}

// ---- the parapet's input

int WallParapetTables::PrintParapetSeatSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                               int subsectionNo, bool noGap) {
    const int pitch = Pitch();
    int at = y + (noGap ? 0 : 2 * pitch);
    at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, "受台部の構造寸法") + pitch;
    if (Abutment().IsDetailedPrint(0) != 0) {
        if (!FigureFile(surface, Mm(8.0), at, kInputFigureWidth, kInputFigureHeight, "FigParapetStruct1.wmf")) return -1;
        at += Mm(kInputFigureHeight + kFigureSpace);
    }
    const CParapetInfo& parapet = Model().GetParapetInfo();
    CTarvoStructWall wall;
    Model().GetStructWall(wall);
    using Cell = LoadBodySections::DimensionCell;
    // Each row has three cells, and an empty one keeps its place so that the columns stay aligned.
    // HR2 and HR3 stand alone in the first column.
    const std::vector<std::array<Cell, 3>> rows{{{{"HW", wall.m_dHW}, {"BS", wall.m_dBS}, {}}},
                                                {{{"HP", wall.m_dHP}, {"BP", wall.m_dBP}, {}}},
                                                {{{"HR1", parapet.m_dHR1}, {"BR", parapet.m_dBR}, {}}},
                                                {{{"HR2", parapet.m_dHR2}, {}, {}}},
                                                {{{"HR3", parapet.m_dHR3}, {}, {}}}};
    LoadBodySections dimensions(Abutment());
    return at - y + dimensions.DimensionTable(surface, Mm(8.0), at, rows, 2);
}

// Draws rows of name, symbol, value and unit, shared by the approach-slab and fall-prevention
// sections. An empty list gives 0 and draws nothing.
int WallParapetTables::SymbolValueTable(graphics::DrawingSurface* surface, int y,
                                        const std::vector<DeviceRow>& rows) {
    auto table = NewTable(static_cast<int>(rows.size()), 5, Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface || rows.empty()) return rows.empty() ? 0 : height;
    // Collects the widths over all rows while they are filled. They can be applied only after the
    // loop, when the widest text of each column is known.
    SymbolWidths widths;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const DeviceRow& row = rows[r];
        // A unit kind of 0 or more is turned into text by UnitText, and -1 falls back to the row's
        // literal text. With neither, a null pointer is passed, so a row without a unit differs
        // from one with an empty unit.
        const std::string unit = row.unitKind >= 0 ? UnitText(row.unitKind) : std::string(row.unit ? row.unit : "");
        SetSymbolValueRow(*surface, *table, static_cast<int>(r), row.name, row.symbol, row.format, row.value,
                          row.unitKind >= 0 || row.unit != nullptr ? unit.c_str() : nullptr, widths);
    }
    ApplySymbolWidths(*surface, *table, widths);
    DrawTable(*surface, *table, Mm(8.0), y);
    return height;
}

// Shows either the two entered reactions or the slab data they would be worked out from. The flag
// chooses both the figure file and the rows, so the two always belong together.
int WallParapetTables::PrintApproachSlabForceSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                     int sectionNo, int subsectionNo, bool noGap) {
    const CParapetInfo& parapet = Model().GetParapetInfo();
    const bool entered = parapet.m_nApproachSlabForces != 0;
    const int pitch = Pitch();
    int at = y + (noGap ? 0 : 2 * pitch);
    at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, "踏掛版による作用力") + pitch;
    if (Abutment().IsDetailedPrint(0) != 0) {
        const char* file = entered ? "FigParapetCushionSlabForce2.wmf" : "FigParapetCushionSlabForce.wmf";
        if (!FigureFile(surface, Mm(8.0), at, kInputFigureWidth, kInputFigureHeight, file)) return -1;
        at += Mm(kInputFigureHeight + kFigureSpace);
    }
    std::vector<DeviceRow> rows;
    if (entered) {
        // Forces get one decimal in SI and two otherwise, as a kilonewton is about a tenth of a
        // tonne-force: 12.34 tf is about 121.0 kN. The area loads below follow the same idea with
        // two and three.
        const char* force = IsSi() ? "%10.1f" : "%10.2f";
        rows = {{"受台に作用する全鉛直反力", "Ｒv", force, parapet.m_dRv, kParapetForceUnit, nullptr},
                {"踏掛版の地震時慣性力", "Ｒh", force, parapet.m_dRh, kParapetForceUnit, nullptr}};
    } else {
        const char* load = IsSi() ? "%10.2f" : "%10.3f";
        // The span's label names 0.7 times the slab length, but the value is printed as stored;
        // nothing is multiplied here. The seismic coefficient has no unit, hence -1 and null.
        rows = {{"踏掛版の長さ", "Ｌo", "%10.3f", parapet.m_dLo, kParapetLengthUnit, nullptr},
                {"支間長(0.7･Ｌoとする)", "Ｌ", "%10.3f", parapet.m_dL, kParapetLengthUnit, nullptr},
                {"踏掛版の上面舗装の自重", "ｗ1", load, parapet.m_dW1, kParapetAreaLoadUnit, nullptr},
                {"踏掛版の自重", "ｗ2", load, parapet.m_dW2, kParapetAreaLoadUnit, nullptr},
                {"踏掛版の水平震度", "ｋh", "%10.2f", parapet.m_dKh, -1, nullptr}};
    }
    return at - y + SymbolValueTable(surface, at, rows);
}

// Lists seven candidate rows in print order, each with the condition under which it applies. With
// inputForm the list keeps all seven, the others without a value; otherwise they are dropped. A
// round buffer with a device force that is not entered and punching by count gives D, L, y and n:
// four rows, or seven in the input form.
std::vector<WallParapetTables::DeviceRow> WallParapetTables::DeviceRows(bool inputForm) const {
    const CParapetInfo& p = Model().GetParapetInfo();
    // A round buffer reuses the height field as its diameter, so the first row changes its label
    // and symbol with the shape, and the width row applies to rectangles only.
    const bool rectangle = p.m_nBufferShape == kRectangularBuffer;
    const char* length = "%10.3f";
    const char* force = IsSi() ? "%10.1f" : "%10.2f";
    struct Candidate {
        DeviceRow row;
        bool applies;
    };
    const Candidate all[] = {
        {{rectangle ? "緩衝材の縦幅" : "緩衝材の直径", rectangle ? "Ｈ" : "Ｄ", length, p.m_dBufferH, kParapetLengthUnit,
          nullptr},
         true},
        {{"緩衝材の横幅", "Ｂ", length, p.m_dBufferB, kParapetLengthUnit, nullptr}, rectangle},
        {{"最外端間の鋼材間隔", "Ｌ", length, p.m_dLs, kParapetLengthUnit, nullptr}, true},
        {{"落橋防止構造の設計に用いる地震力", "ＨF", force, p.m_dHF, kParapetForceUnit, nullptr},
         p.m_nDeviceForceMode == kEnteredDeviceForce},
        {{"橋座面からの作用位置", "ｙ", length, p.m_dY, kParapetLengthUnit, nullptr}, true},
        {{"落橋防止構造の設置数", "ｎ", "%10.0f", static_cast<double>(p.m_nDeviceCount), -1, "箇所"},
         p.m_nPunchingForceMode == kPunchingFromCount},
        {{"設計押抜きせん断力", "Ｓp", "%10.3f", p.m_dSp, kParapetForceUnit, nullptr},
         p.m_nPunchingForceMode == kEnteredPunching},
    };
    std::vector<DeviceRow> rows;
    for (const Candidate& c : all) {
        if (c.applies) {
            rows.push_back(c.row);
        } else if (inputForm) {
            // Works on a copy with the format cleared: the null format marks the row as having no
            // value, while its label and symbol stay in the list.
            DeviceRow missing = c.row;
            missing.format = nullptr;
            rows.push_back(missing);
        }
    }
    return rows;
}

// The input form has a numbered title and a figure file chosen by the buffer's shape; the other
// form has a plain title line and a figure drawn from the model. Both figures take 35 + 3 = 38 mm,
// and only the file can fail the section. The row list gets the same inputForm flag, so the
// heights of the two forms may differ.
int WallParapetTables::PrintFallingBridgeForceSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                      int sectionNo, int subsectionNo, bool inputForm, bool noGap) {
    const CParapetInfo& parapet = Model().GetParapetInfo();
    const int pitch = Pitch();
    int at = y + (noGap ? 0 : 2 * pitch);
    if (inputForm) {
        at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, "落橋防止構造による作用力") +
              pitch;
        if (Abutment().IsDetailedPrint(0) != 0) {
            const char* file = parapet.m_nBufferShape == kRectangularBuffer ? "FigFallingBridgeUnit2.wmf"
                                                                            : "FigFallingBridgeUnit1.wmf";
            if (!FigureFile(surface, Mm(8.0), at, kInputFigureWidth, kInputFigureHeight, file)) return -1;
            at += Mm(kInputFigureHeight + kFigureSpace);
        }
    } else {
        TextLine(surface, Mm(8.0), at, "落橋防止構造");
        at += 2 * pitch;
        if (Abutment().IsDetailedPrint(0) != 0) {
            DrawnFigure(surface, Mm(8.0), at, kDrawnFigureWidth, kDrawnFigureHeight, "落橋防止構造の図",
                        [&](graphics::Rect& box) { figures::DrawFallingBridgeDeviceFigure(Abutment().Model(), *surface, box); });
            at += Mm(kDrawnFigureHeight + kFigureSpace);
        }
    }
    return at - y + SymbolValueTable(surface, at, DeviceRows(inputForm));
}

// ---- the wall's input

std::vector<std::pair<const char*, std::optional<std::string>>> WallParapetTables::WallOptionRows() const {
    const CAbutTWallInfo& w = Model().GetWallInfo();
    const CRcMember& member = w.m_member;
    std::string moments = GetMomentMethodName(w.m_nMomentMethod);
    // Only the method with two linear moments has a height of zero moment, so it is added to the
    // text for that method alone.
    if (w.m_nMomentMethod == kTwoLinearMoments)
        moments += " (ﾓｰﾒﾝﾄ０位置 Ho=" + Number("%10.3f m)", w.m_dZeroMomentHeight);
    // The section change's rows are inputs before edition index 3 only.
    const bool changeRows = Edition() < kWallChangeRowsUntil;
    // Wraps the values of the last four rows. The text is built by the caller in any case and
    // discarded from edition index 3 on.
    const auto until = [&](std::string text) { return changeRows ? std::optional<std::string>(std::move(text)) : std::nullopt; };
    return {
        {"軸圧縮力による補正", GetDoName(w.m_nAxialCorrection)},
        {"d/1.15と橋脚高の比較", GetDoName(w.m_nCompareHeight)},
        {"最小鉄筋量の照査範囲", MemberTypeName(member.m_nMinRebarRange)},
        {"最小鉄筋量Acminの判定方法", MinRebarRuleName(member.m_nMinRebarRule)},
        {"鉄筋応力度の照査位置", CoverReferenceName(member.m_material.m_nRebarCheckPosition)},
        {"部材の状態", EnvironmentName(member.m_material.m_nEnvironment)},
        {"ﾓｰﾒﾝﾄの計算方法", moments},
        {"鉛直力による偏心ﾓｰﾒﾝﾄの取扱", GetConsiderName(w.m_nVerticalEccentricity, 1)},
        {"任意荷重の偏心ﾓｰﾒﾝﾄの取扱", GetConsiderName(w.m_nAnyloadEccentricity, 1)},
        {"土圧の鉛直成分の取扱", GetConsiderName(w.m_nEarthPressureVertical, 1)},
        {"ﾊﾟﾗﾍﾟｯﾄ天端の過載荷重の取扱", GetConsiderName(w.m_nParapetOverload, 1)},
        {"断面変化位置の計算方法", until(std::string(CalcMethodName(member.m_nSectionChangeMethod)) + " (重ね継手長 la=" +
                                         Number("%10.1f φ)", member.m_dLapLength))},
        {"断面変化位置の取扱", until(GetCutPositionName(w.m_nChangeHandling))},
        {"圧接を行う最小鉄筋径", until(w.m_strWeldMinBar)},
        {"σsaの低減係数 α", until(Number("%10.2f", member.m_dAllowReduction))},
    };
}

// Prints the section title, a subsection title with the fixed number 1, and one line of one pitch
// per option. There is no figure and no page break inside, so the whole block has to fit where the
// caller places it.
int WallParapetTables::PrintWallOptionsSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                               bool noGap) {
    const int pitch = Pitch();
    int at = y + (noGap ? 0 : 2 * pitch);
    at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "竪壁の設計") + pitch;
    at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, 1, "オプション") + pitch;
    // The loop keeps the returned list alive until it ends, so the c_str pointers handed to the
    // row writer stay valid during each call. A missing option is passed as null, not as an empty
    // text.
    for (const auto& [label, value] : WallOptionRows()) {
        PrintLabelValueRow(surface, at, label, value ? value->c_str() : nullptr, nullptr, -1, 0);
        at += pitch;
    }
    return at - y;
}

}  // namespace abutment

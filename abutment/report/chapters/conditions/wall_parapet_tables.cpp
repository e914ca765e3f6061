/*
 * Sets parapet and wall tables for the report and works out the height they take. The printing
 * methods follow one path for both passes: with a null surface they add up heights, with a surface
 * they also draw, so measuring and drawing agree. A negative result stands for a failure and is
 * handed up in place of a height. The hoop section is the part that can break over pages:
 * HoopBarRun asks FitHoopBarRows which rows fit, and that method measures shorter and shorter runs
 * through PrintHoopBarTable, the same method that draws them.
 */
#include "abutment/report/chapters/conditions/wall_parapet_tables.h"

#include "abutment/calc/parapet/parapet_forces.h"
#include "abutment/figures/parapet/parapet_figures.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/model/wall/wall_info.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/materials/rc_member_names.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"

#include <algorithm>
#include <string>
#include <utility>

namespace abutment {

namespace {

constexpr int kForceUnit = 17;   // tf or kN
constexpr int kLengthUnit = 12;  // m
constexpr const char* kHoopTitle = "帯鉄筋";

}  // namespace

const report::HoopTableWording WallParapetTables::kHoopWording{"壁基部", "橋座", true};

WallParapetTables::WallParapetTables(AbutmentReportContext& context)
    : InputHeadSections(context), hoops_(context, kHoopWording) {}

// The hoop table is a writer of its own, held as a member, and the base class does not know of it,
// so the observer is handed to both.
void WallParapetTables::SetObserver(report::TableObserver* observer) {
    InputHeadSections::SetObserver(observer);
    hoops_.SetObserver(observer);
}

// Returns the distance from y to the line after the last row. With a pitch of 10 and titles 20
// high that is 20 for the gap, 30 for a title with its line (twice) and 150 for the fifteen rows,
// 230 in all; noGap takes off the first 20.
int WallParapetTables::PrintParapetOptionsSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                  int sectionNo, bool noGap) {
    const CParapetInfo& p = Model().GetParapetInfo();
    const auto& material = p.m_member.m_material;
    // The device is an input from edition index 3 on.
    const char* device = Edition() >= 3 ? GetInstallName(p.m_nDevice) : "***************";
    // The order here is the printed order, and one more entry makes the section one pitch higher.
    // The pairs hold bare pointers, so the texts must stay valid until the loop below has printed
    // them.
    const std::pair<const char*, const char*> rows[] = {
        {"ﾓｰﾒﾝﾄの計算位置", GetParapetCheckPosName(p.m_nMomentPosition)},
        {"せん断照査位置", GetParapetShearPosName(p.m_nShearPosition)},
        {"1/2H以内の許容せん断応力度", GetIncreaseName(p.m_nDoubleShearAllowable)},
        {"許容せん断応力度の割増制限", GetDoName(p.m_nShearIncreaseLimit)},
        {"土圧の計算方法", GetEpCoefModeName(p.m_nEarthPressureMode)},
        {"部材高の受台寸法", GetConsiderName(p.m_nSeatInHeight, 1)},
        {"任意荷重", GetConsiderName(p.m_nAnyloads, 1)},
        {"鉄筋応力度の照査位置", CoverReferenceName(material.m_nRebarCheckPosition)},
        {"部材の状態", EnvironmentName(material.m_nEnvironment)},
        {"踏掛版の設置", GetInstallName(p.m_nApproachSlab)},
        {"踏掛版による作用力の計算方法", GetDimsOrInputName(p.m_nApproachSlabForces)},
        {"落橋防止構造の設置", device},
        {"緩衝材の形状", GetBufferShapeName(p.m_nBufferShape)},
        {"落橋防止構造の設計に用いる地震力", GetAutoSetOrInputName(p.m_nDeviceForceMode)},
        {"設計押抜きせん断力の取扱", GetCountAutoOrInputName(p.m_nPunchingForceMode)},
    };
    const int pitch = Pitch();
    int at = y + (noGap ? 0 : 2 * pitch);
    at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "胸壁の設計") + pitch;
    at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, 1, "オプション") + pitch;
    for (const auto& [label, value] : rows) {
        PrintLabelValueRow(surface, at, label, value, nullptr, -1, 0);
        at += pitch;
    }
    return at - y;
}

// Fills the cells of one row and widens the running maxima in widths; it sets no column width
// itself. A null format means that there is no value to show, and the number passed in value is
// then not read.
void WallParapetTables::SetSymbolValueRow(graphics::DrawingSurface& surface, CPrintTable& table, int row,
                                          const char* name, const char* symbol, const char* format, double value,
                                          const char* unit, SymbolWidths& widths, bool textMode,
                                          const char* text) const {
    constexpr const char* kNoValue = "******";
    const auto raise = [&](int& width, const std::string& cellText) {
        width = std::max(width, TextWidth(surface, table, cellText));
    };
    table.SetCell(row, 0, name, cell::kLeftMiddle);
    raise(widths.name, name);
    if (textMode) {
        table.SetCell(row, 2, ":", cell::kDefault);
        // The text runs on into the unit column and is left out of the maxima, so a long text does
        // not widen the value column for the other rows.
        if (text != nullptr) {
            table.SetCell(row, 3, text, cell::kLeftMiddle | cell::kMergeRight);
        } else {
            table.SetCell(row, 3, kNoValue, cell::kDefault);
            raise(widths.value, kNoValue);
        }
        return;
    }
    table.SetCell(row, 1, symbol, cell::kLeftMiddle);
    raise(widths.symbol, symbol);
    table.SetCell(row, 2, "=", cell::kDefault);
    // The format is tested before Number is called, so a null format gives the asterisks. They are
    // measured like a number, which keeps the column wide enough for them.
    const std::string shown = format != nullptr ? Number(format, value) : std::string(kNoValue);
    table.SetCell(row, 3, shown, format != nullptr ? cell::kRightMiddle : cell::kDefault);
    raise(widths.value, shown);
    // Without a unit the cell stays unset and widths.unit is not raised; if no row has a unit,
    // that column ends up as the 2 mm padding alone.
    if (unit != nullptr) {
        table.SetCell(row, 4, unit, cell::kLeftMiddle);
        raise(widths.unit, unit);
    }
}

// Call this after the last SetSymbolValueRow and before the table is drawn, since the maxima are
// complete only then. The "=" column has no entry in widths and is measured here.
void WallParapetTables::ApplySymbolWidths(graphics::DrawingSurface& surface, CPrintTable& table,
                                          const SymbolWidths& widths) const {
    const int pad = Mm(2.0);
    table.SetColumnWidth(0, widths.name + pad);
    table.SetColumnWidth(1, widths.symbol + pad);
    table.SetColumnWidth(2, TextWidth(surface, table, "=") + pad);
    table.SetColumnWidth(3, widths.value + pad);
    table.SetColumnWidth(4, widths.unit + pad);
}

int WallParapetTables::PrintTLoadForceSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                              int sectionNo, int subsectionNo, bool noGap) {
    const int pitch = Pitch();
    int at = y + (noGap ? 0 : 2 * pitch);
    at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, "Ｔ荷重による作用力") + pitch;
    if (Abutment().IsDetailedPrint(0) != 0) {
        // A figure that cannot be placed ends the section with -1 before the table is built.
        // Otherwise it takes 35 mm and a 3 mm gap, the 38 mm added below.
        if (!FigureFile(surface, Mm(8.0), at, 80.0, 35.0, "FigParapetTLoad.wmf")) return -1;
        at += Mm(38.0);
    }
    // The height is taken from the empty table, so it depends on rows and pitch only and is the
    // same whether or not the cells are filled afterwards.
    auto table = NewTable(4, 5, pitch, false);
    const int height = TableHeight(*table);
    if (surface) {
        const CParapetInfo& parapet = Model().GetParapetInfo();
        const CTLoadInfo& load = parapet.m_tLoad;
        // With the approach slab the T-load stands on the slab: its loaded area is not an input. Its
        // occupied width W still is, wherever the slab's seat takes R = Rf + T/(W/2).
        const char* length = calc::ParapetTakesTLoadLengths(parapet) ? "%10.3f" : nullptr;
        const char* width = calc::ParapetTakesTLoadWidth(parapet, g_CodeEdition) ? "%10.3f" : nullptr;
        const std::string force = UnitText(kForceUnit);
        const std::string metre = UnitText(kLengthUnit);
        SymbolWidths widths;
        CPrintTable& t = *table;
        SetSymbolValueRow(*surface, t, 0, "Ｔ荷重の片側荷重", "Ｔ", IsSi() ? "%10.1f" : "%10.2f", load.m_dT,
                          force.c_str(), widths);
        SetSymbolValueRow(*surface, t, 1, "載荷面の橋軸方向の辺長", "ａ", length, load.m_dA, metre.c_str(), widths);
        SetSymbolValueRow(*surface, t, 2, "載荷面の橋軸直角方向の辺長", "ｂ", length, load.m_dB, metre.c_str(), widths);
        SetSymbolValueRow(*surface, t, 3, "Ｔ荷重１組の占有幅", "Ｗ", width, load.m_dW, metre.c_str(), widths);
        ApplySymbolWidths(*surface, t, widths);
        DrawTable(*surface, t, Mm(8.0), at);
    }
    // at still stands at the top edge of the table here, so the table's height is added once, in
    // the result.
    return at - y + height;
}

// Moves position.y only when it draws; a measuring call returns the height and leaves position
// alone. A caller should count either the result or the moved position, not both.
int WallParapetTables::PrintParapetAnyloadTable(graphics::DrawingSurface* surface, graphics::Point& position) {
    auto table = NewTable(3, 6, Row15());
    const int height = TableHeight(*table);
    if (!surface) return height;
    CPrintTable& t = *table;
    const CParapetInfo& parapet = Model().GetParapetInfo();
    const int labelCell = cell::kLeftMiddle | cell::kMergeRight | cell::kKeepTextRight;
    const int valueCell = cell::kRightMiddle | cell::kMergeRight | cell::kKeepTextRight;
    t.SetCell(0, 0, "", cell::kDiagonal | cell::kMergeRight);
    t.SetCell(0, 1, "", cell::kDiagonal);
    t.SetCell(1, 0, "作用力", labelCell);
    t.SetCell(1, 1, "Ｈ", cell::kLeftMiddle);
    t.SetCell(2, 0, "作用位置", labelCell);
    t.SetCell(2, 1, "ｙ", cell::kLeftMiddle);
    const char* forceFormat = IsSi() ? "%10.1f" : "%10.2f";
    const std::string forceUnit = UnitText(kForceUnit);
    const std::string lengthUnit = UnitText(kLengthUnit);
    std::string heads[2];
    for (int face = 0; face < 2; ++face) {
        const CParapetAnyloadInfo& load = parapet.m_anyloads[static_cast<std::size_t>(face)];
        // Two label columns come first, then a value and unit pair for a face: face 0 takes
        // columns 2 and 3, face 1 takes 4 and 5.
        const int c = 2 + 2 * face;
        heads[face] = std::string(GetFaceName(face)) + "鉄筋計算用";
        t.SetCell(0, c, heads[face], cell::kDefault | cell::kMergeRight);
        t.SetCell(0, c + 1, "", cell::kDefault);
        t.SetCell(1, c, Number(forceFormat, load.m_dH), valueCell);
        t.SetCell(1, c + 1, forceUnit, cell::kLeftMiddle);
        t.SetCell(2, c, Number("%8.3f", load.m_dY), valueCell);
        t.SetCell(2, c + 1, lengthUnit, cell::kLeftMiddle);
    }
    const int pad = Mm(2.0);
    for (int c = 0; c < 6; ++c) t.SetColumnWidth(c, ColumnTextWidth(*surface, t, c, 1) + pad);
    // A face's value and unit together at least as wide as its head: the value column takes the rest.
    for (int face = 0; face < 2; ++face) {
        const int c = 2 + 2 * face;
        const int need = TextWidth(*surface, t, heads[face]) + pad;
        const int have = t.GetColumnWidth(c) + t.GetColumnWidth(c + 1);
        // Only the value column grows, by exactly what is lacking. With a head needing 106, a
        // value column of 50 and a unit column of 26, the value column becomes 50 + 106 - 76 = 80
        // and the pair is 106 wide.
        if (have < need) t.SetColumnWidth(c, t.GetColumnWidth(c) + need - have);
    }
    DrawTable(*surface, t, position.x, position.y);
    position.y += height;
    return height;
}

int WallParapetTables::PrintParapetAnyloadSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                  int sectionNo, int subsectionNo, bool inputForm, bool noGap) {
    const int pitch = Pitch();
    int at = y + (noGap ? 0 : 2 * pitch);
    if (inputForm) {
        at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, "任意荷重") + pitch;
    } else {
        TextLine(surface, Mm(8.0), at, "胸壁設計用任意荷重");
        at += 2 * pitch;
    }
    if (Abutment().IsDetailedPrint(0) != 0) {
        const double width = inputForm ? 80.0 : 120.0;
        const double height = inputForm ? 30.0 : 35.0;
        if (inputForm) {
            if (!FigureFile(surface, Mm(8.0), at, width, height, "FigParapetAnyload.wmf")) return -1;
        } else {
            DrawnFigure(surface, Mm(8.0), at, width, height, "胸壁設計用任意荷重の図",
                        [&](graphics::Rect& box) { figures::DrawParapetLoadFigure(Abutment().Model(), *surface, box); });
        }
        at += Mm(height + 3.0);
    }
    graphics::Point position{Mm(8.0), at};
    // Drawing moves position.y but not at, so the sum below counts the table once in both passes.
    const int table = PrintParapetAnyloadTable(surface, position);
    if (table < 0) return table;
    return at - y + table;
}

// Row i of the result is range i of the wall, so the row numbers used for paging are range
// indices. The vector is emptied first, which lets a caller reuse it.
bool WallParapetTables::HoopRows(std::vector<report::HoopRow>& rows) const {
    rows.clear();
    const CAbutTWallInfo& wall = Model().GetWallInfo();
    const auto count = static_cast<std::ptrdiff_t>(wall.GetShearBarRangeCount());
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const CRcShearStArrInfo* range = wall.GetShearBarRange(i);
        // Rows copied before the missing record stay in the vector, so on false the caller has to
        // discard them.
        if (!range) return false;
        report::HoopRow row;
        row.height = range->m_dStoredValue;
        row.bar = range->m_strBarName;
        row.count = range->m_nSets;
        row.spacing = range->m_dSpacing;
        row.area = range->m_dAw;
        row.angle = range->m_dTheta;
        rows.push_back(row);
    }
    return true;
}

int WallParapetTables::PrintHoopBarRowsTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                             int firstRow, int lastRow) {
    std::vector<report::HoopRow> rows;
    if (!HoopRows(rows)) return -1;
    return hoops_.PrintHoopTable(surface, position, rows, firstRow, lastRow, false);
}

int WallParapetTables::PrintHoopBarTable(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                         int firstRow, int lastRow, int headingForm, bool noGap) {
    // A negative first row counts as 0 and so gets the gap and the heading of a first run.
    firstRow = std::max(firstRow, 0);
    const int pitch = Pitch();
    int at = y;
    if (!noGap && firstRow == 0) at += 2 * pitch;
    // A continuation run, say from row 5, starts at y with neither gap nor heading. A first run in
    // the plain form with a pitch of 10 puts 20 of gap and 20 of heading above the rows.
    if (firstRow == 0) {
        switch (headingForm) {
        case kHoopSubsection:
            at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, 4, kHoopTitle) + pitch;
            break;
        case kHoopPlain:
        // An unknown heading form prints like the plain one, at 8 mm.
        case kHoopPageEdge:
        default:
            TextLine(surface, headingForm == kHoopPageEdge ? Mm(1.0) : Mm(8.0), at, kHoopTitle);
            at += 2 * pitch;
            break;
        }
    }
    graphics::Point position{Mm(8.0), at};
    const int table = PrintHoopBarRowsTable(surface, position, firstRow, lastRow);
    if (table < 0) return table;
    return at - y + table;
}

// Starts with all remaining rows and drops the last one until the run fits. With ten ranges and
// room for seven rows below the heading it tries last rows 9, 8, 7 and 6 and stops at 6. A result
// of 0 can mean either finished or failed, so error has to be read as well.
int WallParapetTables::FitHoopBarRows(int y, int firstRow, int& lastRow, bool& tooSmall, bool& error,
                                      int headingForm, bool noGap) {
    tooSmall = false;
    error = false;
    const int count = static_cast<int>(Model().GetWallInfo().GetShearBarRangeCount());
    lastRow = count - 1;
    // A wall without ranges also ends here, with lastRow at -1.
    if (firstRow >= count) return 0;
    const int room = Page().GetRoomBelow(y);
    for (;;) {
        const int height = PrintHoopBarTable(nullptr, y, 0, 0, firstRow, lastRow, headingForm, noGap);
        if (height < 0) {
            error = true;
            return 0;
        }
        if (height <= room) return 1;
        // Shrinking must stop at a single row. One step further from row 0, lastRow would be -1,
        // which the row table takes as "up to the last range".
        if (lastRow <= firstRow) {
            tooSmall = true;
            return 1;
        }
        --lastRow;
    }
}

report::RowRun WallParapetTables::HoopBarRun(int y, int firstRow, bool firstOnPage, int chapterNo, int sectionNo,
                                             int headingForm) {
    int last = -1;
    bool tooSmall = false, error = false;
    const int answer = FitHoopBarRows(y, firstRow, last, tooSmall, error, headingForm, false);
    // The error flag is tested first because FitHoopBarRows also answers 0 on an error, which
    // would otherwise pass for the end of the rows.
    if (error) return report::RowRun::Error();
    if (answer == 0) return report::RowRun::Done();
    // A row too big for the room moves to the next page only if something already stands on this
    // one. On an empty page it is accepted, since a new page would give it no more room and the
    // probe would repeat without end.
    if (tooSmall && !firstOnPage) return {report::RowRun::Kind::PageFull, firstRow, last, firstRow};
    // Measured once more, now with the real title numbers, because the fit search does not hand
    // back the height.
    const int height = PrintHoopBarTable(nullptr, y, chapterNo, sectionNo, firstRow, last, headingForm, false);
    if (height < 0) return report::RowRun::Error();
    // The fourth value is the row to go on from: after rows 0 to 6 it is 7, and once it reaches
    // the number of ranges the next probe answers Done.
    return {report::RowRun::Kind::Run, firstRow, last, last + 1, height};
}

}  // namespace abutment

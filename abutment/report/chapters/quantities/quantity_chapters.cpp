/*
 * Fills the abutment's quantity and cost tables and wraps each in a one-page chapter. Data runs
 * one way, from the model's quantity record through formatted cell texts and column widths to the
 * drawn table. The figures are stored ones, apart from wall and footing sums in 計 rows and the
 * formwork cost of each part, which the record gives on request. With a null surface the table
 * writers return the height alone, taken from the same table as in the drawing pass, so both
 * passes agree. Cells have to be filled before the widths are set, since some widths are read back
 * from the cell texts.
 */
#include "abutment/report/chapters/quantities/quantity_chapters.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/structure/volume.h"
#include "abutment/model/text/unit_label.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/model/text/text_format.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/tables/heading_and_table.h"
#include "common/report/tables/quantity_table_cells.h"

#include <algorithm>
#include <cmath>

namespace abutment {

namespace {

using namespace report::quantity_cells;

// Unit kinds of the abutment's unit labels, always in gravitational units.
constexpr int kAbtSquareMetre = 13;
constexpr int kAbtCubicMetre = 14;
constexpr int kAbtTon = 17;
constexpr int kAbtTonPerCubicMetre = 31;
constexpr int kAbtYenPerCubicMetre = 48;
constexpr int kAbtYenPerSquareMetre = 49;
constexpr int kAbtYenPerTon = 50;

// These two index the second subscript of m_dQuantity and are also what FormworkPartCost takes.
constexpr int kAbtWall = CTarvoVolume::kWallPart;
constexpr int kAbtFooting = CTarvoVolume::kFootingPart;
// Indexed by the loop counter of the row writers, not by the part constants, so the order must
// stay that of their parts arrays: wall, then footing.
const char* const kAbtPartNames[] = {"竪壁部", "底版部"};

// The label is built with fixed zeros and not from the document's settings, which keeps the tables
// in gravitational units in an SI document too.
std::string AbtUnit(int kind) {
    CUnitLabel label(0, 0);
    return label.GetPlainText(kind);
}

// One decimal for concrete, formwork, rebar and excavation alike; just the rebar rate and the
// slope use formats of their own.
std::string AbtQuantity(double value) { return FormatNumberTrimmed("%10.1f", value); }

// A group name over three rows: the text in the first, joined down to the third.
void AbtGroupOverThreeRows(CPrintTable& table, int row, const char* text) {
    // The first cell joins to the second and the second to the third, so the third needs no call.
    // Text set there later would fall inside the joined cell.
    table.SetCell(row, 0, text, kQtyCentreJoinDown);
    table.SetCell(row + 1, 0, "", kQtyCentreJoinDown);
}

}  // namespace

// The context goes to the base for the page and text helpers and is kept here under its own type,
// because Model() is needed. It is held by reference and must outlive the tables.
QuantityTables::QuantityTables(AbutmentReportContext& context) : report::TableWriter(context), abutment_(context) {}

int QuantityTables::PrintQuantityTable(graphics::DrawingSurface* surface, const graphics::Point& position) {
    // One head row, three groups of three rows and the excavation row: 1 + 9 + 1 = 11. The row
    // numbers below are fixed, so a new group means changing this count and the rows after it.
    auto table = NewTable(11, 6, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    // The record is read by reference at print time, so the quantity calculation must have filled
    // it before the chapter is drawn.
    const CTarvoVolume& volume = abutment_.Model().GetVolume();
    const auto& q = volume.m_dQuantity;
    CPrintTable& t = *table;
    SetQuantityHeads(t);
    // Writes wall, footing and 計 from `row` on. The remarks columns 4 and 5 are left as one blank
    // joined cell in each of the three rows.
    const auto groupRows = [&](int row, const char* group, int unit, int quantityRow) {
        AbtGroupOverThreeRows(t, row, group);
        const int parts[] = {kAbtWall, kAbtFooting};
        for (int k = 0; k < 2; ++k) {
            t.SetCell(row + k, 1, kAbtPartNames[k], kQtyCentre);
            t.SetCell(row + k, 2, AbtUnit(unit), kQtyCentre);
            t.SetCell(row + k, 3, AbtQuantity(q[quantityRow][parts[k]]), kQtyRight);
            t.SetCell(row + k, 4, "", kQtyCentreJoinRight);
        }
        t.SetCell(row + 2, 1, "計", kQtyCentre);
        t.SetCell(row + 2, 2, AbtUnit(unit), kQtyCentre);
        // The sum is taken before rounding, so it can differ from the printed parts in the last
        // digit: 10.04 and 10.04 print as 10.0 each, their sum 20.08 as 20.1.
        t.SetCell(row + 2, 3, AbtQuantity(q[quantityRow][kAbtWall] + q[quantityRow][kAbtFooting]), kQtyRight);
        t.SetCell(row + 2, 4, "", kQtyCentreJoinRight);
    };
    groupRows(1, "ｺﾝｸﾘｰﾄ", kAbtCubicMetre, CTarvoVolume::kConcreteRow);
    groupRows(4, "普通型枠", kAbtSquareMetre, CTarvoVolume::kFormworkRow);
    groupRows(7, "鉄　　筋", kAbtTon, CTarvoVolume::kRebarRow);
    const double rates[] = {volume.m_dValues[CTarvoVolume::kWallRebarRateValue],
                            volume.m_dValues[CTarvoVolume::kFootingRebarRateValue]};
    // Has to follow the rebar group, which writes joined blanks into these cells. Rows 7 and 8 are
    // its wall and footing; its 計 in row 9 keeps the blank, as a rate belongs to one part.
    for (int k = 0; k < 2; ++k) {
        t.SetCell(7 + k, 4, FormatNumberTrimmed("%10.3f", rates[k]), kQtyRightKeptInCell);
        t.SetCell(7 + k, 5, AbtUnit(kAbtTonPerCubicMetre), kQtyLeft);
    }
    // Excavation is not split into parts, so its name takes columns 0 and 1 together and column 1
    // gets no text.
    t.SetCell(10, 0, "掘　　削", kQtyCentreJoinRight);
    t.SetCell(10, 2, AbtUnit(kAbtCubicMetre), kQtyCentre);
    t.SetCell(10, 3, AbtQuantity(volume.m_dValues[CTarvoVolume::kExcavationValue]), kQtyRight);
    const std::string slope =
        "掘削勾配 1:" + FormatNumberTrimmed("%10.2f", volume.m_dValues[CTarvoVolume::kExcavationSlopeValue]);
    t.SetCell(10, 4, slope, kQtyLeftJoinRight);

    // The margin is added to the widest text of a column, 2 mm in all and not on each side.
    const int margin = Mm(2.0);
    t.SetColumnWidth(0, Widest(*surface, t, {"ｺﾝｸﾘｰﾄ", "普通型枠", "鉄　　筋", "掘　　削"}) + margin);
    t.SetColumnWidth(1, Widest(*surface, t, {"竪壁部", "底版部", "計"}) + margin);
    WidenPair(t, 0, 1, TextWidth(*surface, t, "項　目"));
    t.SetColumnWidth(2, Widest(*surface, t, {"単位", AbtUnit(kAbtCubicMetre), AbtUnit(kAbtSquareMetre)}) + margin);
    t.SetColumnWidth(3, ColumnTextWidth(*surface, t, 3) + margin);
    // The slope text is left out here because it runs over columns 4 and 5; counted in, it would
    // widen column 4 alone. The pair is fitted to it below.
    t.SetColumnWidth(4, Widest(*surface, t, {"備　考", t.Cell(7, 4).m_strText, t.Cell(8, 4).m_strText}) + margin);
    t.SetColumnWidth(5, margin);
    WidenPair(t, 5, 4, TextWidth(*surface, t, slope) + margin);
    DrawTable(*surface, t, position.x, position.y);
    return height;
}

int QuantityTables::PrintCostTable(graphics::DrawingSurface* surface, const graphics::Point& position) {
    // Two head rows, three groups of three rows, excavation in row 11 and the total in row 12: 2 +
    // 9 + 2 = 13.
    auto table = NewTable(13, 7, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    const CTarvoVolume& volume = abutment_.Model().GetVolume();
    const auto& q = volume.m_dQuantity;
    const auto& price = volume.m_dUnitPrice;
    const auto& cost = volume.m_dCost;
    CPrintTable& t = *table;
    // The abutment's cost column joins right and down.
    SetCostHeads(t, kQtyCentreJoinBoth);
    // Rows of a group: the two parts, then 計 with the sum of the quantities and `sumCost`.
    const auto groupRows = [&](int row, const char* group, int unit, int priceUnit, int quantityRow,
                               const double partPrices[2], const double partCosts[2], double sumCost) {
        // The caller passes `sumCost` instead of having it added here, because the formwork group
        // prints a stored total and the other two add their parts.
        AbtGroupOverThreeRows(t, row, group);
        const int parts[] = {kAbtWall, kAbtFooting};
        for (int k = 0; k < 2; ++k) {
            t.SetCell(row + k, 1, kAbtPartNames[k], kQtyCentre);
            t.SetCell(row + k, 2, AbtQuantity(q[quantityRow][parts[k]]), kQtyRight);
            t.SetCell(row + k, 3, AbtUnit(unit), kQtyCentre);
            t.SetCell(row + k, 4, FormatWithThousands(partPrices[k]), kQtyRight);
            t.SetCell(row + k, 5, AbtUnit(priceUnit), kQtyCentre);
            t.SetCell(row + k, 6, FormatWithThousands(partCosts[k]), kQtyRight);
        }
        t.SetCell(row + 2, 1, "計", kQtyCentre);
        t.SetCell(row + 2, 2, AbtQuantity(q[quantityRow][kAbtWall] + q[quantityRow][kAbtFooting]), kQtyRight);
        t.SetCell(row + 2, 3, AbtUnit(unit), kQtyCentre);
        // Wall and footing can have different unit prices, so the sum row shows dashes for price
        // and price unit.
        t.SetCell(row + 2, 4, "-", kQtyCentre);
        t.SetCell(row + 2, 5, "-", kQtyCentre);
        t.SetCell(row + 2, 6, FormatWithThousands(sumCost), kQtyRight);
    };
    {
        // Concrete is priced for each part, and price and cost share the same item index.
        const double prices[] = {price[CTarvoVolume::kConcreteWallItem], price[CTarvoVolume::kConcreteFootingItem]};
        const double costs[] = {cost[CTarvoVolume::kConcreteWallItem], cost[CTarvoVolume::kConcreteFootingItem]};
        groupRows(2, "ｺﾝｸﾘｰﾄ", kAbtCubicMetre, kAbtYenPerCubicMetre, CTarvoVolume::kConcreteRow, prices, costs,
                  costs[0] + costs[1]);
    }
    {
        // Each part's formwork cost as the cost calculation rounds it (half up to thousand yen), so
        // that the two rows add up to the stored formwork cost printed in 計.
        const double p = price[CTarvoVolume::kFormworkItem];
        // Formwork has a single unit price, shown in both part rows.
        const double prices[] = {p, p};
        const double costs[] = {volume.FormworkPartCost(kAbtWall), volume.FormworkPartCost(kAbtFooting)};
        groupRows(5, "普通型枠", kAbtSquareMetre, kAbtYenPerSquareMetre, CTarvoVolume::kFormworkRow, prices, costs,
                  cost[CTarvoVolume::kFormworkItem]);
    }
    {
        const double prices[] = {price[CTarvoVolume::kRebarWallItem], price[CTarvoVolume::kRebarFootingItem]};
        const double costs[] = {cost[CTarvoVolume::kRebarWallItem], cost[CTarvoVolume::kRebarFootingItem]};
        groupRows(8, "鉄　　筋", kAbtTon, kAbtYenPerTon, CTarvoVolume::kRebarRow, prices, costs, costs[0] + costs[1]);
    }
    // Excavation has one row and no 計; its cost is the stored one, like the price beside it.
    t.SetCell(11, 0, "掘　　削", kQtyCentreJoinRight);
    t.SetCell(11, 2, AbtQuantity(volume.m_dValues[CTarvoVolume::kExcavationValue]), kQtyRight);
    t.SetCell(11, 3, AbtUnit(kAbtCubicMetre), kQtyCentre);
    t.SetCell(11, 4, FormatWithThousands(price[CTarvoVolume::kExcavationItem]), kQtyRight);
    t.SetCell(11, 5, AbtUnit(kAbtYenPerCubicMetre), kQtyCentre);
    t.SetCell(11, 6, FormatWithThousands(cost[CTarvoVolume::kExcavationItem]), kQtyRight);
    t.SetCell(12, 0, "合　計", kQtyCentreJoinRight);
    // Column 1 is skipped since the caption in column 0 is joined over it. Quantities of different
    // units have no common sum, hence the dashes.
    for (int column = 2; column < 6; ++column) t.SetCell(12, column, "-", kQtyCentre);
    // The total is the record's own value and is not added up from the rows above; a row added to
    // this table does not change it.
    t.SetCell(12, 6, FormatWithThousands(volume.m_dValues[CTarvoVolume::kTotalCostValue]), kQtyRight);

    const int margin = Mm(2.0);
    t.SetColumnWidth(0, Widest(*surface, t, {"ｺﾝｸﾘｰﾄ", "普通型枠", "鉄　　筋"}) + margin);
    t.SetColumnWidth(1, Widest(*surface, t, {"竪壁部", "底版部", "計"}) + margin);
    // These three texts each stand across columns 0 and 1, so they are measured against the pair
    // and not against column 0.
    WidenPair(t, 0, 1, Widest(*surface, t, {"項　目", "合　計", "掘　　削"}));
    t.SetColumnWidth(2, ColumnTextWidth(*surface, t, 2, 1) + margin);
    WidenPair(t, 2, 3, TextWidth(*surface, t, "数　量"));
    t.SetColumnWidth(3, Widest(*surface, t, {"単位", AbtUnit(kAbtCubicMetre), AbtUnit(kAbtSquareMetre)}) + margin);
    t.SetColumnWidth(4, ColumnTextWidth(*surface, t, 4, 1) + margin);
    t.SetColumnWidth(5, ColumnTextWidth(*surface, t, 5, 1) + margin);
    WidenPair(t, 4, 5, TextWidth(*surface, t, "単　価"));
    t.SetColumnWidth(6, ColumnTextWidth(*surface, t, 6) + margin);
    DrawTable(*surface, t, position.x, position.y);
    return height;
}

QuantityChapter::QuantityChapter(AbutmentReportContext& context)
    : report::OneBlockChapter(context, kChapter), tables_(context) {}

std::string QuantityChapter::ChapterTitle() const { return GetReportChapterName(ChapterIndex(), 1); }

// The lambda hands on whatever surface it receives, null included, in which case the table writer
// just gives its height.
int QuantityChapter::PrintBlock(graphics::DrawingSurface* surface, int y, int chapterNumber) {
    return report::HeadingAndTable(Page(), surface, y, chapterNumber, ChapterTitle(),
                                   [this](graphics::DrawingSurface* s, const graphics::Point& at) {
                                       return tables_.PrintQuantityTable(s, at);
                                   });
}

// This chapter owns its own QuantityTables, so an observer set on the quantity chapter does not
// hear of the cost table.
CostChapter::CostChapter(AbutmentReportContext& context) : report::OneBlockChapter(context, kChapter), tables_(context) {}

std::string CostChapter::ChapterTitle() const { return GetReportChapterName(ChapterIndex(), 1); }

int CostChapter::PrintBlock(graphics::DrawingSurface* surface, int y, int chapterNumber) {
    return report::HeadingAndTable(Page(), surface, y, chapterNumber, ChapterTitle(),
                                   [this](graphics::DrawingSurface* s, const graphics::Point& at) {
                                       return tables_.PrintCostTable(s, at);
                                   });
}

}  // namespace abutment

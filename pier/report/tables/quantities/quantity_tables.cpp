/*
 * Turns the model's quantities record into two ruled tables, one of quantities and one of costs.
 * Both methods take the same path: the pile flag sets the row count, the row count gives the
 * height, and a call without a surface ends there. With a surface they write the cell texts, then
 * set column widths from those texts, then draw, so a cell filled after the widths are set would
 * not be measured. The value arrays share one part order with kQtyParts, and the price and amount
 * arrays share one item order.
 */
#include "pier/report/tables/quantities/quantity_tables.h"

#include "common/model/text/text_format.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/tables/quantity_table_cells.h"
#include "common/report/text/report_text.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <array>

namespace pier {

namespace {

using namespace report::quantity_cells;

// Unit kinds, gravitational units.
constexpr int kQtyMetre = 12;
constexpr int kQtySquareMetre = 13;
constexpr int kQtyCubicMetre = 14;
constexpr int kQtyTon = 17;
constexpr int kQtyTonPerCubicMetre = 31;
constexpr int kQtyVoidCubicMetre = 44;
constexpr int kQtyYenPerCubicMetre = 48;
constexpr int kQtyYenPerSquareMetre = 49;
constexpr int kQtyYenPerMetre = 50;
constexpr int kQtyYenPerTon = 51;
constexpr int kQtyYenPerVoidCubicMetre = 52;
constexpr int kQtyGravitational = 0;

// The index is the part number of the value arrays, so reordering these names would put quantities
// beside the wrong part.
const char* const kQtyParts[] = {"梁部", "柱部", "底版部"};
// Used only to measure column 0. The rows write their own literals, so a label changed there has
// to be changed here too, or the column may come out too narrow.
constexpr std::string_view kQtyWorkItems[] = {"コンクリート", "普通型枠", "円形型枠", "中空部型枠", "鉄　　筋", "支保工"};

struct ColumnForm {
    bool circular = false;
    bool hollow = false;
};

ColumnForm ColumnFormOf(const CTarvoPCalc& model) {
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    // Any nonzero shape number counts as circular here; nothing finer is kept.
    return {body.m_nColumnShape != 0, body.m_bHollow != 0};
}

double Sum3(const std::array<double, CTarvoVolume::kPartCount>& values) { return values[0] + values[1] + values[2]; }

// "コンクリート" over four rows: the text in the first, the rule under the last.
void WorkItemOverFourRows(CPrintTable& table, int row, const char* text) {
    table.SetCell(row, 0, text, kQtyCentreJoinDown);
    table.SetCell(row + 1, 0, "", kQtyCentreJoinDown);
    table.SetCell(row + 2, 0, "", kQtyCentreJoinDown);
    table.SetCell(row + 3, 0, "", kQtyCentre);
}

}  // namespace

// Rounds to whole millimetres: 0.6096 m becomes 609.6 and prints as 610.
std::string QuantityTables::PileLabel(double diameterMetres) {
    return report::FormatText("杭(φ%s)", FormatNumberTrimmed("%20.0f", diameterMetres * 1000.0).c_str());
}

// Rows: 0 heads, 1-4 concrete, 5-8 ordinary formwork, 9 circular and 10 hollow-part formwork,
// 11-14 reinforcement, 15 falsework, 16 excavation, 17 piles. The fixed numbers below depend on
// this order, so an inserted row shifts the later ones, the row count and the range measured for
// column 4.
int QuantityTables::PrintQuantityTable(graphics::DrawingSurface* surface, const graphics::Point& position) {
    const CTarvoVolume& volume = Model().GetVolume();
    const bool piles = volume.m_bPile != 0;
    auto table = NewTable(piles ? 18 : 17, 6, Row12());
    // Taken before any cell is filled, so both passes return the same figure, and it depends on
    // the record only through the pile flag.
    const int height = TableHeight(*table);
    if (!surface) return height;

    const ColumnForm form = ColumnFormOf(Model());
    const auto quantity = [](double value) { return FormatNumberTrimmed("%20.1f", value); };
    const auto& q = volume.m_dQuantity;
    CPrintTable& t = *table;
    SetQuantityHeads(t);
    // Quantity rows of one work item over the three parts and their sum ("計").
    const auto partRows = [&](int row, const char* item, int unit, const std::array<double, 3>& values) {
        WorkItemOverFourRows(t, row, item);
        for (int part = 0; part < 3; ++part) {
            t.SetCell(row + part, 1, kQtyParts[part], kQtyCentre);
            t.SetCell(row + part, 2, UnitText(unit, kQtyGravitational), kQtyCentre);
            t.SetCell(row + part, 3, quantity(values[static_cast<std::size_t>(part)]), kQtyRight);
        }
        // The fourth row sums the unrounded parts, so it can differ in the last digit from the
        // printed ones: 1.04 three times prints as 1.0 each and 3.1 in total.
        t.SetCell(row + 3, 1, "計", kQtyCentre);
        t.SetCell(row + 3, 2, UnitText(unit, kQtyGravitational), kQtyCentre);
        t.SetCell(row + 3, 3, quantity(Sum3(values)), kQtyRight);
    };
    partRows(1, "コンクリート", kQtyCubicMetre, q[CTarvoVolume::kConcrete]);
    partRows(5, "普通型枠", kQtySquareMetre, q[CTarvoVolume::kNormalFormwork]);
    // Row 6 is the column part, 5 + 1. partRows has just written a number there, so this has to
    // come after it.
    if (form.circular) t.SetCell(6, 3, "-", kQtyCentre);  // the sum keeps the column's value
    const auto columnOnly = [&](int row, const char* item, const char* part, int unit, bool shown, double value) {
        t.SetCell(row, 0, item, kQtyCentre);
        t.SetCell(row, 1, part, kQtyCentre);
        t.SetCell(row, 2, UnitText(unit, kQtyGravitational), kQtyCentre);
        if (shown) {
            t.SetCell(row, 3, quantity(value), kQtyRight);
        } else {
            t.SetCell(row, 3, "-", kQtyCentre);
        }
    };
    columnOnly(9, "円形型枠", "柱部", kQtySquareMetre, form.circular, q[CTarvoVolume::kCircularFormwork][1]);
    columnOnly(10, "中空部型枠", "柱部", kQtySquareMetre, form.hollow, q[CTarvoVolume::kHollowFormwork][1]);
    partRows(11, "鉄　　筋", kQtyTon, q[CTarvoVolume::kRebar]);
    for (int part = 0; part < 3; ++part) {
        // Ratios go to the three part rows, 11 to 13. The sum row 14 gets none, so its columns 4
        // and 5 are joined into one empty cell by the loop further down.
        t.SetCell(11 + part, 4, FormatNumberTrimmed("%20.3f", q[CTarvoVolume::kRebarPerConcrete][static_cast<std::size_t>(part)]),
                  kQtyRightKeptInCell);
        t.SetCell(11 + part, 5, UnitText(kQtyTonPerCubicMetre, kQtyGravitational), kQtyLeft);
    }
    columnOnly(15, "支保工", "中空部", kQtyVoidCubicMetre, form.hollow, volume.m_dHollowShoring);
    t.SetCell(16, 0, "掘　　削", kQtyCentreJoinRight);
    t.SetCell(16, 2, UnitText(kQtyCubicMetre, kQtyGravitational), kQtyCentre);
    t.SetCell(16, 3, quantity(volume.m_dExcavation), kQtyRight);
    const std::string slope = "掘削勾配 1:" + FormatNumberTrimmed("%10.2f", volume.m_dExcavationSlope);
    // Fills columns 4 and 5 as one cell; the non-empty text also keeps the joining loop below from
    // overwriting the row.
    t.SetCell(16, 4, slope, kQtyLeftJoinRight);
    // Declared outside the branch because the widths below measure them in either case; without
    // piles they are empty.
    std::string pileLabel;
    std::string pileTitle;
    if (piles) {
        pileLabel = PileLabel(volume.m_dPileDiameter);
        std::string rest = volume.m_strPileTitle;
        Page().CutTextToWidth(pileTitle, *surface, rest, 22 * Blank());
        t.SetCell(17, 0, pileLabel, kQtyCentreJoinRight);
        t.SetCell(17, 2, UnitText(kQtyMetre, kQtyGravitational), kQtyCentre);
        t.SetCell(17, 3, quantity(volume.m_dPileTotalLength), kQtyRight);
        t.SetCell(17, 4, pileTitle, kQtyLeftJoinRight);
    }
    // The remark columns of the rows that do not use them form one empty cell.
    for (int row = 1; row < t.GetRowCount(); ++row)
        if (t.Cell(row, 4).m_strText.empty()) t.SetCell(row, 4, "", kQtyCentreJoinRight);

    const int margin = Mm(2.0);
    // Excavation and pile labels span columns 0 and 1, so they are left out here and considered by
    // WidenPair.
    t.SetColumnWidth(0, Widest(*surface, t, {kQtyWorkItems[0], kQtyWorkItems[1], kQtyWorkItems[2], kQtyWorkItems[3], kQtyWorkItems[4], kQtyWorkItems[5]}) + margin);
    t.SetColumnWidth(1, Widest(*surface, t, {"梁部", "柱部", "底版部", "計", "中空部"}) + margin);
    FitColumn(*surface, t, 2);
    FitColumn(*surface, t, 3, 8 * Blank());
    // Only the ratio rows 11 to 13 are measured. The slope and the pile title span columns 4 and
    // 5, and counting them here would make column 4 alone as wide as the whole text.
    t.SetColumnWidth(4, std::max(TextWidth(*surface, t, "備　考"), ColumnTextWidth(*surface, t, 4, 11, 13)) + margin);
    t.SetColumnWidth(5, TextWidth(*surface, t, UnitText(kQtyTonPerCubicMetre, kQtyGravitational)) + margin);
    WidenPair(t, 0, 1, Widest(*surface, t, {"項　目", "掘　　削", pileLabel}));
    WidenPair(t, 5, 4, Widest(*surface, t, {slope, pileTitle}) + margin);
    DrawTable(*surface, t, position.x, position.y);
    return height;
}

// Rows: 0-1 heads, 2-5 concrete, 6-9 ordinary formwork, 10 circular, 11 hollow part, 12-15
// reinforcement, 16 falsework, 17 excavation, 18 piles if present, then the grand total. Prices
// and amounts are indexed by item: 0-2 concrete parts, 3 ordinary, 4 circular, 5 hollow-part
// formwork, 6-8 reinforcement parts, and named constants for the rest.
int QuantityTables::PrintCostTable(graphics::DrawingSurface* surface, const graphics::Point& position) {
    const CTarvoVolume& volume = Model().GetVolume();
    const bool piles = volume.m_bPile != 0;
    auto table = NewTable(piles ? 20 : 19, 7, Row12());
    const int height = TableHeight(*table);
    if (!surface) return height;

    const ColumnForm form = ColumnFormOf(Model());
    const auto quantity = [](double value) { return FormatNumberTrimmed("%10.1f", value); };
    const auto& q = volume.m_dQuantity;
    const auto& price = volume.m_dUnitPrice;
    const auto& amount = volume.m_dAmount;
    CPrintTable& t = *table;
    // The pier's cost column joins down only.
    SetCostHeads(t, kQtyCentreJoinDown);

    // One body row: quantity, its unit, unit price, its unit, amount; "-" (centred) where not shown.
    const auto row = [&](int r, const std::string& qty, int unit, const std::string& unitPrice, int priceUnit,
                         const std::string& cost) {
        const auto put = [&](int column, const std::string& text) {
            t.SetCell(r, column, text, text == "-" ? kQtyCentre : kQtyRight);
        };
        put(2, qty);
        // A unit of -1 asks for a dash; the subtotals pass it for the price unit, the grand total
        // for both units.
        t.SetCell(r, 3, unit > 0 ? UnitText(unit, kQtyGravitational) : "-", kQtyCentre);
        put(4, unitPrice);
        t.SetCell(r, 5, priceUnit > 0 ? UnitText(priceUnit, kQtyGravitational) : "-", kQtyCentre);
        put(6, cost);
    };
    const auto money = [](double value) { return FormatWithThousands(value); };
    // Per-part rows of concrete (prices 0..2) or reinforcement (6..8) and their subtotal.
    const auto partRows = [&](int r, const char* item, int quantityRow, int unit, int priceUnit, int firstPrice) {
        WorkItemOverFourRows(t, r, item);
        const auto& values = q[static_cast<std::size_t>(quantityRow)];
        for (int part = 0; part < 3; ++part) {
            // One index serves price and amount: reinforcement starts at 6, so its column part
            // reads item 7.
            const auto i = static_cast<std::size_t>(firstPrice + part);
            t.SetCell(r + part, 1, kQtyParts[part], kQtyCentre);
            row(r + part, quantity(values[static_cast<std::size_t>(part)]), unit, money(price[i]), priceUnit, money(amount[i]));
        }
        t.SetCell(r + 3, 1, "計", kQtyCentre);
        const auto first = static_cast<std::size_t>(firstPrice);
        // The parts may have different unit prices, so the subtotal shows none and adds the three
        // stored amounts instead.
        row(r + 3, quantity(Sum3(values)), unit, "-", -1, money(amount[first] + amount[first + 1] + amount[first + 2]));
    };
    partRows(2, "コンクリート", CTarvoVolume::kConcrete, kQtyCubicMetre, kQtyYenPerCubicMetre, 0);

    // Ordinary formwork: one unit price; the per-part amounts computed here, unrounded.
    WorkItemOverFourRows(t, 6, "普通型枠");
    const auto& flat = q[CTarvoVolume::kNormalFormwork];
    for (int part = 0; part < 3; ++part) {
        t.SetCell(6 + part, 1, kQtyParts[part], kQtyCentre);
        const double area = flat[static_cast<std::size_t>(part)];
        // A circular column has its formwork in row 10, so its ordinary formwork row shows dashes
        // but keeps its units.
        if (part == 1 && form.circular) {
            row(6 + part, "-", kQtySquareMetre, "-", kQtyYenPerSquareMetre, "-");
        } else {
            // Yen become thousand yen: 200 m² at 8,000 yen gives 1,600,000 x 0.001 = 1,600.
            row(6 + part, quantity(area), kQtySquareMetre, money(price[3]), kQtyYenPerSquareMetre, money(area * price[3] * 0.001));
        }
    }
    t.SetCell(9, 1, "計", kQtyCentre);
    // Area and amount come from the record's own totals, not from adding the three rows above.
    row(9, quantity(volume.m_dNormalFormworkTotal), kQtySquareMetre, "-", -1, money(amount[3]));

    // Items of the column alone, shown only for its form; their unit cells stay filled.
    const auto columnItem = [&](int r, const char* item, const char* part, bool shown, double qty, int unit,
                                int priceUnit, std::size_t i) {
        t.SetCell(r, 0, item, kQtyCentre);
        t.SetCell(r, 1, part, kQtyCentre);
        if (shown) {
            row(r, quantity(qty), unit, money(price[i]), priceUnit, money(amount[i]));
        } else {
            row(r, "-", unit, "-", priceUnit, "-");
        }
    };
    columnItem(10, "円形型枠", "柱部", form.circular, volume.m_dCircularFormworkTotal, kQtySquareMetre, kQtyYenPerSquareMetre, 4);
    columnItem(11, "中空部型枠", "柱部", form.hollow, volume.m_dHollowFormworkTotal, kQtySquareMetre, kQtyYenPerSquareMetre, 5);
    partRows(12, "鉄　　筋", CTarvoVolume::kRebar, kQtyTon, kQtyYenPerTon, 6);
    columnItem(16, "支保工", "中空部", form.hollow, volume.m_dHollowShoring, kQtyVoidCubicMetre, kQtyYenPerVoidCubicMetre,
               CTarvoVolume::kShoringItem);
    t.SetCell(17, 0, "掘　　削", kQtyCentreJoinRight);
    row(17, quantity(volume.m_dExcavation), kQtyCubicMetre, money(price[CTarvoVolume::kExcavationItem]), kQtyYenPerCubicMetre,
        money(amount[CTarvoVolume::kExcavationItem]));
    std::string pileLabel;
    if (piles) {
        pileLabel = PileLabel(volume.m_dPileDiameter);
        t.SetCell(18, 0, pileLabel, kQtyCentreJoinRight);
        row(18, quantity(volume.m_dPileTotalLength), kQtyMetre, money(price[CTarvoVolume::kPileItem]), kQtyYenPerMetre,
            money(amount[CTarvoVolume::kPileItem]));
    }
    // Counted from the end, as the total stands in row 18 without piles and in row 19 with them.
    const int last = t.GetRowCount() - 1;
    t.SetCell(last, 0, "合　計", kQtyCentreJoinRight);
    row(last, "-", -1, "-", -1, money(volume.m_dTotalCost));

    const int margin = Mm(2.0);
    t.SetColumnWidth(0, Widest(*surface, t, {kQtyWorkItems[0], kQtyWorkItems[1], kQtyWorkItems[2], kQtyWorkItems[3], kQtyWorkItems[4], kQtyWorkItems[5]}) + margin);
    t.SetColumnWidth(1, Widest(*surface, t, {"梁部", "柱部", "底版部", "計", "中空部"}) + margin);
    t.SetColumnWidth(2, std::max(8 * Blank(), ColumnTextWidth(*surface, t, 2, 1)) + margin);
    t.SetColumnWidth(3, ColumnTextWidth(*surface, t, 3, 1) + margin);
    t.SetColumnWidth(4, std::max(8 * Blank(), ColumnTextWidth(*surface, t, 4, 1)) + margin);
    t.SetColumnWidth(5, ColumnTextWidth(*surface, t, 5, 1) + margin);
    FitColumn(*surface, t, 6);
    WidenPair(t, 0, 1, Widest(*surface, t, {"項　目", "掘　　削", pileLabel, "合　計"}));
    WidenPair(t, 2, 3, TextWidth(*surface, t, "数　量"));
    WidenPair(t, 4, 5, TextWidth(*surface, t, "単　価"));
    DrawTable(*surface, t, position.x, position.y);
    return height;
}

}  // namespace pier

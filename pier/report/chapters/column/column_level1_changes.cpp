/*
 * Turns the stored results of a column's section changes into printed tables: the positions where
 * the bars change, the stresses or yield moments there, and stress-strain parts for check
 * sections. Data flows one way: a record found by direction and number is turned into a Table of
 * finished strings, which PrintTable measures and draws, so nothing of the calculation is repeated
 * here. The code edition decides which rows and which tables exist, and the unit system decides
 * the decimals. The printing methods take a null surface to measure height, and they return the
 * height used, 0 where a part does not apply, or a negative value on failure.
 */
#include "pier/report/chapters/column/column_level1_changes.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/level2/level2_names.h"
#include "common/rc/section/rc_base.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/print/column_report_queries.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_change_info.h"
#include "pier/model/column/positions/column_moment_positions.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <array>

namespace pier {

namespace {

// Lengths and heights in metres are shown to the millimetre; the neutral axis has its own
// two-decimal format.
constexpr const char* kChgLength = "%10.3f";
constexpr int kChgMomentUnit = 37;  // tf･m, or kN･m in SI units
constexpr int kChgForceUnit = 17;
constexpr int kChgLengthUnit = 4;   // cm, or mm
constexpr int kChgStressUnit = 21;
constexpr int kChgCurvatureUnit = 8;

// Rows of the change record by what they hold (column_change_info.h).
enum ChgSlot : int {
    // Slots index the first dimension of m_dValues, the face being the second. Both editions share
    // the same numbers: slot 8 is the effective depth d in the older layout and the width D from
    // H8, so a slot is meaningful only together with IsNewerEdition(). From H8 the hi and hx rows
    // both read slot 10.
    kChgHo = 0, kChgHo1 = 1, kChgHoMax1 = 2, kChgLap = 3, kChgHoLap = 4, kChgHalfStress = 5, kChgHo2 = 6,
    kChgHoMax2 = 7, kChgDepth = 8, kChgHoDepthLap = 9, kChgHx = 10,
    // from H8
    kChgInertiaHeight = 0, kChgMyi = 1, kChgMyB = 2, kChgWidth = 8, kChgHi = 10,
};

// The decimals shift in opposite directions with the unit system: under system 1 forces lose a
// decimal (two to one), while stresses gain one (two to three).
const char* ChgForceFormat() { return g_UnitSystem == 1 ? "%10.1f" : "%10.2f"; }
const char* ChgStressFormat() { return g_UnitSystem == 1 ? "%10.3f" : "%10.2f"; }
const char* ChgMomentCellFormat() { return g_UnitSystem == 1 ? "%20.1f" : "%20.2f"; }

std::string ChgHeightText(double metres) { return report::FormatText("%s m", FormatNumberTrimmed(kChgLength, metres).c_str()); }

}  // namespace

ColumnLevel1Changes::ColumnLevel1Changes(PierReportContext& context)
    : TableWriter(context), stressStrain_(context) {}

// The nested stress-strain writer draws its own tables, so it needs the observer as well; set on
// the base alone, the observer would not be handed to that writer.
void ColumnLevel1Changes::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    stressStrain_.SetObserver(observer);
}

// Counts records of kind 0, the same kind that PositionTable looks up; kind 1 is what the
// check-section tables use.
int ColumnLevel1Changes::ChangeCount(int direction) const {
    return Model().GetColumnInfo().CountChangeSections(direction, 0);
}

// Two separate side columns appear only when the section has four faces and the column is not
// flagged symmetric in this direction. A record without a section counts as not having four faces
// and therefore merges.
bool ColumnLevel1Changes::MergedSides(const CColumnMomentRoot& record, int direction) const {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const CRcBase* section = record.GetSection();
    const bool fourFaces = section != nullptr && section->HasFourFaces() != 0;
    const int symmetric = direction == 0 ? column.m_bSymmetricAxis : column.m_bSymmetricPerp;
    return !fourFaces || symmetric != 0;
}

// The same lookup supplies the fallback allowables in ChangeStressTable, so a side that passes
// this test has a list to read them from.
bool ColumnLevel1Changes::HasGoverningCase(int direction, int side) const {
    return calc::GetColumnBendingSide(Model(), direction, side) != nullptr;
}

// The sides of one direction: a single entry when merged, otherwise two. A merged entry reads the
// face and the governing case of side 0, which then stands for both sides under a joint title.
std::vector<ColumnLevel1Changes::Side> ColumnLevel1Changes::StressSides(const CColumnMomentRoot& record,
                                                                        int direction) const {
    if (MergedSides(record, direction))
        return {{direction == 0 ? "起・終点側" : "左・右側", GetColumnFaceIndex(direction, 0), 0}};
    return {{GetSideName(direction, 0), GetColumnFaceIndex(direction, 0), 0},
            {GetSideName(direction, 1), GetColumnFaceIndex(direction, 1), 1}};
}

// Unlike StressSides, this covers both directions in one table, each merged or split on its own.
// Two merged directions give 2 entries, one split gives 3, and both split give 4.
std::vector<ColumnLevel1Changes::Side> ColumnLevel1Changes::PositionSides(const CColumnMomentRoot& record) const {
    std::vector<Side> sides;
    for (int d = 0; d < 2; ++d) {
        if (MergedSides(record, d)) {
            sides.push_back({GetDirectionName(d, 0), GetColumnFaceIndex(d, 0), 0});
            continue;
        }
        for (int s = 0; s < 2; ++s) sides.push_back({GetSideName(d, s), GetColumnFaceIndex(d, s), s});
    }
    return sides;
}

// Builds the position table of change l, with one adopted-value column followed by one column per
// side. The result is empty when the record or its change information is missing, which the caller
// reports as -1.
std::optional<ColumnLevel1Changes::Table> ColumnLevel1Changes::PositionTable(int direction, int l) const {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const CColumnMomentRoot* record = column.FindChangeSection(direction, l, 0);
    const CColumnChangeInfo* change = record != nullptr ? record->GetChangeInfo() : nullptr;
    if (change == nullptr) return std::nullopt;
    const std::vector<Side> sides = PositionSides(*record);
    Table table;
    table.title = report::FormatText("第 %d 断面変化位置(柱基部から %s m)", l,
                                     Number(kChgLength, record->GetStartHeight()).c_str());
    table.captionHead = "計算位置";
    table.headSpansUnit = true;
    // The adopted value is head 0, so each row must push its adopted cell, even an empty one,
    // before its side cells; otherwise the values slide under the wrong heads.
    table.heads.push_back("採用値");
    for (const Side& side : sides) table.heads.push_back(side.title);

    Table::Row types{"断面変化タイプ", "", "", {""}, false, true};
    for (const Side& side : sides)
        types.values.push_back(BarJointTypeName(change->m_nChangeType[static_cast<std::size_t>(side.face)], 0));
    table.rows.push_back(types);

    // The adopted value a row shows: ho and hx of the calculation, and the height at which the
    // resisting moment is checked.
    enum Adopted { kNone, kAdoptedHo, kAdoptedHx, kCheckHeight };
    // One description per printed row: where its side values come from and which adopted value, if
    // there is one, goes in the first column. The loop below turns these into cells, so adding a
    // row means adding one entry here.
    struct RowSource {
        std::string caption;
        const char* symbol;
        int slot;  // -1: no side values
        bool moment = false;
        bool formula = false;
        Adopted adopted = kNone;
    };
    std::vector<RowSource> rowSources;
    // The captions state the formulas, but the cells print stored values. By the H8 formula, h =
    // 10 m, Myi = 6000, MyB = 10000 and D = 2 m give hi = 10·(1 - 0.3) + 2 = 9 m.
    if (IsNewerEdition()) {
        rowSources = {{"上部構造慣性力作用位置", "h", kChgInertiaHeight},
                 {"橋脚幅", "D", kChgWidth},
                 {"段落し位置の降伏曲げﾓｰﾒﾝﾄ", "Myi", kChgMyi, true},
                 {"柱基部の降伏曲げﾓｰﾒﾝﾄ", "MyB", kChgMyB, true},
                 {"hi = h･(1-Myi/(2･MyB)) + D", "", kChgHi, false, true},
                 {"計算から求めた定着位置", "hx", kChgHx, false, false, kAdoptedHx}};
    } else {
        const std::string lap =
            report::FormatText("継手長(%sφ)", Number("%10.1f", column.m_member.m_dLapLength).c_str());
        // Older editions build up from ho. For example, ho = 6.0, ho1 = 5.5 and la = 1.2 give ho'
        // = 6.0 and ho' + la = 7.2 m.
        rowSources = {{"計算上不要となる位置", "ho", kChgHo, false, false, kAdoptedHo},
                 {"@RD[τ][m]<2/3･@RD[τ][a1]", "ho1", kChgHo1},
                 {"hoとho1の内,大きい方", "ho'", kChgHoMax1},
                 {lap, "la", kChgLap},
                 {"ho' + la", "", kChgHoLap, false, true},
                 {"@RD[σ][s] = 1/2･@RD[σ][sa]となる位置", "", kChgHalfStress}};
        // Method 1 adds a second candidate measured against τa2. With ho = 6.0, ho2 = 6.4, d = 1.8
        // and la = 1.2, ho" is 6.4 and the sum is 9.4 m. The rows go in before hx so that the
        // adopted position and the checking height stay at the bottom.
        if (column.m_member.m_nSectionChangeMethod == 1)
            rowSources.insert(rowSources.end(), {{"@RD[τ][m]<2/3･@RD[τ][a2]", "ho2", kChgHo2},
                                       {"hoとho2の内,大きい方", "ho\"", kChgHoMax2},
                                       {"断面変化後の有効高", "d", kChgDepth},
                                       {"ho\" + d + la", "", kChgHoDepthLap, false, true}});
        rowSources.push_back({"計算から求めた定着位置", "hx", kChgHx, false, false, kAdoptedHx});
        rowSources.push_back({"抵抗ﾓｰﾒﾝﾄ計算位置", "", -1, false, false, kCheckHeight});
    }
    for (const RowSource& source : rowSources) {
        Table::Row row{source.caption, source.symbol, source.moment ? UnitText(kChgMomentUnit) : "m", {}, source.formula};
        switch (source.adopted) {
        case kAdoptedHo: row.values.push_back(Number(kChgLength, change->m_dValue0)); break;
        case kAdoptedHx: row.values.push_back(Number(kChgLength, change->m_dValue1)); break;
        case kCheckHeight: row.values.push_back(Number(kChgLength, record->GetStartHeight())); break;
        default: row.values.push_back(""); break;
        }
        // The order of the tests matters. A face with change type 0 shows "-" in each of these
        // rows, including the one without a slot. The negative slot must then be caught before the
        // cast, since -1 as std::size_t would index far outside m_dValues.
        for (const Side& side : sides) {
            const auto face = static_cast<std::size_t>(side.face);
            if (change->m_nChangeType[face] == 0)
                row.values.push_back("-");
            else if (source.slot < 0)
                row.values.push_back("");
            else
                row.values.push_back(Number(source.moment ? ChgMomentCellFormat() : kChgLength,
                                            change->m_dValues[static_cast<std::size_t>(source.slot)][face]));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Gives each side two columns, one per calculated position, so a split direction has four value
// columns and a merged one has two. The result is empty without change information.
std::optional<ColumnLevel1Changes::Table> ColumnLevel1Changes::ChangeStressTable(const CColumnMomentRoot& record,
                                                                                 int direction) const {
    const CColumnChangeInfo* change = record.GetChangeInfo();
    if (change == nullptr) return std::nullopt;
    Table table;
    table.title = "断面変化位置の計算用応力度照査結果";
    table.captionHead = "項　目";
    table.unitHead = "単位";
    // The order of these seven rows must match the values array below, because cells are assigned
    // to rows by index.
    table.rows = {{"曲げモーメント", "Ｍ", UnitText(kChgMomentUnit), {}},
                  {"軸力", "Ｎ", UnitText(kChgForceUnit), {}},
                  {"中立軸位置", "Ｘ", UnitText(kChgLengthUnit), {}},
                  {"ｺﾝｸﾘｰﾄ圧縮応力度", "@RD[σ][c]", UnitText(kChgStressUnit), {}},
                  {"鉄筋引張応力度", "@RD[σ][s]", UnitText(kChgStressUnit), {}},
                  {"ｺﾝｸﾘｰﾄ許容圧縮応力度", "@RD[σ][ca]", UnitText(kChgStressUnit), {}},
                  {"鉄筋許容引張応力度", "@RD[σ][sa]", UnitText(kChgStressUnit), {}}};
    for (const Side& side : StressSides(record, direction)) {
        const auto face = static_cast<std::size_t>(side.face);
        // A side without a change or without a governing case keeps its columns but shows "-"
        // throughout, so the table's shape does not depend on the results.
        const bool shown = change->m_nChangeType[face] != 0 && HasGoverningCase(direction, side.side);
        // The two positions of the calculation: where the bars are no longer needed, and where σs
        // falls to half of σsa.
        for (const int slot : {kChgHo, kChgHalfStress}) {
            const std::string at = shown ? ChgHeightText(change->m_dValues[static_cast<std::size_t>(slot)][face]) : "-";
            table.heads.push_back(side.title + "\n柱基部から\n" + at);
            // m_results holds two answers per face: index 0 belongs to the position ho, index 1 to
            // the half-stress position.
            const CRcColumnMomentResult0& r = change->m_results[face][slot == kChgHo ? 0 : 1];
            // The allowables are those of the side's governing case, which the calculation checked
            // against, when the stored answer has none of its own.
            const CColumnMrListRoot* list = calc::GetColumnBendingSide(Model(), direction, side.side);
            // A stored allowable of 0 means that the answer has none: own = 0 with 180 in the list
            // prints 180, while own = 200 prints 200. With no list the function returns own, but
            // that side is not shown anyway.
            const auto allowable = [&](double own, int value) {
                return own > 0.0 || list == nullptr ? own : list->m_dValues[static_cast<std::size_t>(value)];
            };
            // The neutral axis is a number only for partial compression; in other stress states
            // the name of the state takes its place. The values are formatted even for a hidden
            // side and replaced by "-" when they are pushed.
            const std::array<std::string, 7> values = {
                Number(ChgForceFormat(), r.GetMoment()),
                Number(ChgForceFormat(), r.m_dAxialForce),
                r.m_nStressState == kStressPartialCompression ? Number("%10.2f", r.m_dX)
                                                              : std::string(StressStateName(r.m_nStressState)),
                Number(ChgStressFormat(), r.m_dSigmaC),
                Number(ChgStressFormat(), r.m_dSigmaS),
                Number(ChgStressFormat(), allowable(r.m_dSigmaCa, CColumnMrListRoot::kSigmaCa)),
                Number(ChgStressFormat(), allowable(r.m_dSigmaSa, CColumnMrListRoot::kSigmaSa))};
            for (std::size_t i = 0; i < values.size(); ++i) table.rows[i].values.push_back(shown ? values[i] : "-");
        }
    }
    return table;
}

// Serves two sources with one layout. With which = 0 the answers come from the change information,
// per face; otherwise from the record itself, per direction and side. Only the first needs change
// information, so change may be null in the second and must not be read there.
std::optional<ColumnLevel1Changes::Table> ColumnLevel1Changes::YieldMomentTable(const CColumnMomentRoot& record,
                                                                                int direction, int which) const {
    const CColumnChangeInfo* change = record.GetChangeInfo();
    if (which == 0 && change == nullptr) return std::nullopt;
    Table table;
    table.title = which == 0 ? "断面変化位置の降伏曲げモーメント照査結果" : "降伏曲げモーメント照査結果";
    table.captionHead = "項　目";
    table.unitHead = "単位";
    table.rows = {{"降伏曲げモーメント", "@RD[Ｍ][y]", UnitText(kChgMomentUnit), {}},
                  {"軸力", "Ｎ", UnitText(kChgForceUnit), {}},
                  {"中立軸位置", "Ｘ", UnitText(kChgLengthUnit), {}},
                  {"曲率", "@RD[φ][y]", UnitText(kChgCurvatureUnit), {}},
                  {"鉄筋の降伏ひずみ", "@RD[ε][sy]", "-", {}}};
    for (const Side& side : StressSides(record, direction)) {
        const auto face = static_cast<std::size_t>(side.face);
        bool shown = HasGoverningCase(direction, side.side);
        const CRcSegmentAnswerInfo* answer = nullptr;
        if (which == 0) {
            shown = shown && change->m_nChangeType[face] != 0;
            answer = &change->m_answers[face];
            // The yield state is found at the anchorage position of the change.
            table.heads.push_back(side.title + "\n柱基部から\n" +
                                  (shown ? ChgHeightText(change->m_dValues[kChgHx][face]) : std::string("-")));
        } else {
            answer = &record.m_answers[static_cast<std::size_t>(direction)][static_cast<std::size_t>(side.side)];
            table.heads.push_back(side.title);
        }
        // Curvature and strain are small numbers and need five decimals: a strain of 0.00167 would
        // print as 0.00 in the neutral axis format. The order again follows the rows above.
        const std::array<std::string, 5> values = {
            Number(ChgForceFormat(), answer->m_dM), Number(ChgForceFormat(), answer->m_dN),
            Number("%10.2f", answer->m_dX), Number("%20.5f", answer->m_dPhi), Number("%20.5f", answer->m_dEpsS)};
        for (std::size_t i = 0; i < values.size(); ++i) table.rows[i].values.push_back(shown ? values[i] : "-");
    }
    return table;
}

// Selects the table by edition. Newer editions have a yield moment table for both the section
// change (which = 0) and the check section; older ones have only the stress table at the section
// change. An empty result can therefore mean either a missing record or a table this edition does
// not have.
std::optional<ColumnLevel1Changes::Table> ColumnLevel1Changes::StressTable(int direction, int section,
                                                                           int which) const {
    const CColumnMomentRoot* record = Model().GetColumnInfo().FindChangeSection(direction, section, which == 0 ? 0 : 1);
    if (record == nullptr) return std::nullopt;
    if (IsNewerEdition()) return YieldMomentTable(*record, direction, which);
    if (which != 0) return std::nullopt;
    return ChangeStressTable(*record, direction);
}

// Lays out three fixed columns (caption, symbol, unit) followed by one per head. Returns the
// height, or the result of DrawTable, which callers test for a negative value.
int ColumnLevel1Changes::PrintTable(graphics::DrawingSurface* surface, int x, int y, const Table& t, int headHeight,
                                    int leastValue) {
    const int values = static_cast<int>(t.heads.size());
    const int rows = static_cast<int>(t.rows.size()) + 1;
    auto table = NewTable(rows, 3 + values, Row12());
    table->SetRowHeight(0, headHeight);
    // The height follows from the row count and the heading height alone, so it can be returned
    // before a cell is filled. This makes the measuring pass agree with the drawing pass without
    // needing a surface for text widths.
    const int height = TableHeight(*table);
    if (!surface) return height;

    using namespace cell;
    table->SetCell(0, 0, t.captionHead, kDefault | kMergeRight);
    // Merging goes cell by cell: column 0 merges into 1, and column 1 must carry the flag too for
    // the heading to reach over the unit column.
    if (t.headSpansUnit) {
        table->SetCell(0, 1, "", kDefault | kMergeRight);
    } else {
        table->SetCell(0, 2, t.unitHead, kDefault);
    }
    for (int v = 0; v < values; ++v) table->SetCell(0, 3 + v, t.heads[static_cast<std::size_t>(v)], kDefault);
    for (int r = 1; r < rows; ++r) {
        const Table::Row& row = t.rows[static_cast<std::size_t>(r - 1)];
        // Rows take one of three shapes: caption over all three columns, a formula over caption
        // and symbol with its own unit, or three separate cells. The width calculation below must
        // treat the same shapes in the same way.
        if (row.spansUnit) {
            table->SetCell(r, 0, row.caption, kDefault | kMergeRight);
            table->SetCell(r, 1, "", kDefault | kMergeRight);
        } else if (row.formula) {
            table->SetCell(r, 0, row.caption, kRightMiddle | kMergeRight);
            table->SetCell(r, 2, row.unit, kDefault);
        } else {
            table->SetCell(r, 0, row.caption, kLeftMiddle);
            table->SetCell(r, 1, row.symbol, kLeftMiddle);
            table->SetCell(r, 2, row.unit, kDefault);
        }
        for (int v = 0; v < values && v < static_cast<int>(row.values.size()); ++v) {
            const std::string& text = row.values[static_cast<std::size_t>(v)];
            // Text without a digit counts as a word and keeps the default alignment, while numbers
            // are set to the right. A stress state name in the neutral axis row is thus laid out
            // like "-", not like a number.
            const bool word = text.empty() || text == "-" || text.find_first_of("0123456789") == std::string::npos;
            table->SetCell(r, 3 + v, text, word ? kDefault : kRightMiddle);
        }
    }

    // Widths from the texts: a caption running over the symbol (and unit) column widens the caption
    // column only when the columns it covers are too narrow for it.
    const int two = Mm(2.0);
    // Only plain rows set the caption and symbol widths directly; the symbol column starts at four
    // blanks so that it keeps some width when the symbols are short or empty.
    int caption = 0, symbol = 4 * Blank(), unit = 0;
    for (const Table::Row& row : t.rows) {
        if (!row.spansUnit && !row.formula) {
            caption = std::max(caption, TextWidth(*surface, *table, row.caption));
            symbol = std::max(symbol, TextWidth(*surface, *table, row.symbol));
        }
        if (!row.spansUnit) unit = std::max(unit, TextWidth(*surface, *table, row.unit));
    }
    if (!t.headSpansUnit) unit = std::max(unit, TextWidth(*surface, *table, t.unitHead));
    caption += two;
    symbol += two;
    unit += two;
    // Raises the caption column by what the covered columns cannot hold. A text of 50 with a
    // margin of 2 over 30 of covered width needs a caption of at least 22. The symbol and unit
    // widths must already include their margins when this is called.
    const auto cover = [&](const std::string& text, int covered) {
        caption = std::max(caption, TextWidth(*surface, *table, text) + two - covered);
    };
    for (const Table::Row& row : t.rows) {
        if (row.formula) cover(row.caption, symbol);
        if (row.spansUnit) cover(row.caption, symbol + unit);
    }
    cover(t.captionHead, symbol + (t.headSpansUnit ? unit : 0));
    table->SetColumnWidth(0, caption);
    table->SetColumnWidth(1, symbol);
    table->SetColumnWidth(2, unit);
    for (int v = 0; v < values; ++v) FitColumn(*surface, *table, 3 + v, leastValue);
    return DrawTable(*surface, *table, x, y);
}

// The returned height includes the spacing. With a table height h it is h plus one pitch for the
// title when first on the page, and h plus two pitches otherwise, because a blank line precedes
// the title.
int ColumnLevel1Changes::PrintSectionChangePositions(graphics::DrawingSurface* surface, int y, int direction, int l,
                                                     int firstOnPage) {
    const std::optional<Table> table = PositionTable(direction, l);
    if (!table) return -1;
    const int pitch = Pitch();
    int at = y + (firstOnPage ? 0 : pitch);
    TextLine(surface, Mm(1.0), at, table->title);
    at += pitch;
    const int h = PrintTable(surface, Mm(1.0), at, *table, Row12(), 8 * Blank());
    if (h < 0) return h;
    return at - y + h;
}

int ColumnLevel1Changes::PrintSectionChangeStresses(graphics::DrawingSurface* surface, int y, int direction,
                                                    int section, int which, int firstOnPage) {
    const CColumnMomentRoot* record =
        Model().GetColumnInfo().FindChangeSection(direction, section, which == 0 ? 0 : 1);
    // A missing record gives -1 in every edition, so it is tested before the edition. The next
    // test must come before StressTable, whose empty result for an older edition's check section
    // would otherwise be reported as -1 instead of 0, meaning nothing to print.
    if (record == nullptr) return -1;
    if (!IsNewerEdition() && which != 0) return 0;
    const std::optional<Table> table = StressTable(direction, section, which);
    if (!table) return -1;
    const int pitch = Pitch();
    int at = y + (firstOnPage ? 0 : pitch);
    TextLine(surface, Mm(1.0), at, table->title);
    at += pitch;
    // Heads of three lines (side, "柱基部から", position) at the section change; of one line at a
    // check section.
    const int head = which == 0 ? FontHeight() * 36 / 10 : Row12();
    const int h = PrintTable(surface, Mm(1.0), at, *table, head, 8 * Blank());
    if (h < 0) return h;
    return at - y + h;
}

// Needs both an edition above 2 and more than one check section; a column with a single one prints
// none of these parts.
bool ColumnLevel1Changes::HasStressStrainParts() const {
    return g_CodeEdition > 2 && Model().GetColumnInfo().GetCheckSectionCount(0) > 1;
}

// Part numbers outside the range and missing records give -1, while a column without these parts
// gives 0 and takes no space. The parts use the check-section record (kind 1), not the
// section-change record.
int ColumnLevel1Changes::PrintColumnStressStrainPart(graphics::DrawingSurface* surface, int y, int direction,
                                                     int section, int part, int firstOnPage) {
    if (part < kFirstStressStrainPart || part > kLastStressStrainPart) return -1;
    if (!HasStressStrainParts()) return 0;
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const CColumnMomentRoot* record = column.FindChangeSection(direction, section, 1);
    // The direction must be checked before the next line uses it as an index into m_stressData.
    if (record == nullptr || (direction != 0 && direction != 1)) return -1;
    const CRcSegmentStressData& data = record->m_stressData[static_cast<std::size_t>(direction)];
    switch (part) {
    case 4: {
        const int pitch = Pitch();
        // This part is spaced wider than the tables above: two lines before the heading unless it
        // opens the page, and two after it.
        int at = y + (firstOnPage ? 0 : 2 * pitch);
        TextLine(surface, Mm(8.0), at, "■応力ひずみ曲線");
        at += 2 * pitch;
        graphics::Point position{Mm(8.0), at};
        const int h = stressStrain_.PrintStressStrainTable(surface, position, ColumnLevel2StressStrain::ConfinedLaw(column), data);
        if (h < 0) return h;
        return at - y + h;
    }
    // The curve receives y and firstOnPage unchanged, so the spacing above it is left to the
    // nested writer.
    case 5: return stressStrain_.PrintStressStrainCurve(surface, y, data, firstOnPage);
    default: return PrintSectionChangeStresses(surface, y, direction, section, 1, firstOnPage);
    }
}

}  // namespace pier

/*
 * Lays out the report blocks for computed earth pressures: the coefficient table, the backfill
 * data list and the list of level-2 calculation methods. The print methods work out their height
 * first and return it; with a null surface they stop there, so a caller can measure before
 * drawing, and with a surface they also draw and move position.y down. Where level is read, 0
 * selects level-2 content and other values level 1. The blocks take their label and symbol widths
 * from one shared method, which keeps their separators in line, and ByUsedType merges the values
 * of the two motion types into one text.
 */
#include "abutment/report/tables/data_tables.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report_context.h"
#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/earth_press_names.h"
#include "common/model/text/name_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <vector>

namespace abutment {

namespace {

// Passive rows: a member other than the parapet whose record computes its coefficients.
bool EpHasPassiveRows(int kind, const CEarthPressInfo& record) { return kind != 0 && record.m_nInputMethod == 0; }

// The member the model's earth-pressure case tables know (the stability reads the footing's).
int EpCaseMember(int kind) { return kind >= 2 ? calc::EarthPressMember::Footing : kind; }

constexpr int kEpNewestEdition = 4;

}  // namespace

// Returns the sum of both widths and hands each one out through its pointer, where null means not
// wanted. With a null surface nothing can be measured: the result is 0 and the outputs are left
// untouched, so callers set them to 0 beforehand. The measured label is one of those in the
// level-2 method list.
int EarthPressureCoefficientTables::GetSeismicEpLabelWidths(graphics::DrawingSurface* surface, int* labelWidth,
                                                            int* symbolWidth) const {
    if (!surface) return 0;
    auto probe = NewTable(1, 1, Pitch(), false);
    const int label = TextWidth(*surface, "地震時主働土圧係数の計算方法") + Mm(2.0);
    const int symbol = TextWidth(*surface, *probe, "@RD[φ][peak]") + Mm(2.0);
    if (labelWidth) *labelWidth = label;
    if (symbolWidth) *symbolWidth = symbol;
    return label + symbol;
}

std::string EarthPressureCoefficientTables::ByUsedType(int kind, int side, int caseState, const std::string& typeI,
                                                       const std::string& typeII, const char* prefix) const {
    const int member = EpCaseMember(kind);
    const bool usesI = calc::HasEarthPressCases(Model(), caseState, 0, -1, member, 0, side);
    const bool usesII = calc::HasEarthPressCases(Model(), caseState, 1, -1, member, 0, side);
    if (usesI && usesII) return report::FormatText("%s%s(ﾀｲﾌﾟⅠ)/%s(ﾀｲﾌﾟⅡ)", prefix, typeI.c_str(), typeII.c_str());
    if (usesI) return report::FormatText("%s%s(ﾀｲﾌﾟⅠ)", prefix, typeI.c_str());
    if (usesII) return report::FormatText("%s%s(ﾀｲﾌﾟⅡ)", prefix, typeII.c_str());
    return "-";
}

// Column 1 stays empty but still gets the shared symbol width, so the colon lands in the same
// column as the separators of the backfill and method lists.
void EarthPressureCoefficientTables::LabelWordLine(graphics::DrawingSurface& surface, int x, int y, const char* label,
                                                   const char* word) const {
    auto line = NewTable(1, 4, Pitch(), false);
    CPrintTable& t = *line;
    t.SetCell(0, 0, label, cell::kLeftMiddle);
    t.SetCell(0, 2, ":", cell::kDefault);
    t.SetCell(0, 3, word, cell::kLeftMiddle);
    int labelWidth = 0, symbolWidth = 0;
    GetSeismicEpLabelWidths(&surface, &labelWidth, &symbolWidth);
    t.SetColumnWidth(0, labelWidth);
    t.SetColumnWidth(1, symbolWidth);
    FitColumn(surface, t, 2);
    FitColumn(surface, t, 3);
    DrawTable(surface, t, x, y);
}

// Coefficient rows appear only when inputChapter is 0. For a member other than the parapet with
// computed coefficients in edition 4, that makes 2 header rows, 2 δ rows, 2 coefficient rows and 1
// q row, 7 in total; level 1 then needs 4 columns and level 2 needs 3.
int EarthPressureCoefficientTables::PrintSeismicEpCoefficientTable(graphics::DrawingSurface* surface,
                                                                   graphics::Point& position, int kind, int level,
                                                                   const CEarthPressInfo& record, int side,
                                                                   int inputChapter) {
    const bool passive = EpHasPassiveRows(kind, record);
    const bool split = Edition() >= kEpNewestEdition;
    const bool level1 = level != 0;
    const int pitch = Pitch();
    const int headerRows = split ? 2 : 1;
    // This sum has to agree with the row numbers handed out below by row++; a row added in one
    // place needs its counterpart in the other, or cells fall outside the table or stay blank.
    const int rows = headerRows + 1 + (passive ? 1 : 0) + (inputChapter == 0 ? 1 : 0) +
                     (inputChapter == 0 && passive ? 1 : 0) + (kind != 0 ? 1 : 0);
    const int columns = (level1 ? 3 : 2) + (split ? 1 : 0);
    auto table = NewTable(rows, columns, Row12());
    // One pitch is for the wall friction line above the table, the second for the passive limit
    // line below it. The two limit values take two more pitches, but only when the limit is on.
    int height = TableHeight(*table) + pitch * (passive ? 2 : 1);
    if (passive) height += Mm(3.0) + (record.m_bPassiveLimit != 0 ? 2 * pitch : 0);
    // A seismic active coefficient below the ordinary one is named under the table.
    const std::string below = level1 && record.m_nInputMethod == 0 ? record.SeismicBelowOrdinaryNote() : std::string();
    if (!below.empty()) height += pitch;
    if (!surface) return height;

    int y = position.y;
    LabelWordLine(*surface, position.x, y, "壁面摩擦角の取扱", GetWallContactName(record.m_nWallFrictionRule));
    y += pitch;

    CPrintTable& t = *table;
    t.SetCell(0, 0, "", split ? 0x600 : 0x400);
    int row = headerRows;
    const int activeRow = row++;
    const int passiveRow = passive ? row++ : -1;
    const int kaRow = inputChapter == 0 ? row++ : -1;
    const int kpRow = inputChapter == 0 && passive ? row++ : -1;
    const int qRow = kind != 0 ? row++ : -1;
    t.SetCell(activeRow, 0, "壁面摩擦角 δ(主働土圧)", cell::kLeftMiddle);
    if (passive) t.SetCell(passiveRow, 0, "壁面摩擦角 δ(受働土圧)", cell::kLeftMiddle);
    if (kaRow >= 0) t.SetCell(kaRow, 0, "主働土圧係数 @RD[Ｋ][A]", cell::kLeftMiddle);
    if (kpRow >= 0) t.SetCell(kpRow, 0, "受働土圧係数 @RD[Ｋ][P]", cell::kLeftMiddle);
    if (qRow >= 0) t.SetCell(qRow, 0, "過載荷重強度 ｑ", cell::kLeftMiddle);

    const int rule = record.m_nWallFrictionRule;
    const std::string degrees = UnitText(41);
    // δ of a side (0 active, 1 passive) in a state: the angle with its unit, or the share of φ.
    const auto delta = [&](int passiveSide, int state, int peak, int& flags) {
        // Only rule 2 prints a number, looked up by side, state, peak flag and level. The other
        // rules print a name; a null name becomes an empty cell, because a std::string must not be
        // built from null.
        if (rule == 2) {
            flags = cell::kRightMiddle;
            const double angle = record.GetWallFriction(passiveSide, state, peak, level);
            return report::FormatText("%s %s", Number("%10.2f", angle).c_str(), degrees.c_str());
        }
        flags = cell::kDefault;
        const char* word = GetWallFrictionName(rule, state);
        return std::string(word ? word : "");
    };
    // Level 1 covers state 0 (ordinary) and state 1 (seismic), starting in columns 1 and 2; level
    // 2 runs state 1 alone and puts it in column 1. When split, the seismic state takes its column
    // and the next one: 2 and 3 at level 1, 1 and 2 at level 2.
    for (int state = level1 ? 0 : 1; state < 2; ++state) {
        const int c = level1 ? state + 1 : 1;
        const bool twoColumns = split && state == 1;
        const int join = twoColumns ? cell::kMergeRight : 0;
        t.SetCell(0, c, GetLoadStateName(state, 1), twoColumns ? 0x112 : split ? 0x212 : cell::kDefault);
        if (twoColumns) {
            t.SetCell(1, c, "@RD[φ][peak]時", cell::kDefault);
            t.SetCell(1, c + 1, "@RD[φ][res]時", cell::kDefault);
        }
        // The active angle is the one value printed separately for each sub-column: sub 0 asks for
        // the peak angle, sub 1 for the residual one. An unsplit state runs once with peak 0.
        for (int sub = 0; sub < (twoColumns ? 2 : 1); ++sub) {
            int flags = 0;
            const std::string text = delta(0, state, twoColumns && sub == 0 ? 1 : 0, flags);
            t.SetCell(activeRow, c + sub, text, flags);
        }
        // With this passive method, the passive angle and coefficient of the seismic state print
        // as dashes; the ordinary column at level 1 still shows its values.
        const bool byActive = split && state == 1 && record.m_nLevel2PassiveMethod == 1;
        if (passive) {
            if (byActive) {
                t.SetCell(passiveRow, c, "-", 0x112);
            } else {
                int flags = 0;
                const std::string text = delta(1, state, 0, flags);
                t.SetCell(passiveRow, c, text, flags | join);
            }
        }
        // An earth-pressure coefficient is positive once computed; one never computed (a seismic
        // coefficient of a parapet without a seismic situation, say) prints "-", not "0.000".
        const auto computed = [&](double k) { return k > 0.0 ? Number("%10.3f", k) : std::string("-"); };
        const auto coefficient = [&](int passiveSide) {
            if (level1) return computed(record.GetCoefficient(CEarthPressInfo::KindOf(passiveSide, state), 0));
            return ByUsedType(kind, side, passiveSide,
                              computed(record.GetCoefficient(CEarthPressInfo::KindOf(passiveSide, 0), 1)),
                              computed(record.GetCoefficient(CEarthPressInfo::KindOf(passiveSide, 1), 1)), "");
        };
        if (kaRow >= 0) t.SetCell(kaRow, c, coefficient(0), cell::kDefault | join);
        if (kpRow >= 0) t.SetCell(kpRow, c, byActive ? std::string("-") : coefficient(1), cell::kDefault | join);
        if (qRow >= 0) {
            const double q = level1 && state == 0 ? record.m_dQ : record.m_dQSeismic;
            t.SetCell(qRow, c,
                      report::FormatText("%s %s", Number(IsSi() ? "%10.2f" : "%10.3f", q).c_str(),
                                         UnitText(30).c_str()),
                      cell::kDefault | join);
        }
    }

    // Widths: the labels + 2 mm; the value columns one width, the widest value + 1 mm, where texts
    // over both seismic sub-columns and the seismic header count with half their width (the q text
    // with its full width).
    FitColumn(*surface, t, 0);
    int widest = 0;
    for (int c = 1; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const CPrintTableCell& cellText = t.Cell(r, c);
            const int width = TextWidth(*surface, t, cellText.m_strText);
            // A joined text 60 wide needs just 30 from each of its two columns. The q row is
            // exempt, so a joined q text can widen the value columns to its full length.
            const bool half = (cellText.m_nFlags & cell::kMergeRight) != 0 && r != qRow;
            widest = std::max(widest, half ? width / 2 : width);
        }
    for (int c = 1; c < columns; ++c) t.SetColumnWidth(c, widest + Mm(1.0));
    y += DrawTable(*surface, t, position.x, y);
    if (!below.empty()) {
        TextLine(surface, position.x, y, below);
        y += pitch;
    }

    if (passive) {
        y += Mm(3.0);
        LabelWordLine(*surface, position.x, y, "受働土圧係数計算時の制限", GetDoName(record.m_bPassiveLimit));
        y += pitch;
        if (record.m_bPassiveLimit != 0) {
            auto limits = NewTable(2, 5, pitch, false);
            CPrintTable& l = *limits;
            l.SetCell(0, 1, "壁面摩擦角δの上限", cell::kLeftMiddle);
            l.SetCell(1, 1, "地表面と水平面とのなす角αの上限", cell::kLeftMiddle);
            const double values[] = {record.m_dDeltaLimit, record.m_dAlphaLimit};
            for (int r = 0; r < 2; ++r) {
                l.SetCell(r, 2, "=", cell::kDefault);
                l.SetCell(r, 3, Number("%10.2f", values[r]), cell::kRightMiddle);
                l.SetCell(r, 4, degrees, cell::kLeftMiddle);
            }
            l.SetColumnWidth(0, 16 * Blank());
            for (int c = 1; c < 5; ++c) FitColumn(*surface, l, c);
            y += DrawTable(*surface, l, position.x, y);
        }
    }
    position.y = y;
    return height;
}

// The row count is worked out before any text, so that measuring stays cheap: kind 3 with side 0
// gives φ, Ｃ, α, kH, Ｈo and Ｈ, 6 rows, while the parapet with side 0 keeps φ, α and kH, 3 rows.
int EarthPressureCoefficientTables::PrintBackfillDataTable(graphics::DrawingSurface* surface,
                                                           graphics::Point& position, int kind, int level,
                                                           const CEarthPressInfo& record, int side,
                                                           int inputChapter) {
    struct Row {
        std::string label, symbol, separator, value, unit;
        int valueFlags = cell::kRightMiddle;
        bool longText = false;  // spills into the unit column
    };
    const bool passive = EpHasPassiveRows(kind, record);
    // The conditions here mirror those of the push_back calls below; the table is created from
    // this count, so both must change together.
    int count = 3 + (kind != 0 ? 1 : 0);
    if (side == 0 && kind != 0) count += kind != 1 ? 2 : 1;
    if (side != 0) count += 1;
    auto table = NewTable(count, 5, Pitch(), false);
    const int above = passive ? 0 : Mm(3.0);
    const int height = above + TableHeight(*table);
    if (!surface) return height;

    const std::string degrees = UnitText(41);
    const std::string metres = UnitText(12);
    std::vector<Row> rows;
    rows.push_back({"裏込め土のせん断抵抗角", "φ", "=", Number("%10.2f", record.m_dPhi), degrees});
    if (kind != 0) rows.push_back({"裏込め土の粘着力", "Ｃ", "=", Number(IsSi() ? "%8.1f" : "%8.2f", record.m_dC), UnitText(30)});
    rows.push_back({"地表面と水平面のなす角", "α", "=", Number("%10.2f", record.m_dAlpha), degrees});
    // Level 1 has one coefficient in the record. Level 2 has one for each motion type, read from
    // the model, and the merged text can grow long, so its row is marked to spill and leaves the
    // unit empty.
    if (level != 0) {
        rows.push_back({"裏込め土の設計水平震度", "@RD[ｋ][H]", "=", Number("%10.2f", record.m_dKh[0]), ""});
    } else {
        // The level-2 coefficients of the step direction (the bridge axis behind the abutment).
        const int direction = side != 0 ? 0 : Model().GetStepDirection();
        const std::string text =
            ByUsedType(kind, side, 1, Number("%10.2f", calc::GetEqEarthPressKh(Model(), direction, 0)),
                       Number("%10.2f", calc::GetEqEarthPressKh(Model(), direction, 1)), " ");
        rows.push_back({"裏込め土の設計水平震度", "@RD[ｋ][H]", "=", text, "", cell::kLeftMiddle, true});
    }
    if (side == 0 && kind != 0) {
        if (kind != 1) rows.push_back({"土圧下端高さ", "Ｈo", "=", Number("%10.3f", record.m_blocks[0].m_dValue2), metres});
        rows.push_back({"土圧作用高さ", "Ｈ", "=", Number("%10.3f", record.m_dH), metres});
    }
    if (side != 0) {
        // Rule 2 means the width is given as a number: with a nonzero inputChapter it stands in
        // brackets behind the word for entered input, otherwise it is printed bare with its unit.
        // Any other rule prints the option's name.
        const int mode = record.m_nLoadWidthRule;
        const std::string width = Number("%10.3f", record.m_blocks[0].m_dValue1);
        if (mode != 2)
            rows.push_back({"土圧作用幅", "", ":", GetLoadWidthOptionName(mode, 1), "", cell::kLeftMiddle, false});
        else if (inputChapter != 0)
            rows.push_back({"土圧作用幅", "", ":", report::FormatText("%s ( 作用幅 = %s m )", "入力する", width.c_str()), "",
                            cell::kLeftMiddle, true});
        else
            rows.push_back({"土圧作用幅", "", ":", width, metres});
    }
    CPrintTable& t = *table;
    int values = 0, units = 0, longest = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const int row = static_cast<int>(i);
        t.SetCell(row, 0, r.label, 0x911);
        t.SetCell(row, 1, r.symbol, cell::kLeftMiddle);
        t.SetCell(row, 2, r.separator, cell::kDefault);
        t.SetCell(row, 3, r.value, r.valueFlags);
        t.SetCell(row, 4, r.unit, cell::kLeftMiddle);
        // Long texts are kept out of the value width; otherwise one of them would push the units
        // of the ordinary rows far to the right.
        if (r.longText)
            longest = std::max(longest, TextWidth(*surface, t, r.value));
        else
            values = std::max(values, TextWidth(*surface, t, r.value));
        units = std::max(units, TextWidth(*surface, t, r.unit));
    }
    int labelWidth = 0, symbolWidth = 0;
    GetSeismicEpLabelWidths(surface, &labelWidth, &symbolWidth);
    t.SetColumnWidth(0, labelWidth);
    t.SetColumnWidth(1, symbolWidth);
    t.SetColumnWidth(2, TextWidth(*surface, "=") + Mm(2.0));
    t.SetColumnWidth(3, values + Mm(2.0));
    int unitColumn = units + Mm(2.0);
    const int lastTwo = t.GetColumnWidth(3) + unitColumn;
    // Widens the unit column by what the spilling text still lacks. With a value column of 20, a
    // unit column of 8, a longest text of 40 and a margin of 4, 44 are needed and 28 present, so
    // the unit column grows by 16 to 24.
    if (lastTwo < longest + Mm(4.0)) unitColumn += longest + Mm(4.0) - lastTwo;
    t.SetColumnWidth(4, unitColumn);
    position.y += above;
    position.y += DrawTable(*surface, t, position.x, position.y);
    return height;
}

// Editions before 4 have no such list: the result is 0 and position stays put, with or without a
// surface. Otherwise there are 4 fixed rows, one more for result handling when the active method
// is 1, and one more for the passive method, so 6 at most.
int EarthPressureCoefficientTables::PrintLevel2EpMethodTable(graphics::DrawingSurface* surface,
                                                             graphics::Point& position, int kind, int /*level*/,
                                                             const CEarthPressInfo& record, int /*side*/,
                                                             int /*inputChapter*/) {
    if (Edition() < kEpNewestEdition) return 0;
    const bool passive = EpHasPassiveRows(kind, record);
    const bool otherMethod = record.m_nLevel2ActiveMethod == 1;
    const int count = 4 + (otherMethod ? 1 : 0) + (passive ? 1 : 0);
    auto table = NewTable(count, 5, Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface) return height;

    struct Row {
        const char* label;
        const char* symbol;
        const char* separator;
        std::string value;
    };
    std::vector<Row> rows;
    rows.push_back({"地震時主働土圧係数の計算方法", "", ":", GetEpLevel2ActiveMethodName(record.m_nLevel2ActiveMethod)});
    if (otherMethod) rows.push_back({"土圧係数計算結果の取扱", "", ":", GetEpResultHandlingName(record.m_nLevel2ResultHandling)});
    rows.push_back({"せん断抵抗角のピーク強度", "@RD[φ][peak]", "=", report::FormatText("%7.2f 度", record.m_dPhiPeak)});
    rows.push_back({"せん断抵抗角の残留強度", "@RD[φ][res]", "=", report::FormatText("%7.2f 度", record.m_dPhiRes)});
    rows.push_back({"裏込め土の土質", "", ":", GetEpSoilTypeName(record.m_nSoilType)});
    if (passive) rows.push_back({"地震時受働土圧係数の計算方法", "", ":", GetEpLevel2PassiveMethodName(record.m_nLevel2PassiveMethod)});
    CPrintTable& t = *table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        t.SetCell(row, 0, rows[i].label, 0x911);
        t.SetCell(row, 1, rows[i].symbol, cell::kLeftMiddle);
        t.SetCell(row, 2, rows[i].separator, cell::kDefault);
        t.SetCell(row, 3, rows[i].value, cell::kLeftMiddle);
    }
    int labelWidth = 0, symbolWidth = 0;
    GetSeismicEpLabelWidths(surface, &labelWidth, &symbolWidth);
    t.SetColumnWidth(0, labelWidth);
    t.SetColumnWidth(1, symbolWidth);
    t.SetColumnWidth(2, TextWidth(*surface, "=") + Mm(2.0));
    FitColumn(*surface, t, 3);
    t.SetColumnWidth(4, Mm(2.0));
    position.y += DrawTable(*surface, t, position.x, position.y);
    return height;
}

}  // namespace abutment

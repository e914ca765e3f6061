/*
 * Lays out the tables of one earth-pressure record: coefficients, backfill soil, level-2 methods
 * and entered pressures. Each print method first works out its height from the edition, the member
 * and the record's options, and returns it without drawing when the surface is null. With a
 * surface it fills the cells, sizes the columns from the measured texts, draws, and only then
 * moves position.y. The height formula and the drawing steps are written separately, so a row or
 * line added to one must be added to the other. Level-2 values of the two motion types share one
 * text made by ByMotionType, and the backfill and method tables share LabelRow and FillLabelRows.
 */
#include "pier/report/tables/earth/earth_pressure_tables.h"

#include "common/model/globals.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/earth_press_names.h"
#include "common/model/text/name_tables.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/earth/step_earth_coefficients.h"
#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/calc/print/report_queries.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <vector>

namespace pier {

namespace {


// A value column of the coefficient table: its situation (0 ordinary, 1 seismic) and, in the
// newest edition's split seismic column, 0 for φpeak and 1 for φres.
struct StateColumn {
    int state = 0;
    // -1 marks a column that is not split; tests for sub == 0 or sub == 1 therefore never match
    // it.
    int sub = -1;
};

// "%s(ﾀｲﾌﾟⅠ)/%s(ﾀｲﾌﾟⅡ)", "%s(ﾀｲﾌﾟⅠ)", "%s(ﾀｲﾌﾟⅡ)" of the types in use, or "-"; `prefix` stands
// before the text.
std::string ByMotionType(const std::string& typeI, const std::string& typeII, bool usesI, bool usesII,
                         const char* prefix) {
    // The prefix is written once, before type I, and not repeated before type II: with "0.30",
    // "0.45" and an empty prefix the result is "0.30(ﾀｲﾌﾟⅠ)/0.45(ﾀｲﾌﾟⅡ)". The "-" for no type in
    // use gets no prefix.
    if (usesI && usesII) return report::FormatText("%s%s(ﾀｲﾌﾟⅠ)/%s(ﾀｲﾌﾟⅡ)", prefix, typeI.c_str(), typeII.c_str());
    if (usesI) return report::FormatText("%s%s(ﾀｲﾌﾟⅠ)", prefix, typeI.c_str());
    if (usesII) return report::FormatText("%s%s(ﾀｲﾌﾟⅡ)", prefix, typeII.c_str());
    return "-";
}

// One row of the label tables of the backfill soil and the methods: label, symbol, separator,
// value, unit; a value that runs on into the unit column is left-aligned and does not size its own
// column.
struct LabelRow {
    std::string label;
    std::string symbol;
    std::string separator;
    std::string value;
    std::string unit;
    // Rows built from five texts keep these two defaults: right-aligned and counted in the width
    // of the value column.
    int valueFlags = cell::kRightMiddle;
    bool runsOn = false;
};

}  // namespace

// Formats the values of both motion types first and leaves it to ByMotionType to drop a type that
// the level-2 check does not use for this member and side. The column shows slot 0 alone; any
// other member shows slots 0 and 1 joined by a comma, so its text is about twice as long.
std::string EarthPressureTables::Level2Coefficients(const CEarthPressInfo& info, int memberKind, int side) const {
    const bool usesI = calc::UsesLevel2StepEarthPress(Model(), memberKind, side, 0) != 0;
    const bool usesII = calc::UsesLevel2StepEarthPress(Model(), memberKind, side, 1) != 0;
    const auto value = [&](int type, int slot) {
        return Number("%10.3f", info.GetCoefficient(CEarthPressInfo::KindOf(side, type), slot));
    };
    if (memberKind == kColumnMember) return ByMotionType(value(0, 0), value(1, 0), usesI, usesII, "");
    return ByMotionType(value(0, 0) + "," + value(0, 1), value(1, 0) + "," + value(1, 1), usesI, usesII, "");
}

// Works in three passes over the same column list: header, active wall friction, then the
// remaining rows. Rows exist only when needed, so their indexes are assigned in sequence and must
// agree with the row count used for the height.
int EarthPressureTables::PrintEarthPressureCoefficientTable(graphics::DrawingSurface* surface,
                                                            graphics::Point& position, int memberKind, int levelFlag,
                                                            const CEarthPressInfo& info, int inputView) {
    const bool passive = info.m_nActivePassiveRule == 0;
    const bool showKA = inputView == 0;
    const bool e4 = g_CodeEdition == kNewestEdition;
    const bool level1 = levelFlag != 0;
    const int pitch = Pitch();

    // Level 1 puts the ordinary column before the seismic one; level 2 has the seismic one only.
    // The newest edition splits the seismic column in two, so level 1 then has three value columns
    // and level 2 has two. The φres column must directly follow the φpeak column, because the code
    // below writes to column + 1 and merges to the right.
    std::vector<StateColumn> columns;
    if (level1) columns.push_back({0, -1});
    if (e4) {
        columns.push_back({1, 0});
        columns.push_back({1, 1});
    } else {
        columns.push_back({1, -1});
    }
    // The constant 3 stands for one header row, the active δ row and the surcharge row. With
    // passive data, the KA row and the newest edition's second header row this makes 3 + 2 + 1 + 1
    // = 7.
    const int rows = 3 + (passive ? 2 : 0) + (showKA ? 1 : 0) + (e4 ? 1 : 0);
    auto table = NewTable(rows, 1 + static_cast<int>(columns.size()), Row12());
    // One pitch is for the wall-friction line and a second for the line on the passive limits. The
    // 3 mm gap precedes that second line, and the two further pitches are the limits table of two
    // rows.
    int height = pitch * (passive ? 2 : 1) + TableHeight(*table);
    if (passive) height += Mm(3.0) + (info.m_bPassiveLimit != 0 ? 2 * pitch : 0);
    // A seismic active coefficient below the ordinary one is named under the table.
    const std::string below = level1 && info.m_nInputMethod == 0 ? info.SeismicBelowOrdinaryNote() : std::string();
    // The same emptiness test decides whether the note is drawn under the table, so the reserved
    // pitch and the printed line stay together.
    if (!below.empty()) height += pitch;
    if (!surface) return height;

    int y = position.y;
    LabelColonWord(surface, position.x, y, "壁面摩擦角の取扱", GetWallContactName(info.m_nWallFrictionRule));
    y += pitch;

    // Header.
    table->SetCell(0, 0, "", e4 ? 0x600 : 0x400);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int column = 1 + static_cast<int>(i);
        const StateColumn& c = columns[i];
        // The pass for the φpeak column has already written both sub-headings, so the φres column
        // is skipped.
        if (c.sub == 1) continue;
        const int flags = !e4 ? cell::kDefault : c.sub == 0 ? 0x112 : 0x212;
        table->SetCell(0, column, GetLoadStateName(c.state, 1), flags);
        if (c.sub == 0) {
            table->SetCell(1, column, "@RD[φ][peak]時", cell::kDefault);
            table->SetCell(1, column + 1, "@RD[φ][res]時", cell::kDefault);
        }
    }

    // Labels.
    int row = e4 ? 2 : 1;
    // Row numbers run on from the header; -1 marks a row that does not exist and must not be
    // written. In the newest edition with passive data and KA shown they are 2 active δ, 3 passive
    // δ, 4 KA, 5 KP and 6 surcharge, the last of the 7 rows.
    const int activeDeltaRow = row++;
    const int passiveDeltaRow = passive ? row++ : -1;
    const int kaRow = showKA ? row++ : -1;
    const int kpRow = passive ? row++ : -1;
    const int qRow = row;
    table->SetCell(activeDeltaRow, 0, "壁面摩擦角 δ(主働土圧)", cell::kLeftMiddle);
    if (passive) table->SetCell(passiveDeltaRow, 0, "壁面摩擦角 δ(受働土圧)", cell::kLeftMiddle);
    if (showKA) table->SetCell(kaRow, 0, "主働土圧係数 @RD[Ｋ][A]", cell::kLeftMiddle);
    if (passive) table->SetCell(kpRow, 0, "受働土圧係数 @RD[Ｋ][P]", cell::kLeftMiddle);
    table->SetCell(qRow, 0, "過載荷重強度 ｑ", cell::kLeftMiddle);

    const int friction = info.m_nWallFrictionRule;
    // δ of a side in a column: the entered angle with "度", or the share of φ.
    const auto setDelta = [&](int r, int column, int side, int state, int peak, int merge) {
        // Rule 2 is the only one that prints an angle from the record. The other rules print a
        // word chosen by the situation, and a null word becomes an empty cell.
        if (friction == 2) {
            const double angle = info.GetWallFriction(side, state, peak, levelFlag);
            table->SetCell(r, column, report::FormatText("%s %s", Number("%10.2f", angle).c_str(), "度"),
                           cell::kRightMiddle | merge);
        } else {
            const char* word = GetWallFrictionName(friction, state);
            table->SetCell(r, column, word ? word : "", cell::kDefault | merge);
        }
    };
    // Active δ is the one row that fills φpeak and φres separately, so no merge flag is passed.
    // The peak argument is 1 only for the φpeak column; an unsplit seismic column passes 0, like
    // φres.
    for (std::size_t i = 0; i < columns.size(); ++i)
        setDelta(activeDeltaRow, 1 + static_cast<int>(i), 0, columns[i].state, columns[i].sub == 0 ? 1 : 0, 0);

    // With this passive method the split seismic column shows "-" for both passive δ and KP; an
    // ordinary column still gets its values.
    const bool splitPassiveByActive = info.m_nLevel2PassiveMethod == 1;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const StateColumn& c = columns[i];
        // From here on one value covers both sub-columns: it is written in the φpeak column and
        // merged over the φres column.
        if (c.sub == 1) continue;
        const int column = 1 + static_cast<int>(i);
        const bool split = c.sub == 0;
        const int merge = split ? cell::kMergeRight : 0;
        if (passive) {
            if (split && splitPassiveByActive)
                table->SetCell(passiveDeltaRow, column, "-", 0x112);
            else
                setDelta(passiveDeltaRow, column, 1, c.state, 0, merge);
        }
        if (showKA) {
            // The second argument of KindOf is the situation here (0 ordinary, 1 seismic), whereas
            // Level2Coefficients passes the motion type in the same place. Level 1 thus prints one
            // number in each column, and level 2 one text naming the types.
            const std::string ka = level1 ? Number("%10.3f", info.GetCoefficient(CEarthPressInfo::KindOf(0, c.state), 0))
                                          : Level2Coefficients(info, memberKind, 0);
            table->SetCell(kaRow, column, ka, cell::kDefault | merge);
        }
        if (passive) {
            std::string kp;
            if (split && splitPassiveByActive)
                kp = "-";
            else if (level1)
                kp = Number("%10.3f", info.GetCoefficient(CEarthPressInfo::KindOf(1, c.state), 0));
            else
                kp = Level2Coefficients(info, memberKind, 1);
            table->SetCell(kpRow, column, kp, cell::kDefault | merge);
        }
        // Only the ordinary column of level 1 takes m_dQ; the seismic columns of both levels take
        // m_dQSeismic.
        const double q = level1 && c.state == 0 ? info.m_dQ : info.m_dQSeismic;
        table->SetCell(qRow, column,
                       report::FormatText("%s %s", Number(IsSi() ? "%10.2f" : "%10.3f", q).c_str(), UnitText(30).c_str()),
                       cell::kDefault | merge);
    }

    // Widths: the labels + 2 mm; the value columns one width, the widest value + 1 mm, where a cell
    // over both sub-columns counts with half its width.
    FitColumn(*surface, *table, 0);
    int widest = 0;
    for (int column = 1; column < table->GetColumnCount(); ++column)
        for (int r = 0; r < rows; ++r) {
            const CPrintTableCell& c = table->Cell(r, column);
            const int width = TextWidth(*surface, *table, c.m_strText);
            // Halving works because all value columns get the same width: a merged text 60 wide
            // needs only 30 from each of its two columns.
            widest = std::max(widest, (c.m_nFlags & cell::kMergeRight) ? width / 2 : width);
        }
    for (int column = 1; column < table->GetColumnCount(); ++column) table->SetColumnWidth(column, widest + Mm(1.0));
    y += DrawTable(*surface, *table, position.x, y);
    if (!below.empty()) {
        TextLine(surface, position.x, y, below);
        y += pitch;
    }

    if (passive) {
        y += Mm(3.0);
        // The returned offset becomes the width of the empty first column of the limits table
        // below, which indents the limits by that amount.
        const int wordAt = LabelColonWord(surface, position.x, y, "受働土圧係数計算時の制限", GetDoName(info.m_bPassiveLimit));
        y += pitch;
        if (info.m_bPassiveLimit != 0) {
            auto limits = NewTable(2, 5, pitch, false);
            limits->SetCell(0, 1, "壁面摩擦角δの上限", cell::kLeftMiddle);
            limits->SetCell(1, 1, "地表面と水平面とのなす角αの上限", cell::kLeftMiddle);
            const double values[] = {info.m_dDeltaLimit, info.m_dAlphaLimit};
            for (int r = 0; r < 2; ++r) {
                limits->SetCell(r, 2, "=", cell::kDefault);
                limits->SetCell(r, 3, Number("%10.2f", values[r]), cell::kRightMiddle);
                limits->SetCell(r, 4, "度", cell::kLeftMiddle);
            }
            limits->SetColumnWidth(0, wordAt);
            for (int column = 1; column < 5; ++column) FitColumn(*surface, *limits, column);
            y += DrawTable(*surface, *limits, position.x, y);
        }
    }
    // The position is written back only after everything has been drawn; a measuring call leaves
    // it untouched.
    position.y = y;
    return height;
}

namespace {

// Fills a five-column label table (label, symbol, separator, value, unit) from the rows.
void FillLabelRows(CPrintTable& table, const std::vector<LabelRow>& rows, int labelFlags) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i);
        const LabelRow& row = rows[i];
        table.SetCell(r, 0, row.label, labelFlags);
        table.SetCell(r, 1, row.symbol, cell::kLeftMiddle);
        table.SetCell(r, 2, row.separator, cell::kDefault);
        table.SetCell(r, 3, row.value, row.valueFlags);
        table.SetCell(r, 4, row.unit, cell::kLeftMiddle);
    }
}

}  // namespace

// Collects the rows in a list first, then sizes the table from that list. The height comes from a
// fixed count, so the list must always end with 8 rows in the newest edition and 6 otherwise.
int EarthPressureTables::PrintBackfillSoilTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                int memberKind, int levelFlag, const CEarthPressInfo& info,
                                                int inputView) {
    const bool e4 = g_CodeEdition == kNewestEdition;
    const bool column = memberKind == kColumnMember;
    // The newest edition adds the φpeak and φres rows. The member does not change the count, since
    // the column has a loading-width row where the other members have the Ho row.
    const int rowCount = e4 ? 8 : 6;
    const int height = rowCount * Pitch();
    if (!surface) return height;

    const std::string degree = "度";
    const std::string pressure = UnitText(30);
    std::vector<LabelRow> rows;
    rows.push_back({"裏込め土のせん断抵抗角", "φ", "=", Number("%10.2f", info.m_dPhi), degree});
    if (e4) {
        rows.push_back({"せん断抵抗角のピーク強度", "@RD[φ][peak]", "=", Number("%10.2f", info.m_dPhiPeak), degree});
        rows.push_back({"せん断抵抗角の残留強度", "@RD[φ][res]", "=", Number("%10.2f", info.m_dPhiRes), degree});
    }
    rows.push_back({"裏込め土の粘着力", "Ｃ", "=", Number(IsSi() ? "%8.1f" : "%8.2f", info.m_dC), pressure});
    rows.push_back({"地表面と水平面のなす角", "α", "=", Number("%10.2f", info.m_dAlpha), degree});
    // Level 1 prints the record's own kH. Level 2 asks the calculation for a value by motion type
    // and step direction, so the text can be far longer than a number and is allowed to run on
    // into the unit column.
    LabelRow kh{"裏込め土の設計水平震度", "@RD[ｋ][H]", "=", "", ""};
    if (levelFlag != 0) {
        kh.value = Number("%10.2f", info.m_dKh[0]);
    } else {
        CTarvoPCalc& model = Model();
        const int stepDirection = model.GetStepDirection();
        const auto value = [&](int type, int index) {
            return Number("%10.2f", calc::GetStepEarthPressKh(model, stepDirection, memberKind, type, index));
        };
        // The side is passed as -1 because this row is not divided into active and passive, unlike
        // the query in Level2Coefficients.
        const bool usesI = calc::UsesLevel2StepEarthPress(model, memberKind, -1, 0) != 0;
        const bool usesII = calc::UsesLevel2StepEarthPress(model, memberKind, -1, 1) != 0;
        kh.value = column ? ByMotionType(value(0, 0), value(1, 0), usesI, usesII, " ")
                          : ByMotionType(value(0, 0) + "," + value(0, 1), value(1, 0) + "," + value(1, 1), usesI,
                                         usesII, " ");
        kh.valueFlags = cell::kLeftMiddle;
        kh.runsOn = true;
    }
    rows.push_back(kh);
    // The first block of the record is read differently by member: m_dValue2 is printed here as
    // Ho, while the column uses m_dValue1 as its entered loading width.
    if (!column) rows.push_back({"土圧下端高さ", "Ｈo", "=", Number("%10.3f", info.m_blocks[0].m_dValue2), "m"});
    rows.push_back({"土圧作用高さ", "Ｈ", "=", Number("%10.3f", info.m_dH), "m"});
    if (column) {
        LabelRow width{"土圧作用幅", "", ":", "", ""};
        const double entered = info.m_blocks[0].m_dValue1;
        // Only rule 2 has an entered width. The input-data chapter prints it in brackets after the
        // rule's name, as a run-on text; the design-conditions chapter prints the bare number with
        // its unit. Any other rule prints its name alone, which does count in the width of the
        // value column.
        if (info.m_nLoadWidthRule != 2) {
            width.value = GetLoadWidthOptionName(info.m_nLoadWidthRule, 0);
        } else if (inputView != 0) {
            width.value = report::FormatText("%s ( 作用幅 = %s m )", GetLoadWidthOptionName(2, 0),
                                             Number("%10.3f", entered).c_str());
            width.valueFlags = cell::kLeftMiddle;
            width.runsOn = true;
        } else {
            width.value = Number("%10.3f", entered);
            width.unit = "m";
        }
        rows.push_back(width);
    }

    auto table = NewTable(static_cast<int>(rows.size()), 5, Pitch(), false);
    FillLabelRows(*table, rows, 0x911);
    FitColumn(*surface, *table, 0);
    FitColumn(*surface, *table, 1);
    table->SetColumnWidth(2, TextWidth(*surface, "=") + Mm(2.0));
    int values = 0;
    int runOn = 0;
    // The conditional on the left picks which of the two maxima is updated, so a long run-on text
    // does not widen the column of the numbers.
    for (const LabelRow& row : rows)
        (row.runsOn ? runOn : values) = std::max(row.runsOn ? runOn : values, TextWidth(*surface, *table, row.value));
    table->SetColumnWidth(3, values + Mm(2.0));
    FitColumn(*surface, *table, 4);
    // Run-on texts must fit in the value and unit columns together. With a longest run-on of 60 mm
    // and a value column of 20 mm, the unit column needs 60 + 4 - 20 = 44 mm and is widened if
    // narrower. Without run-on texts the need is at most 2 mm.
    const int need = runOn + Mm(4.0) - table->GetColumnWidth(3);
    if (table->GetColumnWidth(4) < need) table->SetColumnWidth(4, need);
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// Uses the same row list and width scheme as PrintBackfillSoilTable, but most of its values are
// words that run on into the unit column.
int EarthPressureTables::PrintEarthPressureMethodTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                       int /*memberKind*/, int /*levelFlag*/,
                                                       const CEarthPressInfo& info, int /*inputView*/) {
    if (g_CodeEdition != kNewestEdition) return 0;
    const bool passive = info.m_nActivePassiveRule == 0;
    const bool separate = info.m_nLevel2ActiveMethod == 1;
    // The five rows are method, result handling, φpeak, φres and soil type; without the separate
    // active method only method and soil type remain. Passive data add one row, so the count runs
    // from 2 to 6 and must match the rows pushed below.
    const int rowCount = (separate ? 5 : 2) + (passive ? 1 : 0);
    const int height = rowCount * Pitch();
    if (!surface) return height;

    // Makes a row whose value is a name: a colon as separator, no symbol or unit, and marked as
    // run-on so that it does not size the value column.
    const auto word = [](const char* label, const char* text) {
        LabelRow row{label, "", ":", text, ""};
        row.valueFlags = 0x111;
        row.runsOn = true;
        return row;
    };
    std::vector<LabelRow> rows;
    rows.push_back(word("地震時主働土圧係数の計算方法", GetEpLevel2ActiveMethodName(info.m_nLevel2ActiveMethod)));
    if (separate) {
        rows.push_back(word("土圧係数計算結果の取扱", GetEpResultHandlingName(info.m_nLevel2ResultHandling)));
        rows.push_back({"せん断抵抗角のピーク強度", "@RD[φ][peak]", "=", Number("%10.2f", info.m_dPhiPeak), "度"});
        rows.push_back({"せん断抵抗角の残留強度", "@RD[φ][res]", "=", Number("%10.2f", info.m_dPhiRes), "度"});
    }
    rows.push_back(word("裏込め土の土質", GetEpSoilTypeName(info.m_nSoilType)));
    if (passive) rows.push_back(word("地震時受働土圧係数の計算方法", GetEpLevel2PassiveMethodName(info.m_nLevel2PassiveMethod)));

    auto table = NewTable(rowCount, 5, Pitch(), false);
    FillLabelRows(*table, rows, 0x911);
    for (int column = 0; column < 3; ++column) FitColumn(*surface, *table, column);
    int values = 0;
    int words = 0;
    for (const LabelRow& row : rows)
        (row.runsOn ? words : values) = std::max(row.runsOn ? words : values, TextWidth(*surface, *table, row.value));
    table->SetColumnWidth(3, values + Mm(2.0));
    FitColumn(*surface, *table, 4);
    // Same rule as in the backfill table with a margin of 2 mm: words of 50 mm beside a value
    // column of 14 mm need 38 mm in the unit column.
    const int need = words + Mm(2.0) - table->GetColumnWidth(3);
    if (table->GetColumnWidth(4) < need) table->SetColumnWidth(4, need);
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

// Reads the input once for each situation (level 1) or motion type (level 2) and spreads its two
// buoyancy entries over neighbouring columns. The result can be -1 only when drawing, because the
// measuring call returns before the input is read.
int EarthPressureTables::PrintEnteredEarthPressureTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                        int memberKind, int levelFlag) {
    const bool column = memberKind == kColumnMember;
    const int pitch = Pitch();
    auto table = NewTable(5, 6, Row15());
    const int height = TableHeight(*table) + Mm(3.0) + (column ? 3 : 1) * pitch;
    if (!surface) return height;

    CTarvoPCalc& model = Model();
    // The column's pressures have their own unit and one decimal fewer than those of the other
    // members: one in SI and two in gravitational units, against two and three.
    const char* format = column ? (IsSi() ? "%10.1f" : "%10.2f") : (IsSi() ? "%10.2f" : "%10.3f");
    const std::string unit = UnitText(column ? 17 : 29);
    // Which (situation or type E, buoyancy G) columns carry values.
    const auto carries = [&](int e, int g) {
        if (levelFlag != 0) return true;
        if (column) return g == (model.GetColumnInfo().m_eqBasic.m_bWaterLevel != 0 ? 1 : 0);
        const int rule = model.GetEqCaseRoot().m_nMotionRule;
        return rule == 1 ? e == 0 : rule == 2 ? e == 1 : true;
    };

    table->SetCell(0, 0, "", 0x611);
    table->SetCell(0, 1, "単位", 0x212);
    const char* labels[] = {column ? "鉛直土圧 Ｐv" : "鉛直土圧 ｐv", column ? "水平土圧 Ｐh" : "水平土圧 ｐh",
                            "作用位置 ｙ"};
    const std::string units[] = {unit, unit, "m"};
    for (int r = 0; r < 3; ++r) {
        table->SetCell(2 + r, 0, labels[r], cell::kLeftMiddle);
        table->SetCell(2 + r, 1, units[r], cell::kDefault);
    }
    for (int e = 0; e < 2; ++e) {
        const std::string head = levelFlag != 0 ? std::string(GetLoadStateName(e, 1))
                                                : report::FormatText("%s地震動", GetSeismicTypeName(e, 0));
        table->SetCell(0, 2 + 2 * e, head, 0x112);
        CEpInputInfo input;
        // A failed lookup leaves before anything is drawn and before position.y changes.
        if (!calc::GetStepEarthPressInput(model, 0, e, memberKind, levelFlag, input)) return -1;
        for (int g = 0; g < 2; ++g) {
            // Columns 0 and 1 hold label and unit, so e = 0 takes columns 2 and 3 and e = 1 takes
            // 4 and 5; e = 1 with g = 1 gives 2 + 2 + 1 = 5.
            const int c = 2 + 2 * e + g;
            const auto gi = static_cast<std::size_t>(g);
            table->SetCell(1, c, report::FormatText("浮力%s", GetConsiderName(g, 0)), cell::kDefault);
            if (carries(e, g)) {
                table->SetCell(2, c, Number(format, input.m_dPv[gi]), cell::kRightMiddle);
                table->SetCell(3, c, Number(format, input.m_dPh[gi]), cell::kRightMiddle);
                table->SetCell(4, c, Number("%10.3f", input.m_dY[gi]), cell::kRightMiddle);
            } else {
                for (int r = 2; r < 5; ++r) table->SetCell(r, c, "-", cell::kDefault);
            }
        }
    }
    FitColumn(*surface, *table, 0);
    FitColumn(*surface, *table, 1);
    int widest = 0;
    // All four value columns take the width of the widest, so both halves of the table look alike.
    for (int c = 2; c < 6; ++c) widest = std::max(widest, ColumnTextWidth(*surface, *table, c, 1));
    for (int c = 2; c < 6; ++c) table->SetColumnWidth(c, widest + Mm(2.0));

    int y = position.y + DrawTable(*surface, *table, position.x, position.y) + Mm(3.0);
    TextLine(surface, position.x, y, "※作用位置ｙは、フーチング下面からの高さ。");
    y += pitch;
    // The skipped pitch leaves a blank line before the top height. With the note and the line
    // itself this makes the three pitches counted in the height for the column.
    if (column) {
        y += pitch;
        const CEarthPressInfo* record = calc::GetStepEarthPressInfo(model, kColumnMember, levelFlag);
        // Without a record the line is still printed, with a height of 0, so the space used always
        // matches the returned height.
        const double top = record ? record->m_dH : 0.0;
        TextLine(surface, position.x, y, report::FormatText("土圧作用上端高 Ｈ = %s m", Number("%10.3f", top).c_str()));
        y += pitch;
    }
    position.y = y;
    return height;
}

}  // namespace pier

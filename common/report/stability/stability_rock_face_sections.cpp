/*
 * Prints the part of the stability chapter on the stepped rock face, one sub-part per call, so
 * that the caller can place each on a page. Sub-part 0 gives the heading, figure and criterion, 1
 * to 3 the stress symbols with their formulas, 4 the remaining symbols with the safety factor and
 * cohesion, and 5 the shear table drawn by lists_. With a null surface, sub-parts 0 to 4 skip
 * their tables and figures but still return the height, so the advance of y must stay the same
 * whether or not something is drawn.
 */
#include "common/report/stability/stability_rock_face_sections.h"

#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/forces/force_numbers.h"
#include "common/report/layout/report_page.h"
#include "common/report/stability/stability_cell_words.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>

namespace report {

using namespace stability_cells;

StabilityRockFaceSections::StabilityRockFaceSections(ReportContext& context, const StabilitySource& source,
                                                     bool safetyFactorLast)
    : StabilityWriteUp(context, source), lists_(context, source), safetyFactorLast_(safetyFactorLast) {}

// lists_ prints the rows of sub-part 5 itself, so it needs the observer too; without this the
// observer would miss them.
void StabilityRockFaceSections::SetObserver(TableObserver* observer) {
    StabilityWriteUp::SetObserver(observer);
    lists_.SetObserver(observer);
}

// The section number moves from 4 to 5 when the bearing capacity check is on. Sub-parts 0 and 5
// share this text.
std::string StabilityRockFaceSections::RockFaceHeading() const {
    return Source().DirectInfo().m_bBearingCapacityCheck != 0 ? "5)段切りされた岩盤面の安全度"
                                                                        : "4)段切りされた岩盤面の安全度";
}

// Returns the height used, including the gap above the sub-part, 0 for an unknown sub-part, or a
// negative value on failure. The gap is dropped when firstOnPage is set.
int StabilityRockFaceSections::PrintRockFacePart(graphics::DrawingSurface* surface, int y, int direction, int caseIndex,
                                             int subPart, bool firstOnPage) {
    const CTarvoSafetyFoundResult* result = Result(direction, caseIndex);
    if (result == nullptr) return -1;
    const int pitch = Pitch();
    const int mm3 = Mm(3.0);
    const int top = y;
    const auto symbolTable = [&](int rows, int columns) { return NewTable(rows, columns, pitch, false); };
    const auto fixedColumns = [&](CPrintTable& t) {
        t.SetColumnWidth(0, TextWidth(*surface, t, "@RD[τ][a]") + Mm(2.0));
        t.SetColumnWidth(1, TextWidth(*surface, t, ":") + Mm(2.0));
    };
    // Sets the text column width in sub-parts 1 to 4, so that their unit columns line up although
    // each sub-part is a table of its own.
    static const char* const kLongest = "任意角βiにおけるすべり面の許容せん断力";
    switch (subPart) {
    case 0: {
        if (!firstOnPage) y += pitch;
        if (surface) {
            const int x = Mm(8.0);
            TextLine(surface, x, y, RockFaceHeading());
            int at = y + 2 * pitch;
            // A figure that fails gives -1 only while drawing; a measuring call still returns the
            // full height.
            if (!FigureFile(surface, x, at, 90.0, 30.0, "FigCutTarvo.wmf")) return -1;
            at += Mm(33.0);
            TextLine(surface, x, at, "安全度の判定は次式によって行う。");
            at += pitch;
            if (!FigureFile(surface, x, at, 90.0, 6.0, "ExpCutTarvo1.wmf")) return -1;
        }
        // Must match the steps above: two pitches, 33 mm for the 30 mm figure and its gap, one
        // pitch, then the 6 mm formula, which makes 39 mm and three pitches.
        return Mm(39.0) + 3 * pitch + (firstOnPage ? 0 : pitch);
    }
    case 1:
    case 2:
    case 3: {
        static const struct {
            const char* symbol;
            const char* text;
            const char* figure;
            double heightMm;
        } kRows[] = {{"@RD[τ][a]", kLongest, "ExpCutTarvo2.wmf", 6.0},
                     {"@RD[τ][1]", "上載荷重による上記すべり面でのせん断力", "ExpCutTarvo3.wmf", 13.0},
                     {"@RD[τ][2]", "自重による上記すべり面でのせん断力", "ExpCutTarvo4.wmf", 13.0}};
        const auto& row = kRows[subPart - 1];
        if (!firstOnPage) y += mm3;
        if (subPart == 1) {
            TextLine(surface, Mm(8.0), y, "ここで、");
            y += pitch;
        }
        auto table = symbolTable(1, 4);
        const int height = TableHeight(*table);
        if (surface) {
            CPrintTable& t = *table;
            t.SetCell(0, 0, row.symbol, kLeftWord);
            t.SetCell(0, 1, ":", kCentreWord);
            t.SetCell(0, 2, row.text, kLeftWord);
            t.SetCell(0, 3, UnitText(kUnitForcePerMetre), kLeftWord);
            fixedColumns(t);
            t.SetColumnWidth(2, TextWidth(*surface, t, kLongest) + Mm(2.0));
            t.SetColumnWidth(3, ColumnTextWidth(*surface, t, 3) + Mm(2.0));
            DrawTable(*surface, t, Mm(13.0), y);
            // The first formula starts under the description column; the other two start at a
            // fixed 26 mm.
            const int left = subPart == 1 ? Mm(13.0) + t.GetColumnWidth(0) + t.GetColumnWidth(1) : Mm(26.0);
            if (!FigureFile(surface, left, y + height, 90.0, row.heightMm, row.figure)) return -1;
        }
        y += height + Mm(row.heightMm);
        return y - top;
    }
    case 4: {
        if (!firstOnPage) y += mm3;
        // Looked up before the surface test, so that measuring and drawing both return -1 for a
        // missing load case.
        const CTarvoCalcCaseBase* loadCase = Source().FindCalcCase(direction, result->GetCaseIndex());
        if (loadCase == nullptr) return -1;
        auto table = symbolTable(5, 5);
        const int height = TableHeight(*table);
        if (surface) {
            const CTarvoSafetyDirectInfo& direct = Source().DirectInfo();
            // A non-zero situation takes the seismic safety factor, zero the ordinary one.
            const double n = (loadCase->m_nStabilitySituation != 0 ? direct.m_seismicAllow : direct.m_ordinaryAllow).m_dFc;
            static const struct {
                const char* symbol;
                const char* text;
                int unit;
            } kRows[] = {{"ｎ", "安全率", -1},
                         {"ｃ", "支持地盤の粘着力", kUnitPressure},
                         {"θ", "荷重の傾斜角 tanθ=H/V , V=Σqi", kUnitDegree},
                         {"Ｈ", "奥行き1m当たりに分担された水平力", kUnitForce},
                         {"γ", "支持地盤の単位重量", 31}};
            // The safety factor heads the rows, or with safetyFactorLast_ closes them.
            const auto rowOf = [&](int k) { return safetyFactorLast_ ? (k + 4) % 5 : k; };
            CPrintTable& t = *table;
            for (int k = 0; k < 5; ++k) {
                // With safetyFactorLast_, k = 0 goes to row 4 and k = 1 to 4 move up to rows 0 to
                // 3. Later cell accesses must go through rowOf as well.
                const int r = rowOf(k);
                t.SetCell(r, 0, kRows[k].symbol, kLeftWord);
                t.SetCell(r, 1, ":", kCentreWord);
                t.SetCell(r, 2, kRows[k].text, kLeftWord);
                if (kRows[k].unit > 0) t.SetCell(r, 4, UnitText(kRows[k].unit), kLeftWord);
            }
            t.SetCell(rowOf(0), 3, Number("%5.1f", n), kRightWord);
            t.SetCell(rowOf(1), 3, Number(ForceFormat(), direct.m_dC), kRightWord);
            fixedColumns(t);
            const int values = std::max(ColumnTextWidth(*surface, t, 3, 0, 4), 0) + Mm(2.0);
            // Only the two rows that carry a value are measured, as only their text must stop
            // before the value column.
            const int described = std::max(TextWidth(*surface, t, t.Cell(rowOf(0), 2).m_strText),
                                           TextWidth(*surface, t, t.Cell(rowOf(1), 2).m_strText)) + Mm(2.0);
            // Text and value columns together take the width of the text column in sub-parts 1 to
            // 3: if that is 80 mm and the values need 15, the text gets 65. A longer description
            // wins and pushes the units right.
            t.SetColumnWidth(2, std::max(described, TextWidth(*surface, t, kLongest) + Mm(2.0) - values));
            t.SetColumnWidth(3, values);
            t.SetColumnWidth(4, ColumnTextWidth(*surface, t, 4) + Mm(2.0));
            DrawTable(*surface, t, Mm(13.0), y);
        }
        return y + height - top;
    }
    case 5: {
        // In print state 1 this sub-part brings its own heading, so printing sub-part 0 as well
        // would show the heading twice.
        if (Source().PrintState(direction, caseIndex) == 1) {
            if (!firstOnPage) y += pitch;
            TextLine(surface, Mm(8.0), y, RockFaceHeading());
            y += 2 * pitch;
        } else if (!firstOnPage) {
            y += mm3;
        }
        graphics::Point at{Mm(8.0), y};
        const int table = lists_.PrintStepFaceShearTable(surface, at, direction, caseIndex);
        // A negative result is passed on unchanged, before the gap and heading height are added to
        // it.
        if (table < 0) return table;
        return y + table - top;
    }
    default: return 0;
    }
}

}  // namespace report

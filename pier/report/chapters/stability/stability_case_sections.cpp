#include "pier/report/chapters/stability/stability_case_sections.h"

#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "common/report/table/print_table.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/stability/stability_queries.h"
#include "pier/report/chapters/stability/stability_write_up.h"
#include "pier/report/pier_report_context.h"

#include <algorithm>
#include <cmath>

namespace pier {

namespace stability_rock_face_words {

constexpr int kLeftWord = cell::kLeftMiddle;
constexpr int kCentreWord = cell::kDefault;
constexpr int kRightWord = cell::kRightMiddle;


const char* ForceFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }

}  // namespace stability_rock_face_words

using namespace stability_rock_face_words;

StabilityCaseSections::StabilityCaseSections(PierReportContext& context)
    : PierStabilitySourceHolder(context),
      report::StabilityCaseSections(pierSource_.Context(), pierSource_),
      lists_(context) {}

void StabilityCaseSections::SetObserver(report::TableObserver* observer) {
    report::StabilityCaseSections::SetObserver(observer);
    lists_.SetObserver(observer);
}

std::string StabilityCaseSections::RockFaceHeading() const {
    return Model().GetSafetyDirectInfo().m_bBearingCapacityCheck != 0 ? "5)段切りされた岩盤面の安全度"
                                                                        : "4)段切りされた岩盤面の安全度";
}

int StabilityCaseSections::PrintRockFacePart(graphics::DrawingSurface* surface, int y, int direction, int caseIndex,
                                             int subPart, bool firstOnPage) {
    const CTarvoSafetyFoundResult* result = stability::FindDirectResult(Model(), direction, caseIndex);
    if (result == nullptr) return -1;
    const int pitch = Pitch();
    const int mm3 = Mm(3.0);
    const int top = y;
    const auto symbolTable = [&](int rows, int columns) { return NewTable(rows, columns, pitch, false); };
    const auto fixedColumns = [&](CPrintTable& t) {
        t.SetColumnWidth(0, TextWidth(*surface, t, "@RD[τ][a]") + Mm(2.0));
        t.SetColumnWidth(1, TextWidth(*surface, t, ":") + Mm(2.0));
    };
    static const char* const kLongest = "任意角βiにおけるすべり面の許容せん断力";
    switch (subPart) {
    case 0: {
        if (!firstOnPage) y += pitch;
        if (surface) {
            const int x = Mm(8.0);
            TextLine(surface, x, y, RockFaceHeading());
            int at = y + 2 * pitch;
            if (!FigureFile(surface, x, at, 90.0, 30.0, "FigCutTarvo.wmf")) return -1;
            at += Mm(33.0);
            TextLine(surface, x, at, "安全度の判定は次式によって行う。");
            at += pitch;
            if (!FigureFile(surface, x, at, 90.0, 6.0, "ExpCutTarvo1.wmf")) return -1;
        }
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
            t.SetCell(0, 3, UnitText(StabilityWriteUp::kUnitForcePerMetre), kLeftWord);
            fixedColumns(t);
            t.SetColumnWidth(2, TextWidth(*surface, t, kLongest) + Mm(2.0));
            t.SetColumnWidth(3, ColumnTextWidth(*surface, t, 3) + Mm(2.0));
            DrawTable(*surface, t, Mm(13.0), y);
            const int left = subPart == 1 ? Mm(13.0) + t.GetColumnWidth(0) + t.GetColumnWidth(1) : Mm(26.0);
            if (!FigureFile(surface, left, y + height, 90.0, row.heightMm, row.figure)) return -1;
        }
        y += height + Mm(row.heightMm);
        return y - top;
    }
    case 4: {
        if (!firstOnPage) y += mm3;
        const CTarvoCalcCaseBase* loadCase = Model().GetCalcCase(direction, result->GetCaseIndex());
        if (loadCase == nullptr) return -1;
        auto table = symbolTable(5, 5);
        const int height = TableHeight(*table);
        if (surface) {
            const CTarvoSafetyDirectInfo& direct = Model().GetSafetyDirectInfo();
            const double n = (loadCase->m_nStabilitySituation != 0 ? direct.m_seismicAllow : direct.m_ordinaryAllow).m_dFc;
            static const struct {
                const char* symbol;
                const char* text;
                int unit;
            } kRows[] = {{"ｎ", "安全率", -1},
                         {"ｃ", "支持地盤の粘着力", StabilityWriteUp::kUnitPressure},
                         {"θ", "荷重の傾斜角 tanθ=H/V , V=Σqi", StabilityWriteUp::kUnitDegree},
                         {"Ｈ", "奥行き1m当たりに分担された水平力", StabilityWriteUp::kUnitForce},
                         {"γ", "支持地盤の単位重量", 31}};
            CPrintTable& t = *table;
            for (int r = 0; r < 5; ++r) {
                t.SetCell(r, 0, kRows[r].symbol, kLeftWord);
                t.SetCell(r, 1, ":", kCentreWord);
                t.SetCell(r, 2, kRows[r].text, kLeftWord);
                if (kRows[r].unit > 0) t.SetCell(r, 4, UnitText(kRows[r].unit), kLeftWord);
            }
            t.SetCell(0, 3, Number("%5.1f", n), kRightWord);
            t.SetCell(1, 3, Number(ForceFormat(), direct.m_dC), kRightWord);
            fixedColumns(t);
            const int values = std::max(ColumnTextWidth(*surface, t, 3, 0, 1), 0) + Mm(2.0);
            const int described = std::max(TextWidth(*surface, t, t.Cell(0, 2).m_strText),
                                           TextWidth(*surface, t, t.Cell(1, 2).m_strText)) + Mm(2.0);
            t.SetColumnWidth(2, std::max(described, TextWidth(*surface, t, kLongest) + Mm(2.0) - values));
            t.SetColumnWidth(3, values);
            t.SetColumnWidth(4, ColumnTextWidth(*surface, t, 4) + Mm(2.0));
            DrawTable(*surface, t, Mm(13.0), y);
        }
        return y + height - top;
    }
    case 5: {
        if (Document().GetSafetyResultPrintState(direction, caseIndex) == 1) {
            if (!firstOnPage) y += pitch;
            TextLine(surface, Mm(8.0), y, RockFaceHeading());
            y += 2 * pitch;
        } else if (!firstOnPage) {
            y += mm3;
        }
        graphics::Point at{Mm(8.0), y};
        const int table = lists_.PrintStepFaceShearTable(surface, at, direction, caseIndex);
        if (table < 0) return table;
        return y + table - top;
    }
    default: return 0;
    }
}

}  // namespace pier

#include "pier/report/chapters/stability/stability_case_sections.h"

#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/safety_results.h"
#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "common/report/table/print_table.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/chapters/stability/stability_queries.h"
#include "pier/report/chapters/stability/stability_write_up.h"

#include <algorithm>
#include <cmath>

namespace pier {

namespace stability_case_words {

constexpr int kLeftWord = cell::kLeftMiddle;
constexpr int kCentreWord = cell::kDefault;
constexpr int kRightWord = cell::kRightMiddle;
constexpr int kJoinCentre = cell::kDefault | cell::kMergeRight;
constexpr int kFraction = 0x2012;  // two lines with the fraction bar between

constexpr int kUnitLength = StabilityWriteUp::kUnitLength;
constexpr int kUnitForce = StabilityWriteUp::kUnitForce;
constexpr int kUnitMoment = StabilityWriteUp::kUnitMoment;

const char* ForceFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }
const char* FractionFormat() { return g_UnitSystem != 0 ? "%8.1f" : "%8.2f"; }

}  // namespace stability_case_words

using namespace stability_case_words;

StabilityCaseSections::StabilityCaseSections(PierReportContext& context) : TableWriter(context), lists_(context) {}

void StabilityCaseSections::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    lists_.SetObserver(observer);
}

int StabilityCaseSections::PrintCaseForces(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                           int direction, int caseIndex, bool firstOnPage) {
    const CTarvoSafetyFoundResult* result = stability::FindDirectResult(Model(), direction, caseIndex);
    if (result == nullptr || Model().GetCalcCase(direction, result->GetCaseIndex()) == nullptr) return -1;
    const int pitch = Pitch();
    int lines = 3;
    int height = 0;
    if (!firstOnPage) {
        y += 2 * pitch;
        lines = 5;
    }
    if (stability::FirstPrintedSafetyResult(Document(), direction) == caseIndex) {
        const std::string title = report::FormatText("%sの安定計算", GetDirectionName(direction, 1));
        const int heading = Page().PrintSectionTitle(surface, y, chapterNumber, section, title);
        y += heading + pitch;
        height += heading;
        ++lines;
    }
    const int x = Mm(8.0);
    TextLine(surface, x, y, report::FormatText("(%d)%s", caseIndex + 1,
                                               stability::FormatCaseTitle(Model(), direction, caseIndex).c_str()));
    y += 2 * pitch;
    TextLine(surface, x, y, "作用力");
    y += pitch;

    auto table = NewTable(4, 16, Row12(), false);
    height += TableHeight(*table) + lines * pitch;
    if (!surface) return height;

    const SafetyCaseRecord& c = result->m_caseRecord;
    CPrintTable& t = *table;
    const auto value = [](double v) { return Number(ForceFormat(), v); };
    const auto row = [&](int r, const char* symbol, double v, int unit) {
        t.SetCell(r, 0, symbol, kLeftWord);
        t.SetCell(r, 1, "=", kCentreWord);
        t.SetCell(r, 2, value(v), kRightWord);
        t.SetCell(r, 3, UnitText(unit), kLeftWord);
    };
    const auto part = [&](int r, int column, const char* symbol, double v, int unit) {
        t.SetCell(r, column - 1, "[", kRightWord);
        t.SetCell(r, column, symbol, kLeftWord);
        t.SetCell(r, column + 1, "=", kCentreWord);
        t.SetCell(r, column + 2, value(v), kRightWord);
        t.SetCell(r, column + 3, UnitText(unit), kLeftWord);
        t.SetCell(r, column + 4, "]", kLeftWord);
    };
    t.SetCell(0, 4, "[", kRightWord);
    t.SetCell(0, 5, "死荷重による作用力", kJoinCentre);
    for (int k = 6; k <= 7; ++k) t.SetCell(0, k, "", kJoinCentre);
    t.SetCell(0, 9, "]", kLeftWord);
    t.SetCell(0, 10, "[", kRightWord);
    t.SetCell(0, 11, "計算直角方向死荷重", kJoinCentre);
    for (int k = 12; k <= 13; ++k) t.SetCell(0, k, "", kJoinCentre);
    t.SetCell(0, 15, "]", kLeftWord);
    row(1, "V", c.m_dV, kUnitForce);
    row(2, "H", c.m_dH, kUnitForce);
    row(3, "M", c.m_dM, kUnitMoment);
    part(1, 5, "@RD[V][D]", c.m_dPermanentV, kUnitForce);
    part(3, 5, "@RD[M][D]", c.m_dPermanentM, kUnitMoment);
    part(1, 11, "@RD[V][L]", c.m_dPermanentVAcross, kUnitForce);
    part(3, 11, "@RD[M][L]", c.m_dPermanentMAcross, kUnitMoment);

    const int mm2 = Mm(2.0);
    const int symbol = std::max({ColumnTextWidth(*surface, t, 0), ColumnTextWidth(*surface, t, 5, 1),
                                 ColumnTextWidth(*surface, t, 11, 1)}) + mm2;
    const int equals = TextWidth(*surface, t, "=") + mm2;
    const int unit = ColumnTextWidth(*surface, t, 3) + mm2;
    const int bracket = TextWidth(*surface, t, "[") + Mm(1.0);
    for (int k : {0, 5, 11}) t.SetColumnWidth(k, symbol);
    for (int k : {1, 6, 12}) t.SetColumnWidth(k, equals);
    for (int k : {3, 8, 14}) t.SetColumnWidth(k, unit);
    for (int k : {4, 9, 10, 15}) t.SetColumnWidth(k, bracket);
    t.SetColumnWidth(2, ColumnTextWidth(*surface, t, 2) + mm2);
    const int header = Widest(*surface, t, {"死荷重による作用力", "計算直角方向死荷重"}) + mm2;
    int values = std::max(ColumnTextWidth(*surface, t, 7, 1), ColumnTextWidth(*surface, t, 13, 1)) + mm2;
    values = std::max(values, header - symbol - equals - unit);
    t.SetColumnWidth(7, values);
    t.SetColumnWidth(13, values);
    DrawTable(*surface, t, Mm(11.0), y);
    return height;
}

void StabilityCaseSections::EccentricityForces(const CTarvoSafetyFoundResult& result, int kind, double& moment,
                                               double& vertical) {
    const SafetyCaseRecord& c = result.m_caseRecord;
    switch (kind) {
    case 0:
    case 1: {
        // The case's forces when the check takes them (overturning: kind 0; sliding: kind 1), else
        // the forces of the sliding and overturning checks.
        const bool own = kind == 0 ? result.m_checkRecord.m_bEccentricityOrdinary != 0
                                   : result.m_checkRecord.m_nAreaChoice != 0;
        moment = own ? c.m_dM : c.m_dSlidingM;
        vertical = own ? c.m_dV : c.m_dSlidingV;
        return;
    }
    case 2: moment = c.m_dPermanentMAcross; vertical = c.m_dPermanentVAcross; return;
    case 3: moment = c.m_dPermanentM; vertical = c.m_dPermanentV; return;
    default: moment = c.m_dM; vertical = c.m_dV; return;
    }
}

int StabilityCaseSections::PrintEccentricityRow(graphics::DrawingSurface* surface, int y, int direction,
                                                const CTarvoSafetyFoundResult& result, int kind) {
    const CTarvoCalcCaseBase* loadCase = Model().GetCalcCase(direction, result.GetCaseIndex());
    if (kind == 0 && loadCase == nullptr) return -1;
    auto table = NewTable(1, 15, 2 * Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface) return height;

    static const char* const kSymbols[][2] = {{"e", "M\nV"},
                                              {"@RD[e][B]", "M\nV"},
                                              {"@RD[e][L]", "@RD[M][L]\n@RD[V][L]"},
                                              {"@RD[e][D]", "@RD[M][D]\n@RD[V][D]"},
                                              {"e'", "M'\nV"}};
    const int k = kind >= 0 && kind <= 4 ? kind : 0;
    double moment = 0.0, vertical = 0.0;
    EccentricityForces(result, kind >= 0 && kind <= 3 ? kind : -1, moment, vertical);
    if (kind == 4) {
        // M' of the correction across the step, with the case's V.
        calc::StepCorrectionRecord record;
        stability::ComputeStepCorrection(Model(), direction, result, record);
        moment = record.mDash;
    }
    moment = std::fabs(moment);
    CPrintTable& t = *table;
    t.SetCell(0, 0, kSymbols[k][0], kLeftWord);
    t.SetCell(0, 1, "=", kCentreWord);
    t.SetCell(0, 2, kSymbols[k][1], kFraction);
    t.SetCell(0, 3, "=", kCentreWord);
    t.SetCell(0, 4,
              report::FormatText("%s\n%s", Number(FractionFormat(), moment).c_str(),
                                 Number(FractionFormat(), vertical).c_str()),
              kFraction);
    t.SetCell(0, 5, "=", kCentreWord);
    t.SetCell(0, 6, Number("%10.3f", stability::Eccentricity(moment, vertical)), kRightWord);
    t.SetCell(0, 7, UnitText(kUnitLength), kLeftWord);
    if (kind == 0) {
        const CTarvoSafetyDirectInfo& direct = Model().GetSafetyDirectInfo();
        const CTarvoSafetyDirectAllow& allow =
            loadCase->m_nStabilitySituation != 0 ? direct.m_seismicAllow : direct.m_ordinaryAllow;
        const DirectCheckRecord& check = result.m_checkRecord;
        t.SetCell(0, 8, check.m_bEccentricityOK ? "≦" : "＞", kCentreWord);
        t.SetCell(0, 9, "B / " + Number("%5.1f", allow.m_dEccentricityDivisor), kCentreWord);
        t.SetCell(0, 10, "=", kCentreWord);
        t.SetCell(0, 11, Number("%10.3f", check.m_dEAllow), kRightWord);
        t.SetCell(0, 12, UnitText(kUnitLength), kLeftWord);
        t.SetCell(0, 13, "･･･", kCentreWord);
        t.SetCell(0, 14, check.m_bEccentricityOK ? "OK" : "OUT", kLeftWord);
    }
    const int mm2 = Mm(2.0);
    for (int column = 0; column < 15; ++column) {
        const int extra = column == 2 || column == 4 ? Mm(4.0) : mm2;
        t.SetColumnWidth(column, ColumnTextWidth(*surface, t, column) + extra);
    }
    DrawTable(*surface, t, Mm(11.0), y);
    return height;
}

int StabilityCaseSections::PrintOverturningCheck(graphics::DrawingSurface* surface, int y, int direction,
                                                 int caseIndex, bool firstOnPage) {
    const CTarvoSafetyFoundResult* result = stability::FindDirectResult(Model(), direction, caseIndex);
    if (result == nullptr) return -1;
    const int pitch = Pitch();
    int height = 0;
    if (!firstOnPage) {
        y += pitch;
        height += pitch;
    }
    const int x = Mm(8.0);
    TextLine(surface, x, y, "1)転倒に対する安定");
    y += 2 * pitch;
    height += 2 * pitch;
    if (result->m_checkRecord.m_bEccentricityOrdinary == 0) {
        const SafetyCaseRecord& c = result->m_caseRecord;
        TextLine(surface, x, y,
                 report::FormatText("※作用力は、滑動･転倒照査用の作用力(V=%s,M=%s)を用いる。",
                                    Number(ForceFormat(), c.m_dSlidingV).c_str(),
                                    Number(ForceFormat(), c.m_dSlidingM).c_str()));
        y += 2 * pitch;
        height += 2 * pitch;
    }
    const int row = PrintEccentricityRow(surface, y, direction, *result, 0);
    if (row < 0) return row;
    return height + row;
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

#include "pier/report/tables/level2/level2_case_tables.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_yield_moment_info.h"
#include "common/rc/level2/level2_names.h"
#include "common/rc/positions/level2_check_roots.h"
#include "common/rc/positions/rc_result_root.h"
#include "common/rc/materials/rc_member.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/model/beam/beam_moment_root.h"
#include "pier/model/beam/beam_ultimate_results.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <string>

namespace pier {

namespace {

constexpr int kPileFoundation = 1;

const char* ForceFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }
const char* AreaFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.3f"; }

void Word(CPrintTable& table, int row, int column, std::string_view word) {
    table.SetCell(row, column, std::string(word), cell::kDefault);
}

void Value(CPrintTable& table, int row, int column, const char* format, double value) {
    table.SetCell(row, column, FormatNumberTrimmed(format, value), cell::kRightMiddle);
}

void Dashes(CPrintTable& table, int firstRow, int lastRow, int column) {
    for (int row = firstRow; row <= lastRow; ++row) Word(table, row, column, "-");
}

// "判定" over the three caption columns of the row.
void JudgementHead(CPrintTable& table, int row) {
    table.SetCell(row, 0, "判定", cell::kDefault | cell::kMergeRight);
    table.SetCell(row, 1, "", cell::kDefault | cell::kMergeRight);
    table.SetCell(row, 2, "", cell::kDefault);
}

}  // namespace

void Level2CaseTables::SetCaseConditionHeader(CPrintTable& table) {
    table.SetCell(0, 0, "", cell::kDiagonal | cell::kMergeRight | cell::kDefault);
    const char* captions[] = {"慣性力の方向", "浮力", "地震動タイプ・土質低減"};
    for (int r = 1; r <= 3; ++r) table.SetCell(r, 0, captions[r - 1], cell::kLeftMiddle | cell::kMergeRight);
    for (int r = 0; r <= 3; ++r) table.SetCell(r, 1, "", cell::kDefault | cell::kMergeRight);
}

void Level2CaseTables::SetCaseConditionRow(CPrintTable& table, int row, std::string_view caption, std::string_view text,
                                           int unitKind, bool underline) {
    table.SetCell(row, 0, std::string(caption), cell::kLeftMiddle | (underline ? cell::kUnderline : 0));
    table.SetCell(row, 1, std::string(text), cell::kDefault);
    table.SetCell(row, 2, unitKind < 0 ? std::string("-") : UnitText(unitKind), cell::kDefault);
}

int Level2CaseTables::UltimateColumnsPerLine(int bodyWidth, int blank, int x) {
    if (blank <= 0) return 1;
    return std::max(1, (bodyWidth - 30 * blank - x) / (14 * blank));
}

int Level2CaseTables::GetUltimateTableColumnsPerLine(int x) const {
    return UltimateColumnsPerLine(Page().GetPageWidth(), Blank(), x);
}

int Level2CaseTables::InertiaCaseColumnsPerLine(int bodyWidth, int blank, int x) {
    if (blank <= 0) return 1;
    return std::max(1, (bodyWidth - 39 * blank - x) / (11 * blank));
}

int Level2CaseTables::GetInertiaCaseTableColumnsPerLine(int x) const {
    return InertiaCaseColumnsPerLine(Page().GetPageWidth(), Blank(), x);
}

int Level2CaseTables::PrintUltimateMomentTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                               const CPierBeamMomentRoot& root, int first, int last) const {
    auto table = NewTable(9, last - first + 4, Row12());
    if (!surface) return TableHeight(*table);
    table->SetCell(0, 0, "", cell::kDiagonal | cell::kMergeRight | cell::kDefault);
    table->SetCell(0, 1, "", cell::kMergeRight | cell::kDefault);
    table->SetCell(0, 2, "", cell::kDefault);
    table->SetCell(1, 0, "ケース名", cell::kLeftMiddle | cell::kMergeRight);
    table->SetCell(1, 1, "", cell::kDefault);
    table->SetCell(1, 2, "", cell::kDefault);
    struct Row {
        const char* name;
        const char* symbol;
        int unit;
    };
    static constexpr Row kRows[] = {
        {"設計曲げﾓｰﾒﾝﾄ", "@RD[Ｍ][d]", 37}, {"最大抵抗曲げﾓｰﾒﾝﾄ", "@RD[Ｍ][u]", 37}, {"中立軸位置", "Ｘ", 4},
        {"圧縮端のひずみ", "@RD[ε][c]", -1},  {"曲率", "@RD[φ][u]", 8},               {"使用鉄筋量", "@RD[Ａ][s]", 5},
    };
    for (int i = 0; i < 6; ++i) SetCaseConditionRow(*table, 2 + i, kRows[i].name, kRows[i].symbol, kRows[i].unit, false);
    JudgementHead(*table, 8);
    const CPierBeamInfo& beam = Model().GetBeamInfo();
    for (int i = first; i <= last; ++i) {
        const int column = 3 + i - first;
        const CPierBeamUltimetMomentResult* item = root.GetLevel2Result(i);
        if (item == nullptr) return -1;
        Word(*table, 0, column, report::FormatText("%d", i + 1));
        const int type = std::clamp(item->m_nMotionType, 0, 1);
        Word(*table, 1, column, beam.m_yieldInfo.m_strCaseName[static_cast<std::size_t>(type)]);
        Value(*table, 2, column, ForceFormat(), item->m_dMoment);
        Value(*table, 3, column, ForceFormat(), item->m_dMu);
        if (item->m_dNeutralAxis < 0.0) {
            Dashes(*table, 4, 6, column);
        } else {
            Value(*table, 4, column, ForceFormat(), item->m_dNeutralAxis);
            Value(*table, 5, column, "%13.5e", item->m_dEpsCu);
            Value(*table, 6, column, "%13.5e", item->m_dPhiU);
        }
        Value(*table, 7, column, AreaFormat(), item->m_dAs);
        Word(*table, 8, column, item->m_bPass ? "OK" : "OUT");
    }
    int names = 15 * Blank();
    for (int r = 2; r <= 5; ++r) names = std::max(names, TextWidth(*surface, *table, table->Cell(r, 0).m_strText));
    table->SetColumnWidth(0, names + Mm(2.0));
    table->SetColumnWidth(1, 8 * Blank());
    table->SetColumnWidth(2, 7 * Blank());
    for (int c = 3; c < table->GetColumnCount(); ++c) table->SetColumnWidth(c, 14 * Blank());
    return DrawTable(*surface, *table, position.x, position.y);
}

int Level2CaseTables::PrintLevel2ShearCapacityTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    const CRcResultRootBase* checkPosition, int section, int side,
                                                    int firstCase, int lastCase) const {
    if (checkPosition == nullptr) return -1;
    auto table = NewTable(20, lastCase - firstCase + 4, Row12());
    const CRcShearStArrInfo* bars = const_cast<CRcResultRootBase*>(checkPosition)->GetShearArrangement();
    // A position with its own diagonal bars prints them in three lines.
    const bool arranged = bars != nullptr && checkPosition->GetPositionInt() != 0;
    if (arranged) table->SetRowHeight(17, FontHeight() * 36 / 10);
    if (!surface) return TableHeight(*table);

    const bool newer = IsNewerEdition();
    const bool spanRows = calc::FootingOptionsOf(Model()).Get(kFootShearSpanCorrection) != 0 &&
                          (g_CodeEdition >= kNewestEdition || side != 0);
    (void)newer;
    table->SetCell(0, 0, "", cell::kDiagonal | cell::kMergeRight | cell::kDefault);
    const char* captions[] = {"慣性力の方向", "浮力", "地震動タイプ・土質低減"};
    for (int r = 1; r <= 3; ++r) table->SetCell(r, 0, captions[r - 1], cell::kLeftMiddle | cell::kMergeRight);
    for (int r = 0; r <= 3; ++r) table->SetCell(r, 1, "", cell::kDefault | cell::kMergeRight);
    struct Row {
        const char* name;
        const char* symbol;
        int unit;
    };
    static constexpr Row kRows[] = {
        {"設計せん断力", "@RD[Ｓ][d]", 17},       {"せん断スパン", "ａ", 4},
        {"引張主鉄筋量", "@RD[Ａ][pt]", 5},       {"引張主鉄筋比", "@RD[ｐ][t]", 45},
        {"補正係数", "@RD[Ｃ][c]", -1},           {"補正係数", "@RD[Ｃ][e]", -1},
        {"補正係数", "@RD[Ｃ][pt]", -1},          {"ｺﾝｸﾘｰﾄの割増係数", "@RD[Ｃ][dc]", -1},
        {"鉄筋の低減係数", "@RD[Ｃ][ds]", -1},    {"平均せん断応力度", "@RD[τ][c]", 21},
        {"ｺﾝｸﾘｰﾄのせん断耐力", "@RD[Ｓ][c]", 17}, {"鉄筋のせん断耐力", "@RD[Ｓ][s]", 17},
        {"せん断耐力", "@RD[Ｐ][s]", 17},         {"使用鉄筋量", "@RD[Ａ][w]", 5},
        {"必要鉄筋量", "@RD[Ａ][wn]", 5},
    };
    for (int i = 0; i < 15; ++i) SetCaseConditionRow(*table, 4 + i, kRows[i].name, kRows[i].symbol, kRows[i].unit, false);
    JudgementHead(*table, 19);

    const int direction = calc::GetFootingSectionDirection(section);
    const double tauC = Model().GetFootingMember().m_material.m_concreteAllow.GetAllowableStress(kConcreteShearTauC);
    const char* lengths = ForceFormat();
    const char* factors = "%10.3f";
    for (int k = firstCase; k <= lastCase; ++k) {
        const int column = 3 + k - firstCase;
        const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(checkPosition->GetResult(k, 1));
        const CTarvoSafetyLV2Base* eqCase = Model().GetEqCaseRoot().GetCase(direction, k);
        if (r == nullptr || eqCase == nullptr) return -1;
        Word(*table, 0, column, report::FormatText("%d", k + 1));
        Word(*table, 1, column, GetSideWord(direction, r->GetInertiaDirection(), 1));
        Word(*table, 2, column, GetConsiderName(r->GetBuoyancy(), 0));
        Word(*table, 3, column, GetSeismicTypeName(eqCase->m_nGroundMotion, 0));
        Value(*table, 4, column, ForceFormat(), r->GetShear());
        if (!r->IsCalculated()) {
            Dashes(*table, 5, 19, column);
            continue;
        }
        if (spanRows)
            Value(*table, 5, column, lengths, r->m_dA);
        else
            Word(*table, 5, column, "-");
        Value(*table, 6, column, AreaFormat(), r->m_dAs);
        Value(*table, 7, column, factors, r->m_dPt);
        // The calculation keeps in m_dCc the whole factor on the concrete's shear stress
        // (Cc·Ce·Cpt·Cdc), and in m_dTauA that stress with the factor: the row Cc prints the part
        // that is neither Ce, Cpt nor Cdc, and the row τc the stress the calculation took, so that
        // the printed factors multiply to the printed Sc.
        const double others = r->m_dCe * r->m_dCpt * r->m_dAlphaOrCdc * r->m_dCN;
        Value(*table, 8, column, factors, others > 0.0 ? r->m_dCc / others : r->m_dCc);
        Value(*table, 9, column, factors, r->m_dCe);
        Value(*table, 10, column, factors, r->m_dCpt);
        if (spanRows) {
            Value(*table, 11, column, factors, r->m_dAlphaOrCdc);
            Value(*table, 12, column, factors, r->m_dCds);
        } else {
            Word(*table, 11, column, "-");
            Word(*table, 12, column, "-");
        }
        Value(*table, 13, column, g_UnitSystem != 0 ? "%10.3f" : "%10.2f", r->m_dCc > 0.0 ? r->m_dTauA / r->m_dCc : tauC);
        Value(*table, 14, column, ForceFormat(), r->m_dSc);
        Value(*table, 15, column, ForceFormat(), r->m_dSs);
        Value(*table, 16, column, ForceFormat(), r->m_dCapacityTotal);
        if (arranged)
            table->SetCell(17, column,
                           report::FormatText("%s-%d本\n@%s%s\n%s", bars->m_strBarName.c_str(), bars->m_nSets,
                                              FormatNumberTrimmed(lengths, bars->m_dSpacing).c_str(),
                                              UnitText(4).c_str(), FormatNumberTrimmed(AreaFormat(), r->m_dAw).c_str()),
                           cell::kRightMiddle);
        else
            Word(*table, 17, column, "-");
        Value(*table, 18, column, AreaFormat(), r->m_dAwn);
        Word(*table, 19, column, r->m_nJudgement ? "OK" : "OUT");
    }
    table->SetColumnWidth(0, 27 * Blank());
    table->SetColumnWidth(1, 5 * Blank());
    table->SetColumnWidth(2, 7 * Blank());
    for (int c = 3; c < table->GetColumnCount(); ++c) table->SetColumnWidth(c, 11 * Blank());
    return DrawTable(*surface, *table, position.x, position.y);
}

int Level2CaseTables::PrintFootingYieldCheckTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                  const CRcResultRootBase& checkPosition, int section, int firstCase,
                                                  int lastCase) const {
    auto table = NewTable(13, lastCase - firstCase + 4, Row12());
    if (!surface) return TableHeight(*table);
    SetCaseConditionHeader(*table);
    struct Row {
        const char* name;
        const char* symbol;
        int unit;
    };
    static constexpr Row kRows[] = {
        {"設計曲げﾓｰﾒﾝﾄ", "@RD[Ｍ][d]", 37},    {"降伏曲げﾓｰﾒﾝﾄ", "@RD[Ｍ][y]", 37},
        {"中立軸位置", "Ｘ", 4},                 {"圧縮端のひずみ", "@RD[ε][c]", -1},
        {"曲率", "@RD[φ][y]", 8},               {"1/2釣合鉄筋量", "@RD[1/2･Ａ][sb]", 5},
        {"1/2釣合鉄筋比", "@RD[1/2･ｐ][b]", 45}, {"使用鉄筋量", "@RD[Ａ][st]", 5},
    };
    for (int i = 0; i < 8; ++i) SetCaseConditionRow(*table, 4 + i, kRows[i].name, kRows[i].symbol, kRows[i].unit, false);
    JudgementHead(*table, 12);
    const int direction = calc::GetFootingSectionDirection(section);
    const bool piles = Model().GetFoundationType() == kPileFoundation;
    for (int k = firstCase; k <= lastCase; ++k) {
        const int column = 3 + k - firstCase;
        const auto* r = dynamic_cast<const CRcFootingYieldMomentInfo*>(checkPosition.GetResult(k, 1));
        const CTarvoSafetyLV2Base* eqCase = Model().GetEqCaseRoot().GetCase(direction, k);
        if (r == nullptr || eqCase == nullptr) return -1;
        Word(*table, 0, column, report::FormatText("%d", k + 1));
        Word(*table, 1, column, GetSideWord(direction, eqCase->m_nInertiaDirection, 1));
        Word(*table, 2, column, GetConsiderName(eqCase->m_nBuoyancy, 0));
        Word(*table, 3, column,
             piles ? report::FormatText("%s/%s", GetSeismicTypeName(eqCase->m_nGroundMotion, 1),
                                        GetReduceName(eqCase->m_nSoilConstant, 0))
                   : std::string(GetSeismicTypeName(eqCase->m_nGroundMotion, 0)));
        Value(*table, 4, column, ForceFormat(), r->GetMoment());
        if (!r->IsCalculated()) {
            Dashes(*table, 5, 12, column);
            continue;
        }
        Value(*table, 5, column, ForceFormat(), r->m_dMy);
        if (r->m_nStressState == kStressFailed)
            Word(*table, 6, column, StressStateName(kStressFailed));
        else
            Value(*table, 6, column, "%10.2f", r->m_dX);
        Value(*table, 7, column, "%13.5e", r->m_dEpsC);
        Value(*table, 8, column, "%13.5e", r->m_dPhiY);
        Value(*table, 9, column, AreaFormat(), r->m_dBalancedAsHalf);
        Value(*table, 10, column, "%10.3f", r->m_dBalancedRatioHalf);
        Value(*table, 11, column, AreaFormat(), r->m_dAs);
        Word(*table, 12, column, r->m_nMomentOk ? "OK" : "OUT");
    }
    table->SetColumnWidth(0, 15 * Blank());
    table->SetColumnWidth(1, 8 * Blank());
    table->SetColumnWidth(2, 7 * Blank());
    for (int c = 3; c < table->GetColumnCount(); ++c) table->SetColumnWidth(c, 14 * Blank());
    return DrawTable(*surface, *table, position.x, position.y);
}

int Level2CaseTables::PrintFootingLevel2YieldCheck(graphics::DrawingSurface* surface, int y, int section, int side,
                                                   int index, int firstCase, int lastCase, bool pageTop) const {
    graphics::Point at{Mm(1.0), y};
    int lines = 0;
    if (!pageTop) ++lines;
    if (firstCase == 0) {
        MarkupLine(surface, at.x, y + lines * Pitch(), "※判定は、@RD[Ｍ][d]≦@RD[Ｍ][y]で行います。");
        ++lines;
    }
    at.y = y + lines * Pitch();
    const CEqMomentCheckRoot* root = Model().GetEqMomentCheckRoot(section, side);
    const CRcResultRootBase* position = root != nullptr ? root->GetPosition(index) : nullptr;
    if (position == nullptr) return -1;
    const int table = PrintFootingYieldCheckTable(surface, at, *position, section, firstCase, lastCase);
    return table < 0 ? table : table + lines * Pitch();
}

int Level2CaseTables::PrintFootingLevel2ShearResultTable(graphics::DrawingSurface* surface, int y, int section,
                                                         int side, int index, int firstCase, int lastCase,
                                                         bool pageTop) const {
    const int blank = pageTop ? 0 : Pitch();
    graphics::Point at{Mm(1.0), y + blank};
    const CEqShearCheckRoot* root = Model().GetEqShearCheckRoot(section, side);
    const CRcResultRootBase* position = root != nullptr ? root->GetPosition(index) : nullptr;
    const int table = PrintLevel2ShearCapacityTable(surface, at, position, section, side, firstCase, lastCase);
    return table < 0 ? table : table + blank;
}

int Level2CaseTables::FitRun(int y, int columnsPerLine, const CRcResultRootBase* checkPosition, int firstCase,
                             RunFit& fit, int height) const {
    const int stored = checkPosition != nullptr ? static_cast<int>(checkPosition->GetResultCount()) : 0;
    if (firstCase >= stored) return 0;
    if (height < 0) {
        fit.failed = true;
        return 0;
    }
    if (Page().GetRoomBelow(y) < height) {
        fit.newPage = true;
        return 1;
    }
    fit.lastCase = std::min(firstCase + std::max(1, columnsPerLine) - 1, stored - 1);
    return 1;
}

int Level2CaseTables::FitFootingLevel2YieldCheck(int y, int columnsPerLine, int section, int side, int index,
                                                 int firstCase, RunFit& fit, bool pageTop) const {
    fit.newPage = fit.failed = false;
    const CEqMomentCheckRoot* root = Model().GetEqMomentCheckRoot(section, side);
    const CRcResultRootBase* position = root != nullptr ? root->GetPosition(index) : nullptr;
    const int stored = position != nullptr ? static_cast<int>(position->GetResultCount()) : 0;
    if (firstCase >= stored) return 0;
    const int height = PrintFootingLevel2YieldCheck(nullptr, y, section, side, index, firstCase, firstCase, pageTop);
    return FitRun(y, columnsPerLine, position, firstCase, fit, height);
}

int Level2CaseTables::FitFootingLevel2ShearResultTable(int y, int columnsPerLine, int section, int side, int index,
                                                       int firstCase, RunFit& fit, bool pageTop) const {
    fit.newPage = fit.failed = false;
    const CEqShearCheckRoot* root = Model().GetEqShearCheckRoot(section, side);
    const CRcResultRootBase* position = root != nullptr ? root->GetPosition(index) : nullptr;
    const int stored = position != nullptr ? static_cast<int>(position->GetResultCount()) : 0;
    if (firstCase >= stored) return 0;
    const int height =
        PrintFootingLevel2ShearResultTable(nullptr, y, section, side, index, firstCase, firstCase, pageTop);
    return FitRun(y, columnsPerLine, position, firstCase, fit, height);
}

}  // namespace pier

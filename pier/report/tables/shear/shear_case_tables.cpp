#include "pier/report/tables/shear/shear_case_tables.h"

#include "common/model/forces/force_names.h"
#include "common/model/globals.h"
#include "common/model/loads/calc_case_base.h"
#include "common/model/text/name_tables.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/positions/rc_result_root.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_shear_positions.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <string>

namespace pier {

namespace {

constexpr int kFactor = -1;  // unit kind of a factor: "-"

const char* LengthFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }

// "D13-4本\n@250.0mm\n506.8": the bars of an arrangement over the result's Aw.
std::string BarsOver(const CRcShearStArrInfo& bars, double aw, const char* areaFormat, const std::string& lengthUnit) {
    std::string spacing = report::FormatText(LengthFormat(), bars.m_dSpacing);
    spacing.erase(0, spacing.find_first_not_of(' '));
    std::string area = report::FormatText(areaFormat, aw);
    area.erase(0, area.find_first_not_of(' '));
    return report::FormatText("%s-%d本\n@%s%s\n%s", bars.m_strBarName.c_str(), bars.m_nSets, spacing.c_str(),
                              lengthUnit.c_str(), area.c_str());
}

}  // namespace

int ShearCaseTables::GetShearRowCount(bool spanRows) {
    if (IsNewerEdition()) return spanRows ? 18 : 14;
    return spanRows ? 15 : 12;
}

bool ShearCaseTables::FootingSpanRows(int side) const {
    if (calc::FootingOptionsOf(Model()).Get(kFootShearSpanCorrection) == 0) return false;
    return g_CodeEdition >= kNewestEdition || side != 0;
}

int ShearCaseTables::FillShearCaseRows(CPrintTable& table, int firstRow, const CRcResultRootBase& position,
                                       const CRcShearStArrInfo* arrangement, int firstCase, int lastCase,
                                       bool allowSpanRows, bool spanRows) const {
    const bool span = allowSpanRows && spanRows;
    const bool newer = IsNewerEdition();
    enum Quantity { M, S, Sh, B, D, TauM, Do, A, Alpha, Ce, Cpt, Cdc, Cds, TauA1, TauA2, SigmaSa, Aw, Awn, Verdict };
    struct Row {
        Quantity q;
        const char* name;
        const char* symbol;
        int unit;
    };
    std::vector<Row> rows = {{M, "曲げモーメント", "Ｍ", 37},          {S, "せん断力", "Ｓ", 17},
                             {Sh, "有効高変化考慮時せん断力", "@RD[Ｓ][h]", 17}, {B, "部材幅", "ｂ", 4},
                             {D, "部材有効高", "ｄ", 4},                  {TauM, "平均せん断応力度", "@RD[τ][m]", 21}};
    if (span) {
        rows.push_back({Do, "柱端位置の有効高", "@RD[ｄ][o]", 4});
        rows.push_back({A, "せん断スパン", "ａ", 4});
        if (!newer) rows.push_back({Alpha, "ﾃﾞｨｰﾌﾟﾋﾞｰﾑによる割増し係数", "α", kFactor});
    }
    if (newer) {
        rows.push_back({Ce, "有効高に関する補正係数", "@RD[Ｃ][e]", kFactor});
        rows.push_back({Cpt, "引張鉄筋比に関する補正係数", "@RD[Ｃ][pt]", kFactor});
        if (span) {
            rows.push_back({Cdc, "せん断ｽﾊﾟﾝ比による割増係数", "@RD[Ｃ][dc]", kFactor});
            rows.push_back({Cds, "せん断ｽﾊﾟﾝ比による低減係数", "@RD[Ｃ][ds]", kFactor});
        }
    }
    rows.push_back({TauA1, "許容せん断応力度", "@RD[τ][a1]", 21});
    rows.push_back({TauA2, "許容せん断応力度", "@RD[τ][a2]", 21});
    rows.push_back({SigmaSa, "許容引張応力度", "@RD[σ][sa]", 21});
    rows.push_back({Aw, "使用斜引張鉄筋量", "@RD[Ａ][w]", 5});
    rows.push_back({Awn, "必要斜引張鉄筋量", "@RD[Ａ][wn]", 5});
    int r = firstRow;
    for (const Row& row : rows) SetResultRowHead(table, r++, row.name, row.symbol, row.unit);
    const int verdictRow = r;
    table.SetCell(verdictRow, 0, "判定", cell::kDefault | cell::kMergeRight);
    for (int c = 1; c <= 3; ++c) table.SetCell(verdictRow, c, "", c < 3 ? (cell::kDefault | cell::kMergeRight) : cell::kDefault);

    const std::string lengthUnit = UnitText(4);
    for (int k = firstCase; k <= lastCase; ++k) {
        const int column = 4 + k - firstCase;
        const auto* result = dynamic_cast<const CRcShearAnswerInfo*>(position.GetResult(k, 1));
        if (result == nullptr) return 0;
        const CRcShearAnswerInfo& v = *result;
        int row = firstRow;
        for (const Row& q : rows) {
            if (q.q != M && !v.IsCalculated()) {
                SetWord(table, row++, column, "-");
                continue;
            }
            switch (q.q) {
            case M: SetValue(table, row, column, ForceFormat(), v.GetMoment()); break;
            case S: SetValue(table, row, column, ForceFormat(), v.GetShear()); break;
            case Sh: SetValue(table, row, column, ForceFormat(), v.m_dSh); break;
            case B: SetValue(table, row, column, LengthFormat(), v.m_dB); break;
            case D: SetValue(table, row, column, LengthFormat(), v.m_dD); break;
            case TauM: SetValue(table, row, column, StressFormat(), v.m_dTauM); break;
            case Do: SetValue(table, row, column, LengthFormat(), v.m_dDo); break;
            case A:
                if (!newer)
                    SetValue(table, row, column, LengthFormat(), std::max(v.m_dA2OrCdsRaw, v.m_dA1OrCdcRaw));
                else if (v.m_dA > 0.0)
                    SetValue(table, row, column, LengthFormat(), v.m_dA);
                else
                    SetWord(table, row, column, "-");
                break;
            case Alpha:
            case Cdc: SetValue(table, row, column, "%10.3f", v.m_dAlphaOrCdc); break;
            case Ce: SetValue(table, row, column, "%10.3f", v.m_dCe); break;
            case Cpt: SetValue(table, row, column, "%10.3f", v.m_dCpt); break;
            case Cds: SetValue(table, row, column, "%10.3f", v.m_dCds); break;
            case TauA1: SetValue(table, row, column, StressFormat(), v.m_dTauA1); break;
            case TauA2: SetValue(table, row, column, StressFormat(), v.m_dTauA2); break;
            case SigmaSa: SetValue(table, row, column, StressFormat(), v.m_dSigmaSa); break;
            case Aw:
                if (arrangement != nullptr)
                    table.SetCell(row, column, BarsOver(*arrangement, v.m_dAw, AreaFormat(), lengthUnit),
                                  cell::kRightMiddle);
                else
                    SetWord(table, row, column, "-");
                break;
            case Awn: SetValue(table, row, column, AreaFormat(), v.m_dAwn); break;
            case Verdict: break;
            }
            ++row;
        }
        SetWord(table, verdictRow, column, !v.IsCalculated() ? "-" : (v.m_nJudgement ? "OK" : "OUT"));
    }
    return 1;
}

int ShearCaseTables::PrintShearCaseTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                         const CRcResultRootBase* checkPosition, int section, int side, int firstCase,
                                         int lastCase) const {
    if (checkPosition == nullptr) return -1;
    const bool spanRows = FootingSpanRows(side);
    const int n = GetShearRowCount(spanRows);
    auto table = NewTable(n + 4, lastCase - firstCase + 5, Row12());
    auto* root = const_cast<CRcResultRootBase*>(checkPosition);
    const CRcShearStArrInfo* bars = checkPosition->GetPositionInt() != 0 ? root->GetShearArrangement() : nullptr;
    if (bars != nullptr) table->SetRowHeight(n + 1, FontHeight() * 36 / 10);
    if (!surface) return TableHeight(*table);

    table->SetCell(0, 1, "", cell::kDiagonal | cell::kMergeRight | cell::kDefault);
    const char* captions[] = {"荷重ｹｰｽ名", "慣性力の方向", "浮力"};
    for (int r = 1; r <= 3; ++r) table->SetCell(r, 1, captions[r - 1], cell::kLeftMiddle | cell::kMergeRight);
    for (int r = 0; r <= 3; ++r) table->SetCell(r, 2, "", cell::kDefault | cell::kMergeRight);
    if (!FillShearCaseRows(*table, 4, *checkPosition, bars, firstCase, lastCase, true, spanRows)) return -1;

    const int direction = section < 2 ? 0 : 1;
    for (int k = firstCase; k <= lastCase; ++k) {
        const int column = 4 + k - firstCase;
        const auto* result = checkPosition->GetResult(k, 1);
        const CTarvoCalcCaseBase* loadCase =
            result != nullptr ? Model().GetCalcCase(direction, result->GetCaseIndex()) : nullptr;
        if (loadCase == nullptr) return -1;
        SetWord(*table, 0, column, report::FormatText("%d", k + 1));
        std::string shown;
        std::string name = loadCase->m_strName;
        Page().CutTextToWidth(shown, *surface, name, kCaseBlanks * Blank());
        table->SetCell(1, column, shown, cell::kLeftMiddle);
        SetWord(*table, 2, column, GetInertiaDirectionMark(result->GetInertiaDirection(), true));
        SetWord(*table, 3, column, GetConsiderName(result->GetBuoyancy(), 0));
    }
    table->SetColumnWidth(0, 0);
    table->SetColumnWidth(1, 27 * Blank());
    table->SetColumnWidth(2, 5 * Blank());
    table->SetColumnWidth(3, 7 * Blank());
    for (int c = 4; c < table->GetColumnCount(); ++c) table->SetColumnWidth(c, kCaseBlanks * Blank());
    return DrawTable(*surface, *table, position.x, position.y);
}

// ---- the column's tables ----

int ShearCaseTables::CaseColumnsPerLine(int bodyWidth, int blank, int x) {
    if (blank <= 0) return 1;
    return std::max(1, (bodyWidth - 31 * blank - x) / (kCaseBlanks * blank));
}

int ShearCaseTables::GetCaseTableColumnsPerLine(int x) const {
    return CaseColumnsPerLine(Page().GetPageWidth(), Blank(), x);
}

void ShearCaseTables::ColumnRowHead(CPrintTable& table, int row, const char* name, const char* symbol,
                                    int unitKind) const {
    table.SetCell(row, 0, name, cell::kLeftMiddle | cell::kMergeRight | cell::kKeepTextRight);
    table.SetCell(row, 1, symbol, cell::kLeftMiddle);
    table.SetCell(row, 2, unitKind < 0 ? std::string("-") : UnitText(unitKind), cell::kDefault);
}

int ShearCaseTables::FillColumnForceRows(const CColumnShearCaseInfo& shearCase, int firstPosition, int lastPosition,
                                         CPrintTable& table, bool fromH8) const {
    table.SetCell(0, 0, "柱基部からの位置", cell::kDefault | cell::kMergeRight);
    table.SetCell(0, 1, "", cell::kDefault | cell::kMergeRight);
    table.SetCell(0, 2, "", cell::kDefault);
    ColumnRowHead(table, 1, "曲げモーメント", "Ｍ", 37);
    ColumnRowHead(table, 2, "軸力", "Ｎ", 17);
    ColumnRowHead(table, 3, "せん断力", "Ｓ", 17);
    if (!fromH8) ColumnRowHead(table, 4, "", "@RD[Ｓ][h]", 17);
    for (int k = firstPosition; k <= lastPosition; ++k) {
        const int column = 3 + k - firstPosition;
        const CColumnShearInfo* p = shearCase.FindPositionByNumber(k);
        if (p == nullptr) return 0;
        const CRcColumnShearResult& r = p->m_result;
        SetValue(table, 0, column, "%10.3f m", p->m_dHeight);
        SetValue(table, 1, column, ForceFormat(), r.GetMoment());
        SetValue(table, 2, column, ForceFormat(), r.m_dAxialForce);
        SetValue(table, 3, column, ForceFormat(), r.GetShear());
        if (!fromH8) SetValue(table, 4, column, ForceFormat(), r.m_dSh);
    }
    return 1;
}

int ShearCaseTables::FillResistingShearRows(const CColumnShearCaseInfo& shearCase, int firstRow, int firstPosition,
                                            int lastPosition, CPrintTable& table) const {
    ColumnRowHead(table, firstRow, "", "@RD[Ｓ][c]", 17);
    ColumnRowHead(table, firstRow + 1, "", "@RD[Ｓ][s]", 17);
    ColumnRowHead(table, firstRow + 2, "", "@RD[Ｓ][c]+@RD[Ｓ][s]", 17);
    for (int k = firstPosition; k <= lastPosition; ++k) {
        const int column = 3 + k - firstPosition;
        const CColumnShearInfo* p = shearCase.FindPositionByNumber(k);
        if (p == nullptr) return 0;
        SetValue(table, firstRow, column, ForceFormat(), p->m_result.m_dSc);
        SetValue(table, firstRow + 1, column, ForceFormat(), p->m_result.m_dSs);
        SetValue(table, firstRow + 2, column, ForceFormat(), p->m_result.m_dSc + p->m_result.m_dSs);
    }
    return 1;
}

int ShearCaseTables::FillColumnShearCheckRows(const CColumnShearCaseInfo& shearCase, int firstRow, int direction,
                                              int firstPosition, int lastPosition, CPrintTable& table, bool fromH8,
                                              bool axial) const {
    enum Quantity { B, D, TauM, Ce, Pt, Cpt, Mo, CN, TauA1, TauA2, SigmaSa, Aw, Awn };
    struct Row {
        Quantity q;
        const char* name;
        const char* symbol;
        int unit;
    };
    std::vector<Row> rows = {{B, "部材幅", "ｂ", 4}, {D, "有効高", "ｄ", 4}, {TauM, "平均せん断応力度", "@RD[τ][m]", 21}};
    if (fromH8) {
        rows.push_back({Ce, "補正係数", "@RD[Ｃ][e]", kFactor});
        rows.push_back({Pt, "引張鉄筋比", "@RD[ｐ][t]", 45});
        rows.push_back({Cpt, "補正係数", "@RD[Ｃ][pt]", kFactor});
    }
    if (axial) {
        rows.push_back({Mo, "", "@RD[Ｍ][o]", 37});
        rows.push_back({CN, "補正係数", fromH8 ? "@RD[Ｃ][N]" : "α", kFactor});
    }
    rows.push_back({TauA1, "許容せん断応力度", "@RD[τ][a1]", 21});
    rows.push_back({TauA2, "許容せん断応力度", "@RD[τ][a2]", 21});
    rows.push_back({SigmaSa, "許容引張応力度", "@RD[σ][sa]", 21});
    rows.push_back({Aw, "使用鉄筋量", "@RD[Ａ][w]", 5});
    rows.push_back({Awn, "必要鉄筋量", "@RD[Ａ][wn]", 5});
    int r = firstRow;
    for (const Row& row : rows) ColumnRowHead(table, r++, row.name, row.symbol, row.unit);
    const int verdictRow = r;
    table.SetCell(verdictRow, 0, "判定", cell::kDefault | cell::kMergeRight);
    table.SetCell(verdictRow, 1, "", cell::kDefault | cell::kMergeRight);
    table.SetCell(verdictRow, 2, "", cell::kDefault);

    const CPierColumnInfo& column = Model().GetColumnInfo();
    const std::string lengthUnit = UnitText(4);
    for (int k = firstPosition; k <= lastPosition; ++k) {
        const int c = 3 + k - firstPosition;
        const CColumnShearInfo* p = shearCase.FindPositionByNumber(k);
        if (p == nullptr) return 0;
        const CRcColumnShearResult& v = p->m_result;
        int row = firstRow;
        for (const Row& q : rows) {
            switch (q.q) {
            case B: SetValue(table, row, c, ForceFormat(), v.m_dB); break;
            case D: SetValue(table, row, c, ForceFormat(), v.m_dD); break;
            case TauM: SetValue(table, row, c, StressFormat(), v.m_dTauM); break;
            case Ce: SetValue(table, row, c, "%10.3f", v.m_dCe); break;
            case Pt: SetValue(table, row, c, "%10.3f", v.m_dPt); break;
            case Cpt: SetValue(table, row, c, "%10.3f", v.m_dCpt); break;
            case Mo: SetValue(table, row, c, ForceFormat(), v.m_dMo); break;
            case CN: SetValue(table, row, c, "%10.3f", v.m_dCN); break;
            case TauA1: SetValue(table, row, c, StressFormat(), v.m_dTauA1); break;
            case TauA2: SetValue(table, row, c, StressFormat(), v.m_dTauA2); break;
            case SigmaSa:
                if (v.m_dAw > 0.0)
                    SetValue(table, row, c, StressFormat(), v.m_dSigmaSa);
                else
                    SetWord(table, row, c, "-");
                break;
            case Aw: {
                const CRcShearConfinedArrInfo* tie = p->m_nTieZone >= 0 ? column.GetTie(direction, p->m_nTieZone) : nullptr;
                if (v.m_dAw > 0.0 && tie != nullptr)
                    table.SetCell(row, c, BarsOver(*tie, v.m_dAw, AreaFormat(), lengthUnit), cell::kRightMiddle);
                else
                    SetWord(table, row, c, "-");
                break;
            }
            case Awn: SetValue(table, row, c, AreaFormat(), v.m_dAwn); break;
            }
            ++row;
        }
        SetWord(table, verdictRow, c, v.m_nJudgement ? "OK" : "OUT");
    }
    return 1;
}

int ShearCaseTables::DrawColumnTable(graphics::DrawingSurface& surface, CPrintTable& table,
                                     const graphics::Point& position) const {
    table.SetColumnWidth(0, 17 * Blank());
    table.SetColumnWidth(1, 7 * Blank());
    table.SetColumnWidth(2, 7 * Blank());
    for (int c = 3; c < table.GetColumnCount(); ++c) table.SetColumnWidth(c, kCaseBlanks * Blank());
    return DrawTable(surface, table, position.x, position.y);
}

int ShearCaseTables::PrintColumnResistingShearTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                    int direction, int side, int firstPosition,
                                                    int lastPosition) const {
    const bool fromH8 = IsNewerEdition();
    auto table = NewTable(fromH8 ? 7 : 8, lastPosition - firstPosition + 4, Row12());
    if (!surface) return TableHeight(*table);
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const CColumnSrListRoot* governing = column.GetGoverningShear(direction, side);
    if (governing == nullptr || governing->m_nShearCase < 0) return -1;
    const CColumnShearCaseInfo* shearCase = column.GetShearCase(direction, governing->m_nShearCase);
    if (shearCase == nullptr) return -1;
    if (!FillColumnForceRows(*shearCase, firstPosition, lastPosition, *table, fromH8)) return -1;
    if (!FillResistingShearRows(*shearCase, fromH8 ? 4 : 5, firstPosition, lastPosition, *table)) return -1;
    return DrawColumnTable(*surface, *table, position);
}

int ShearCaseTables::PrintColumnShearCheckTable(graphics::DrawingSurface* surface, graphics::Point& position,
                                                int direction, int caseIndex, int firstPosition,
                                                int lastPosition) const {
    const bool fromH8 = IsNewerEdition();
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const bool axial = column.m_bAxialCorrection != 0;
    const int rows = (fromH8 ? 16 : 14) + (axial ? 2 : 0);
    auto table = NewTable(rows, lastPosition - firstPosition + 4, Row12());
    if (column.GetTie(direction, 0) != nullptr) table->SetRowHeight(rows - 3, FontHeight() * 36 / 10);
    if (!surface) return TableHeight(*table);
    const CColumnShearCaseInfo* shearCase = column.GetShearCase(direction, caseIndex);
    if (shearCase == nullptr) return -1;
    if (!FillColumnForceRows(*shearCase, firstPosition, lastPosition, *table, fromH8)) return -1;
    if (!FillColumnShearCheckRows(*shearCase, fromH8 ? 4 : 5, direction, firstPosition, lastPosition, *table, fromH8,
                                  axial))
        return -1;
    return DrawColumnTable(*surface, *table, position);
}

}  // namespace pier

/*
 * Prints the design conditions of an RC member as a six-column table without rules. The rows are
 * first collected as text, then written through SetDesignConditionRow while the widest text of
 * each kind is measured, and the column widths are set from those measures just before drawing.
 * The two rule-line functions supply the text that names the minimum-rebar rule. A call without a
 * surface gives the height alone, so the row count chosen at the start has to agree with the rows
 * pushed later.
 */
#include "common/report/rc/design_condition_tables.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/rc_member_names.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/report/table/print_table.h"
#include "common/report/text/report_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace report {

namespace {

constexpr int kColumns = 6;
constexpr int kStressUnit = 21;  // kgf/cm² or N/mm²

// The sentences written into column 2 that run on over columns 3 to 5.
constexpr char kRuleSentence[] = "(%s)による。";
constexpr char kMemberTypeSentence[] = "%sとして計算を行う。";
constexpr char kReferenceSentence[] = "%sで行う。";
constexpr char kEnvironmentSentence[] = "%sとして取り扱う。";

// A row of the member table: what goes into columns 0, 2, 4 and 5.
struct ConditionRow {
    // Empty on a row that continues the entry above it; such a row gets no colon.
    std::string caption;
    std::string symbol;  // or the sentence
    std::string value;
    std::string unit;
    bool sentence = false;  // column 2 holds a sentence, measured for the widening of column 5
};

}  // namespace

// Rules 2 to 4 hand back the caller's own view, so the text behind expresswayManual must outlive
// the result. The other rules return literals.
std::string_view DesignConditionTables::MinRebarRuleFirstLine(int rule, std::string_view expresswayManual) {
    switch (rule) {
    case 1: return "国土交通省制定土木構造物標準設計の";
    case 2:
    case 3:
    case 4: return expresswayManual;
    default: return "道路橋示方書・同解説　Ⅳ下部構造編";
    }
}

// The edition counts only for the default case. Rules 2, 3 and 4 ask for the date indices 0, 1 and
// 3, so the index can't be had by subtracting 2 from the rule.
std::string_view DesignConditionTables::MinRebarRuleSecondLine(int rule, int edition) {
    switch (rule) {
    case 1: return "手引き(昭和５７年度改訂版)";
    // The expressway manual by the rules' names: S55, H2 and H9.
    case 2: return GetStandardEditionDate(0);
    case 3: return GetStandardEditionDate(1);
    case 4: return GetStandardEditionDate(3);
    default: return GetEditionName(edition);
    }
}

void DesignConditionTables::SetDesignConditionRow(CPrintTable& table, int row, std::optional<std::string_view> caption,
                                                  std::optional<std::string_view> symbol,
                                                  std::optional<std::string_view> value,
                                                  std::optional<std::string_view> unit, bool equals) const {
    // An empty caption differs from nullopt: it still overwrites column 0, but writes no colon.
    if (caption) {
        table.SetCell(row, 0, std::string(*caption), cell::kLeftMiddle);
        if (!caption->empty()) table.SetCell(row, 1, ":", cell::kRight | cell::kMiddle);
    }
    if (symbol) table.SetCell(row, 2, std::string(*symbol), cell::kLeftMiddle);
    if (value) {
        if (equals && !value->empty()) table.SetCell(row, 3, "=", cell::kRight | cell::kMiddle);
        table.SetCell(row, 4, std::string(*value), cell::kRightMiddle);
    }
    if (unit) table.SetCell(row, 5, std::string(*unit), cell::kLeftMiddle);
}

int DesignConditionTables::PrintMemberDesignConditions(graphics::DrawingSurface* surface, graphics::Point& position,
                                                       const CRcMember* member, double sigmaBt, double n,
                                                       bool level2) {
    // Nine rows at level 2, else eleven: seven are common, level 2 adds two, and the other case
    // adds three for the rule and member type and one for the environment. A row pushed below
    // needs these figures changed too.
    auto table = NewTable(level2 ? 9 : 11, kColumns, Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface) return height;
    // Tested after the measuring return, so a null member still yields a height there and gives -1
    // only when drawing.
    if (member == nullptr) return -1;

    const CRcMaterial& material = member->m_material;
    const bool si = IsSi();
    const std::string stress = UnitText(kStressUnit);
    // A sigmaBt of 0 is printed as given and only a negative one falls back to the material; for n
    // below, 0 falls back as well.
    const double bt = sigmaBt >= 0.0 ? sigmaBt : material.m_dTensileStrength;
    const double ratio = n > 0.0 ? n : material.m_dModularRatio;
    const double sy = material.m_rebarAllow.GetValue(kSteelAllowYield);
    const int rule = material.m_nMinRebarStandard;

    std::vector<ConditionRow> rows;
    rows.push_back({"ｺﾝｸﾘｰﾄの設計基準強度", "@RD[σ][ck]", Number(si ? "%10.1f" : "%10.0f", material.m_dDesignStrength),
                    stress});
    if (level2) rows.push_back({"ｺﾝｸﾘｰﾄの曲げ引張強度", "@RD[σ][bt]", Number(si ? "%10.3f" : "%10.1f", bt), stress});
    rows.push_back({"ｺﾝｸﾘｰﾄの弾性係数", "@RD[Ｅ][c]", Number("%12.2e", material.m_dConcreteModulus), stress});
    if (level2) rows.push_back({"ｺﾝｸﾘｰﾄの終局ひずみ", "@RD[ε][cu]", Number("%10.4f", material.m_dUltimateStrain), ""});
    rows.push_back({"鉄筋の種類", material.m_strSteelGrade, "", ""});
    rows.push_back({"鉄筋の降伏強度", "@RD[σ][sy]", Number(si ? "%10.1f" : "%10.0f", sy), stress});
    rows.push_back({"鉄筋の弾性係数", "@RD[Ｅ][s]", Number("%12.2e", material.m_dSteelModulus), stress});
    rows.push_back({"弾性係数比", "ｎ", Number("%10.2f", ratio), ""});
    if (!level2) {
        rows.push_back({"最小鉄筋量の計算方法", std::string(MinRebarRuleFirstLine(rule, source_.ExpresswayManualName())), "", ""});
        // The view is copied into a string because %s needs a terminated text, which a string_view
        // doesn't promise.
        rows.push_back({"", report::FormatText(kRuleSentence, std::string(MinRebarRuleSecondLine(rule, g_CodeEdition)).c_str()),
                        "", "", true});
        rows.push_back({"", report::FormatText(kMemberTypeSentence, MemberTypeName(member->m_nMinRebarRange)), "", "", true});
    }
    rows.push_back({"鉄筋応力度の照査位置", report::FormatText(kReferenceSentence, CoverReferenceName(material.m_nRebarCheckPosition)),
                    "", "", true});
    if (!level2)
        rows.push_back({"部材の状態", report::FormatText(kEnvironmentSentence, EnvironmentName(material.m_nEnvironment)), "", "",
                        true});

    int widestCaption = 0, widestSymbol = 0, widestValue = 0, widestUnit = 0, widestSentence = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ConditionRow& row = rows[i];
        const int r = static_cast<int>(i);
        const bool hasValue = !row.value.empty();
        // An absent value is passed as nullopt, so columns 3 and 4 stay free for a text that runs
        // on from column 2.
        SetDesignConditionRow(*table, r, row.caption, row.symbol, hasValue ? std::optional<std::string_view>(row.value) : std::nullopt,
                              row.unit, true);
        widestCaption = std::max(widestCaption, TextWidth(*surface, row.caption));
        widestValue = std::max(widestValue, TextWidth(*surface, row.value));
        widestUnit = std::max(widestUnit, TextWidth(*surface, *table, row.unit));
        // Sentences are kept out of widestSymbol: they run across columns 2 to 5 and would push
        // the "=" signs far to the right.
        if (row.sentence)
            widestSentence = std::max(widestSentence, TextWidth(*surface, *table, row.symbol));
        else if (hasValue)
            widestSymbol = std::max(widestSymbol, TextWidth(*surface, *table, row.symbol));
        // Texts without a value (the grade, the rule and the sentences) run on to the right edge.
        if (!hasValue)
            for (int c = 2; c < kColumns - 1; ++c)
                table->SetCell(r, c, table->Cell(r, c).m_strText, table->Cell(r, c).m_nFlags | cell::kMergeRight);
    }
    const int two = Mm(2.0);
    table->SetColumnWidth(0, widestCaption + two);
    table->SetColumnWidth(1, TextWidth(*surface, ":") + two);
    table->SetColumnWidth(2, widestSymbol + two);
    table->SetColumnWidth(3, TextWidth(*surface, "=") + two);
    table->SetColumnWidth(4, std::max(8 * Blank(), widestValue) + two);
    int unitWidth = widestUnit + two;
    // Columns 2 and 4 must have their widths by now. With a sentence of 500, a margin of 20 and
    // columns of 100 and 150, column 5 becomes at least 520 - 250 = 270. The "=" column isn't
    // counted and stays as extra room.
    const int across = table->GetColumnWidth(2) + table->GetColumnWidth(4);
    unitWidth = std::max(unitWidth, widestSentence + two - across);
    table->SetColumnWidth(5, unitWidth);
    position.y += DrawTable(*surface, *table, position.x, position.y);
    return height;
}

}  // namespace report

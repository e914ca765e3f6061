/*
 * Turns the stored minimum-rebar results of one check position into a table with a column per load
 * case. The beam or column flag, the member's method and the edition first select a layout, which
 * names a constant array of rows, each holding its texts, its unit and a small getter. The builder
 * writes the item texts, then walks the cases, wraps result, record and member in a Column and
 * runs the getters over it. The bar-area row and the judgement are written outside the arrays, so
 * an array's length and its layout's row count must change together.
 */
#include "common/ui/results/asmin_result_table.h"

#include "common/model/text/unit_label.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/rc/positions/rc_result_root.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <span>

namespace results {

namespace {


// 0.008·A' = the minimum area: A' is the area × 125.
constexpr double kAreaOfMinimum = 125.0;

// What one table column reads.
struct Column {
    // These are borrowed, not owned: a Column is built inside the case loop and ends with that
    // pass. The result and the record exist by then, but the member may be null, so a getter that
    // reads it has to test it first.
    const CRcStressAnswerInfo& result;
    const CRcNeedAs& record;
    const CRcMember* member;
    double f;  // the length unit in metres: 0.001 (mm) or 0.01 (cm)
};

using Getter = std::optional<double> (*)(const Column&);

// The getter is a plain function pointer, which lets the layouts be constexpr arrays and lets a
// layout gain a line without a change to the filling loop. The unit selects both the unit label
// and the number format.
struct Row {
    const char* item;  // null: the As5 row, whose item names the unit system's area
    const char* symbol;
    int unit;
    Getter value;  // nullopt: "-"
};

// Without a member this gives 0.0, which is printed as a number; a dash needs a getter that
// returns nullopt.
double SigmaCk(const Column& c) { return c.member != nullptr ? c.member->m_material.m_dDesignStrength : 0.0; }
double SigmaSy(const Column& c) {
    return c.member != nullptr ? c.member->m_material.m_rebarAllow.GetValue(kSteelAllowYield) : 0.0;
}
// Decides whether Nu and A'2 apply. With no member or a formula number of 0, both rows of layout
// C2 show a dash, whatever the record's fields hold.
bool SecondAxialForce(const Column& c) { return c.member != nullptr && c.member->m_nSecondColumnFormula != 0; }

// Values of the rows.
std::optional<double> Md(const Column& c) { return std::fabs(c.result.GetMoment()); }
// The axial forces come from separate record fields: m_dValue12 goes with Mc, m_dValue16 with Mu
// and m_dValue15 with A'. A getter paired with the wrong item text still compiles and prints a
// plausible figure.
std::optional<double> NdForMc(const Column& c) { return c.record.m_dValue12; }
std::optional<double> NdForMu(const Column& c) { return c.record.m_dValue16; }
std::optional<double> NdForA1(const Column& c) { return c.record.m_dValue15; }
std::optional<double> NdForA2(const Column& c) {
    return SecondAxialForce(c) ? std::optional<double>(c.record.m_dValue16) : std::nullopt;
}
std::optional<double> Ck(const Column& c) { return SigmaCk(c); }
std::optional<double> Sy(const Column& c) { return SigmaSy(c); }
std::optional<double> TensileStrength(const Column& c) { return c.record.m_dSigmaCaN; }
std::optional<double> RecordSigmaCa(const Column& c) { return c.record.m_dSigmaCa; }
// The bars' compressive allowable σsa', which A' = Nd/(0.008·σsa + σca) takes (a column check leaves
// the record's tensile σsa unfilled).
std::optional<double> CompressiveSigmaSa(const Column& c) { return c.record.m_dSigmaSaC; }
// The factor f is applied once per dimension to reach metres. An area of 1,500,000 mm2 gives
// 1,500,000 × 0.001² = 1.5 m2, and the same area as 15,000 cm2 gives 15,000 × 0.01² = 1.5 m2; Zc
// takes f three times.
std::optional<double> Ac(const Column& c) { return c.result.m_dAc * c.f * c.f; }
std::optional<double> Zc(const Column& c) { return c.result.m_dZc * c.f * c.f * c.f; }
std::optional<double> Mc(const Column& c) { return c.record.m_dMc; }
std::optional<double> ThreeQuartersMc(const Column& c) { return 0.75 * c.record.m_dMc; }
// Uses the magnitude, as Md does, so a moment of -120 shows as 120 there and as 204 here.
std::optional<double> OnePointSevenMd(const Column& c) { return 1.7 * std::fabs(c.result.GetMoment()); }
std::optional<double> Mu(const Column& c) { return c.record.m_dMu; }
std::optional<double> Asn(const Column& c) { return c.record.m_dAsRequired; }
std::optional<double> FourThirdsAsn(const Column& c) { return c.record.m_dAsRequired * 4.0 / 3.0; }
std::optional<double> AsMin(const Column& c) { return c.record.m_dAsMin; }
std::optional<double> AsMin1(const Column& c) { return c.record.m_dAsMin1; }
std::optional<double> AsMin2(const Column& c) { return c.record.m_dAsMin2; }
// Works A' back from the stored minimum instead of reading it: an m_dAsMin1 of 40 gives 40 × 125 =
// 5000, and 0.008 × 5000 is 40 again, so the two rows agree.
std::optional<double> A1(const Column& c) { return c.record.m_dAsMin1 * kAreaOfMinimum; }
std::optional<double> A2(const Column& c) {
    return SecondAxialForce(c) ? std::optional<double>(c.record.m_dAsMin2 * kAreaOfMinimum) : std::nullopt;
}
std::optional<double> AGoverning(const Column& c) { return c.record.m_dAsMin * kAreaOfMinimum; }
std::optional<double> As5(const Column& c) { return c.record.m_dAsMinLast; }

// Rows 4 onwards of each layout (row 3 is the bar area of the member kind; the judgement row follows).
constexpr Row kB0[] = {
    {"必要鉄筋量", "Asn", kUnitArea, Asn},
    {"4/3･必要鉄筋量", "4/3･Asn", kUnitArea, FourThirdsAsn},
    {"0.005･b･d", "Asmin", kUnitArea, AsMin},
};
// The rows show the quantities behind the rule but compare nothing: the judgement is read from the
// record, so editing a row here cannot change it.
constexpr Row kB1[] = {
    {"設計曲げﾓｰﾒﾝﾄ", "Md", kUnitMoment, Md},
    {"設計軸力(Mc算出用)", "Nd", kUnitForce, NdForMc},
    {"ｺﾝｸﾘｰﾄの設計基準強度", "σck", kUnitStress, Ck},
    {"ｺﾝｸﾘｰﾄの曲げ引張強度", "σck'", kUnitStress, TensileStrength},
    {"ｺﾝｸﾘｰﾄ部材の断面積", "Ac", kUnitSquareMetre, Ac},
    {"ｺﾝｸﾘｰﾄ部材の断面係数", "Zc", kUnitCubicMetre, Zc},
    {"ひびわれﾓｰﾒﾝﾄ", "Mc", kUnitMoment, Mc},
    {"3/4･ひびわれﾓｰﾒﾝﾄ", "3/4･Mc", kUnitMoment, ThreeQuartersMc},
    {"0.002･b･d", "Asmin", kUnitArea, AsMin},
};
constexpr Row kB2[] = {
    {"設計曲げﾓｰﾒﾝﾄ", "Md", kUnitMoment, Md},
    {"設計軸力(Mc算出用)", "Nd", kUnitForce, NdForMc},
    {"設計軸力(Mu算出用)", "Nd", kUnitForce, NdForMu},
    {"ｺﾝｸﾘｰﾄの設計基準強度", "σck", kUnitStress, Ck},
    {"ｺﾝｸﾘｰﾄの曲げ引張強度", "σbt", kUnitStress, TensileStrength},
    {"鉄筋の降伏応力度", "σsy", kUnitStress, Sy},
    {"ｺﾝｸﾘｰﾄ部材の断面積", "Ac", kUnitSquareMetre, Ac},
    {"ｺﾝｸﾘｰﾄ部材の断面係数", "Zc", kUnitCubicMetre, Zc},
    {"ひびわれﾓｰﾒﾝﾄ", "Mc", kUnitMoment, Mc},
    {"1.7･設計曲げﾓｰﾒﾝﾄ", "1.7･Md", kUnitMoment, OnePointSevenMd},
    {"終局曲げﾓｰﾒﾝﾄ", "Mu", kUnitMoment, Mu},
    {nullptr, "As5", kUnitArea, As5},
};
constexpr Row kB3[] = {
    {"設計曲げﾓｰﾒﾝﾄ", "Md", kUnitMoment, Md},
    {"設計軸力(Mc算出用)", "Nd", kUnitForce, NdForMc},
    {"設計軸力(Mu算出用)", "Nd", kUnitForce, NdForMu},
    {"ｺﾝｸﾘｰﾄの設計基準強度", "σck", kUnitStress, Ck},
    {"ｺﾝｸﾘｰﾄの曲げ引張強度", "σct", kUnitStress, TensileStrength},
    {"鉄筋の降伏応力度", "σsy", kUnitStress, Sy},
    {"ｺﾝｸﾘｰﾄ部材の断面積", "Ac", kUnitSquareMetre, Ac},
    {"ｺﾝｸﾘｰﾄ部材の断面係数", "Zc", kUnitCubicMetre, Zc},
    {"ひびわれﾓｰﾒﾝﾄ", "Mc", kUnitMoment, Mc},
    {"3/4･ひびわれﾓｰﾒﾝﾄ", "3/4･Mc", kUnitMoment, ThreeQuartersMc},
    {"破壊抵抗曲げﾓｰﾒﾝﾄ", "Mu", kUnitMoment, Mu},
    {nullptr, "As5", kUnitArea, As5},
};
// Here m_dAsMin2 is the 0.0015·Ac minimum and m_dAsMin1 the 0.008·A' one. Layout C2 reads the same
// two fields as the minima behind A'1 and A'2, so a field's meaning depends on the layout.
constexpr Row kC0[] = {
    {"設計軸力(A'算出用)", "Nd", kUnitForce, NdForA1},
    {"ｺﾝｸﾘｰﾄの軸圧縮応力度", "σca", kUnitStress, RecordSigmaCa},
    {"鉄筋の圧縮応力度", "σsa", kUnitStress, CompressiveSigmaSa},
    {"ｺﾝｸﾘｰﾄ部材の断面積", "Ac", kUnitSquareMetre, Ac},
    {"0.0015･Ac", "Asmin", kUnitArea, AsMin2},
    {"計算上必要な断面積", "A'", kUnitArea, A1},
    {"0.008･A'", "Asmin'", kUnitArea, AsMin1},
};
constexpr Row kC2[] = {
    {"設計軸力(A'1算出用)", "Na", kUnitForce, NdForA1},
    {"設計軸力(A'2算出用)", "Nu", kUnitForce, NdForA2},
    {"ｺﾝｸﾘｰﾄの設計基準強度", "σck", kUnitStress, Ck},
    {"鉄筋の降伏応力度", "σsy", kUnitStress, Sy},
    // A'1 = Na/(0.008·σsa + σca) takes the axial allowables, not the bending ones of the stress check.
    {"ｺﾝｸﾘｰﾄの軸圧縮応力度", "σca", kUnitStress, RecordSigmaCa},
    {"鉄筋の圧縮応力度", "σsa", kUnitStress, CompressiveSigmaSa},
    {"計算上必要な断面積", "A'1", kUnitArea, A1},
    {"計算上必要な断面積", "A'2", kUnitArea, A2},
    {"0.008･A'  max(A'1,A'2)", "Asmin", kUnitArea, AsMin},
    {nullptr, "As5", kUnitArea, As5},
};
// A' is derived from m_dAsMin here, not from m_dAsMin1 as in C0, so that it matches the Asmin row
// directly below it.
constexpr Row kC3[] = {
    {"設計曲げﾓｰﾒﾝﾄ", "Md", kUnitMoment, Md},
    {"設計軸力(Mc算出用)", "Nd", kUnitForce, NdForMc},
    {"設計軸力(Mu算出用)", "Nd", kUnitForce, NdForMu},
    {"設計軸力(A'算出用)", "Nd", kUnitForce, NdForA1},
    {"ｺﾝｸﾘｰﾄの設計基準強度", "σck", kUnitStress, Ck},
    {"ｺﾝｸﾘｰﾄの曲げ引張強度", "σct", kUnitStress, TensileStrength},
    {"鉄筋の降伏応力度", "σsy", kUnitStress, Sy},
    {"ひびわれﾓｰﾒﾝﾄ", "Mc", kUnitMoment, Mc},
    {"3/4･ひびわれﾓｰﾒﾝﾄ", "3/4･Mc", kUnitMoment, ThreeQuartersMc},
    {"破壊抵抗曲げﾓｰﾒﾝﾄ", "Mu", kUnitMoment, Mu},
    {"計算上必要な断面積", "A'", kUnitArea, AGoverning},
    {"0.008･A'", "Asmin", kUnitArea, AsMin},
    {nullptr, "As5", kUnitArea, As5},
};

// The span points into constant arrays of static storage, so it stays valid after the return. The
// last return covers a value outside the enumerators.
std::span<const Row> RowsOf(AsminLayout layout) {
    switch (layout) {
    case AsminLayout::B0: return kB0;
    case AsminLayout::B1: return kB1;
    case AsminLayout::B2: return kB2;
    case AsminLayout::B3: return kB3;
    case AsminLayout::C0: return kC0;
    case AsminLayout::C2: return kC2;
    case AsminLayout::C3: return kC3;
    }
    return kB0;
}

// Moments and forces take the default branch. A stress of 7.854 prints as 7.854 in SI units and as
// 7.85 otherwise, while Ac and Zc keep four decimals in both systems because they are shown in
// metres.
const char* FormatOf(int unit, int unitSystem) {
    const bool si = unitSystem == 1;
    switch (unit) {
    case kUnitSquareMetre:
    case kUnitCubicMetre: return "%10.4f";
    case kUnitArea: return si ? "%10.1f" : "%10.3f";
    case kUnitStress: return si ? "%10.3f" : "%10.2f";
    default: return si ? "%10.1f" : "%10.2f";
    }
}

// "500mm2/m以上の断面積" in SI units, "5cm2/m以上の断面積" in gravitational units.
std::string As5Item(int unitSystem) {
    const std::string area = CUnitLabel(unitSystem, 1).GetPlainText(kUnitArea);
    char text[64];
    std::snprintf(text, sizeof text, "%d%s/m以上の断面積", unitSystem == 1 ? 500 : 5, area.c_str());
    return text;
}

}  // namespace

// A method from 1 to 4 settles the layout by itself; any other value leaves it to the edition. For
// a beam with method 0, edition 0 gives B0, 2 gives B1 and 3 gives B2; for a column the same
// editions give C0, C0 and C2.
AsminLayout ChooseAsminLayout(int columnLayout, int method, int edition) {
    if (columnLayout == 1) {
        switch (method) {
        case 1: return AsminLayout::C3;
        case 2:
        case 3: return AsminLayout::C0;
        case 4: return AsminLayout::C2;
        default: return edition >= 3 ? AsminLayout::C2 : AsminLayout::C0;
        }
    }
    switch (method) {
    case 1: return AsminLayout::B3;
    case 2: return AsminLayout::B0;
    case 3: return AsminLayout::B1;
    case 4: return AsminLayout::B2;
    default: return edition <= 0 ? AsminLayout::B0 : edition <= 2 ? AsminLayout::B1 : AsminLayout::B2;
    }
}

AsminLayout ChooseAsminLayout(const AsminResultInputs& inputs, int edition) {
    const int method = inputs.m_pMember != nullptr ? inputs.m_pMember->m_material.m_nMinRebarStandard : 0;
    return ChooseAsminLayout(inputs.m_nColumnLayout, method, edition);
}

// The row count must equal the layout's array length plus five: rows 0 to 2 for the headings, row
// 3 for the bar area and one for the judgement. B0 has 3 array rows, hence 8; C3 has 13, hence 18.
// The heights follow 10 × rows + 14, so 8 rows give 94. B2 and B3 both have 17 rows and share a
// grid.
AsminLayoutInfo GetAsminLayoutInfo(AsminLayout layout) {
    switch (layout) {
    case AsminLayout::C3: return {18, 1343, 194};
    case AsminLayout::C0: return {12, 1886, 134};
    case AsminLayout::C2: return {15, 1882, 164};
    case AsminLayout::B3: return {17, 1340, 184};
    case AsminLayout::B0: return {8, 1884, 94};
    case AsminLayout::B1: return {14, 1880, 154};
    case AsminLayout::B2: return {17, 1340, 184};
    }
    return {8, 1884, 94};
}

ResultTable BuildAsminResultTable(const AsminResultInputs& inputs, int unitSystem, int edition) {
    const AsminLayout layout = ChooseAsminLayout(inputs, edition);
    const std::span<const Row> rows = RowsOf(layout);
    const CRcResultRootBase* root = inputs.m_pResultRoot;
    // A missing root counts as no cases, so the item texts are still written and the loop below
    // never dereferences the null pointer.
    const int count = root != nullptr ? static_cast<int>(root->GetResultCount(inputs.m_nDirection)) : 0;
    CaseTable table({3, GetAsminLayoutInfo(layout).rows, 2040, 730, inputs.m_nLeastColumns}, count, unitSystem);

    const bool column = inputs.m_nColumnLayout == 1;
    table.Item(3, column ? "全鉄筋量" : "引張鉄筋量", column ? "ΣAs" : "Ast", kUnitArea);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& row = rows[k];
        table.Item(4 + static_cast<int>(k), row.item != nullptr ? row.item : As5Item(unitSystem), row.symbol,
                   row.unit);
    }

    // Gives the reference below an object that outlives the statement when the caller passes no
    // case names.
    static const std::vector<std::string> kNoNames;
    const std::vector<std::string>& names = inputs.m_pCaseNames != nullptr ? *inputs.m_pCaseNames : kNoNames;
    const double f = unitSystem == 1 ? 0.001 : 0.01;
    for (int i = 0; i < count; ++i) {
        // The cast gives null for a result of another type, and the record then stays null too.
        // The loop stops there instead of skipping the case, so later cases are not written.
        auto* result = dynamic_cast<CRcStressAnswerInfo*>(root->GetResult(inputs.m_nDirection, i, 1));
        const CRcNeedAs* record = result != nullptr ? result->GetNeedAs(inputs.m_nRecordSelector) : nullptr;
        if (record == nullptr) break;
        if (!table.Head(i, {result->GetCaseIndex(), result->GetInertiaDirection(), result->GetBuoyancy()}, names))
            break;
        // An uncalculated case keeps its heading, but dashes run from the bar-area row through the
        // judgement, so that its stored numbers are not shown as results.
        if (result->IsCalculated() == 0) {
            table.Dashes(3, table.JudgementRow(), i);
            continue;
        }
        table.Value(3, i, FormatOf(kUnitArea, unitSystem), column ? record->m_dAsProvided : record->m_dAsTension);
        const Column values{*result, *record, inputs.m_pMember, f};
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // The offset of 4 must match the one used for the item texts above, or values would
            // stand beside the wrong items.
            const int at = 4 + static_cast<int>(k);
            const std::optional<double> value = rows[k].value(values);
            if (value) {
                table.Value(at, i, FormatOf(rows[k].unit, unitSystem), *value);
            } else {
                table.Dash(at, i);
            }
        }
        table.Verdict(i, record->m_nSatisfied != 0);
    }
    return table.Take();
}

}  // namespace results

/*
 * Fills the value and judgement rows of the minimum-rebar forms, one table column per load case.
 * Each form is a list of row descriptions picked from shared constants, and every form goes
 * through FillBlock, which writes the row heads and then walks the cases. For each case it finds
 * the stored result and its required-rebar record, and calls each row's getter on them. The
 * getters read or rescale stored figures and do not repeat the check, so the formulas in the
 * captions are labels. The global unit system decides number formats, the conversion to metres and
 * one caption.
 */
#include "common/report/rc/min_rebar_rows.h"

#include "common/model/globals.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/report/table/print_table.h"

#include <cmath>
#include <optional>
#include <string>

namespace report {

// What the rows of the minimum-rebar forms read (named: the row type of the class refers to it).
namespace min_rebar_rows_detail {

// What a value of a row reads.
struct RowInput {
    // Holds references into one case's stored data, built afresh for each column. The member is
    // null for forms that print no member data, so getters that need it must test it.
    const CRcStressAnswerInfo& result;
    const CRcNeedAs& record;
    const CRcMember* member;
};

// 0.008·A' is the minimum area: A' = 125 × the minimum.
constexpr double kAreaOfMinimum = 125.0;

// Chooses the number format alone; the unit text comes separately from the row's unit number.
enum ValueClass { kArea, kForce, kStress, kSection };

using Getter = std::optional<double> (*)(const RowInput&);

// A missing member counts as no second formula, which makes the dependent rows print a dash.
bool SecondAxialCase(const RowInput& in) { return in.member != nullptr && in.member->m_nSecondColumnFormula != 0; }
double SigmaCk(const RowInput& in) { return in.member != nullptr ? in.member->m_material.m_dDesignStrength : 0.0; }
double SigmaSy(const RowInput& in) {
    return in.member != nullptr ? in.member->m_material.m_rebarAllow.GetValue(kSteelAllowYield) : 0.0;
}
// Ac and Zc in m² and m³: SI results hold mm, gravitational ones cm.
double AreaToSquareMetres() { return g_UnitSystem != 0 ? 1.0e-6 : 1.0e-4; }
// Both systems arrive at the same cubic metres: 150000000 mm³ times 1.0e-9 and 150000 cm³ times
// 1.0e-6 are each 0.15, printed as 0.1500.
double ModulusToCubicMetres() { return g_UnitSystem != 0 ? 1.0e-9 : 1.0e-6; }

}  // namespace min_rebar_rows_detail

using namespace min_rebar_rows_detail;

// One printed row: its head texts, its unit, its format class and the getter for its value. The
// getter is a plain function pointer and carries no state, so whatever it needs must be in
// RowInput. A null name is replaced in FillBlock, and fraction marks a name holding numerator and
// denominator separated by a line break.
struct MinRebarRows::RowSpec {
    const char* name;
    const char* symbol;
    int unit;
    ValueClass kind;
    Getter value;  // nullopt: "-"
    bool fraction = false;
};

namespace {

using Row = MinRebarRows::RowSpec;

std::optional<double> Ast(const RowInput& in) { return in.record.m_dAsTension; }
std::optional<double> Asc(const RowInput& in) { return in.record.m_dAsCompression; }
std::optional<double> SumAs(const RowInput& in) { return in.record.m_dAsProvided; }
std::optional<double> Asn(const RowInput& in) { return in.record.m_dAsRequired; }
// The product is taken in doubles, so nothing is truncated: 900 gives 1200.
std::optional<double> FourThirdsAsn(const RowInput& in) { return in.record.m_dAsRequired * 4.0 / 3.0; }
// What this field stands for depends on the form: it is printed as 0.002･b･d, as 0.005･b･d or as
// 0.008･Ａ', and APrime scales it back to an area.
std::optional<double> FirstMinimum(const RowInput& in) { return in.record.m_dAsMin1; }
// Printed as 0.0015･Ac in the axial form, while the ultimate axial form uses the same field,
// through A2Prime, for its second area.
std::optional<double> SecondMinimum(const RowInput& in) { return in.record.m_dAsMin2; }
std::optional<double> GoverningMinimum(const RowInput& in) { return in.record.m_dAsMin; }
// The sign of the moment is dropped, so hogging and sagging cases print the same magnitude.
std::optional<double> Md(const RowInput& in) { return std::fabs(in.result.GetMoment()); }
std::optional<double> ResultN(const RowInput& in) { return in.result.m_dAxialForce; }
std::optional<double> FirstAxial(const RowInput& in) { return in.record.m_dValue15; }
std::optional<double> SecondAxial(const RowInput& in) { return in.record.m_dValue16; }
// Unlike SecondAxial, gives a dash when the member does not use the second column formula, so an
// unused force is not shown as a number.
std::optional<double> SecondAxialIfAsked(const RowInput& in) {
    return SecondAxialCase(in) ? std::optional<double>(in.record.m_dValue16) : std::nullopt;
}
std::optional<double> Ck(const RowInput& in) { return SigmaCk(in); }
std::optional<double> Sy(const RowInput& in) { return SigmaSy(in); }
// One record field serves the three tensile strength rows, which differ in symbol alone.
std::optional<double> TensileStrength(const RowInput& in) { return in.record.m_dSigmaCaN; }
std::optional<double> RecordSigmaCa(const RowInput& in) { return in.record.m_dSigmaCa; }
// The bars' compressive allowable σsa', which A' = Nd/(0.008·σsa + σca) of the column rule takes; the
// record's tensile σsa is not filled by a column check.
std::optional<double> CompressiveSigmaSa(const RowInput& in) { return in.record.m_dSigmaSaC; }
std::optional<double> Ac(const RowInput& in) { return in.result.m_dAc * AreaToSquareMetres(); }
std::optional<double> Zc(const RowInput& in) { return in.result.m_dZc * ModulusToCubicMetres(); }
std::optional<double> Mc(const RowInput& in) { return in.record.m_dMc; }
std::optional<double> ThreeQuartersMc(const RowInput& in) { return 0.75 * in.record.m_dMc; }
// Works on the magnitude, as the design moment row does: a moment of -200 prints 340.
std::optional<double> OnePointSevenMd(const RowInput& in) { return 1.7 * std::fabs(in.result.GetMoment()); }
std::optional<double> Mu(const RowInput& in) { return in.record.m_dMu; }
// Recovers the area from the stored minimum instead of evaluating the fraction in the caption: a
// minimum of 960 gives 125 × 960 = 120000. The three fraction rows for Ａ' and A1' share it, since
// the record's minimum already reflects the form's formula.
std::optional<double> APrime(const RowInput& in) { return kAreaOfMinimum * in.record.m_dAsMin1; }
// Same back-calculation from the second minimum, with a dash under the same condition as the
// second axial force, so the two rows agree on whether the formula applies.
std::optional<double> A2Prime(const RowInput& in) {
    return SecondAxialCase(in) ? std::optional<double>(kAreaOfMinimum * in.record.m_dAsMin2) : std::nullopt;
}
std::optional<double> As5(const RowInput& in) { return in.record.m_dAsMinLast; }

// The row kinds, by their number in the forms' lists.
const Row kTensionBars{"引張鉄筋量", "@RD[Ａ][St]", 5, kArea, Ast};
const Row kCompressionBars{"圧縮鉄筋量", "@RD[Ａ][Sc]", 5, kArea, Asc};
const Row kAllBars{"全鉄筋量", "@RD[ΣＡ][S]", 5, kArea, SumAs};
const Row kRequired{"必要鉄筋量", "@RD[Ａ][Sn]", 5, kArea, Asn};
const Row kFourThirds{"4/3･必要鉄筋量", "4/3･@RD[Ａ][Sn]", 5, kArea, FourThirdsAsn};
const Row kBd002{"0.002･b･d", "@RD[Ａ][Smin]", 5, kArea, FirstMinimum};
const Row kBd005{"0.005･b･d", "@RD[Ａ][Smin]", 5, kArea, FirstMinimum};
const Row kDesignMoment{"設計曲げﾓｰﾒﾝﾄ", "@RD[Ｍ][d]", 37, kForce, Md};
const Row kAxialForMc{"設計軸力(@RD[M][c]算出用)", "@RD[Ｎ][d]", 17, kForce, ResultN};
const Row kAxialForMcMu{"設計軸力(@RD[M][c],@RD[M][u]算出用)", "@RD[Ｎ][d]", 17, kForce, ResultN};
// Carries the same caption as kAxialForMcMu but takes the force from the record instead of the
// result, so the two are not interchangeable.
const Row kAxialForMcMuSecond{"設計軸力(@RD[M][c],@RD[M][u]算出用)", "@RD[Ｎ][d]", 17, kForce, SecondAxial};
const Row kAxialForA{"設計軸力(A'算出用)", "@RD[Ｎ][d]", 17, kForce, FirstAxial};
const Row kAxialForA1{"設計軸力(@RD[A][1]'算出用)", "@RD[Ｎ][a]", 17, kForce, FirstAxial};
// Falls to a dash together with kA2Prime, which is built on this force.
const Row kAxialForA2{"設計軸力(@RD[A][2]'算出用)", "@RD[Ｎ][u]", 17, kForce, SecondAxialIfAsked};
const Row kStrength{"設計基準強度", "@RD[σ][ck]", 21, kStress, Ck};
const Row kConcreteStrength{"ｺﾝｸﾘｰﾄの設計基準強度", "@RD[σ][ck]", 21, kStress, Ck};
const Row kTensileCk{"ｺﾝｸﾘｰﾄの曲げ引張強度", "@RD[σ][ck]'", 21, kStress, TensileStrength};
const Row kTensileBt{"ｺﾝｸﾘｰﾄの曲げ引張強度", "@RD[σ][bt]", 21, kStress, TensileStrength};
const Row kTensileCt{"ｺﾝｸﾘｰﾄの曲げ引張強度", "@RD[σ][ct]", 21, kStress, TensileStrength};
const Row kYieldStrength{"鉄筋の降伏強度", "@RD[σ][sy]", 21, kStress, Sy};
const Row kYieldStress{"鉄筋の降伏応力度", "@RD[σ][sy]", 21, kStress, Sy};
// The axial stress rows read the record, unlike the strength rows above, which read the member's
// material. A form using these alone can therefore pass a null member.
const Row kAxialConcrete{"ｺﾝｸﾘｰﾄの軸圧縮応力度", "@RD[σ][ca]", 21, kStress, RecordSigmaCa};
const Row kAxialSteel{"鉄筋の圧縮応力度", "@RD[σ][sa]", 21, kStress, CompressiveSigmaSa};
const Row kSectionArea{"ｺﾝｸﾘｰﾄ部材の断面積", "@RD[Ａ][c]", 13, kSection, Ac};
const Row kSectionModulus{"ｺﾝｸﾘｰﾄ部材の断面係数", "@RD[Ｚ][c]", 14, kSection, Zc};
const Row kCracking{"ひびわれﾓｰﾒﾝﾄ", "@RD[Ｍ][c]", 37, kForce, Mc};
const Row kThreeQuarters{"3/4･ひびわれﾓｰﾒﾝﾄ", "3/4･@RD[Ｍ][c]", 37, kForce, ThreeQuartersMc};
const Row kOnePointSeven{"1.7設計曲げﾓｰﾒﾝﾄ", "1.7@RD[Ｍ][d]", 37, kForce, OnePointSevenMd};
const Row kUltimate{"終局曲げﾓｰﾒﾝﾄ", "@RD[Ｍ][u]", 37, kForce, Mu};
const Row kFailure{"破壊抵抗曲げﾓｰﾒﾝﾄ", "@RD[Ｍ][u]", 37, kForce, Mu};
const Row kSecondMinimum{"0.0015･@RD[Ａ][c]", "@RD[Ａ][Smin]", 5, kArea, SecondMinimum};
// The line break splits numerator from denominator and the final true asks for a fraction head.
// The row needs the double height that GetMinRebarTableShape gives it.
const Row kAPrime{"@RD[Ｎ][d]\n0.008･@RD[σ][sa]+@RD[σ][ca]", "Ａ'", 5, kArea, APrime, true};
const Row kMinimumOfAPrime{"0.008･Ａ'", "@RD[Ａ][Smin]'", 5, kArea, FirstMinimum};
const Row kA1Prime{"@RD[Ｎ][a]\n0.008･@RD[σ][sa]+@RD[σ][ca]", "@RD[Ａ][1]'", 5, kArea, APrime, true};
const Row kA2Prime{"@RD[Ｎ][u]\n0.008･@RD[σ][sy]+@RD[σ][ck]", "@RD[Ａ][2]'", 5, kArea, A2Prime, true};
// Takes the record's governing minimum, not a maximum worked out here from the two area rows.
const Row kGoverningA{"0.008･Ａ'[max(@RD[A][1]',@RD[A][2]')]", "@RD[Ａ][Smin]", 5, kArea, GoverningMinimum};
const Row kThreeNd{"3･@RD[Ｎ][d]\n0.008･@RD[σ][sy]+0.85･@RD[σ][ck]", "Ａ'", 5, kArea, APrime, true};
const Row kMinimumOfThreeNd{"0.008･Ａ'", "@RD[Ａ][Smin]", 5, kArea, GoverningMinimum};
// The name of the As5 row follows the unit system; filled in FillBlock.
const Row kAs5{nullptr, "@RD[Ａ][s5]", 5, kArea, As5};

// Takes the row by value, so the shared constant keeps its own symbol. The pointer is stored as it
// is and must outlive the row, as a string literal does.
Row WithSymbol(Row row, const char* symbol) {
    row.symbol = symbol;
    return row;
}

// SI figures for areas and forces are numerically larger and get fewer decimals, while stresses
// are smaller and get more. An area of 1234.56 prints as 1234.6 in SI, and 12.3456 prints as
// 12.346 otherwise.
const char* FormatOf(ValueClass kind) {
    const bool si = g_UnitSystem != 0;
    switch (kind) {
    case kArea: return si ? "%10.1f" : "%10.3f";
    case kForce: return si ? "%10.1f" : "%10.2f";
    case kStress: return si ? "%10.3f" : "%10.2f";
    case kSection: return "%10.4f";
    }
    // No enumerator reaches this; it gives the function a result for a value outside the
    // enumeration.
    return "%10.3f";
}

}  // namespace

// Writes count value rows from firstRow and the judgement row after them, so the table needs count
// + 1 rows there and a column for each case from column 4 on. The rows pointer must cover count
// entries. Nothing is returned: a missing result or record stops the filling, leaving the
// remaining case columns and the block caption unset.
void MinRebarRows::FillBlock(CPrintTable& table, int firstRow, std::string_view caption, const CRcMember* member,
                             const CRcResultRootBase& position, int list, int record, int firstCase, int lastCase,
                             const RowSpec* rows, int count, std::string_view judgement) const {
    // With firstRow 4 and 17 value rows this is row 21, the last of a 22-row table.
    const int last = firstRow + count;  // the judgement row
    for (int i = 0; i < count; ++i) {
        const RowSpec& row = rows[i];
        // The threshold caption is chosen at print time because it names 500 mm² or 5 cm² per
        // metre, the same area in the two unit systems.
        const char* name = row.name != nullptr ? row.name
                                               : (g_UnitSystem != 0 ? "500@RU[mm][2]/m以上の鉄筋断面積"
                                                                    : "5@RU[cm][2]/m以上の鉄筋断面積");
        SetResultRowHead(table, firstRow + i, name, row.symbol, row.unit, row.fraction);
    }
    // Columns 1 and 2 merge to the right and column 3 ends the merge, giving the judgement text
    // the width of the name, symbol and unit columns.
    table.SetCell(last, 1, std::string(judgement), cell::kMergeRight | cell::kLeftMiddle);
    table.SetCell(last, 2, "", cell::kMergeRight | cell::kLeftMiddle);
    table.SetCell(last, 3, "", cell::kLeftMiddle);

    for (int k = firstCase;; ++k) {
        // The end test sits inside the loop so that the block caption is set only after every case
        // has been filled. An empty range, with firstCase above lastCase, gets its heads and
        // caption at once.
        if (k > lastCase) {
            SetBlockCaption(table, firstRow, last, caption);
            return;
        }
        // The first case lands in column 4 whatever its number: for a run starting at case 6, case
        // 8 goes to column 6.
        const int column = 4 + k - firstCase;
        const CRcStressAnswerInfo* result = StoredResult(position, list, k, 1);
        if (result == nullptr) return;
        // A case that is stored but not calculated gets dashes down to the judgement row, so no
        // stale figures or verdict appear, and the next cases are still filled.
        if (!result->IsCalculated()) {
            for (int r = firstRow; r <= last; ++r) SetWord(table, r, column, "-");
            continue;
        }
        // The const is cast away just to call the accessor; the record is then held as const and
        // merely read.
        const CRcNeedAs* need = const_cast<CRcStressAnswerInfo*>(result)->GetNeedAs(record);
        if (need == nullptr) return;
        const RowInput in{*result, *need, member};
        for (int i = 0; i < count; ++i) {
            const std::optional<double> value = rows[i].value(in);
            // An empty optional means the row does not apply to this case, which differs from a
            // value of zero, printed as a number.
            if (value)
                SetValue(table, firstRow + i, column, FormatOf(rows[i].kind), *value);
            else
                SetWord(table, firstRow + i, column, "-");
        }
        // The verdict is the one stored with the record. It is not derived from the printed
        // figures, so changing a judgement text does not change the outcome.
        SetWord(table, last, column, need->m_nSatisfied ? "OK" : "OUT");
    }
}

void MinRebarRows::FillMinRebarRowsFourThirds(CPrintTable& table, int firstRow, std::string_view caption,
                                              const CRcResultRootBase& position, int list, int firstCase,
                                              int lastCase, bool bd002) const {
    // The flag changes the caption alone, as both rows print the same stored minimum. No row here
    // reads the member, so null is passed below.
    const Row rows[] = {kTensionBars, kRequired, kFourThirds, bd002 ? kBd002 : kBd005};
    FillBlock(table, firstRow, caption, nullptr, position, list, 0, firstCase, lastCase, rows, 4,
              "判定:@RD[Ａ][St]≧@RD[Ａ][Smin]または、@RD[Ａ][St]≧4/3･@RD[Ａ][Sn]");
}

void MinRebarRows::FillMinRebarRowsCrackingMoment(CPrintTable& table, int firstRow, std::string_view caption,
                                                  const CRcMember& member, const CRcResultRootBase& position,
                                                  int list, int firstCase, int lastCase) const {
    const Row rows[] = {kTensionBars, kDesignMoment,   kAxialForMc, kStrength, kTensileCk,
                        kSectionArea, kSectionModulus, kCracking,   kThreeQuarters, kBd002};
    // The count must equal the array's length: 10 value rows and the judgement row fill rows 4 to
    // 14 of the 15-row table.
    FillBlock(table, firstRow, caption, &member, position, list, 0, firstCase, lastCase, rows, 10,
              "判定:@RD[Ａ][St]≧@RD[Ａ][Smin]または、@RD[Ｍ][d]≦3/4･@RD[Ｍ][c]");
}

void MinRebarRows::FillMinRebarRowsUltimateMoment(CPrintTable& table, int firstRow, std::string_view caption,
                                                  const CRcMember& member, const CRcResultRootBase& position,
                                                  int list, int firstCase, int lastCase) const {
    const Row rows[] = {kTensionBars, kDesignMoment,   kAxialForMcMu, kStrength,       kTensileBt, kYieldStrength,
                        kSectionArea, kSectionModulus, kCracking,     kOnePointSeven, kUltimate,  kAs5};
    // The judgement breaks into two lines and falls on row 4 + 12 = 16, the tall row of this
    // form's shape.
    FillBlock(table, firstRow, caption, &member, position, list, 0, firstCase, lastCase, rows, 12,
              "判定:@RD[Ｍ][u]≧@RD[Ｍ][c]または、1.7･@RD[Ｍ][d]≦@RD[Ｍ][c]かつ\n@RD[Ａ][St]≧@RD[Ａ][s5]");
}

void MinRebarRows::FillMinRebarRowsFailureMoment(CPrintTable& table, int firstRow, std::string_view caption,
                                                 const CRcMember& member, const CRcResultRootBase& position,
                                                 int list, int firstCase, int lastCase) const {
    // Has the same length as the ultimate moment form, but compares the moment with 3/4 of Mc
    // instead of 1.7 times it with Mc, and takes its axial force from the record.
    const Row rows[] = {WithSymbol(kTensionBars, "@RD[Ａ][st]"),
                        kDesignMoment,
                        kAxialForMcMuSecond,
                        kConcreteStrength,
                        kTensileCt,
                        kYieldStress,
                        kSectionArea,
                        kSectionModulus,
                        kCracking,
                        kThreeQuarters,
                        kFailure,
                        kAs5};
    FillBlock(table, firstRow, caption, &member, position, list, 0, firstCase, lastCase, rows, 12,
              "判定:@RD[Ｍ][u]≧@RD[Ｍ][c]または、@RD[Ｍ][d]≦3/4･@RD[Ｍ][c]かつ\n@RD[Ａ][St]≧@RD[Ａ][s5]");
}

void MinRebarRows::FillAxialMinRebarRows(CPrintTable& table, int record, int firstRow, std::string_view caption,
                                         const CRcResultRootBase& position, int list, int firstCase,
                                         int lastCase) const {
    // None of these getters touches the member: stresses come from the record and the section area
    // from the result. The fraction is value row 6, so it lands on tall row 10 of the table.
    const Row rows[] = {kAllBars,     kAxialForA,     kAxialConcrete, kAxialSteel,
                        kSectionArea, kSecondMinimum, kAPrime,        kMinimumOfAPrime};
    FillBlock(table, firstRow, caption, nullptr, position, list, record, firstCase, lastCase, rows, 8,
              "判定:Σ@RD[Ａ][S]≧0.0015･@RD[Ａ][c](0.008･Ａ')");
}

void MinRebarRows::FillAxialMinRebarRowsUltimate(CPrintTable& table, int record, int firstRow,
                                                 std::string_view caption, const CRcMember& member,
                                                 const CRcResultRootBase& position, int list, int firstCase,
                                                 int lastCase) const {
    // A1' = Na/(0.008·σsa + σca) takes the bars' compressive and the concrete's axial allowables,
    // not the bending ones of the stress check: its own rows print them, beside σck and σsy of A2'.
    const Row rows[] = {kAllBars,       kAxialForA1, kAxialForA2, kConcreteStrength, kYieldStress, kAxialConcrete,
                        kAxialSteel,    kA1Prime,    kA2Prime,    kGoverningA,       kAs5};
    // The two fractions are value rows 7 and 8, on tall rows 11 and 12. The member is needed for
    // the strengths and for deciding whether the second formula's rows show a dash.
    FillBlock(table, firstRow, caption, &member, position, list, record, firstCase, lastCase, rows, 11,
              "判定:Σ@RD[Ａ][S]≧@RD[Ａ][Smin]かつΣ@RD[Ａ][S]≧@RD[Ａ][s5]");
}

void MinRebarRows::FillCombinedMinRebarRows(CPrintTable& table, int record, int firstRow, std::string_view caption,
                                            const CRcMember& member, const CRcResultRootBase& position, int list,
                                            int firstCase, int lastCase) const {
    // Joins the bending rows and the axial rows in one form, so it prints two axial forces: the
    // record's second for Mc and Mu, its first for Ａ'. The fraction is value row 14, on tall row
    // 18, and the two-line judgement follows on tall row 21; moving either means changing the
    // shape's bits.
    const Row rows[] = {kTensionBars,      kCompressionBars,  kAllBars,        kDesignMoment,
                        kAxialForMcMuSecond, kAxialForA,      kConcreteStrength, kTensileCt,
                        kYieldStress,      kSectionArea,      kSectionModulus, kCracking,
                        kThreeQuarters,    kFailure,          kThreeNd,        kMinimumOfThreeNd,
                        kAs5};
    FillBlock(table, firstRow, caption, &member, position, list, record, firstCase, lastCase, rows, 17,
              "判定:@RD[Ｍ][u]≧@RD[Ｍ][c]または、@RD[Ｍ][d]≦3/4･@RD[Ｍ][c]かつ\nΣ@RD[Ａ][S]≧@RD[Ａ][Smin]かつ"
              "Σ@RD[Ａ][S]≧@RD[Ａ][s5]");
}

}  // namespace report

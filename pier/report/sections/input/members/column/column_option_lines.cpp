// The option lines of the column's level-1 and level-2 blocks of the input data.

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/rc/level2/level2_names.h"
#include "common/rc/materials/rc_member_names.h"
#include "common/rc/section/rc_section_names.h"
#include "common/report/text/report_text.h"
#include "pier/model/column/column_names.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/sections/input/members/column/column_option_sections.h"

#include <optional>
#include <string>

namespace pier {

namespace {

using Value = std::optional<std::string>;

// The word where the option applies, else none ("*****").
Value If(bool applies, const std::string& word) { return applies ? Value(word) : std::nullopt; }

// A plain string becomes a present value, so a line shows "*****" only if its value went through
// If and the test failed.
OptionLine Opt(std::string label, Value value) { return {std::move(label), std::move(value)}; }

// A line without separator.
OptionLine Bare(std::string label, Value value) {
    // The 0 takes the place of the default separator. Given an empty string, the line works as a
    // bare group title: an empty string is a present value and prints no "*****".
    return {std::move(label), std::move(value), 0};
}

std::string Trimmed(const char* format, double value) { return FormatNumberTrimmed(format, value); }

}  // namespace

// Builds the lines of one level-1 part from the model at each call; an unknown part gives an empty
// list. An option that does not apply keeps its line without a value, so the number of lines per
// part is fixed: 6, 2, 3, 7 and 3 for parts 0 to 4. If is an ordinary function, so its word is
// worked out before the test, and the name lookups run even for options that do not apply.
std::vector<OptionLine> ColumnOptionSections::ColumnOptionLines(int part) const {
    const CTarvoPCalc& model = Model();
    const CPierColumnInfo& column = model.GetColumnInfo();
    const CRcMember& member = column.m_member;
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    // Editions up to 2 and later ones show different options: the section-change lines of part 3
    // belong to the older ones, the tension reinforcement line of part 4 to the later ones.
    const bool older = g_CodeEdition <= 2;
    // Shape 1 swaps the values in part 2: a circular column shows the rounding count, any other
    // shape the two symmetry settings.
    const bool circular = body.m_nColumnShape == 1;
    switch (part) {
    case 0:
        return {Opt("断面計算の基準方向", GetCalcDirectionName(column.m_nCalcDirection)),
                Opt("断面計算の基準位置", If(body.m_bHollow != 0, GetHollowCheckPositionName(column.m_nCalcPosition))),
                Opt("最小鉄筋量の照査範囲", MemberTypeName(member.m_nMinRebarRange)),
                Opt("最小鉄筋量Acminの判定方法", MinRebarRuleName(member.m_nMinRebarRule)),
                Opt("鉄筋応力度の照査位置", CoverReferenceName(member.m_material.m_nRebarCheckPosition)),
                Opt("部材の状態", EnvironmentName(member.m_material.m_nEnvironment))};
    case 1:
        return {Opt("ﾓｰﾒﾝﾄの計算方法", GetDistributionMethodName(column.m_nMomentMethod)),
                Opt("土圧による作用力", GetConsiderName(column.m_bEarthPressForce, 1))};
    case 2: {
        // The rounding count is stored as the count less one.
        const int count = member.m_nBarRoundingCount > 0 ? member.m_nBarRoundingCount + 1 : 1;
        // A stored 3 prints "4 本"; a stored 0 or less prints "1 本".
        OptionLine rounding = Opt("鉄筋丸め本数",
                                   If(circular, report::FormatText("%d 本", count)));
        rounding.fixedValue = true;
        return {Opt("橋軸方向の配筋", If(!circular, GetSymmetricRebarName(column.m_bSymmetricAxis))),
                Opt("橋軸直角方向の配筋", If(!circular, GetSymmetricRebarName(column.m_bSymmetricPerp))), rounding};
    }
    case 3: {
        // Indented because it belongs under the "圧接" title below, as does the reduction factor;
        // the order of the list and the indent are all that show the grouping.
        OptionLine weld = Opt(Indented("圧接を行う最小鉄筋径"), column.m_strWeldMinBar);
        weld.fixedValue = true;
        // The effective-depth line depends on two conditions, the older edition and section-change
        // method 1. With edition 2 and method 0 it shows no value, while the lines on the section
        // change keep theirs.
        return {Opt("断面変化位置の計算方法", If(older, CalcMethodName(member.m_nSectionChangeMethod))),
                Opt("重ね継手長", "La = " + Trimmed("%10.1f", member.m_dLapLength) + "φ"),
                Opt("方法Ｂの有効高の取扱",
                     If(older && member.m_nSectionChangeMethod == 1, GetSectionPropertyName(column.m_nMethodBDepth))),
                Opt("断面変化位置の取扱",
                     If(older, ColumnOptionNameByEdition(column.m_nChangePositionRule, g_CodeEdition))),
                Bare("圧接", std::string()), weld,
                Opt(Indented("@RD[σ][sa]の低減係数"), "α = " + Trimmed("%10.2f", member.m_dAllowReduction))};
    }
    case 4:
        return {Opt("中空部材のせん断照査幅の取扱", HollowSectionRuleName(column.m_nHollowShearWidth)),
                Opt("引張主鉄筋量の取扱", If(!older, TensionSideRuleName(column.m_nTensionRebarRule))),
                Opt("軸圧縮力による補正", GetConsiderName(column.m_bAxialCorrection, 1))};
    default: return {};
    }
}

// Builds the block of yield and ultimate options. Unlike the level-1 parts its length varies: 10
// lines, or 12 when the section correction factors are entered, so its height has to be measured
// from the current model.
std::vector<OptionLine> ColumnOptionSections::UltimateOptionLines() const {
    const CRcSegmentBase& s = Model().GetColumnInfo().m_segment;
    const bool newer = g_CodeEdition > 2;
    // The correction factors and the solid/hollow distinction belong to the confined-concrete curve.
    const bool curve = s.m_nStressStrainLaw != 0;
    // Entered factors add two lines and also take the value from the solid/hollow distinction
    // further down.
    const bool entered = s.m_nSectionFactorInput != 0;
    // Index 0 holds the pair for the solid part and 1 the pair for the hollow part. The c_str()
    // pointers stay valid because the temporary strings live until the formatting call has
    // returned.
    const auto factors = [&](const char* part, int i) {
        return report::FormatText("(%s)α=%s , β=%s", part, Trimmed("%10.3f", s.m_dAlpha[static_cast<std::size_t>(i)]).c_str(),
                                  Trimmed("%10.3f", s.m_dBeta[static_cast<std::size_t>(i)]).c_str());
    };
    std::string modular = InputModeName(s.m_nModularRatioMode);
    // The ratio itself is added for mode 2 alone; in the other modes the name stands by itself.
    if (s.m_nModularRatioMode == 2) modular += " (Es/Ec = " + Trimmed("%10.1f", s.m_dModularRatio) + ")";
    std::string sigmaBt = CommonOptionText(s.m_nTensileStrengthInput);
    if (s.m_nTensileStrengthInput != 0) {
        // Unit system 0 is formatted with one decimal and the others with three, so a small value
        // such as 2.256 keeps its digits just in the latter.
        sigmaBt += " (σbt = " + Trimmed(g_UnitSystem != 0 ? "%10.3f" : "%10.1f", s.m_dSigmaBt) + " " + UnitText(21) + ")";
    }

    std::vector<OptionLine> lines{
        Bare("降伏/終局時の計算に関するオプション", std::string()),
        Opt(Indented("応力ひずみ曲線"), If(newer, Level2EditionName(s.m_nStressStrainLaw))),
        Opt(Indented("断面の分割数"), report::FormatText("分割数 = %d", static_cast<int>(s.m_nStripCount))),
        Opt(Indented("断面補正係数の取扱"), If(curve, CommonOptionText(s.m_nSectionFactorInput)))};
    // The two lines depend on entered alone, their values on the curve as well: with law 0 and
    // entered factors both lines are there but show "*****".
    if (entered) {
        lines.push_back(Bare("  ", If(curve, factors("中実部", 0))));
        lines.push_back(Bare("  ", If(curve, factors("中空部", 1))));
    }
    // Entered factors are already given separately for the solid and the hollow part, so the
    // distinction has a value only when they are not entered.
    lines.push_back(Opt(Indented("中実/中空断面の区別"), If(curve && !entered, GetDoName(s.m_nSolidHollowDistinct))));
    lines.push_back(Opt(Indented("弾性係数比の取扱"), modular));
    lines.push_back(Opt(Indented("ｺﾝｸﾘｰﾄ中の鉄筋断面積"), GetConsiderName(s.m_nBarAreaInConcrete, 1)));
    lines.push_back(Opt(Indented("ｺﾝｸﾘｰﾄの引張部"), GetConsiderName(s.m_nTensionZone, 1)));
    lines.push_back(Opt(Indented("σbtの取扱"), sigmaBt));
    lines.push_back(Opt(Indented("鉄筋断面積の取扱"), RebarModelName(s.m_nBarModel)));
    return lines;
}

// Builds the lines of one level-2 part, again with an empty list for an unknown part. Parts 0, 1,
// 3 and 4 have a fixed number of lines (8, 2, 3 and 5); part 2 has 3 or 5, depending on the code
// edition.
std::vector<OptionLine> ColumnOptionSections::ColumnLevel2OptionLines(int part) const {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const CColumnEqBasicInfo& b = column.m_eqBasic;
    const bool older = g_CodeEdition <= 2;
    switch (part) {
    case 0: {
        // The text is put together for every edition but shown for the older ones alone. The upper
        // limit is added just when the limitation is on.
        std::string limit = GetDoName(b.m_bLimitDuctility);
        if (b.m_bLimitDuctility != 0) limit += " (μaの上限=" + Trimmed("%10.1f", b.m_dMuLimit) + ")";
        // The residual displacement is checked for a bridge of class B whose coefficient is computed
        // in at least one direction.
        const bool residual = !older && b.m_nImportance == 1 && b.ComputesCoefficient() != 0;
        // The importance class and the ductility limit exclude each other: edition 2 shows the
        // limit and "*****" for the class, edition 3 the reverse.
        return {Opt("橋脚の高さ方向分割数", report::FormatText("%d", static_cast<int>(b.m_nDivisions))),
                Opt("重要度の区分", If(!older, ImportanceClassName(b.m_nImportance))),
                Opt("残留変位の照査", If(residual, GetDoName(b.m_bResidualCheck))),
                Opt("等価水平震度の取扱(橋軸)", Level2InputOptionName(b.m_nKhcInputAxis)),
                Opt("等価水平震度の取扱(橋軸直角)", Level2InputOptionName(b.m_nKhcInputPerp)),
                Opt("許容塑性率の制限", If(older, limit)),
                Opt("ｋhcF/ｋhcGの取扱", CommonOptionText(b.m_nKhcFGMode)),
                Opt("降伏断面二次ﾓｰﾒﾝﾄの取扱", GetCorrectName(b.m_bYieldInertiaCorrection))};
    }
    case 1:
        return {Opt("橋軸方向の剛性の取扱", BeamStiffnessOptionName(b.m_nBeamStiffnessAxis)),
                Opt("橋軸直角方向の剛性の取扱", BeamStiffnessOptionName(b.m_nBeamStiffnessPerp))};
    case 2: {
        // Without entered factors the lines below stay in the list but show no value.
        const bool entered = b.m_nSafetyFactorMode != 0;
        // Direction 0 is the bridge axis and 1 the transverse direction; type 0 is ﾀｲﾌﾟⅠ and 1 is
        // ﾀｲﾌﾟⅡ.
        const auto factor = [&](int direction, int type) {
            return If(entered, Trimmed("%10.2f", column.m_eqDir[static_cast<std::size_t>(direction)]
                                                     .m_dAlpha[static_cast<std::size_t>(type)]));
        };
        std::vector<OptionLine> lines{Opt("安全係数の取扱", CommonOptionText(b.m_nSafetyFactorMode))};
        // The older editions show one factor per direction, read from the slot that later editions
        // use for ﾀｲﾌﾟⅠ.
        if (older) {
            lines.push_back(Opt(Indented("橋軸方向の安全率"), factor(0, 0)));
            lines.push_back(Opt(Indented("橋軸直角方向の安全率"), factor(1, 0)));
        } else {
            lines.push_back(Opt(Indented("橋軸方向ﾀｲﾌﾟⅠの安全率"), factor(0, 0)));
            lines.push_back(Opt(Indented("橋軸方向ﾀｲﾌﾟⅡの安全率"), factor(0, 1)));
            lines.push_back(Opt(Indented("橋軸直角方向ﾀｲﾌﾟⅠの安全率"), factor(1, 0)));
            lines.push_back(Opt(Indented("橋軸直角方向ﾀｲﾌﾟⅡの安全率"), factor(1, 1)));
        }
        return lines;
    }
    case 3: {
        // The damping constants have a meaning only with seismic isolation, so both depend on the
        // same switch.
        const bool isolated = b.m_bIsolation != 0;
        return {Opt("免震設計", GetDoName(b.m_bIsolation)),
                Opt(Indented("橋軸方向の減衰定数"), If(isolated, Trimmed("%10.3f", column.m_eqDir[0].m_dDamping))),
                Opt(Indented("橋軸直角方向の減衰定数"), If(isolated, Trimmed("%10.3f", column.m_eqDir[1].m_dDamping)))};
    }
    case 4:
        // The equivalent-weight line is a suboption of the earth pressure and loses its value when
        // that is off.
        return {Opt("偏心ﾓｰﾒﾝﾄの取扱", GetConsiderModeName(b.m_nEccentricMoment)),
                Opt("土圧の取扱", GetConsiderName(b.m_bEarthPressure, 1)),
                Opt(Indented("等価重量の計算"), If(b.m_bEarthPressure != 0, GetConsiderName(b.m_bEquivalentWeight, 1))),
                Opt("水位の取扱", GetConsiderName(b.m_bWaterLevel, 1)),
                Opt("任意荷重の取扱", GetConsiderName(b.m_bArbitraryDeadLoad, 1))};
    default: return {};
    }
}

}  // namespace pier

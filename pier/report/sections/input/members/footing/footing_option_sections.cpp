/*
 * Turns the footing's stored options into label and value rows and prints each part of them as one
 * table. The two print entries check the part number, have the matching row builder read the
 * model, and hand the rows to a shared layout routine that adds the headings for part 0.
 * Foundation type, edition index and other options decide whether a row shows its value or the
 * asterisks, but the row stays, so a part's height does not depend on the options. With a null
 * surface the same path runs without drawing and returns the same height, so one call can measure
 * and a second one print.
 */
#include "pier/report/sections/input/members/footing/footing_option_sections.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/materials/rc_member_names.h"
#include "common/report/table/print_table.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/tarvo_pcalc.h"

#include <optional>
#include <string>

namespace pier {

namespace {

constexpr int kFootingLevel1Chapter = 6;
constexpr int kFootingLevel2Chapter = 7;
constexpr const char* kOptionNotApplicable = "**********";
// The label column is measured from this text and not from the rows at hand, which keeps the
// colons aligned across all parts of the block. A longer label added to a level-1 row has to
// replace it here; the next constant does the same for level 2.
constexpr const char* kLevel1WidestLabel = "せん断照査時のﾚﾍﾞﾙ2地震時の配筋";
constexpr const char* kLevel2WidestLabel = "版の照査に用いるせん断鉄筋の設定方法";
constexpr int kSeparateLevel2EarthPressure = 3;  // "別途ﾚﾍﾞﾙ2用の土圧ﾃﾞｰﾀを用いる"

using Value = std::optional<std::string>;

// An empty value is what later prints as asterisks. The word is an argument, so the name lookup at
// the call runs even when the option does not apply.
Value If(bool applies, const char* word) { return applies ? Value(word) : std::nullopt; }

OptionLine Row(const char* label, Value value) { return {label, std::move(value)}; }

CFootingOption OptionsOf(const CTarvoPCalc& model) {
    CFootingOption options;
    model.GetFootingOption(options);
    return options;
}

}  // namespace

std::vector<OptionLine> FootingOptionSections::FootingOptionRows(int part) const {
    const CTarvoPCalc& model = Model();
    const CFootingOption o = OptionsOf(model);
    // Foundation type 0 is the direct foundation; the level-2 rows treat every other type as a
    // pile foundation.
    const bool direct = model.GetFoundationType() == 0;
    switch (part) {
    case 0:
        return {Row("部材の状態", EnvironmentName(o.Get(kFootMemberEnvironment))),
                Row("鉄筋の応力度照査位置", CoverReferenceName(o.Get(kFootCoverReference)))};
    case 1:
        return {Row("部材寸法の設定方法", GetDimensionInputName(o.Get(kFootDimensionInput))),
                Row("上側引張時の部材幅", GetEffectiveWidthName(o.Get(kFootUpperTensionWidth))),
                Row("下側引張時の部材幅", GetLowerTensionWidthName(o.Get(kFootLowerTensionWidth)))};
    case 2:
        // Of these four rows only the ground reaction depends on the foundation type; with piles
        // it shows asterisks. Its value comes from the model itself, not from the footing options.
        return {Row("下側引張時の上載土による作用力", GetConsiderName(o.Get(kFootLowerSurcharge), 1)),
                Row("地盤反力による作用力", If(direct, GetConsiderName(model.ConsidersGroundReaction(), 1))),
                // Stored as "left out": 0 prints "考慮する".
                Row("受働土圧となる場合の土圧作用力", GetConsiderName(o.Get(kFootPassiveLeftOut) == 0 ? 1 : 0, 1)),
                Row("せん断ｽﾊﾟﾝの計算に用いる作用力", GetLoadReactionChoiceName(o.Get(kFootShearSpanForces)))};
    case 3: {
        // The upper-limit row needs both edition index 4 and the span correction switched on. With
        // index 4 and the correction at 0 it prints asterisks, and so it does with index 3
        // whatever the correction is.
        const bool correction = o.Get(kFootShearSpanCorrection) != 0;
        return {Row("せん断照査方向判定用ﾓｰﾒﾝﾄ位置", GetMomentCheckPositionName(o.Get(kFootShearDirectionMoment))),
                Row("せん断ｽﾊﾟﾝによる補正", GetDoName(o.Get(kFootShearSpanCorrection))),
                Row("せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ", If(g_CodeEdition == 4 && correction, GetDoName(o.Get(kFootLevel1SpanLimit)))),
                Row("せん断照査に用いる作用力", FootingOptionName(o.Get(kFootLevel1ShearForces))),
                Row("せん断照査時のﾚﾍﾞﾙ2地震時の配筋", GetReferName(o.Get(kFootLevel1RefersLevel2Bars)))};
    }
    default: return {};
    }
}

std::vector<OptionLine> FootingOptionSections::FootingLevel2OptionRows(int part) const {
    const CTarvoPCalc& model = Model();
    const CFootingOption o = OptionsOf(model);
    const CEqCaseRoot& cases = model.GetEqCaseRoot();
    const bool direct = model.GetFoundationType() == 0;
    const bool pile = !direct;
    const int earth = o.Get(kFootLevel2EarthPressure);
    const bool separateEarth = earth == kSeparateLevel2EarthPressure;
    // The column's level-2 data matter where the footing takes forces of its own.
    const bool columnData = direct || separateEarth || o.Get(kFootDeadAnyloads) != 0;
    // Applies when the footing takes separate level-2 earth pressure or is direct, and the
    // column's level-2 data option is 0. A pile foundation with earth option 3 and column data 0
    // shows the row; with earth option 1 it shows asterisks. Whenever this holds, columnData holds
    // too.
    const bool factorInput = (direct || separateEarth) && o.Get(kFootColumnLevel2Data) == 0;
    const auto consider = [&](FootingOptionId id) { return GetConsiderName(o.Get(id), 1); };
    switch (part) {
    case 0:
        // The inertia direction has two sources: the seismic case root for piles, the footing's
        // own option for a direct foundation. The motion type comes from the case root for both.
        return {Row("計算対象とする慣性力方向", pile ? GetSideRuleName(cases.m_nSideRule)
                                                     : GetDirectionScopeName(o.Get(kFootLevel2InertiaDirection))),
                Row("計算対象とする地震動ﾀｲﾌﾟ", GetMotionTypeName(cases.m_nMotionRule)),
                Row("計算対象とする土質低減範囲", If(pile, GetReductionName(cases.m_nSoilRule))),
                Row("基礎反力の取扱", If(direct, GetAutoOrInputName(o.Get(kFootFoundationReaction)))),
                Row("ｋhcF/ｋhcGの取扱", If(factorInput, CommonOptionText(o.Get(kFootKhcInput)))),
                Row("直接基礎のhGの算定式", If(direct, GetLV2FormulaName(o.Get(kFootHgFormula)))),
                Row("水平反力の補正方法", If(direct, GetReactionSplitName(o.Get(kFootHorizontalReactionSplit)))),
                Row("柱のﾚﾍﾞﾙ2地震時ﾃﾞｰﾀ", If(columnData, GetReferName(o.Get(kFootColumnLevel2Data))))};
    case 1:
        // With piles the three total-vertical-force rows show asterisks and the member buoyancy
        // row has its value. For a direct foundation with earth option 0 and total buoyancy 0, the
        // earth pressure and member buoyancy rows show asterisks, while surcharge and buoyancy in
        // the total still print.
        return {Row("土圧による作用力の取扱", GetLV2EarthPressureName(earth)),
                Row("全鉛直力計算時の土圧", If(direct && earth != 0, consider(kFootTotalVEarthPressure))),
                Row("全鉛直力計算時の上載土", If(direct, consider(kFootTotalVSurcharge))),
                Row("全鉛直力計算時の浮力", If(direct, consider(kFootTotalVBuoyancy))),
                Row("浮力考慮時の上載土", consider(kFootBuoyancySurcharge)),
                Row("下側鉄筋計算時の上載土", consider(kFootLowerBarsSurcharge)),
                Row("部材計算での浮力による作用力",
                    If(pile || o.Get(kFootTotalVBuoyancy) != 0, consider(kFootMemberBuoyancy))),
                Row("任意荷重(死荷重)の取扱", consider(kFootDeadAnyloads))};
    case 2:
        // The check position belongs to edition indexes below 4 and the span limit to index 4, so
        // these two rows never both have a value. Unlike at level 1, the limit does not depend on
        // the span correction.
        return {Row("せん断照査に用いる作用力", FootingOptionName(o.Get(kFootLevel2ShearForces))),
                Row("せん断照査位置", If(g_CodeEdition < 4, GetShearCheckPositionRuleName(o.Get(kFootLevel2ShearPosition)))),
                Row("せん断照査時の震度法の配筋", GetReferName(o.Get(kFootLevel2RefersLevel1Bars))),
                Row("せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ ", If(g_CodeEdition == 4, GetDoName(o.Get(kFootLevel2SpanLimit)))),
                Row("版の照査に用いるせん断鉄筋の設定方法", If(pile, GetSlabCheckSourceName(o.Get(kFootSlabBarSource))))};
    default: return {};
    }
}

int FootingOptionSections::PrintPart(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                     int chapter, int part, bool firstOnPage, const std::vector<OptionLine>& rows,
                                     const char* widestLabel) {
    const int pitch = Pitch();
    int at = y;
    if (part == 0) {
        at += Above(firstOnPage, 2);
        at += SectionHeading(surface, at, chapterNumber, section, GetChapterName(chapter, 1)) + pitch;
        at += SubsectionHeading(surface, at, chapterNumber, section, 1, "オプション") + pitch;
    }
    const int n = static_cast<int>(rows.size());
    auto table = NewTable(n, 3, pitch, false);
    // The height is taken before the surface is looked at, because the measuring call needs it as
    // well.
    const int height = TableHeight(*table);
    if (surface) {
        for (int r = 0; r < n; ++r) {
            const OptionLine& row = rows[static_cast<std::size_t>(r)];
            table->SetCell(r, 0, row.label, cell::kLeftMiddle);
            table->SetCell(r, 1, ":", cell::kDefault);
            table->SetCell(r, 2, row.value.value_or(kOptionNotApplicable), cell::kLeftMiddle);
        }
        // Column widths are set only when drawing, since measuring text needs a surface; they do
        // not affect the returned height.
        table->SetColumnWidth(0, TextWidth(*surface, widestLabel) + Mm(2.0));
        table->SetColumnWidth(1, TextWidth(*surface, ":") + Mm(2.0));
        FitColumn(*surface, *table, 2);
        DrawTable(*surface, *table, Mm(8.0), at);
    }
    return at - y + height;
}

int FootingOptionSections::PrintFootingOptionSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                     int section, int part, bool firstOnPage) {
    // Stops a wrong part before any layout; the row builder alone would answer it with an empty
    // list, and the result would look like a printed table.
    if (part < 0 || part >= kLevel1Parts) return -1;
    return PrintPart(surface, y, chapterNumber, section, kFootingLevel1Chapter, part, firstOnPage,
                     FootingOptionRows(part), kLevel1WidestLabel);
}

int FootingOptionSections::PrintFootingLevel2OptionSection(graphics::DrawingSurface* surface, int y,
                                                           int chapterNumber, int section, int part,
                                                           bool firstOnPage) {
    // The edition is not tested here, so a caller has to keep to the rule that this block starts
    // at edition index 3.
    if (part < 0 || part >= kLevel2Parts) return -1;
    return PrintPart(surface, y, chapterNumber, section, kFootingLevel2Chapter, part, firstOnPage,
                     FootingLevel2OptionRows(part), kLevel2WidestLabel);
}

}  // namespace pier

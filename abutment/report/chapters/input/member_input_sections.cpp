/*
 * Writes the footing and member part of the input data as headed option tables, and passes member
 * materials and the level-2 footing check table to shared table writers. A chapter asks for one
 * part at a time: the rows are built from the model as label and value texts, then OptionTable
 * measures or draws them. A null surface runs the same path and only adds up heights, so measuring
 * and drawing must not branch differently. A negative result means that a part number was refused
 * or a nested table failed.
 */
#include "abutment/report/chapters/input/foundation_input_sections.h"

#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/report/abutment_report_context.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/rc/materials/rc_member_names.h"
#include "common/report/layout/report_page.h"
#include "common/report/table/print_table.h"
#include "common/report/tables/member_material_parts.h"

#include <algorithm>

namespace abutment {

namespace {

// Shown in place of a value that does not apply. The row itself stays, so a part has the same
// number of rows, and so the same height, whatever the model holds.
constexpr char kNoOptionStars[] = "**********";
// Lowest g_CodeEdition for which the span-limit options are shown: 3 prints stars, 4 prints the
// stored choice.
constexpr int kSpanLimitEdition = 4;
// The chapters whose long titles head the footing's options.
constexpr int kFootingLevel1Chapter = 5, kFootingLevel2Chapter = 6;

// Indexed by the member number in PrintMemberDataPart, so the order of the entries matters.
constexpr const char* kMemberDesignNames[] = {"胸壁の設計", "竪壁の設計", "フーチングの設計"};

using Rows = std::vector<std::pair<std::string, std::string>>;

}  // namespace

// The base and the four helper writers share one context, so they all read the same model and
// page.
FoundationInputSections::FoundationInputSections(AbutmentReportContext& context)
    : InputHeadSections(context), materials_(context), piles_(context), footing_(context), direct_(context) {}

// Each helper holds its own observer setting. One left out here would go on printing its tables
// without reporting them to the new observer, so a helper added to the class needs a line here
// too.
void FoundationInputSections::SetObserver(report::TableObserver* observer) {
    InputHeadSections::SetObserver(observer);
    materials_.SetObserver(observer);
    piles_.SetObserver(observer);
    footing_.SetObserver(observer);
    direct_.SetObserver(observer);
}

bool FoundationInputSections::Detailed() const { return Abutment().IsDetailedPrint(0) != 0; }

// Lays out label, colon and value, one row per pair. The height is taken before any column width
// is set, so it depends on the rows alone and comes out equal with and without a surface. Text can
// only be measured on a surface, which is why the widths are left to the drawing pass.
int FoundationInputSections::OptionTable(graphics::DrawingSurface* surface, int y, const Rows& rows,
                                         const char* reference) const {
    auto table = NewTable(static_cast<int>(rows.size()), 3, Pitch(), false);
    const int height = TableHeight(*table);
    if (!surface) return height;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i);
        table->SetCell(r, 0, rows[i].first, cell::kLeftMiddle);
        table->SetCell(r, 1, ":", cell::kDefault);
        table->SetCell(r, 2, rows[i].second, cell::kLeftMiddle);
    }
    // One label width for every part, so that the parts' colons line up.
    table->SetColumnWidth(0, TextWidth(*surface, reference) + Mm(2.0));
    table->SetColumnWidth(1, TextWidth(*surface, ":") + Mm(2.0));
    FitColumn(*surface, *table, 2);
    DrawTable(*surface, *table, Mm(8.0), y);
    return height;
}

// ---- members ----

int FoundationInputSections::PrintMemberDataPart(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                 int sectionNo, int subsectionNo, int part, int headingFlag,
                                                 int member, int first) {
    // The shared writer calls the lambda with its own surface and y when it needs the title, so
    // the heading is measured or drawn in step with the rest of the part.
    return report::PrintMemberMaterialPart(
        Page(), materials_, surface, y, part, member, first != 0, [&](graphics::DrawingSurface* s, int at) {
            // Flag 0 puts the materials under a subsection; any other value opens a section named
            // after the member and leaves subsectionNo unused.
            if (headingFlag == 0)
                return Page().PrintSubsectionTitle(s, at, chapterNo, sectionNo, subsectionNo,
                                                   report::kMemberMaterialTitle);
            // A member number outside 0..2 falls back to the footing's entry instead of reading
            // past the array.
            const char* name = kMemberDesignNames[member >= 0 && member < 3 ? member : kFooting];
            return Page().PrintSectionTitle(s, at, chapterNo, sectionNo, name);
        });
}

// Parts 0 to 3 give 2, 3, 4 and 5 rows. Another part gives an empty list, which the printing
// method prevents by checking the range first.
Rows FoundationInputSections::FootingLevel1Rows(int part) const {
    const CFootingOption& o = Model().GetFootingOptionRecord();
    const bool pile = Model().GetFoundationType() == 1;
    switch (part) {
    case 0:
        return {{"部材の状態", EnvironmentName(o.Get(kFootMemberState))},
                {"鉄筋の応力度照査位置", CoverReferenceName(o.Get(kFootRebarCheckPosition))}};
    case 1:
        return {{"部材寸法の設定方法", GetMemberHeightInputName(o.Get(kFootMemberDimensions))},
                {"上側引張時の部材幅", GetEffectiveWidthName(o.Get(kFootUpperTensionWidth))},
                {"下側引張時の部材幅", GetEffectiveWidth2Name(o.Get(kFootLowerTensionWidth))}};
    case 2:
        return {{"下側引張時の上載土による作用力", GetConsiderName(o.Get(kFootLowerSurcharge), 1)},
                {"地盤反力による作用力", pile ? kNoOptionStars : GetConsiderName(o.Get(kFootGroundReaction), 1)},
                // The record keeps the passive pressure inverted: 0 means it is considered.
                {"受働土圧となる場合の土圧作用力", GetConsiderName(o.Get(kFootPassiveEarthPressure) == 0 ? 1 : 0, 1)},
                {"せん断ｽﾊﾟﾝの計算に用いる作用力", GetForceConsiderationName(o.Get(kFootShearSpanForces))}};
    case 3: {
        // The limit belongs to the shear-span correction, so it needs both the edition and the
        // correction switched on: edition 4 with correction 0 still prints stars.
        const bool limit = g_CodeEdition >= kSpanLimitEdition && o.Get(kFootShearSpanCorrection) != 0;
        return {{"せん断照査方向判定用ﾓｰﾒﾝﾄ位置", GetCheckPositionModeName(o.Get(kFootShearDirectionMoment))},
                {"せん断ｽﾊﾟﾝによる補正", GetDoName(o.Get(kFootShearSpanCorrection))},
                {"せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ", limit ? GetDoName(o.Get(kFootLevel1SpanLimit)) : kNoOptionStars},
                {"せん断照査に用いる作用力", GetForceScopeName(o.Get(kFootLevel1ShearForces))},
                {"せん断照査時のﾚﾍﾞﾙ2地震時の配筋", GetReferName(o.Get(kFootLevel1RefersLevel2Bars))}};
    }
    default: return {};
    }
}

// Part 0 comes from the earthquake case rules, parts 1 and 2 from the footing option record; they
// give 3, 5 and 3 rows.
Rows FoundationInputSections::FootingLevel2Rows(int part) const {
    const CFootingOption& o = Model().GetFootingOptionRecord();
    const CEqCaseRoot& cases = Model().GetEqCaseRoot();
    switch (part) {
    case 0:
        return {{"計算対象とする慣性力方向", GetSideRuleName(cases.m_nSideRule)},
                {"計算対象とする地震動ﾀｲﾌﾟ", GetMotionTypeName(cases.m_nMotionRule)},
                {"計算対象とする土質低減範囲", GetReductionName(cases.m_nSoilRule)}};
    case 1:
        return {{"土圧による作用力の取扱", GetLV2EarthPressureName(o.Get(kFootLevel2EarthPressure))},
                {"浮力考慮時の上載土", GetConsiderName(o.Get(kFootBuoyancySurcharge), 1)},
                {"下側鉄筋計算時の上載土", GetConsiderName(o.Get(kFootLowerBarsSurcharge), 1)},
                {"部材計算での浮力による作用力", GetConsiderName(o.Get(kFootMemberBuoyancy), 1)},
                {"任意荷重(死荷重)の取扱", GetConsiderName(o.Get(kFootDeadAnyloads), 1)}};
    case 2:
        // Unlike at level 1, the span limit here depends on the edition alone, not on the
        // correction option.
        return {{"せん断照査に用いる作用力", GetForceScopeName(o.Get(kFootLevel2ShearForces))},
                {"せん断照査時の震度法の配筋", GetReferName(o.Get(kFootLevel2RefersLevel1Bars))},
                {"せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ ",
                 g_CodeEdition >= kSpanLimitEdition ? GetDoName(o.Get(kFootLevel2SpanLimit)) : kNoOptionStars}};
    default: return {};
    }
}

int FoundationInputSections::PrintFootingLevel1Options(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                       int sectionNo, int part, int first) {
    // Refused before anything is drawn, so a bad part leaves no heading behind on the page.
    if (part < 0 || part >= kLevel1OptionParts) return -1;
    int at = y;
    // Only part 0 carries the leading gap and the two headings. Later parts start directly at y
    // and ignore first, so that they continue the table above without a break.
    if (part == 0) {
        const int pitch = Pitch();
        at += Gap(first);
        at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, GetReportChapterName(kFootingLevel1Chapter, 1)) +
              pitch;
        at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, 1, "オプション") + pitch;
    }
    // The height is the distance advanced by gap and headings plus the table. The reference label
    // is the same for all parts, which may be printed by separate calls.
    return at - y + OptionTable(surface, at, FootingLevel1Rows(part), "せん断照査時のﾚﾍﾞﾙ2地震動の配筋");
}

int FoundationInputSections::PrintFootingLevel2Options(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                       int sectionNo, int part, int first) {
    if (part < 0 || part >= kLevel2OptionParts) return -1;
    int at = y;
    if (part == 0) {
        const int pitch = Pitch();
        at += Gap(first);
        at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, GetReportChapterName(kFootingLevel2Chapter, 1)) +
              pitch;
        at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, 1, "オプション") + pitch;
    }
    return at - y + OptionTable(surface, at, FootingLevel2Rows(part), "部材計算での浮力による作用力");
}

int FoundationInputSections::PrintLevel2CheckDataSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                         int sectionNo, int subsectionNo, int first,
                                                         int headingFlag) {
    // The gap is added with or without the heading.
    int at = y + Gap(first);
    if (headingFlag != 0)
        at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo,
                                          "レベル２地震動時に対する照査データ") +
              Pitch();
    graphics::Point table{Mm(8.0), at};
    const int t = footing_.PrintLevel2FootingDataTable(surface, table);
    // A negative result is passed on alone. Added to the gap and heading it could turn positive,
    // for example -1 + 20 = 19, and the failure would pass for a height.
    return t < 0 ? t : at - y + t;
}

}  // namespace abutment

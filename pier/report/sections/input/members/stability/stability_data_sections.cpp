/*
 * Prints the input blocks for the stability check, the quantities and the rough cost, each
 * starting with its own spacing and returning its height in report units. Options and quantities
 * are turned into table rows here from the model's records; allowable values, ground data,
 * embedment and unit prices are left to three table writers on the same report context. Headings
 * and figures advance the cursor in the same way with and without a surface, so a block measured
 * first takes the same height when drawn.
 */
#include "pier/report/sections/input/members/stability/stability_data_sections.h"

#include "common/model/text/name_tables.h"
#include "common/report/table/print_table.h"
#include "common/calc/bearing/bearing_factors.h"
#include "pier/calc/bearing/bearing_option_names.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/structure/tarvo_volume.h"
#include "pier/model/tarvo_pcalc.h"

#include <string>

namespace pier {

namespace {

// Index for looking up the chapter's name. The number printed in front of the title is the
// separate chapterNumber argument, so the two may differ.
constexpr int kStabilityChapter = 8;
constexpr int kGammaMethod = 4;  // "NEXCO(旧道路公団)設計要領(H21)" asks for γ
constexpr int kGravitational = 0;

}  // namespace

StabilityDataSections::StabilityDataSections(PierReportContext& context)
    : MemberSectionBase(context), stability_(context), bearing_(context), cost_(context) {}

// Called from SetObserver of the base. A table writer added to this class has to be added here
// too, or the observer is not passed on to it.
void StabilityDataSections::ForwardObserver(TableObserver* observer) {
    stability_.SetObserver(observer);
    bearing_.SetObserver(observer);
    cost_.SetObserver(observer);
}

// The rows are built afresh from the model on each call, and their order is the order of the
// printed table. There are 21 rows, or 22 with the row for γ.
std::vector<LabelValueRow> StabilityDataSections::StabilityOptionRows() const {
    const CTarvoPCalc& model = Model();
    const CTarvoSafetyDirectInfo& d = model.GetSafetyDirectInfo();
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    std::vector<LabelValueRow> rows{
        {"段差直角方向の斜面位置", calc::SlopeSideName(body.m_nStepPosition, d.m_nSlopePosition)},
        {"基礎底面の形状", calc::FootingShapeName(d.m_nBaseShape)},
        {"斜面上の極限支持力の計算方法", calc::BearingStandardName(d.m_nSlopeCapacityMethod)},
        {"水平地盤の極限支持力の計算方法", calc::BearingStandardName(d.m_nLevelCapacityMethod)},
        {"斜面上の水平地盤極限支持力の計算方法", calc::BearingStandardName(d.m_nLevelOnSlopeMethod)}};
    // Slope methods 0 to 3 print no γ row. From 4 on it comes sixth, directly below the method
    // rows, which is why the remaining rows are held in a second list and appended afterwards.
    if (d.m_nSlopeCapacityMethod >= kGammaMethod)
        rows.push_back({"支持力推定上の補正係数 γ", "γ= " + Number("%10.1f", d.m_dGamma)});
    const std::vector<LabelValueRow> rest{
        {"支持力係数の計算方法", CommonOptionText(d.m_nBearingFactorInput)},
        {"斜面上の水平支持力係数の計算方法", calc::GetBearingGraphName(d.m_nSlopeFactorGraph)},
        {"支持力係数を求めるグラフの適用", BearingGraphSetName(d.m_nFactorGraph)},
        {"段差背面転倒時の斜面の評価", calc::GetGroundTypeName(d.m_nStepBackSlope)},
        {"Ｃ*,Ｂ*の計算方法", calc::GetFactorModeName(d.m_nSizeEffectFixed)},
        {"滑動照査に用いる底面幅", calc::GetBearingWidthModeName(d.m_nSlidingBaseWidth)},
        {"滑動/転倒照査時の上部工活荷重", calc::GetIgnoreConsiderModeName(d.m_nLiveLoadRule)},
        {"滑動/転倒照査時の土圧の再計算", GetDoName(d.m_bRecalcEarthPressure)},
        {"地震時の斜面傾斜角の補正", GetDoName(d.m_bSlopeAngleCorrection)},
        {"根入れ効果に対する割増", GetDoName(d.m_bEmbedmentIncrease)},
        {"死荷重時の浮力", GetConsiderName(d.m_bDeadLoadBuoyancy, 1)},
        {"有効載荷面積計算時の計算直角方向偏心", GetConsiderName(d.m_bCrossEccentricity, 1)},
        {"段差直角方向の地盤反力度の補正", GetDoName(d.m_bStepReactionCorrection)},
        {"段切り岩盤面の照査", GetDoName(d.m_bStepSurfaceCheck)},
        {"死荷重時の土圧作用力の過載荷重", GetConsiderName(d.m_bDeadLoadOverload, 1)},
        {"極限支持力度の照査", GetDoName(d.m_bBearingCapacityCheck)}};
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

int StabilityDataSections::PrintStabilityOptionSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                       int section, bool firstOnPage) {
    const int pitch = Pitch();
    int at = y + Above(firstOnPage, 2);
    at += SectionHeading(surface, at, chapterNumber, section, GetChapterName(kStabilityChapter, 1)) + pitch;
    // The options take subsection number 1 and the ground data of the input chapter number 3, both
    // fixed here; the allowable values get their number from the caller.
    at += SubsectionHeading(surface, at, chapterNumber, section, 1, "オプション") + pitch;
    return at - y + PrintLabelValueTable(surface, Mm(8.0), at, StabilityOptionRows());
}

// Without the heading the two blank lines above remain, and the three heading numbers go unused. A
// negative height from the table is passed on as it is, so that the spacing cannot turn an error
// into a plausible height.
int StabilityDataSections::PrintStabilityAllowableSection(graphics::DrawingSurface* surface, int y,
                                                          int chapterNumber, int section, int subsection,
                                                          bool withHeading, bool firstOnPage) {
    int at = y + Above(firstOnPage, 2);
    if (withHeading) at += SubsectionHeading(surface, at, chapterNumber, section, subsection, "許容値") + Pitch();
    graphics::Point table{Mm(8.0), at};
    const int height = stability_.PrintStabilityAllowableTable(surface, table);
    if (height < 0) return height;
    return at - y + height;
}

// The use decides the heading level: a subsection in the input data, a section in the design
// conditions, and a chapter title followed by a section heading in the stability chapter. It also
// selects the table's form, and the figure belongs to the input data alone.
int StabilityDataSections::PrintStabilityGroundDataSection(graphics::DrawingSurface* surface, int y,
                                                           int chapterNumber, int section, SectionUse use,
                                                           bool firstOnPage) {
    const int pitch = Pitch();
    int at = y + Above(firstOnPage, 2);
    switch (use) {
    case SectionUse::InputData: at += SubsectionHeading(surface, at, chapterNumber, section, 3, "地盤データ"); break;
    case SectionUse::DesignConditions:
        at += SectionHeading(surface, at, chapterNumber, section, GetChapterName(kStabilityChapter, 1));
        break;
    case SectionUse::StabilityChapter:
        // The chapter title needs its own blank line here, because the common step after the
        // switch adds just the one below the last heading.
        at += ChapterHeading(surface, at, chapterNumber, GetChapterName(kStabilityChapter, 1)) + pitch;
        at += SectionHeading(surface, at, chapterNumber, section, "設計条件");
        break;
    }
    at += pitch;
    if (use == SectionUse::InputData && Detailed()) {
        // A slope method other than "道路橋示方書" means the footing stands on sloped ground.
        const bool sloped = Model().GetSafetyDirectInfo().m_nSlopeCapacityMethod != 0;
        if (!Figure(surface, at, 80.0, 35.0, sloped ? "FigGraundSlope.wmf" : "FigGraundFlat.wmf")) return -1;
        // 35 mm of figure and a gap of 3 mm, counted in the measuring pass as well.
        at += Mm(38.0);
    }
    graphics::Point table{Mm(8.0), at};
    const int height = bearing_.PrintBearingCapacityTable(surface, table, use == SectionUse::InputData ? 0 : 1);
    return at - y + height;
}

// This block has no heading and continues below another table, so it stands off by 3 mm instead of
// blank lines. If 3 mm are 30 units and the table is 200 high, the result is 230; first on a page
// it is 200.
int StabilityDataSections::PrintEmbedmentBlock(graphics::DrawingSurface* surface, int y, bool firstOnPage) {
    const int above = firstOnPage ? 0 : Mm(3.0);
    graphics::Point table{Mm(8.0), y + above};
    const int height = stability_.PrintEmbedmentSlopeTable(surface, table);
    return height < 0 ? height : above + height;
}

int StabilityDataSections::PrintQuantityDataSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                    int section, bool firstOnPage) {
    const int pitch = Pitch();
    int at = y + Above(firstOnPage, 2);
    at += SectionHeading(surface, at, chapterNumber, section, "数量計算") + pitch;
    if (Detailed()) {
        if (!Figure(surface, at, 60.0, 35.0, kVolumeFigure)) return -1;
        at += Mm(38.0);
    }
    const CTarvoVolume& v = Model().GetVolume();
    const bool piles = v.m_bPile != 0;
    // Four excavation rows and three rebar rows make 7, and the total pile length makes 8. The
    // number must be kept in step with the rows added below, since the height is taken from the
    // table before that list exists and a measuring pass never builds it.
    auto table = NewTable(piles ? 8 : 7, 5, pitch, false);
    const int height = TableHeight(*table);
    if (surface) {
        // The rebar amounts are entered in tf per m3 whatever the unit system.
        const std::string metre = UnitText(12, kGravitational), rebar = UnitText(31, kGravitational);
        struct Row {
            const char* label;
            const char* symbol;
            std::string value;
            std::string unit;
        };
        std::vector<Row> rows{
            {"斜面の勾配", "α", Number("%10.2f", v.m_dSlopeAngle), UnitText(41, kGravitational)},
            {"柱中心・底版下面からの掘削深さ", "Ｈ", Number("%10.3f", v.m_dExcavationDepth), metre},
            {"掘削余裕幅", "ｄ", Number("%10.3f", v.m_dExcavationMargin), metre},
            {"掘削勾配(1:n)", "ｎ", Number("%10.2f", v.m_dExcavationSlope), ""}};
        const char* parts[] = {"ｺﾝｸﾘｰﾄ1@RU[m][3]当りの鉄筋量(梁部)", "ｺﾝｸﾘｰﾄ1@RU[m][3]当りの鉄筋量(柱部)",
                               "ｺﾝｸﾘｰﾄ1@RU[m][3]当りの鉄筋量(底版部)"};
        // The labels follow the part index of the quantity record: beam, column, footing. Each
        // part needs its entry in the label array.
        for (int part = 0; part < CTarvoVolume::kPartCount; ++part)
            rows.push_back({parts[part], "",
                            Number("%10.3f", v.m_dQuantity[CTarvoVolume::kRebarPerConcrete][static_cast<std::size_t>(part)]),
                            rebar});
        // Tests the same flag that sized the table, so the eighth row is written just when the
        // table has one.
        if (piles) rows.push_back({"全杭長", "", Number("%10.1f", v.m_dPileTotalLength), metre});
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const Row& row = rows[static_cast<std::size_t>(r)];
            table->SetCell(r, 0, row.label, cell::kLeftMiddle);
            table->SetCell(r, 1, row.symbol, cell::kLeftMiddle);
            table->SetCell(r, 2, "=", cell::kDefault);
            table->SetCell(r, 3, row.value, cell::kRightMiddle);
            table->SetCell(r, 4, row.unit, cell::kLeftMiddle);
        }
        // The columns are fitted to their texts, so this has to come after all cells are set and
        // before the table is drawn.
        for (int c = 0; c < 5; ++c) FitColumn(*surface, *table, c);
        DrawTable(*surface, *table, Mm(8.0), at);
    }
    return at - y + height;
}

// The blank lines and the heading with its own blank line are added to the height of the unit
// price table. A negative height is returned before that sum, so the caller still sees the error.
int StabilityDataSections::PrintCostDataSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                int section, bool firstOnPage) {
    int at = y + Above(firstOnPage, 2);
    at += SectionHeading(surface, at, chapterNumber, section, "概算工費") + Pitch();
    graphics::Point table{Mm(8.0), at};
    const int height = cost_.PrintCostUnitPriceTable(surface, table);
    if (height < 0) return height;
    return at - y + height;
}

}  // namespace pier

/*
 * Supplies the abutment's values to the shared direct foundation tables and prints the stability
 * part of the input data. The DirectFoundationTables overrides answer from the abutment model, so
 * the tables themselves hold no abutment logic. The FoundationInputSections methods place gaps,
 * titles and a figure, let direct_ print the table below them, and return the height used or the
 * table's negative result. The ground data method serves three places in the report, chosen by its
 * use argument.
 */
#include "abutment/report/chapters/input/foundation_input_sections.h"

#include "abutment/calc/earth/case_queries.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/stability/stability_names.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/report/abutment_report_context.h"
#include "common/calc/bearing/bearing_factors.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/model/stability/stability_option_names.h"
#include "common/model/text/name_tables.h"
#include "common/report/layout/report_page.h"

#include <array>

namespace abutment {

namespace {

// The ground figure: 80 × 35 mm, 3 mm below.
constexpr double kGroundFigureWidth = 80.0, kGroundFigureHeight = 35.0, kGroundFigureSpace = 3.0;

using Rows = std::vector<std::pair<std::string, std::string>>;

}  // namespace

// ---- the shared tables over the abutment ----

DirectFoundationTables::DirectFoundationTables(AbutmentReportContext& context)
    : report::DirectFoundationTables(context), abutment_(context) {}

const CTarvoSafetyDirectInfo& DirectFoundationTables::DirectInfo() const {
    return abutment_.Model().GetSafetyDirectRecord();
}

// Both conditions must hold. With slope capacity method 0 the ground counts as level even where
// the model has a slope in this direction, which agrees with the flat figure chosen in
// PrintGroundDataSection.
bool DirectFoundationTables::SlopeInDirection(int direction) const {
    return DirectInfo().m_nSlopeCapacityMethod != 0 && calc::HasSlopeInDirection(abutment_.Model(), direction) != 0;
}

int DirectFoundationTables::StepDirection() const { return abutment_.Model().GetStepDirection(); }

double DirectFoundationTables::FootingDimension(int direction) const {
    return abutment_.Model().GetFootingLength(direction);
}

// The coefficients lie in pairs, direction 0 first and the other direction second. For a pair
// index of 3 the slots would be 6 and 7. The array starts zeroed, so a slot that is not filled in
// reads as 0.
double DirectFoundationTables::GroundKh(int direction) const {
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> kh{};
    abutment_.Model().GetSeismicCoefficients(kh);
    return kh[static_cast<std::size_t>(CTarvoACalc::kPairBearingGround) * 2 + (direction != 0 ? 1 : 0)];
}

// Uses the same name function as the option rows, so a method is called the same in both tables.
const char* DirectFoundationTables::BearingMethodName(int method) const { return BearingStandardName(method); }

// ---- stability data ----

Rows FoundationInputSections::StabilityOptionRows() const {
    const CTarvoACalc& model = Model();
    const CTarvoSafetyDirectInfo& d = model.GetSafetyDirectRecord();
    // The rows are printed in this order, and all of them are listed whatever the options are. The
    // bearing factor input is first reduced to 0 or 1, so any non-zero setting gives the same
    // text.
    return {
        {"段差直角方向の斜面位置", SlopeSideName(model.GetBodyOptionRecord().m_nStepPosition, model.GetDirectFoundationOption())},
        {"基礎底面の形状", FootingShapeName(d.m_nBaseShape)},
        {"斜面上の極限支持力の計算方法", BearingStandardName(d.m_nSlopeCapacityMethod)},
        {"水平地盤の極限支持力の計算方法", BearingStandardName(d.m_nLevelCapacityMethod)},
        {"斜面上の水平地盤極限支持力の計算方法", BearingStandardName(d.m_nLevelOnSlopeMethod)},
        {"支持力係数の計算方法", CommonOptionText(d.m_nBearingFactorInput != 0 ? 1 : 0)},
        {"斜面上の水平支持力係数の計算方法", GetBearingGraphName(d.m_nSlopeFactorGraph)},
        {"支持力係数を求めるグラフの適用", BearingGraphSetName(d.m_nFactorGraph)},
        {"段差背面転倒時の斜面の評価", GetGroundTypeName(d.m_nStepBackSlope)},
        {"Ｃ*,Ｂ*の計算方法", GetFactorModeName(d.m_nSizeEffectFixed)},
        {"滑動照査に用いる底面幅", GetBearingWidthModeName(d.m_nSlidingBaseWidth)},
        {"滑動/転倒照査時の過載荷重の載荷方法", GetIgnoreConsiderModeName(d.m_nLiveLoadRule)},
        {"滑動/転倒照査時の上部工活荷重の取扱", GetLoadingOptionName(d.m_nOption21)},
        {"滑動/転倒照査時の土圧の再計算", GetDoName(d.m_bRecalcEarthPressure)},
        {"地震時の斜面傾斜角の補正", GetDoName(d.m_bSlopeAngleCorrection)},
        {"根入れ効果に対する割増", GetDoName(d.m_bEmbedmentIncrease)},
        {"死荷重時の浮力", GetConsiderName(d.m_bDeadLoadBuoyancy, 1)},
        {"有効載荷面積計算時の計算直角方向偏心", GetConsiderName(d.m_bCrossEccentricity, 1)},
        {"段差直角方向の地盤反力度の補正", GetDoName(d.m_bStepReactionCorrection)},
        {"段切り岩盤面の照査", GetDoName(d.m_bStepSurfaceCheck)},
        {"死荷重時の土圧作用力の過載荷重", GetConsiderName(d.m_bDeadLoadOverload, 1)},
        {"極限支持力度の照査", GetDoName(d.m_bBearingCapacityCheck)},
    };
}

int FoundationInputSections::PrintStabilityOptionSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                         int sectionNo, int first) {
    const int pitch = Pitch();
    int at = y + Gap(first);
    at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "安定計算") + pitch;
    // The options are fixed as subsection 1 and the ground data as subsection 3, while the
    // allowable values take their number from the caller.
    at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, 1, "オプション") + pitch;
    return at - y + LabelTable(surface, Mm(8.0), at, StabilityOptionRows());
}

// Without the heading flag both the title and the line after it are dropped, and the table follows
// the gap directly.
int FoundationInputSections::PrintStabilityAllowableSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                            int sectionNo, int subsectionNo, int headingFlag,
                                                            int first) {
    int at = y + Gap(first);
    if (headingFlag != 0)
        at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, subsectionNo, "許容値") + Pitch();
    graphics::Point table{Mm(8.0), at};
    const int t = direct_.PrintStabilityAllowableTable(surface, table);
    return t < 0 ? t : at - y + t;
}

int FoundationInputSections::PrintGroundDataSection(graphics::DrawingSurface* surface, int y, int chapterNo,
                                                    int sectionNo, int use, int first) {
    const int pitch = Pitch();
    // The figure belongs to the input data use in detailed print; the other two uses go from title
    // to table.
    const bool detailed = use == kInputDataUse && Detailed();
    int at = y + Gap(first);
    // Each use brings its own title level: a section title, a chapter title with its first
    // section, or a subsection title. None of the branches adds the last line of spacing, because
    // the line after them does so for all three.
    if (use == kConditionsUse) {
        at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "安定計算");
    } else if (use == kStabilityUse) {
        // The stability chapter's own title and its first section: four lines with the one below.
        at += Page().PrintChapterTitle(surface, at, chapterNo, "安定計算") + 2 * pitch;
        at += Page().PrintSectionTitle(surface, at, chapterNo, sectionNo, "設計条件") + pitch;
    } else {
        at += Page().PrintSubsectionTitle(surface, at, chapterNo, sectionNo, 3, "地盤データ");
    }
    at += pitch;
    if (detailed) {
        // The same setting that makes SlopeInDirection report no slope selects the flat figure
        // here, so the figure and the table values agree.
        const bool flat = Model().GetSafetyDirectRecord().m_nSlopeCapacityMethod == 0;
        FigureFile(surface, Mm(8.0), at, kGroundFigureWidth, kGroundFigureHeight,
                   flat ? "FigGraundFlat.wmf" : "FigGraundSlope.wmf");
        at += Mm(kGroundFigureHeight + kGroundFigureSpace);
    }
    graphics::Point table{Mm(8.0), at};
    const int t = direct_.PrintBearingCapacityTable(surface, table, use == kInputDataUse ? 0 : 1);
    // The table gets mode 0 for the input data and mode 1 for both other uses.
    return t < 0 ? t : at - y + t;
}

// Has no title of its own, so it is set off from the block above by 3 mm, and by nothing when it
// opens the page. The gap is part of the returned height.
int FoundationInputSections::PrintStabilityDataBlock(graphics::DrawingSurface* surface, int y, int first) {
    const int gap = first != 0 ? 0 : Mm(3.0);
    graphics::Point table{Mm(8.0), y + gap};
    const int t = direct_.PrintEmbedmentSlopeTable(surface, table);
    return t < 0 ? t : gap + t;
}

}  // namespace abutment

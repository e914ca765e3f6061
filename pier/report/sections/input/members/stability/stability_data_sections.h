#pragma once
// The last sections of the input data: for a direct foundation the stability data ("安定計算" with
// its "オプション", "許容値", "地盤データ" and the embedment and slope), for every design the quantity
// data ("数量計算") and the cost data ("概算工費"). The ground-data and embedment writers serve the
// design-conditions and stability chapters too, each with its own heading.

#include "pier/report/sections/input/members/member_section_base.h"
#include "pier/report/tables/cost/cost_tables.h"
#include "pier/report/tables/stability/bearing_capacity_tables.h"
#include "pier/report/tables/stability/stability_tables.h"

#include <vector>

namespace pier {

class StabilityDataSections : public MemberSectionBase {
public:
    explicit StabilityDataSections(PierReportContext& context);

    static constexpr const char* kVolumeFigure = "FigVolumeData.wmf";

    // Two blank lines unless first on the page, "安定計算" and a blank line, "オプション" numbered 1
    // and a blank line, then the options (21 rows, 22 with "支持力推定上の補正係数 γ" when the
    // slope's ultimate bearing capacity follows the NEXCO manual H21).
    int PrintStabilityOptionSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                    bool firstOnPage);
    // Two blank lines unless first on the page, with a heading "許容値" and a blank line, then the
    // allowable values.
    int PrintStabilityAllowableSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                       int subsection, bool withHeading, bool firstOnPage);
    // Two blank lines unless first on the page, the heading by use (input data: "地盤データ"
    // numbered 3; design conditions: the section "安定計算"; the stability chapter: its chapter
    // title, a blank line and the section "設計条件"), a blank line, in the input data's detailed
    // print the ground figure (80 × 35 mm, sloped or level ground) and 3 mm, then the ground data
    // (the input data: the soil constants alone; else with the methods and unit weights around
    // them). -1 when the figure cannot be drawn.
    int PrintStabilityGroundDataSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                        SectionUse use, bool firstOnPage);
    // 3 mm unless first on the page, then the embedment and slope table.
    int PrintEmbedmentBlock(graphics::DrawingSurface* surface, int y, bool firstOnPage);
    // Two blank lines unless first on the page, "数量計算" and a blank line, in detailed print the
    // figure (60 × 35 mm) and 3 mm, then the quantity inputs (7 rows, 8 with "全杭長" when the
    // quantities take piles). -1 when the figure cannot be drawn.
    int PrintQuantityDataSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                 bool firstOnPage);
    // Two blank lines unless first on the page, "概算工費" and a blank line, then the unit prices.
    int PrintCostDataSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                             bool firstOnPage);

    // The options of the direct foundation's stability check, as printed.
    std::vector<LabelValueRow> StabilityOptionRows() const;

private:
    void ForwardObserver(TableObserver* observer) override;

    StabilityTables stability_;
    BearingCapacityTables bearing_;
    CostTables cost_;
};

}  // namespace pier

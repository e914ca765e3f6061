#pragma once
// The cap-beam block of the input-data chapter: the section named after the cap-beam chapter
// ("梁の設計") with the subsection "オプション" (thirteen option lines), the allowable steel stress
// under dead load σsa, and the subsection "梁設計用荷重ケース" with the vertical and the horizontal
// cases, split over pages by runs (common/report/pages/row_run.h). Conventions: condition_section_base.h.

#include "pier/report/sections/input/conditions/condition_section_base.h"
#include "pier/report/report_kit.h"
#include "pier/report/tables/loads/load_case_tables.h"

namespace pier {

class BeamOptionSections : public ConditionSectionBase {
public:
    static constexpr int kOptionLines = 13;

    explicit BeamOptionSections(PierReportContext& context);
    void SetObserver(TableObserver* observer);

    // The section heading, the subsection "オプション" and the option lines, one per L with the
    // 38-blank label column; options that do not apply show "*****", and before the edition of
    // 平成８年 the two level-2 lines are left blank: both headings + 15 L (+ 2 L).
    int PrintBeamOptionSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                               int subsectionNo, bool firstOnPage);
    // "死荷重時の鉄筋の許容応力度 σsa = value unit": L (+ L).
    int PrintDeadLoadSteelStress(graphics::DrawingSurface* surface, int y, bool firstOnPage);
    // Cases start..end (end < 0: the last) of the kind (0 vertical, 1 horizontal): from case 0 the subsection heading
    // (kind 0) and the direction line, then the cap-beam case table. Not first on its page the
    // vertical run leaves 2 L above, the horizontal 1 L.
    int PrintBeamLoadCaseSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                 int subsectionNo, int kind, int start, int end, bool firstOnPage);
    // The run of the kind's cases from firstRow that fits below y; a list without cases is one run
    // (its note). Placed: its last case; PageFull; Done past the last case; Error.
    RowRun NextBeamLoadCaseRun(int kind, int firstRow, int y, bool firstOnPage);

private:
    LoadCaseTables cases_;
};

}  // namespace pier

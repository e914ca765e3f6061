#pragma once
// "梁設計用上部工反力": the superstructure reactions of the cap-beam design, in two parts that go
// over pages by runs of bearings.
//
//   1) 橋軸直角方向の支承位置   per bearing line: its bearing count and the table of its bearing
//                               positions (the subsection heading, the line "1) ..." and, in detailed
//                               print, the figure with its note come with line 0's first run);
//   2) 上部工反力の設定         per beam design direction (鉛直方向, 水平方向), case and bearing line:
//                               the reactions of the line's bearings in the case.
//
// The reactions part is shared with the design-conditions chapter (SectionUse::DesignConditions:
// no "2)" line, plain reaction symbols, the case opening at the first line that has bearings).

#include "pier/report/sections/input/members/member_section_base.h"
#include "pier/report/report_kit.h"
#include "pier/report/tables/beam/beam_bearing_tables.h"
#include "pier/report/tables/loads/superstructure_tables.h"

namespace pier {

class BeamSuperloadSections : public MemberSectionBase {
public:
    explicit BeamSuperloadSections(PierReportContext& context);

    static constexpr const char* kTitle = "梁設計用上部工反力";
    static constexpr const char* kFigure = "FigSuperloadShoePosition.wmf";

    // Bearings first..last (a first below 0: 0; a last below 0: the line's last) of bearing line 0 or
    // 1. A run from bearing 0 leaves two blank lines above line 0 and one above line 1 (none first on
    // the page) and prints the line's count ("支承１  支承数 : 3 箇所"); line 0's first run also the
    // heading, "1) 橋軸直角方向の支承位置" and in detailed print the figure (80 × 30 mm) with its
    // note and 3 mm. A line without bearings prints its count 0 and "※支承２は設定されていません".
    // -1 when the figure cannot be drawn or a bearing position is missing.
    int PrintBeamBearingPositionSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                        int subsection, int line, int first, int last, bool firstOnPage);
    // The run of bearings of the line from `first` that fits below y. A line without bearings is
    // one run (0, -1) from bearing 0, so that its count and note print; done from bearing 1 on.
    RowRun NextBeamBearingPositionRun(int y, int line, int first, bool firstOnPage);

    // Bearings first..last (as above) of bearing line `line` in case `caseIndex` of beam design direction
    // `direction` (0 鉛直方向, 1 水平方向). One blank line above unless first on the page. The run
    // that opens the case (from bearing 0 of the first line that has bearings) prints, for the
    // direction's first case, "2) 上部工反力の設定" (input data, 鉛直方向 only) and
    // "[鉛直方向の設計](全 n ｹｰｽ)", then "k ｹｰｽ :name"; a run from bearing 0 prints "[支承１]".
    // -1 when the case is missing (looked up only when drawing).
    int PrintBeamSuperloadSection(graphics::DrawingSurface* surface, int y, int direction, int caseIndex, int line,
                                  int first, int last, SectionUse use, bool firstOnPage);
    // The run of the line's bearings from `first`; a line without bearings is done at once.
    RowRun NextBeamSuperloadRun(int y, int direction, int caseIndex, int line, int first, SectionUse use,
                                bool firstOnPage);

private:
    void ForwardObserver(TableObserver* observer) override;
    int BearingCount(int line) const;

    SuperstructureTables superstructure_;
    BeamBearingTables beam_;
};

}  // namespace pier

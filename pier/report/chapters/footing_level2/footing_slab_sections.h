#pragma once
// "版としての照査": the check of a pile footing as a slab in front of each column face, written up
// for chapter 7 in nine sub-items per slab (0 heading and slab figure, 1 force totals of one level-2
// case, 2 the check formula, 3 and 4 the legends of the two shares, 5 the concrete's share, 6 the
// range of the diagonal tension bars, 7 their share, 8 the result table in runs of case columns).
// A slab is one of the four footing check sections (0 A-A .. 3 D-D); its faces (C), (L), (R) lie on
// the sections MapSlabFaceIndex names.
//
// Writers: (surface or null, y, …, pageTop) → height, the same measured and drawn; pageTop leaves
// out the blank lines above the block. Negative when a stored result, a level-2 case or a figure
// is missing. Sub-items are never split; the result table goes in runs of case columns.

#include "pier/report/chapters/footing_level2/footing_level2_total_sections.h"
#include "pier/report/tables/level2/level2_case_tables.h"
#include "pier/report/tables/shear/level2_shear_write_up.h"

#include <array>
#include <functional>
#include <string>

namespace pier {

class CFootingSlabRoot;
class CTarvoPCalc;

// The slab's check flag (non-zero: checked and written) and its number of stored level-2 case
// results; 0 for an index outside 0..3.
int GetFootingSlabFlag(const CTarvoPCalc& model, int slab);
int GetFootingSlabCaseCount(const CTarvoPCalc& model, int slab);

// What the report shows of the diagonal tension bars of a slab, read from the slab record and, for
// bars taken from the beam check, from the level-2 lower shear position at the column face of each
// face's section.
struct SlabBarFace {
    bool arranged = false;
    std::string bar;     // designation
    int count = 0;       // bars within one spacing
    double spacing = 0.0;
    double theta = 0.0;
    double areaPerUnit = 0.0;
    double installed = 0.0;
    double barArea = 0.0;
    double ss = 0.0;
};
struct SlabBarValues {
    bool enteredApart = false;  // footing option "版の照査に用いるせん断鉄筋の設定方法" 1
    bool perMetre = false;      // "/m" after the used-bar text
    bool countOnly = true;      // the used-bar text without the spacing
    double sigma = 0.0;
    double af = 0.0;            // m², installation range: Σ faces' counting range × width
    double awn = 0.0;
    double aw = 0.0;
    double theta = 90.0;
    double ss = 0.0;
    std::string bar;
    double count = 0.0;
    double spacing = 0.0;
    std::array<SlabBarFace, 3> faces{};
};
SlabBarValues SlabBarValuesOf(const CTarvoPCalc& model, int slab);

class FootingSlabSections : public Level2CaseTables {
public:
    explicit FootingSlabSections(PierReportContext& context);
    // The observer of these writers and of the legends they borrow.
    void SetObservers(TableObserver* observer);

    static constexpr int kSubItems = 9;
    static constexpr int kResultRows = 12;
    static constexpr const char* kSectionTitle = "版としての照査";
    static constexpr const char* kFormulaFigure = "ExpLV2SlabCheck.wmf";

    // Case columns of the result table beside its 34 blanks of captions, 12 blanks each: at least
    // one, whatever the width.
    static int SlabColumnsPerLine(int bodyWidth, int blank, int margin);
    int GetSlabTableColumnsPerLine(int margin) const;

    // Sub-item 0: on the first slab written "版としての照査" (with the chapter title before it when
    // no level-2 check position of the chapter prints), the subsection title and the slab figure
    // (70 mm).
    int PrintFootingSlabHeading(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                int subsectionNo, int slab) const;
    // Sub-item 1, one level-2 case: on case 0 of the first slab written "■作用力の集計(上側引張を＋とする)",
    // then the case's totals table.
    int PrintFootingSlabForceTotals(graphics::DrawingSurface* surface, int y, int slab, int caseIndex,
                                    bool pageTop) const;
    // Sub-item 2: "■せん断耐力の照査は次式にて行う。" and the figure (120 × 20 mm); -1 when it fails.
    int PrintSlabShearCheckFormula(graphics::DrawingSurface* surface, int y, bool pageTop) const;
    // Sub-items 3 and 4: the legends of the concrete's and the bars' share in the footing form.
    int PrintSlabConcreteShareLegend(graphics::DrawingSurface* surface, int y, bool pageTop) const;
    int PrintSlabRebarShareLegend(graphics::DrawingSurface* surface, int y) const;
    // Sub-item 5: "■コンクリートが負担するせん断耐力" and the table of the three faces.
    int PrintSlabConcreteShare(graphics::DrawingSurface* surface, int y, int slab, bool pageTop) const;
    // Sub-item 6: "■計算に考慮する斜引張鉄筋の設置範囲" and the slab figure of the bar zone (70 mm).
    int PrintSlabDiagonalBarRange(graphics::DrawingSurface* surface, int y, int slab, bool pageTop) const;
    // Sub-item 7: "■斜引張鉄筋が負担するせん断耐力" and the bar tables.
    int PrintSlabDiagonalBarShare(graphics::DrawingSurface* surface, int y, int slab, bool pageTop) const;
    // Sub-item 8: "■照査結果" before the run from case 0, then the result table of cases first..last.
    int PrintSlabCheckResults(graphics::DrawingSurface* surface, int y, int slab, int firstCase, int lastCase,
                              bool pageTop) const;
    // The next run of case columns from firstCase below y (at most columnsPerLine, at least one,
    // clipped to the last stored result): 0 when none is left or measuring failed (fit.failed).
    int FitSlabCheckResults(int y, int columnsPerLine, int slab, int firstCase, RunFit& fit, bool pageTop) const;

    // Sub-items 2..7 by number (the blocks measured whole); 0 for another number.
    int PrintSlabBlock(graphics::DrawingSurface* surface, int y, int slab, int subItem, bool pageTop) const;

    // The tables at the position (y moved by their height).
    int PrintSlabConcreteShareTable(graphics::DrawingSurface* surface, graphics::Point& position, int slab) const;
    int PrintSlabCheckResultTable(graphics::DrawingSurface* surface, graphics::Point& position, int slab,
                                  int firstCase, int lastCase) const;
    int PrintSlabDiagonalBarTable(graphics::DrawingSurface* surface, graphics::Point& position, int slab) const;

    // "C-C断面 (直角方向 左側)" (long direction name with longDirection).
    static std::string SlabTitle(int slab, bool longDirection);

private:
    // The slab that comes first among those whose check flag is set.
    bool IsFirstCheckedSlab(int slab) const;
    // The case line and the totals table of one case of the slab (the level-2 totals writer in slab
    // mode); -1 when the case's result or a force element is missing.
    int PrintSlabTotalsTable(graphics::DrawingSurface* surface, graphics::Point& position, int slab,
                                 int caseIndex) const;
    // The slab figure (variant 1 under the heading, 0 the bar zone) in the box 8 mm from the left,
    // 70 mm high, its top at y.
    void DrawSlabFigure(graphics::DrawingSurface* surface, int y, int slab, int variant) const;
    // Two lines of gap unless at the page top, the title at 1 mm, two lines, then the table at 1 mm;
    // 0 when the table has no positive height.
    int PrintTitledTable(graphics::DrawingSurface* surface, int y, bool pageTop, const char* title,
                         const std::function<int(graphics::Point&)>& table) const;
    int PrintBarListTable(graphics::DrawingSurface& surface, graphics::Point& position,
                          const SlabBarValues& bars) const;
    int PrintBarShareLine(graphics::DrawingSurface& surface, graphics::Point& position,
                          const SlabBarValues& bars) const;
    int PrintFaceBarTable(graphics::DrawingSurface& surface, graphics::Point& position, int slab,
                          const SlabBarValues& bars) const;

    Level2ShearWriteUp writeUp_;
    FootingLevel2TotalSections totals_;
};

}  // namespace pier

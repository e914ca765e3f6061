#pragma once
// Sections of the input-data chapter ("入力データ") on the arbitrary loads and the body:
//   - "任意荷重": every load as a framed block (name and form, in detailed and summary print alike
//     its figure, its values and the conditions under which it acts), subsection 1 "任意荷重の設定";
//   - "任意荷重の割当" (subsection 2 of the same section): per direction and case the loads assigned;
//   - "躯体の構造寸法": the wall's position on the footing, the wall's and the footing's dimensions,
//     each in detailed print with its figure.
// Section writers as input_data_sections.h: (surface or null, y, numbers, [positions], first on
// page) → height; negative when a record the section needs is missing (the chapter stops). A figure
// file that cannot be played is an empty framed box in both passes, so it never stops a page.

#include "abutment/report/tables/data_tables.h"

#include <array>
#include <vector>

namespace abutment {

class LoadBodySections : public InputHeadSections {
public:
    using InputHeadSections::InputHeadSections;

    // A cell group of a dimension table: symbol = value m; a null symbol leaves the cells empty.
    struct DimensionCell {
        const char* symbol = nullptr;
        double value = 0.0;
    };

    // ---- arbitrary loads ----
    // The block is the card both programs print (common/report/tables/anyload_card.h).
    // The height of every block: max(4 L, 30 mm) + 7 L + 2 × (1 mm + 2.5 mm).
    int GetAnyloadBlockHeight() const;
    // One block of height `blockHeight` with its top-left corner at `position`; draws only. number:
    // the printed "(n)" less 1. inputChapter 1: the figure file of the form; 0 (design conditions):
    // a load on the footing clipped to the footing in the direction, and 0 when none of it remains.
    // 1 when drawn.
    int PrintAnyloadBlock(graphics::DrawingSurface* surface, graphics::Point position, int blockHeight,
                          int direction, int loadIndex, int number, int inputChapter);
    // The same in the design conditions (inputChapter 0), where a load on the footing wholly
    // outside it in the direction draws its name and conditions only: 1 whole, 0 head only, -1 a
    // missing load.
    int PrintAnyloadBlockOrHead(graphics::DrawingSurface* surface, graphics::Point position, int blockHeight,
                                int direction, int loadIndex, int number);
    // Whether the block of the load prints whole (common/report/tables/anyload_card.h
    // IsCardComplete): false for a missing load, or in the design conditions for a load on the
    // footing wholly outside it in the direction. PrintAnyloadBlock draws nothing then.
    bool IsAnyloadBlockComplete(int direction, int loadIndex, int inputChapter) const;
    // Loads first..last (last < 0: the last load) one line apart; with load 0 the section heading and
    // "任意荷重の設定", or without loads the heading and "※任意荷重は設定されていません。"; two blank
    // lines above load 0 unless first on the page. -1 when a load is missing.
    int PrintAnyloadSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int firstLoad,
                            int lastLoad, int first);
    // Rows first..last (last < 0: the case's last) of the loads assigned to the case; with row 0 the
    // subsection "任意荷重の割当" (direction 0, case 0) and "[direction]" (case 0); a direction
    // without cases prints those and "※荷重ｹｰｽは設定されていません". 0 without arbitrary loads; -1 when
    // the case is missing.
    int PrintAnyloadAssignmentSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                      int direction, int caseIndex, int firstRow, int lastRow, int first);
    // The probe of the assignment rows of one case (common/report/pages/row_run.h WalkListRuns): a
    // split run keeps three rows and never leaves one or two. 1 page break, 0 not, -1 error.
    int FitAnyloadAssignmentRows(int direction, int caseIndex, int& firstRow, int& lastRow, int& y, bool paginate,
                                 bool first);

    // ---- body dimensions ----
    // "躯体の構造寸法" and "竪壁中心位置": in detailed print "FigWallPos.wmf" 70 × 40 mm (+ 43 mm),
    // then X and Y.
    int PrintWallPositionSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int first);
    // "竪壁部の構造寸法": "FigWallStruct1.wmf" (constant thickness) or "FigWallStruct2.wmf" (+ 43 mm in
    // detailed print), then 3 rows (4 with H1, H2 of a varying thickness) of three groups.
    int PrintWallDimensionSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int first);
    // "フーチング部の構造寸法": "FigFootingStruct1.wmf" / "FigFootingStruct2.wmf" (+ 43 mm in detailed
    // print), then 5 rows (8 for a two-step footing).
    int PrintFootingDimensionSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                     int first);

    // A table of `groups` (1..3) groups of symbol "=" value ("%10.3f", at least as wide as
    // "888.888") unit m, all groups alike wide, the unit column 12 mm wider to leave the gap to the
    // next group; rows L high; drawn at (x, y). The height of the rows.
    int DimensionTable(graphics::DrawingSurface* surface, int x, int y,
                       const std::vector<std::array<DimensionCell, 3>>& rows, int groups = 3) const;

private:
    bool Detailed() const;
    int Gap(int first, int lines = 2) const { return first != 0 ? 0 : lines * Pitch(); }
};

}  // namespace abutment

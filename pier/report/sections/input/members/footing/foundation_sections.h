#pragma once
// The foundation data of the footing blocks of the input data, each going over pages by runs of
// rows:
//   - "杭配置/杭傾斜角": the pile data (name, diameter, length, number of piles), in detailed print
//     the figure of the pile inclination, and the pile rows of each direction;
//   - "杭反力データ (震度法)" and "(レベル２地震時)": the pile reactions of every level-1 stability
//     case or level-2 seismic case of each direction (shared with the design-conditions chapter,
//     which heads it with a plain line);
//   - "基礎反力": the entered level-2 foundation reactions of a direct foundation, by seismic case.

#include "pier/report/sections/input/members/member_section_base.h"
#include "pier/report/report_kit.h"
#include "pier/report/tables/piles/pile_tables.h"

namespace pier {

class FoundationSections : public MemberSectionBase {
public:
    explicit FoundationSections(PierReportContext& context);

    static constexpr const char* kPileLayoutTitle = "杭配置/杭傾斜角";
    static constexpr const char* kPileAngleFigure = "FigPileAngle.wmf";
    static constexpr const char* kReactionTitle = "基礎反力";

    // Level of the pile reactions listed.
    enum class ReactionLevel { Level2 = 0, Level1 = 1 };

    // Pile rows first..last of the direction. A run from row 0 leaves two blank lines above (none
    // first on the page); direction 0's first run also prints the heading, the pile-data table and
    // in detailed print the figure (80 × 20 mm) and 3 mm. -1 when the figure cannot be drawn.
    int PrintPileLayoutSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                               int subsection, int direction, int first, int last, bool firstOnPage);
    // A direction without rows is one run (its note "※杭列は設定されていません。").
    RowRun NextPileLayoutRun(int y, int direction, int first, bool firstOnPage);

    // Reaction rows first..last of case `caseIndex` of the direction: pile rows when the level gives
    // one reaction per row, else single piles counted through the rows. Blank lines unless first on
    // the page: two before the very first run of the level, else one. A case's first run of
    // direction 0 starts with the title "杭反力データ (震度法)" (input data: a subsection heading;
    // else a plain line) and a blank line; every direction's first run with "■橋軸方向(全n ｹｰｽ)".
    int PrintPileReactionSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                 int subsection, int direction, int caseIndex, int first, int last,
                                 ReactionLevel level, SectionUse use, bool firstOnPage);
    // A case without reaction rows is one run (its caption and the table's head).
    RowRun NextPileReactionRun(int y, int direction, ReactionLevel level, int caseIndex, int first, SectionUse use,
                               bool firstOnPage);

    // Level-2 seismic cases first..last of the direction of a direct foundation. Blank lines unless
    // first on the page: two for direction 0, one for direction 1. The direction's first run starts
    // (direction 0) with the heading "基礎反力", a blank line and in detailed print the figure
    // (60 × 35 mm) and 3 mm, then "■橋軸方向 (全 n ｹｰｽ)". Editions before index 4 list V and H,
    // index 4 whether ML is entered and ML. -1 when the figure cannot be drawn or a case is missing.
    int PrintLevel2FoundationReactionSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                             int section, int subsection, int direction, int first, int last,
                                             bool firstOnPage);
    // A direction without cases is done at once.
    RowRun NextLevel2FoundationReactionRun(int y, int direction, int first, bool firstOnPage);

private:
    void ForwardObserver(TableObserver* observer) override { piles_.SetObserver(observer); }
    // The pile-data table (4 rows: name, diameter, length, number of piles).
    int PrintPileDataTable(graphics::DrawingSurface* surface, int y);
    int ReactionRowCount(int direction, ReactionLevel level) const;

    PileTables piles_;
};

}  // namespace pier

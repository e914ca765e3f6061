#pragma once
// Sections of the input-data chapter ("入力データ") on the members and the foundation:
//   - a member's "材質/許容応力度" in three parts (the shared layout,
//     common/report/tables/member_material_parts.h) for the parapet, the wall and the footing;
//   - the footing's options at level 1 (4 parts) and level 2 (3 parts) and the level-2 check data;
//   - for a pile foundation the pile layout ("杭配置/杭傾斜角") and the entered pile reactions
//     ("杭反力データ") per direction and case, in runs of rows over pages;
//   - for a direct foundation the stability data ("安定計算": options, "許容値", "地盤データ" and the
//     embedment block; the shared direct-foundation tables);
//   - "数量計算" and "概算工費".
// Section writers as input_data_sections.h: (surface or null, y, numbers, [positions], first on
// page) → height; negative for a part the writer has not or a record that is missing (the chapter
// stops). A figure file that cannot be played is an empty framed box in both passes.

#include "abutment/report/tables/data_tables.h"
#include "common/report/pages/row_run.h"
#include "common/report/tables/direct_foundation_tables.h"

#include <string>
#include <utility>
#include <vector>

namespace abutment {

// The shared direct-foundation tables over the abutment's model: the footing's length in the step
// direction and LF across it, the bearing ground's design coefficient, the abutment's method names.
class DirectFoundationTables : public report::DirectFoundationTables {
public:
    explicit DirectFoundationTables(AbutmentReportContext& context);

protected:
    const CTarvoSafetyDirectInfo& DirectInfo() const override;
    bool SlopeInDirection(int direction) const override;
    int StepDirection() const override;
    double FootingDimension(int direction) const override;
    double GroundKh(int direction) const override;
    const char* BearingMethodName(int method) const override;

private:
    AbutmentReportContext& abutment_;
};

class FoundationInputSections : public InputHeadSections {
public:
    explicit FoundationInputSections(AbutmentReportContext& context);
    void SetObserver(report::TableObserver* observer);

    // Members of the material data.
    static constexpr int kParapet = 0, kWall = 1, kFooting = 2;
    static constexpr int kLevel1OptionParts = 4;
    static constexpr int kLevel2OptionParts = 3;
    // Uses of the ground data: the input data, the design conditions, the stability chapter.
    static constexpr int kInputDataUse = 0, kConditionsUse = 1, kStabilityUse = 7;

    // ---- members ----
    // The member's material data, part 0..2; headingFlag 1: part 0 under the member's section
    // title ("胸壁の設計", "竪壁の設計", "フーチングの設計"), 0: the subsection "材質/許容応力度".
    int PrintMemberDataPart(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int subsectionNo,
                            int part, int headingFlag, int member, int first);
    // The level-1 footing options, part 0..3 (part 0 with the section "フーチングの設計(レベル１地震動)"
    // and the subsection "オプション"); -1 for another part.
    int PrintFootingLevel1Options(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int part,
                                  int first);
    // The level-2 footing options, part 0..2 (part 0 with "フーチングの設計(レベル２地震動)"); -1 for
    // another part.
    int PrintFootingLevel2Options(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int part,
                                  int first);
    // "レベル２地震動時に対する照査データ" (headingFlag 1) and the level-2 data of the footing.
    int PrintLevel2CheckDataSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                    int subsectionNo, int first, int headingFlag);
    // The option rows of a part, as printed.
    std::vector<std::pair<std::string, std::string>> FootingLevel1Rows(int part) const;
    std::vector<std::pair<std::string, std::string>> FootingLevel2Rows(int part) const;

    // ---- piles ----
    // Pile rows first..last of the direction; direction 0 from row 0 with the subsection
    // "杭配置/杭傾斜角", the name table and in detailed print "FigPileAngle.wmf" 80 × 20 mm (+ 23 mm).
    int PrintPileLayoutSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                               int subsectionNo, int direction, int firstRow, int lastRow, int first);
    // The run of pile rows from `first` that fits below y (common/report/pages/row_run.h).
    report::RowRun NextPileLayoutRun(int y, int direction, int first, bool firstOnPage);
    // Reaction rows first..last of the case (pile rows or single piles by the level's same-reaction
    // option); with case 0 and row 0 the title (direction 0; headingFlag 1 a subsection, 0 a plain
    // line and 2 L) and "■direction(全nｹｰｽ)". levelFlag 1 level 1, 0 level 2.
    int PrintPileReactionDataSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                     int subsectionNo, int direction, int caseIndex, int firstRow, int lastRow,
                                     int levelFlag, int headingFlag, int first);
    report::RowRun NextPileReactionRun(int y, int direction, int levelFlag, int caseIndex, int first,
                                       bool firstOnPage);
    // The rows of the reaction table of the case: pile rows or single piles.
    int PileReactionRowCount(int direction, int levelFlag) const;
    // The case counts of a level: the stability results (level 1) or the level-2 cases.
    int PileReactionCaseCount(int direction, int levelFlag) const;

    // ---- stability data of a direct foundation ----
    // "安定計算", "オプション" and the 22 option rows.
    int PrintStabilityOptionSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int first);
    std::vector<std::pair<std::string, std::string>> StabilityOptionRows() const;
    // "許容値" (headingFlag 1, the given subsection number) and the allowable values.
    int PrintStabilityAllowableSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                       int subsectionNo, int headingFlag, int first);
    // The ground data; the heading by use (0 "地盤データ" numbered 3, 1 the section "安定計算", 7 the
    // chapter title "安定計算", two lines and the section "設計条件", two lines below it where the others
    // take one); in the input data's detailed print
    // "FigGraundFlat.wmf" or "FigGraundSlope.wmf" 80 × 35 mm (+ 38 mm).
    int PrintGroundDataSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int use,
                               int first);
    // 3 mm unless first on the page, then the embedment and slope table.
    int PrintStabilityDataBlock(graphics::DrawingSurface* surface, int y, int first);

    // ---- quantities and cost ----
    // "数量計算": in detailed print "FigVolumeData.wmf" 60 × 35 mm (+ 38 mm), then 6 rows.
    int PrintQuantityDataSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int first);
    // "概算工費" and the unit prices.
    int PrintCostDataSection(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, int first);

private:
    bool Detailed() const;
    int Gap(int first, int lines = 2) const { return first != 0 ? 0 : lines * Pitch(); }
    // An option label table whose label column is `reference` + 2 mm wide.
    int OptionTable(graphics::DrawingSurface* surface, int y,
                    const std::vector<std::pair<std::string, std::string>>& rows, const char* reference) const;

    MaterialTables materials_;
    PileTables piles_;
    FootingDataTables footing_;
    DirectFoundationTables direct_;
};

}  // namespace abutment

#pragma once
// Chapter 8 of the pier report, "安定計算": the stability of a direct foundation.
//
//   section 0 設計条件        blocks 0 ground data (under the chapter title), 1 embedment and slope,
//                              2 allowable values; the first block starts a page
//   section 1 %sの安定計算    per direction with printed results, per case whose print state is
//                              not 0: part 0 the case's forces (starts a page), part 1 overturning,
//                              part 2 sliding (sub-parts 0..5; print state 1: 5 alone), part 3
//                              the ground reaction (1, 2 or 15 sub-parts, ending at a width that
//                              is not positive), part 4 the bearing capacity (with
//                              "極限支持力度の照査"), part 5
//                              the stepped rock face's result
//   section 2 計算結果集計    per direction with results: the list of the checks (starts a page,
//                              under "安定計算結果一覧表" once), then with the rock face check in the
//                              step direction the list of the step faces
//
// In summary print (detail switch off) the chapter is the lists alone under the chapter title,
// recorded as section 0. In the result pane items 8 and 59 show section 0, 60 and 61 one direction
// each, 62 the lists; there every result prints in full and headings are numbered 1 to 4.
//
// Page-state records: the start section, position 1 the block or direction, 2 the case (in the
// lists the table: 0 checks, 1 step faces), 3 the part (in the lists the first row), 4 the
// sub-part. A pile foundation's results are not read: the chapter then prints its conditions only.

#include "common/report/chapter/chapter_writer.h"
#include "pier/report/chapters/stability/stability_bearing_sections.h"
#include "pier/report/chapters/stability/stability_case_sections.h"
#include "pier/report/chapters/stability/stability_reaction_sections.h"
#include "pier/report/chapters/stability/stability_sliding_sections.h"
#include "pier/report/sections/input/members/stability/stability_data_sections.h"
#include "pier/report/tables/stability/stability_list_tables.h"

#include <array>
#include <string>

namespace pier {

class PierReportContext;

class StabilityChapter : public report::ChapterWriter {
public:
    static constexpr int kChapter = 8;
    enum Section { kConditions = 0, kDirections = 1, kSummary = 2 };
    // What the chapter prints under its title for a pile foundation.
    static constexpr const char* kPileFoundationNote = "※杭基礎のため、直接基礎としての安定照査は行いません";
    enum Part { kForcesPart = 0, kOverturningPart = 1, kSlidingPart = 2, kReactionPart = 3, kBearingPart = 4, kRockFacePart = 5 };

    explicit StabilityChapter(PierReportContext& context, int chapterIndex = kChapter);

    std::string ChapterTitle() const override;
    bool Paginate(graphics::DrawingSurface* surface) override;
    bool PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) override;

    // The last row of the list (kind 0 the checks, 1 the step faces) from `first` that fits below y:
    // R = room / L lines, r reserved (kind 1: 1 unless first on the page; kind 0: 2 for the heading
    // above row 0 of the first listed direction, else 0), n = max(1, (R − r − 3) / 3) rows. True when
    // rows remain after `last`.
    bool SplitSummaryRows(int direction, int y, int first, int& last, int kind, bool firstOnPage) const;
    // Rows first..last of the list of checks at x = 1 mm, above row 0 of the first listed direction
    // the heading ("安定計算結果一覧表" numbered, or in summary print the chapter title) and a line.
    int PrintSummaryBlock(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int direction,
                          int first, int last);
    // A line unless first on the page, then the step faces of rows first..last at x = 1 mm.
    int PrintRockFaceSummaryBlock(graphics::DrawingSurface* surface, int y, int direction, int first, int last,
                                  bool firstOnPage);
    // Design-condition block 0..2; 0 for another.
    int PrintConditionBlock(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int block,
                            bool firstOnPage);

    void SetObserver(TableObserver* observer);

private:
    using UnitKey = std::array<int, 5>;  // section, block or direction, case or table, part or row, sub-part
    struct WalkState;

    bool Walk(report::PageFlow& flow, const CPrintPageManageInfo& from, bool measuring);
    bool WalkConditions(WalkState& walk, int number);
    bool WalkDirection(WalkState& walk, int direction, int number);
    bool WalkSummary(WalkState& walk, int section, int number);
    bool WalkRows(WalkState& walk, int section, int number, int direction, int kind);
    bool PlaceUnit(WalkState& walk, const UnitKey& key, int number, const report::SectionWriter& writer,
                   bool newPage);

    PierReportContext& pier_;
    StabilityDataSections data_;
    StabilityCaseSections cases_;
    StabilitySlidingSections sliding_;
    StabilityReactionSections reaction_;
    StabilityBearingSections bearing_;
    StabilityListTables lists_;
};

}  // namespace pier

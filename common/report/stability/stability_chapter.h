#pragma once
// The stability chapter "安定計算" of both programs: the stability of a direct foundation.
//
//   section 0 設計条件        blocks 0 ground data (under the chapter title), 1 embedment and slope,
//                              2 allowable values (the program's own writers); the first block starts
//                              a page
//   section 1 %sの安定計算    per direction with printed results, per case whose print state is
//                              not 0: part 0 the case's forces (starts a page), part 1 overturning,
//                              part 2 sliding (sub-parts 0..5; print state 1: 5 alone), part 3
//                              the ground reaction (1, 2 or 15 sub-parts, ending at a width that
//                              is not positive), part 4 the bearing capacity (with
//                              "極限支持力度の照査"), part 5 the stepped rock faces
//   section 2 計算結果集計    per direction with results: the list of the checks (starts a page,
//                              under "安定計算結果一覧表" once), then with the rock face check in the
//                              step direction the list of the step faces
//
// In summary print (detail switch off) the chapter is the lists alone under the chapter title,
// recorded as section 0. In the result pane the program's items show section 0, one direction each,
// and the lists; there every result prints in full and headings are numbered 1 to 4.
//
// Page-state records: the start section, position 1 the block or direction, 2 the case (in the
// lists the table: 0 checks, 1 step faces), 3 the part (in the lists the first row), 4 the
// sub-part. A negative height fails the chapter (its pagination and its page). Results are read
// through the program's StabilitySource, so a pile foundation's results count as none.

#include "common/report/chapter/chapter_writer.h"
#include "common/report/stability/stability_bearing_sections.h"
#include "common/report/stability/stability_case_sections.h"
#include "common/report/stability/stability_list_tables.h"
#include "common/report/stability/stability_reaction_sections.h"
#include "common/report/stability/stability_rock_face_sections.h"
#include "common/report/stability/stability_sliding_sections.h"

#include <array>
#include <string>

namespace report {

class StabilityChapterWalk : public ChapterWriter {
public:
    enum Section { kConditions = 0, kDirections = 1, kSummary = 2 };
    enum Part { kForcesPart = 0, kOverturningPart = 1, kSlidingPart = 2, kReactionPart = 3, kBearingPart = 4, kRockFacePart = 5 };

    // The result items of the chapter: its own and 設計条件 (section 0), the two directions and the
    // lists.
    struct ResultItems {
        int chapter = -1;
        int conditions = -1;
        int bridgeAxis = -1;
        int across = -1;
        int summary = -1;
    };
    // The writers the walk places, each over the program's source.
    struct Writers {
        const StabilitySource& source;
        StabilityCaseSections& cases;
        StabilitySlidingSections& sliding;
        StabilityReactionSections& reaction;
        StabilityBearingSections& bearing;
        StabilityRockFaceSections& rockFace;
        StabilityListTables& lists;
    };

    StabilityChapterWalk(ReportContext& context, int chapterIndex, const ResultItems& items, const Writers& writers);

    bool Paginate(graphics::DrawingSurface* surface) override;
    bool PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) override;

    // The last row of the list (kind 0 the checks, 1 the step faces) from `first` that fits below y:
    // R = room / L lines, r reserved (kind 1: 1 unless first on the page; kind 0: 2 for the heading
    // above row 0 of the first listed direction, else 0), n = max(1, (R − r − 3) / 3) rows, then as
    // many rows dropped as the measured block needs to fit (rows are 3.6 T high, the head 3.6 T, so
    // with a large font a line pitch holds less than a third of a row). True when rows remain
    // after `last`.
    bool SplitSummaryRows(int direction, int y, int first, int& last, int kind, bool firstOnPage);
    // Rows first..last of the list of checks at x = 1 mm, above row 0 of the first listed direction
    // the heading ("安定計算結果一覧表" numbered, or in summary print the chapter title) and a line.
    int PrintSummaryBlock(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int direction,
                          int first, int last);
    // A line unless first on the page, then the step faces of rows first..last at x = 1 mm.
    int PrintRockFaceSummaryBlock(graphics::DrawingSurface* surface, int y, int direction, int first, int last,
                                  bool firstOnPage);
    // Design-condition block 0..2 (the program's writers); 0 for another or one the program does
    // not print.
    virtual int PrintConditionBlock(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                    int block, bool firstOnPage) = 0;

    void SetObserver(TableObserver* observer);

    // The cases of either direction the last pagination or page looked at: a page looks at its own
    // cases (and the one after them that no longer fits), whatever the cases before it.
    int CasesWalked() const { return casesWalked_; }

protected:
    // What the chapter prints alone, under its title, for a pile foundation; null: the chapter
    // walks as usual (the source then answers no results).
    virtual const char* PileFoundationNote() const { return nullptr; }

private:
    using UnitKey = std::array<int, 5>;  // section, block or direction, case or table, part or row, sub-part
    struct WalkState;

    bool Walk(PageFlow& flow, const CPrintPageManageInfo& from, bool measuring);
    bool WalkConditions(WalkState& walk, int number);
    bool WalkDirection(WalkState& walk, int direction, int number);
    bool WalkSummary(WalkState& walk, int section, int number);
    bool WalkRows(WalkState& walk, int section, int number, int direction, int kind);
    bool PlaceUnit(WalkState& walk, const UnitKey& key, int number, const SectionWriter& writer, bool newPage);

    ResultItems items_;
    Writers writers_;
    int casesWalked_ = 0;
};

}  // namespace report

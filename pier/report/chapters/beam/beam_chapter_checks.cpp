// The level-2 bending check of the horizontal block and the shear write-ups of the cap-beam
// chapter: the parts of a write-up each placed whole, the level-2 check on a page of its own.

#include "pier/report/chapters/beam/beam_chapter.h"
#include "pier/report/report_kit.h"

namespace pier {

namespace {

using graphics::DrawingSurface;
// Must equal kItemStride in beam_chapter.cpp: the keys built here are ordered together with those
// from KeyOf, and item 10 has to come after item 9.
constexpr int kCheckItemStride = 1000;

}  // namespace

// Splits the check into runs of cases that fit the rest of the page, with a fit and a print
// callback like the runs helper of WalkBendingBlock.
bool BeamChapter::WalkLevel2BendingCheck(StepWalk& walk, int beam) {
    const bool ok = walk.Runs(
        {1, beam, 1, 10 * kCheckItemStride, 0}, 4,
        [&](int y, int first, bool fp) {
            int last = first;
            bool newPage = false, failed = false;
            const int result = bending_.FitBeamLevel2BendingCheck(y, beam, first, last, newPage, failed, fp);
            // Comes before the test for 0, because a failed measurement returns 0 as well and
            // would pass for the end of the cases.
            if (failed) return RowRun::Error();
            if (result == 0) return RowRun::Done();
            if (newPage && !fp) return RowRun{RowRun::Kind::PageFull, first, first - 1, first};
            // On an empty page a case that does not fit is placed alone, so case 2 gives the run 2
            // to 2 and the walk goes on with 3.
            if (newPage) last = first;
            return RowRun{RowRun::Kind::Run, first, last, last + 1};
        },
        [&](DrawingSurface* s, int y, int a, int b, bool fp) {
            return bending_.PrintBeamLevel2BendingCheck(s, y, beam, a, b, fp);
        });
    FlushContents(walk.Flow());
    return ok;
}

bool BeamChapter::WalkShearWriteUp(StepWalk& walk, int beam, int direction) {
    // The part number is the last key field, so a page can begin at any of the ten parts.
    for (int part = 0; part < 10; ++part) {
        const bool ok = walk.Place({2, beam, direction, 1 * kCheckItemStride, part},
                                   [&](DrawingSurface* s, int y, bool first) {
                                       return shear_.PrintBeamShearWriteUp(s, y, beam, direction, part, first);
                                   });
        FlushContents(walk.Flow());
        if (!ok) return false;
    }
    return true;
}

// Only part 0 asks for a new page; parts 1 and 2 follow on wherever they fit.
bool BeamChapter::WalkLevel2ShearWriteUp(StepWalk& walk, const BeamHeadingNumbers& numbers, int beam) {
    for (int part = 0; part < 3; ++part) {
        const bool ok = walk.Place({2, beam, 1, 4 * kCheckItemStride, part},
                                   [&](DrawingSurface* s, int y, bool first) {
                                       return shear_.PrintBeamLevel2ShearWriteUp(s, y, numbers, beam, part, first);
                                   },
                                   part == 0);
        FlushContents(walk.Flow());
        if (!ok) return false;
    }
    return true;
}

}  // namespace pier

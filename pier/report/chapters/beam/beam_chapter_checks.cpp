// The level-2 bending check of the horizontal block and the shear write-ups, which the chapter
// walks from the shared write-up and level-2 table writers.

#include "pier/report/chapters/beam/beam_chapter.h"
#include "pier/report/chapters/steps/step_walk.h"

namespace pier {

bool BeamChapter::WalkLevel2BendingCheck(StepWalk&, int) { return true; }

bool BeamChapter::WalkShearWriteUp(StepWalk&, int, int) { return true; }

bool BeamChapter::WalkLevel2ShearWriteUp(StepWalk&, const BeamHeadingNumbers&, int) { return true; }

}  // namespace pier

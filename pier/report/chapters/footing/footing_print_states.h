#pragma once
// Which footing check positions the footing chapters print, and how: a position prints when it is
// computed (its check is on and it holds results) and, outside the result pane, its print setting
// is not "none". The print state is 2 (forces, stress results, write-up, result table) in the result
// pane and for the setting "詳細"; any other non-zero state prints the stress results and the result
// table only.
//
// kind 0 bending, 1 shear; section 0..3 (A-A .. D-D); side 0 upper, 1 lower bars in tension;
// level1 1 for the level-1 lists, 0 for level 2.

#include <cstddef>

namespace pier {

class CVelquinDoc;

// 0 when the position is missing or not computed; 2 in the result pane; else its print setting.
int GetCheckPrintState(const CVelquinDoc& doc, int kind, int section, int side, std::ptrdiff_t position, int level1);
// 1 when some position of the list (walked in order until a missing one) prints.
int IsAnyCheckPositionPrintable(const CVelquinDoc& doc, int kind, int section, int side, int level1);
// 1 when some position of the kind prints, over the four sections and both sides.
int IsAnyFootingCheckPrintable(const CVelquinDoc& doc, int kind, int level1);
// 1 when no position of the kind prints in the sections before `section` nor, in that section, in
// the sides before `side`; with section and side -1: when no position of the kind prints at all.
int IsFirstPrintableCheck(const CVelquinDoc& doc, int kind, int section, int side, int level1);
// 1 when no position before `position` in its list prints.
int IsFirstPrintablePosition(const CVelquinDoc& doc, int kind, int section, int side, std::ptrdiff_t position,
                             int level1);

}  // namespace pier

#pragma once
// Before the abutment's report is paginated: every chapter of the print order must have the
// results it prints; the first that has not is named in a message.

namespace abutment {
class CTarvoACalc;
}

namespace abutment::calc {

// 1 when printing may start. An empty print order passes when the page format prints a cover page
// or a table of contents, else "印刷項目が設定されていません". In print order: the input data and the
// design conditions need nothing; the forces at the footing centre need the level-1 footing bending
// for a pile foundation, the stability calculation for a direct one; the parapet its bending, the
// wall its bending, the level-1 footing its bending, the level-2 footing either check; the
// stability chapter the direct foundation's stability whatever the foundation type; quantities and
// cost their own calculation. The first chapter not ready shows "[%s]は%sを終了しないと印刷できません"
// (the chapter's half-width name twice; the forces chapter names the calculation it waits for) and
// gives 0.
int CheckPrintReady(const CTarvoACalc& model);

// For a chapter that has its results: whether the input it prints and was computed on is still
// what its calculation takes. A document read with results and a value the calculation refuses (the
// device's height y or a pile diameter D of 0) prints nothing of the chapter: the calculation's own
// message ("落橋防止構造の橋座面からの作用位置が設定されていません", "杭径が設定されていません") and 0. The
// parapet's chapter checks the device's input (its shear's where that is stored); the forces at the
// footing centre and both footing chapters the pile layout of a pile foundation. 1 for the other
// chapters (the design conditions print the layout as entered).
int CheckAbutmentChapterInput(const CTarvoACalc& model, int chapter);

// The same test for one chapter, without a message; 0 for an index outside the chapters.
int IsAbutmentChapterReady(const CTarvoACalc& model, int chapter);

}  // namespace abutment::calc

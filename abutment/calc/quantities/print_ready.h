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

// The same test for one chapter, without a message; 0 for an index outside the chapters.
int IsAbutmentChapterReady(const CTarvoACalc& model, int chapter);

}  // namespace abutment::calc

#pragma once
// Before the report is paginated: every chapter of the user's print order must have its
// calculation done; those that have not are named, all of them, in one message.

namespace pier {
class CTarvoPCalc;
}  // namespace pier

namespace pier::calc {

// 1 when printing may start. An empty print order passes only when the page format prints a
// cover page or a table of contents, else "印刷項目が設定されていません". Chapters whose
// calculation is not done: one message, a line "[%s]は%sを終了しないと印刷できません" for each of
// them in print order, and 0. The walk follows the print order's chain, which ends at an index
// outside the chapters and at a chapter met a second time.
int CheckPrintPreconditions(const CTarvoPCalc& model);

// Before the print dialog: with no chapter chosen the engineer is asked whether the cover and the
// contents alone are to be printed (1 on Yes, 0 on No); 1 without a question when a chapter is chosen.
int ConfirmPrintingWithoutChapters(const CTarvoPCalc& model);

// 1 when the chapter's calculation is done, without a message: the forces chapter waits for the
// stability calculation (the level-1 footing bending for a pile foundation), the stability chapter
// for the stability calculation of the pier's own foundation type, the others for
// any bit of their mask; the two footing chapters besides need every printed shear result's
// bending position (its bars) still listed; the forces, the level-1 footing and the stability need
// every stability result, the level-1 column every column result, to name a load case the document
// has (stored_case_references.h). 0 for an index outside the chapters.
int IsChapterPrintReady(const CTarvoPCalc& model, int chapter);

// "[%s]は%sを終了しないと印刷できません" with the program's title, exclamation icon.
void ShowPrintPrecondition(const char* chapterName, const char* calculationName);

}  // namespace pier::calc

#pragma once
// Before the report is paginated: every chapter of the user's print order must have its
// calculation done; the first that has not is named in a message.

namespace pier {
class CTarvoPCalc;
}  // namespace pier

namespace pier::calc {

// 1 when printing may start. An empty print order passes only when the page format prints a
// cover page or a table of contents, else "印刷項目が設定されていません". A chapter whose
// calculation is not done stops with ShowPrintPrecondition. The walk follows the print order's
// chain, which ends at an index outside the chapters and at a chapter met a second time.
int CheckPrintPreconditions(const CTarvoPCalc& model);

// "[%s]は%sを終了しないと印刷できません" with the program's title, exclamation icon.
void ShowPrintPrecondition(const char* chapterName, const char* calculationName);

}  // namespace pier::calc

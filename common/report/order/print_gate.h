#pragma once
// Before a report is paginated: every chapter of the user's print order must have its calculation
// done. The walk is the same in both programs; which calculation a chapter waits for is each
// program's own.

#include <functional>
#include <string>

class CPrintFormInfo;
class PrintOrder;

// "[%s]は%sを終了しないと印刷できません" with the chapter's name and the calculation's.
std::string PrintBlockedText(const std::string& chapterName, const std::string& calculationName);

// 1 when printing may start. An empty print order passes only when the page format prints a cover
// page or a table of contents, else show("印刷項目が設定されていません") and 0. Otherwise the
// chapters are walked in print order (the chain ends at an index outside the chapters and at a
// chapter met a second time): 0 at the first for which chapterReady gives 0 (it has shown its own
// message), 1 when the walk ends.
int CheckPrintOrderReady(const PrintOrder& order, const CPrintFormInfo& form,
                         const std::function<int(int chapter)>& chapterReady,
                         const std::function<void(const std::string&)>& show);

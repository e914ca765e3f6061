#pragma once
// Before a report is paginated: every chapter of the user's print order must have its calculation
// done. The walk is the same in both programs; which calculation a chapter waits for is each
// program's own.

#include <cstdint>
#include <functional>
#include <string>

class CPrintFormInfo;
class PrintOrder;

// What a chapter waits for in a program's table of chapters: any bit of `mask` done (0: nothing),
// asked with the program's second flag of its IsCalcDone (whether the stability bit is read as the
// direct foundation's whatever the foundation type).
struct ChapterGate {
    std::int32_t mask;
    std::int32_t flag;
};

// Whether the gate lets its chapter print: a gate without a mask always, else isDone(mask, flag) not 0.
template <class IsDone>
bool GateOpen(const ChapterGate& gate, const IsDone& isDone) {
    return gate.mask == 0 || isDone(gate.mask, gate.flag) != 0;
}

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

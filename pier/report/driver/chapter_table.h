#pragma once
// The chapter table of the pier report: for each chapter index 0..10 (the index of the chapter's
// print-order record: 0 入力データ … 10 概算工費) the function that makes the chapter's writer on a
// report context. The report driver makes the writers of a run from it and calls their Paginate,
// PrintPage and DrawDisplayPage (README.md in this folder tells the contract).
//
// An empty entry is a chapter not written yet: it paginates no page and adds no contents entry, in
// print runs and in the result pane alike; its number in the print order is still counted.

#include "common/report/chapter/chapter_writer.h"

#include <functional>
#include <memory>

namespace pier {

class PierReportContext;

inline constexpr int kReportChapterCount = 11;

using ChapterFactory = std::function<std::unique_ptr<report::ChapterWriter>(PierReportContext& context)>;

// The entry of chapter 0..10; an empty function for a chapter outside or not written yet.
const ChapterFactory& GetChapterFactory(int chapter);
// Replaces the entry and returns the one it replaces (nothing for a chapter outside 0..10).
ChapterFactory SetChapterFactory(int chapter, ChapterFactory factory);

// An entry replaced for the life of the object, then put back (the tests' chapters).
class ScopedChapterFactory {
public:
    ScopedChapterFactory(int chapter, ChapterFactory factory)
        : chapter_(chapter), previous_(SetChapterFactory(chapter, std::move(factory))) {}
    ~ScopedChapterFactory() { SetChapterFactory(chapter_, std::move(previous_)); }
    ScopedChapterFactory(const ScopedChapterFactory&) = delete;
    ScopedChapterFactory& operator=(const ScopedChapterFactory&) = delete;

private:
    int chapter_;
    ChapterFactory previous_;
};

}  // namespace pier

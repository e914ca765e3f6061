#pragma once
// A pier chapter that is one block on one page (the quantities and the approximate construction
// cost): report::OneBlockChapter (common/report/chapter/one_block_chapter.h) under the pier's chapter
// names, with the pier's context.

#include "common/report/chapter/one_block_chapter.h"

#include <string>

namespace pier {

class PierReportContext;

class OneBlockChapter : public report::OneBlockChapter {
public:
    OneBlockChapter(PierReportContext& context, int chapterIndex);

    std::string ChapterTitle() const override;

protected:
    PierReportContext& Pier() { return pier_; }

private:
    PierReportContext& pier_;
};

}  // namespace pier

#pragma once
// Chapters 9 "数量計算" and 10 "概算工費" of the pier report: the chapter heading, one blank line and
// the table at x = 8 mm, on exactly one page (kit/one_block_chapter.h).

#include "pier/report/chapters/kit/one_block_chapter.h"
#include "pier/report/tables/quantities/quantity_tables.h"

namespace pier {

class QuantityChapter : public OneBlockChapter {
public:
    static constexpr int kChapter = 9;
    explicit QuantityChapter(PierReportContext& context, int chapterIndex = kChapter);

    int PrintBlock(graphics::DrawingSurface* surface, int y, int chapterNumber) override;
    void SetObserver(TableObserver* observer) { tables_.SetObserver(observer); }

private:
    QuantityTables tables_;
};

class CostChapter : public OneBlockChapter {
public:
    static constexpr int kChapter = 10;
    explicit CostChapter(PierReportContext& context, int chapterIndex = kChapter);

    int PrintBlock(graphics::DrawingSurface* surface, int y, int chapterNumber) override;
    void SetObserver(TableObserver* observer) { tables_.SetObserver(observer); }

private:
    QuantityTables tables_;
};

}  // namespace pier

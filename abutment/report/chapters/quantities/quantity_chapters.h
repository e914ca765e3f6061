#pragma once
// Chapters 8 "数量計算" and 9 "概算工費" of the abutment report: the chapter heading, one blank line
// and the table at x = 8 mm, on exactly one page (common/report/chapter/one_block_chapter.h). The
// tables print what the quantity calculation stored in the model's quantity record, for the wall
// (竪壁部) and the footing (底版部); the units stay gravitational ("tf", "円/tf") whatever the
// document's unit system, as the quantities are entered and computed.

#include "common/report/chapter/one_block_chapter.h"
#include "common/report/writer/table_writer.h"

#include <string>

namespace abutment {

class AbutmentReportContext;

class QuantityTables : public report::TableWriter {
public:
    explicit QuantityTables(AbutmentReportContext& context);

    // 11 rows × 6 columns: concrete, ordinary formwork and rebar of each part with their sums (計),
    // the rebar per m³ of concrete, and the excavation with its slope "掘削勾配 1:n". Height
    // rows × 1.2 T; y does not move.
    int PrintQuantityTable(graphics::DrawingSurface* surface, const graphics::Point& position);
    // 13 rows × 7 columns: quantity, unit price and cost (thousand yen) of each part with the sums,
    // the excavation and the total.
    int PrintCostTable(graphics::DrawingSurface* surface, const graphics::Point& position);

private:
    AbutmentReportContext& abutment_;
};

class QuantityChapter : public report::OneBlockChapter {
public:
    static constexpr int kChapter = 8;
    explicit QuantityChapter(AbutmentReportContext& context);

    std::string ChapterTitle() const override;
    int PrintBlock(graphics::DrawingSurface* surface, int y, int chapterNumber) override;
    void SetObserver(report::TableObserver* observer) { tables_.SetObserver(observer); }

private:
    QuantityTables tables_;
};

class CostChapter : public report::OneBlockChapter {
public:
    static constexpr int kChapter = 9;
    explicit CostChapter(AbutmentReportContext& context);

    std::string ChapterTitle() const override;
    int PrintBlock(graphics::DrawingSurface* surface, int y, int chapterNumber) override;
    void SetObserver(report::TableObserver* observer) { tables_.SetObserver(observer); }

private:
    QuantityTables tables_;
};

}  // namespace abutment

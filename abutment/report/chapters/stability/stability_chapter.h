#pragma once
// Chapter 7 of the abutment report, "安定計算": the stability of the direct foundation, walked as the
// pier walks its stability chapter (common/report/stability/stability_chapter.h) over the abutment's
// write-ups. Result items 7 "§8.安定計算" and 46 show 設計条件, 47 and 48 one direction each (sections 2
// and 3), 49 "計算結果集計". The design conditions are the ground data, the embedment and slope data and
// the allowable values of the abutment's input-data writers (FoundationInputSections), installed by
// the chapter itself; a block whose writer is replaced by none prints nothing. A pile foundation's results are not a direct
// foundation's: the chapter then prints its design conditions alone.

#include "abutment/report/chapters/input/foundation_input_sections.h"
#include "abutment/report/chapters/stability/stability_write_ups.h"
#include "common/report/stability/stability_chapter.h"

#include <functional>
#include <string>

namespace abutment {

class AbutmentReportContext;

// The abutment's writers of the chapter, made before the walk that refers to them.
struct AbutmentStabilityChapterWriters {
    explicit AbutmentStabilityChapterWriters(AbutmentReportContext& context)
        : writeUps(context), conditions(context) {}
    StabilityWriteUps writeUps;
    // The input-data writers of the ground data, the embedment and slope data and the allowables.
    FoundationInputSections conditions;
};

class StabilityChapter : private AbutmentStabilityChapterWriters, public report::StabilityChapterWalk {
public:
    static constexpr int kChapter = 7;
    static constexpr int kItemConditions = 46;
    static constexpr int kItemBridgeAxis = 47;
    static constexpr int kItemAcross = 48;
    static constexpr int kItemSummary = 49;

    explicit StabilityChapter(AbutmentReportContext& context);

    std::string ChapterTitle() const override;
    // 0 the ground data, 1 the embedment and slope data, 2 the allowable values.
    int PrintConditionBlock(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int block,
                            bool firstOnPage) override;

    // The writers of the design conditions (surface, y, chapter number, section, first on page).
    using ConditionWriter = std::function<int(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                              int section, bool firstOnPage)>;
    void SetEmbedmentWriter(ConditionWriter writer) { embedment_ = std::move(writer); }
    void SetAllowableValuesWriter(ConditionWriter writer) { allowable_ = std::move(writer); }
    StabilityWriteUps& WriteUps() { return writeUps; }
    // The write-ups and the design conditions' writers tell the observer what they print.
    void SetObserver(report::TableObserver* observer);

private:
    ConditionWriter embedment_;
    ConditionWriter allowable_;
};

}  // namespace abutment

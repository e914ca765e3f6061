/*
 * Keeps one process-wide array of chapter factories, filled with the program's own chapters on
 * first use. The getter hands out a reference into that array and the setter swaps an entry and
 * returns the old one, so a replacement shows in later lookups whichever driver makes them. Both
 * test the index before they touch the array.
 */
#include "pier/report/driver/chapter_table.h"

#include "pier/report/chapters/beam/beam_chapter.h"
#include "pier/report/chapters/column/column_level1_chapter.h"
#include "pier/report/chapters/column_level2/column_level2_chapter.h"
#include "pier/report/chapters/conditions/design_conditions_chapter.h"
#include "pier/report/chapters/footing/footing_level1_chapter.h"
#include "pier/report/chapters/footing_level2/footing_level2_chapter.h"
#include "pier/report/chapters/forces/footing_forces_chapter.h"
#include "pier/report/chapters/input/input_data_chapter.h"
#include "pier/report/chapters/quantities/quantity_chapters.h"
#include "pier/report/chapters/stability/stability_chapter.h"

#include <array>
#include <utility>

namespace pier {

namespace {

using ChapterEntries = std::array<ChapterFactory, kReportChapterCount>;

// The program's chapters. A chapter, once written, puts its factory in its line, for instance
//     entries[0] = [](PierReportContext& c) { return std::make_unique<InputDataChapter>(c); };
// with the include of its header above.
ChapterEntries MakeProgramChapters() {
    // The number stands twice in each entry, as the slot and as the index the chapter is built
    // with; the two must agree, or a chapter would work under another one's index.
    ChapterEntries entries;
    // 0 入力データ
    entries[0] = [](PierReportContext& c) { return std::make_unique<InputDataChapter>(c, 0); };

    // 1 設計条件
    entries[1] = [](PierReportContext& c) { return std::make_unique<DesignConditionsChapter>(c, 1); };

    // 2 底版中心作用力
    entries[2] = [](PierReportContext& c) { return std::make_unique<FootingForcesChapter>(c, 2); };

    // 3 梁の設計
    entries[3] = [](PierReportContext& c) { return std::make_unique<BeamChapter>(c, 3); };

    // 4 柱の設計(レベル１地震時)
    entries[4] = [](PierReportContext& c) { return std::make_unique<ColumnLevel1Chapter>(c, 4); };

    // 5 柱の設計(レベル２地震時)
    entries[5] = [](PierReportContext& c) { return std::make_unique<ColumnLevel2Chapter>(c, 5); };

    // 6 フーチングの設計(レベル１地震時)
    entries[6] = [](PierReportContext& c) { return std::make_unique<FootingLevel1Chapter>(c, 6); };

    // 7 フーチングの設計(レベル２地震時)
    entries[7] = [](PierReportContext& c) { return std::make_unique<FootingLevel2Chapter>(c, 7); };

    // 8 安定計算
    entries[8] = [](PierReportContext& c) { return std::make_unique<StabilityChapter>(c, 8); };

    // 9 数量計算
    entries[9] = [](PierReportContext& c) { return std::make_unique<QuantityChapter>(c, 9); };

    // 10 概算工費
    entries[10] = [](PierReportContext& c) { return std::make_unique<CostChapter>(c, 10); };

    return entries;
}

// Built on the first call, so a caller that runs during static initialization still finds the
// table filled.
ChapterEntries& Entries() {
    static ChapterEntries entries = MakeProgramChapters();
    return entries;
}

bool IsChapter(int chapter) { return chapter >= 0 && chapter < kReportChapterCount; }

}  // namespace

// The result refers to the live slot, so it follows a later SetChapterFactory on that chapter.
// Test it before calling: an empty std::function throws when called.
const ChapterFactory& GetChapterFactory(int chapter) {
    // Static because a reference to it is returned; a plain local would be gone before the caller
    // reads it.
    static const ChapterFactory none;
    return IsChapter(chapter) ? Entries()[static_cast<std::size_t>(chapter)] : none;
}

// An empty factory blanks the chapter. ScopedChapterFactory keeps the returned entry to put it
// back, so nested scopes on one chapter must end in reverse order.
ChapterFactory SetChapterFactory(int chapter, ChapterFactory factory) {
    if (!IsChapter(chapter)) return {};
    return std::exchange(Entries()[static_cast<std::size_t>(chapter)], std::move(factory));
}

}  // namespace pier

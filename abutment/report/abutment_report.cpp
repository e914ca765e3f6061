#include "abutment/report/abutment_report.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/report/chapters/conditions/design_conditions_chapter.h"
#include "abutment/report/chapters/input/input_data_chapter.h"
#include "abutment/report/chapters/footing/footing_level1_chapter.h"
#include "abutment/report/chapters/footing_level2/footing_level2_chapter.h"
#include "abutment/report/chapters/forces/footing_forces_chapter.h"
#include "abutment/report/chapters/parapet/parapet_chapter.h"
#include "abutment/report/chapters/quantities/quantity_chapters.h"
#include "abutment/report/chapters/report_tables.h"
#include "abutment/report/chapters/stability/stability_chapter.h"
#include "abutment/report/chapters/wall/wall_chapter.h"

namespace abutment {

static_assert(kReportChapterCount == CTarvoACalc::kChapterCount, "one print-order record per chapter");

std::string PendingChapter::ChapterTitle() const { return GetReportChapterName(ChapterIndex(), 1); }

AbutmentReport::AbutmentReport(CTamsoloDoc& document) : context_(document) {
    for (int chapter = 0; chapter < kReportChapterCount; ++chapter)
        chapters_[static_cast<std::size_t>(chapter)] = std::make_unique<PendingChapter>(context_, chapter);
    SetChapter(InputDataChapter::kChapter, std::make_unique<InputDataChapter>(context_));
    SetChapter(DesignConditionsChapter::kChapter, std::make_unique<DesignConditionsChapter>(context_));
    SetChapter(FootingForcesChapter::kChapter, std::make_unique<FootingForcesChapter>(context_));
    SetChapter(ParapetChapter::kChapter, std::make_unique<ParapetChapter>(context_));
    SetChapter(FootingLevel1Chapter::kChapter, std::make_unique<FootingLevel1Chapter>(context_));
    SetChapter(FootingLevel2Chapter::kChapter, std::make_unique<FootingLevel2Chapter>(context_));
    SetChapter(WallChapter::kChapter, std::make_unique<WallChapter>(context_));
    SetChapter(StabilityChapter::kChapter, std::make_unique<StabilityChapter>(context_));
    SetChapter(QuantityChapter::kChapter, std::make_unique<QuantityChapter>(context_));
    SetChapter(CostChapter::kChapter, std::make_unique<CostChapter>(context_));
}

report::ChapterWriter* AbutmentReport::Chapter(int chapter) {
    if (chapter < 0 || chapter >= kReportChapterCount) return nullptr;
    return chapters_[static_cast<std::size_t>(chapter)].get();
}

void AbutmentReport::SetChapter(int chapter, std::unique_ptr<report::ChapterWriter> writer) {
    if (chapter < 0 || chapter >= kReportChapterCount || !writer) return;
    chapters_[static_cast<std::size_t>(chapter)] = std::move(writer);
}

bool AbutmentReport::PaginatePrintOrder(graphics::DrawingSurface* surface) {
    CPrintPageManageRoot& pages = context_.Pages();
    pages.m_nChapterCounter = context_.Page().Format().m_nFirstChapterNumber;
    // Chapters() ends the chain at an index outside the records or at one it has passed.
    for (const int chapter : context_.Model().GetPrintOrder().Chapters()) {
        report::ChapterWriter* writer = Chapter(chapter);
        if (writer == nullptr) break;
        if (!writer->Paginate(surface)) return false;
        ++pages.m_nChapterCounter;
    }
    return true;
}

bool AbutmentReport::PaginateResultItem(int item, graphics::DrawingSurface* surface) {
    const int chapter = GetResultItemChapter(item);
    report::ChapterWriter* writer = Chapter(chapter);
    if (writer == nullptr) return false;
    const int shown = context_.CurrentResultItem();
    context_.SetCurrentResultItem(item);
    context_.Pages().m_nChapterCounter = chapter + 1;
    const bool paginated = writer->Paginate(surface);
    context_.SetCurrentResultItem(shown);
    return paginated;
}

}  // namespace abutment

/*
 * Connects the abutment's document and report to the shared run driver. The run puts its questions
 * to Program, which answers them from the driver's own members: the document, the report, the
 * chapter factories and the availability flags. When the run asks for a chapter, an installed
 * factory makes the writer; otherwise the report's own chapter is lent through a forwarding
 * wrapper. Program keeps no copies, so a factory or availability set on the driver counts from the
 * next question on.
 */
#include "abutment/report/driver/abutment_report_driver.h"

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/positions/footing_default_positions.h"
#include "abutment/calc/quantities/print_ready.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/report_tables.h"
#include "common/report/driver/document_digest.h"
#include "platform/core/message_service.h"

namespace abutment {

namespace {

// A chapter of the report handed to a run: the run's writers are its own, the report keeps its
// chapters.
class ReportChapterOfRun : public report::ChapterWriter {
public:
    // The run owns and destroys this wrapper, but the chapter behind it is only referenced and
    // must outlive it. Pagination and drawing reach the same chapter object, so whatever Paginate
    // leaves in it is there when PrintPage draws.
    ReportChapterOfRun(AbutmentReportContext& context, report::ChapterWriter& chapter)
        : report::ChapterWriter(context, chapter.ChapterIndex()), chapter_(chapter) {}
    std::string ChapterTitle() const override { return chapter_.ChapterTitle(); }
    bool Paginate(graphics::DrawingSurface* surface) override { return chapter_.Paginate(surface); }
    bool PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) override {
        return chapter_.PrintPage(surface, record);
    }
    bool DrawDisplayPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record, int item,
                         int kind) override {
        return chapter_.DrawDisplayPage(surface, record, item, kind);
    }

private:
    report::ChapterWriter& chapter_;
};

}  // namespace

class AbutmentReportDriver::Program : public report::ReportProgram {
public:
    explicit Program(AbutmentReportDriver& owner) : owner_(owner) {}

    report::ReportContext& Context() override { return owner_.report_.Context(); }
    CPrintFormInfo& PrintForm() override { return Model().GetPrintForm(); }
    const PrintOrder& Order() const override { return owner_.document_.GetModel().GetPrintOrder(); }
    int SetOutputMode(int mode) override { return owner_.document_.SetOutputMode(mode); }
    int GetOutputMode() const override { return owner_.document_.GetOutputMode(); }

    int ChapterCount() const override { return kReportChapterCount; }
    std::unique_ptr<report::ChapterWriter> MakeChapter(int chapter) override {
        // The index is not checked here, so it must lie in 0..9, the size of the factory array. An
        // empty factory falls through to the report's own chapter, and null comes back only if the
        // report has none or a factory returns null.
        const ChapterFactory& factory = owner_.factories_[static_cast<std::size_t>(chapter)];
        if (factory) return factory(owner_.report_.Context());
        report::ChapterWriter* own = owner_.report_.Chapter(chapter);
        if (own == nullptr) return nullptr;
        return std::make_unique<ReportChapterOfRun>(owner_.report_.Context(), *own);
    }
    std::string ChapterName(int chapter, bool longForm) const override {
        return GetReportChapterName(chapter, longForm ? 1 : 0);
    }

    bool CheckPrintPrerequisites() override { return calc::CheckPrintReady(Model()) != 0; }
    // The report shows the footing's current check positions of both levels.
    void BeforePagination() override {
        for (const int level1 : {1, 0}) {
            calc::SetFootingMomentCheckPositions(Model(), level1, -1, nullptr, nullptr, 0);
            calc::SetFootingShearCheckPositions(Model(), level1, -1, nullptr, nullptr, 0);
        }
    }

    int ResultItemCount() const override { return kResultItemCount; }
    // A folder of the result tree is never marked available itself: it shows its first item's pages
    // whenever that item has results.
    bool IsResultItemAvailable(int item) const override {
        // The pane lays out nothing of a document that holds a value no dialog accepts: its pages
        // compute on the input as the print does (the document named the value as it opened).
        if (!calc::AbutmentInputWithinDialogs(owner_.document_.GetModel())) return false;
        // A negative first item means there is no folder entry to follow, and the test below keeps
        // it from being used as an index. If a folder's own flag is false and its first item is
        // 12, the folder is available exactly when flag 12 is set.
        const int first = GetResultFolderFirstItem(item);
        return owner_.available_[static_cast<std::size_t>(item)] ||
               (first >= 0 && owner_.available_[static_cast<std::size_t>(first)]);
    }
    int ResultItemChapter(int item) const override { return GetResultItemChapter(item); }
    bool RefusesResultItem(int item) override {
        // The check is made on the item's chapter, not on the item, so items that map to the same
        // chapter are refused or accepted together.
        return calc::CheckAbutmentChapterInput(Model(), GetResultItemChapter(item)) == 0;
    }
    int ResultItemKind(int) const override { return 0; }

    std::optional<std::string> DocumentFingerprint() const override {
        return report::StoredDocumentDigest(owner_.document_);
    }
    void ShowMessage(const std::string& text) const override {
        platform::Messages().Show(text, GetProgramTitle(), platform::MessageIcon::Warning,
                                  platform::MessageButtons::Ok);
    }

private:
    // Asks the document on each call instead of keeping a reference, because opening a document
    // replaces the model. It is not const, so const overrides such as Order go through
    // owner_.document_ themselves.
    CTarvoACalc& Model() { return owner_.document_.GetModel(); }

    AbutmentReportDriver& owner_;
};

// Program receives *this before construction is complete, which works because its constructor only
// stores the reference. run_ takes *program_, so program_ must stay declared before run_;
// destruction then also ends the run driver first.
AbutmentReportDriver::AbutmentReportDriver(CTamsoloDoc& document)
    : document_(document), report_(document), program_(std::make_unique<Program>(*this)), run_(*program_) {}

// Defined here because the unique_ptr needs the complete Program type to delete it, and the header
// only declares that class.
AbutmentReportDriver::~AbutmentReportDriver() = default;

void AbutmentReportDriver::SetChapterFactory(int chapter, ChapterFactory factory) {
    // An index outside the ten chapters is ignored without a message, which keeps the write inside
    // the array.
    if (chapter < 0 || chapter >= kReportChapterCount) return;
    factories_[static_cast<std::size_t>(chapter)] = std::move(factory);
}

}  // namespace abutment

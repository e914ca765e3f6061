#include "pier/report/driver/pier_report_driver.h"

#include "common/model/text/name_tables.h"
#include "common/report/driver/document_digest.h"
#include "pier/calc/calc_messages.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/calc/footing/footing_default_positions.h"
#include "pier/calc/footing/slab_preparation.h"
#include "pier/calc/print/print_preconditions.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/driver/result_items.h"

namespace pier {

// The pier's side of the shared driver.
class PierReportDriver::Program : public report::ReportProgram {
public:
    Program(CVelquinDoc& document, PierReportContext& context) : document_(document), context_(context) {}

    report::ReportContext& Context() override { return context_; }
    CPrintFormInfo& PrintForm() override { return document_.GetModel().GetPrintForm(); }
    const PrintOrder& Order() const override { return document_.GetModel().GetPrintOrder(); }
    int SetOutputMode(int mode) override { return document_.SetOutputMode(mode); }
    int GetOutputMode() const override { return document_.GetOutputMode(); }

    int ChapterCount() const override { return kReportChapterCount; }
    std::unique_ptr<report::ChapterWriter> MakeChapter(int chapter) override {
        const ChapterFactory& make = GetChapterFactory(chapter);
        return make ? make(context_) : nullptr;
    }
    std::string ChapterName(int chapter, bool longForm) const override {
        return GetChapterName(chapter, longForm ? 1 : 0);
    }

    bool CheckPrintPrerequisites() override { return calc::CheckPrintPreconditions(document_.GetModel()) != 0; }
    // The report shows the current check positions of the footing and its slab check.
    void BeforePagination() override {
        CTarvoPCalc& model = document_.GetModel();
        for (const int level1 : {1, 0}) {
            calc::SetFootingMomentCheckPositions(model, level1, -1, nullptr, nullptr, 0);
            calc::SetFootingShearCheckPositions(model, level1, -1, nullptr, nullptr, 0);
        }
        calc::CalcFootingSlab(model);
    }

    int ResultItemCount() const override { return kResultItemCount; }
    // A folder of the result tree (never marked available by the tree) shows its first item's pages
    // whenever that item has results.
    bool IsResultItemAvailable(int item) const override {
        // The pane lays out nothing of a document that holds a value no dialog accepts: its pages
        // compute on the input as the print does (the document named the value as it opened).
        if (!calc::PierInputWithinDialogs(document_.GetModel())) return false;
        const auto marked = [this](int i) { return document_.DisplayItems()[static_cast<std::size_t>(i)].m_nAvailable != 0; };
        const int first = GetResultFolderFirstItem(item);
        return marked(item) || (first >= 0 && marked(first));
    }
    // The shear items of a footing section (39..42 at level 1, 51..54 at level 2) whose lists hold
    // no position: why, with the values that decide it.
    std::string UnavailableItemNote(int item) const override {
        const bool level1 = item >= 39 && item <= 42;
        if (!level1 && !(item >= 51 && item <= 54)) return {};
        return calc::ShearListsWithoutPositionsNote(document_.GetModel(), level1 ? 1 : 0, item - (level1 ? 39 : 51));
    }
    int ResultItemChapter(int item) const override { return GetResultItem(item).chapter; }
    int ResultItemKind(int item) const override { return GetResultItem(item).kind; }

    std::optional<std::string> DocumentFingerprint() const override { return report::StoredDocumentDigest(document_); }
    void ShowMessage(const std::string& text) const override { calc::ShowCalcMessage(text); }

private:
    CVelquinDoc& document_;
    PierReportContext& context_;
};

PierReportDriver::PierReportDriver(CVelquinDoc& document)
    : document_(document),
      context_(document),
      program_(std::make_unique<Program>(document, context_)),
      run_(*program_) {}

PierReportDriver::~PierReportDriver() = default;

bool PierReportDriver::CheckPrintPrerequisites() const { return program_->CheckPrintPrerequisites(); }

}  // namespace pier

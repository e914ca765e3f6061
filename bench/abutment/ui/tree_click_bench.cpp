// A click on each item of the input tree in turn, in the abutment program's main window with the
// small two-step abutment of the calculation tests (tests/abutment/calc/support/small_abutments.h)
// on a direct foundation: the item selected as a user's click selects it, then the events it causes
// handled (the form made, filled from the model, laid out and painted). Each item is timed on the
// wall clock; a walk over all items gives the median item (target under 20 ms) and the worst (under
// 100 ms, the table names it). Before timing, each item must show, made once, the form the
// dispatch of the input tree names.

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_program.h"
#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/frame/input_dispatch.h"
#include "abutment/ui/frame/tree_items.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "bench/support/bench_scope.h"
#include "bench/support/bench_table.h"
#include "bench/support/gui_session.h"
#include "bench/support/tree_click.h"
#include "common/ui/forms/view/form_view.h"

#include <string>
#include <vector>

#include <wx/docview.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

namespace zw_bench {

namespace {

class AbutmentTreeWalk {
public:
    AbutmentTreeWalk() {
        if (!HasGui()) {
            error_ = NoDisplayMessage();
            return;
        }
        wxArrayString args;
        args.push_back("tamsolo");
        frame_ = abutment::StartProgram(args);
        PumpEvents();
        if (!frame_ || frame_->AbutmentDocument() == nullptr || frame_->TabFrame() == nullptr) {
            error_ = "the abutment program did not start with a document";
            return;
        }
        abutment::test::ConfigureSmallAbutment(frame_->AbutmentDocument()->GetModel(), {.steps = 2});
        CheckEveryItem();
    }
    ~AbutmentTreeWalk() {
        if (!frame_) return;
        if (frame_->AbutmentDocument() != nullptr) frame_->AbutmentDocument()->SetModifiedFlag(false);
        if (wxDocument* document = frame_->DocManager().GetCurrentDocument()) document->Modify(false);
        frame_->Close(true);
        PumpEvents();
    }
    AbutmentTreeWalk(const AbutmentTreeWalk&) = delete;
    AbutmentTreeWalk& operator=(const AbutmentTreeWalk&) = delete;

    const std::string& Error() const { return error_; }

    // Every item clicked once, in order, each timed.
    std::vector<ItemTime> Walk() { return TimedWalk(abutment::ui::kInputItemCount, [this](int item) { Click(item); }); }

    std::string ItemName(int item) const {
        abutment::ui::CMainTabFrame& tabs = *frame_->TabFrame();
        return std::to_string(item) + " " + tabs.InputTree()->GetItemText(tabs.InputItem(item)).utf8_string();
    }

    bool MessageShown() const { return scope_.MessageShown(); }

private:
    void Click(int item) {
        abutment::ui::CMainTabFrame& tabs = *frame_->TabFrame();
        if (tabs.Tabs()->GetSelection() != 0) tabs.Tabs()->SetSelection(0);
        tabs.InputTree()->SelectItem(tabs.InputItem(item));
        PumpEvents();
    }

    // Each item shows the form that the tree's dispatch names for the document, on the screen.
    void CheckEveryItem() {
        abutment::CTamsoloDoc& doc = *frame_->AbutmentDocument();
        abutment::ui::CMainTabFrame& tabs = *frame_->TabFrame();
        for (int item = 0; item < abutment::ui::kInputItemCount && error_.empty(); ++item) {
            const int before = frame_->CurrentFormId();
            const long made = frame_->FormsMade();
            const abutment::ui::InputDispatch expected = abutment::ui::DispatchInputItem(
                item, abutment::ui::ReadDispatchState(doc.GetModel()), tabs.Navigation().Cache());
            Click(item);
            const int shown = frame_->CurrentFormId();
            if (tabs.SelectedInputIndex() != item || shown != (expected.swap ? expected.formId : before) ||
                frame_->CurrentForm() == nullptr || !frame_->CurrentForm()->IsShownOnScreen())
                error_ = "the item " + ItemName(item) + " does not show its form";
            else if (frame_->FormsMade() - made != (expected.swap ? 1 : 0))
                error_ = "the item " + ItemName(item) + " made its form more than once";
        }
    }

    // SI units and the latest edition, a message service that keeps what a form would show.
    BenchScope scope_;
    wxWeakRef<abutment::CMainFrame> frame_;
    std::string error_;
};

template <bool kWorst>
void AbutmentTreeClick(benchmark::State& state) {
    RunTreeClick<AbutmentTreeWalk, kWorst>(state, abutment::ui::kInputItemCount);
}

// One walk per run, as the pier's rows.
[[maybe_unused]] const bool registered =
    (RegisterWithLimit("abutment/tree_click/median_item", AbutmentTreeClick<false>, 20e-3, Clock::Manual, 1),
     RegisterWithLimit("abutment/tree_click/worst_item", AbutmentTreeClick<true>, 100e-3, Clock::Manual, 1), true);

}  // namespace

}  // namespace zw_bench

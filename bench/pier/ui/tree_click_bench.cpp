// A click on each item of the input tree in turn, in the pier program's main window with the
// direct-foundation report fixture (tests/fixtures/report/direct_si_ed4.zwd) open: the item
// selected as a user's click selects it, then the events it causes handled (the form made, filled
// from the model, laid out and painted). Each item is timed on the wall clock; a walk over all
// items gives the median item (target under 20 ms) and the worst (under 100 ms, the table names it).
// Before timing, each item must show, made once, the form the dispatch of the input tree names.

#include "bench/pier/pier_bench_scope.h"
#include "bench/support/bench_table.h"
#include "bench/support/gui_session.h"
#include "bench/support/tree_click.h"
#include "pier/app/velquin_program.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/ui/frame/input_dispatch.h"
#include "pier/ui/frame/tree_items.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/forms/view/form_view.h"

#include <string>
#include <vector>

#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

namespace zw_bench {

namespace {

class TreeWalk {
public:
    TreeWalk() {
        if (!HasGui()) {
            error_ = NoDisplayMessage();
            return;
        }
        wxArrayString args;
        args.push_back("velquin");
        args.push_back(wxString::FromUTF8(report_fixtures::FixturePath(report_fixtures::Fixture::DirectSi4).string()));
        frame_ = pier::StartProgram(args);
        PumpEvents();
        if (!frame_ || frame_->PierDocument() == nullptr || frame_->TabFrame() == nullptr) {
            error_ = "the pier program did not open the report fixture";
            return;
        }
        CheckEveryItem();
    }
    ~TreeWalk() {
        if (!frame_) return;
        if (frame_->PierDocument() != nullptr) frame_->PierDocument()->SetModifiedFlag(false);
        frame_->Close(true);
        PumpEvents();
    }
    TreeWalk(const TreeWalk&) = delete;
    TreeWalk& operator=(const TreeWalk&) = delete;

    const std::string& Error() const { return error_; }

    // Every item clicked once, in order, each timed.
    std::vector<ItemTime> Walk() { return TimedWalk(pier::ui::kInputItemCount, [this](int item) { Click(item); }); }

    std::string ItemName(int item) const {
        pier::ui::CMainTabFrame& tabs = *frame_->TabFrame();
        return std::to_string(item) + " " + tabs.InputTree()->GetItemText(tabs.InputItem(item)).utf8_string();
    }

    bool MessageShown() const { return scope_.MessageShown(); }

private:
    void Click(int item) {
        pier::ui::CMainTabFrame& tabs = *frame_->TabFrame();
        if (tabs.Tabs()->GetSelection() != 0) tabs.Tabs()->SetSelection(0);
        tabs.InputTree()->SelectItem(tabs.InputItem(item));
        PumpEvents();
    }

    // Each item shows the form that the tree's dispatch names for the document, on the screen.
    void CheckEveryItem() {
        pier::CVelquinDoc& doc = *frame_->PierDocument();
        for (int item = 0; item < pier::ui::kInputItemCount && error_.empty(); ++item) {
            const int before = frame_->CurrentFormId();
            const long made = frame_->FormsMade();
            const pier::ui::InputDispatch expected =
                pier::ui::DispatchInputItem(item, pier::ui::ReadDispatchState(doc.GetModel()), doc.FormMemory());
            Click(item);
            const int shown = frame_->CurrentFormId();
            if (frame_->TabFrame()->SelectedInputItem() != item || shown != (expected.swap ? expected.formId : before) ||
                frame_->CurrentForm() == nullptr || !frame_->CurrentForm()->IsShownOnScreen())
                error_ = "the item " + ItemName(item) + " does not show its form";
            else if (frame_->FormsMade() - made != (expected.swap ? 1 : 0))
                error_ = "the item " + ItemName(item) + " made its form more than once";
        }
    }

    PierBenchScope scope_;
    wxWeakRef<pier::CMainFrame> frame_;
    std::string error_;
};

// One row per figure of the walk: the median item's time or the worst item's.
template <bool kWorst>
void TreeClick(benchmark::State& state) {
    RunTreeClick<TreeWalk, kWorst>(state, pier::ui::kInputItemCount);
}

// One walk per run: the time Google Benchmark reckons with is the median or worst item's, a small
// part of the walk, and its minimal time would ask for dozens of walks.
[[maybe_unused]] const bool registered =
    (RegisterWithLimit("pier/tree_click/median_item", TreeClick<false>, 20e-3, Clock::Manual, 1),
     RegisterWithLimit("pier/tree_click/worst_item", TreeClick<true>, 100e-3, Clock::Manual, 1), true);

}  // namespace

}  // namespace zw_bench

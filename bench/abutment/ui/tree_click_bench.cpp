// Clicks on the rows of the input tree in the abutment program's main window, a row per report
// fixture (tests/fixtures/report/abutment_{start,end}_{direct,piles}.zwd): the program started
// afresh with the document open, every row clicked in the tree's order, then again
// (bench/support/tree_click.h); each click under 100 ms of the user-interface thread's processor time.

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_program.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/frame/input_dispatch.h"
#include "abutment/ui/frame/tree_items.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "bench/support/bench_scope.h"
#include "bench/support/bench_table.h"
#include "bench/support/gui_session.h"
#include "bench/support/tree_click.h"
#include "common/ui/forms/view/form_view.h"
#include "support/test_paths.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/docview.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

namespace zw_bench {

namespace {

// The abutment's report fixtures, by the names of their files.
const char* const kFixtures[] = {"abutment_start_direct", "abutment_start_piles", "abutment_end_direct",
                                 "abutment_end_piles"};

class AbutmentWindow {
public:
    explicit AbutmentWindow(const std::string& fixture) {
        if (!HasGui()) {
            error_ = NoDisplayMessage();
            return;
        }
        wxArrayString args;
        args.push_back("tamsolo");
        args.push_back(wxString::FromUTF8((test_support::FixtureFolder() / "report" / (fixture + ".zwd")).string()));
        frame_ = abutment::StartProgram(args);
        PumpEvents();
        if (!frame_ || frame_->AbutmentDocument() == nullptr || frame_->TabFrame() == nullptr)
            error_ = "the abutment program did not open " + fixture;
    }
    ~AbutmentWindow() {
        if (!frame_) return;
        if (frame_->AbutmentDocument() != nullptr) frame_->AbutmentDocument()->SetModifiedFlag(false);
        if (wxDocument* document = frame_->DocManager().GetCurrentDocument()) document->Modify(false);
        frame_->Close(true);
        PumpEvents();
    }
    AbutmentWindow(const AbutmentWindow&) = delete;
    AbutmentWindow& operator=(const AbutmentWindow&) = delete;

    const std::string& Error() const { return error_; }
    int ItemCount() const { return abutment::ui::kInputItemCount; }
    wxTreeCtrl& Tree() const { return *frame_->TabFrame()->InputTree(); }
    wxTreeItemId Handle(int item) const { return frame_->TabFrame()->InputItem(item); }

    // What the click on the item must show, read before it.
    struct Expected {
        abutment::ui::InputDispatch dispatch;
        int formBefore = -1;
        long made = 0;
    };
    Expected Expect(int item) const {
        abutment::ui::CMainTabFrame& tabs = *frame_->TabFrame();
        return {abutment::ui::DispatchInputItem(item, abutment::ui::ReadDispatchState(frame_->AbutmentDocument()->GetModel()),
                                                tabs.Navigation().Cache()),
                frame_->CurrentFormId(), frame_->FormsMade()};
    }

    // The item shows, on the screen, the form that the tree's dispatch names, made once.
    std::string Check(int item, const Expected& expected) const {
        const bool swap = expected.dispatch.swap;
        if (frame_->TabFrame()->SelectedInputIndex() != item ||
            frame_->CurrentFormId() != (swap ? expected.dispatch.formId : expected.formBefore) ||
            frame_->CurrentForm() == nullptr || !frame_->CurrentForm()->IsShownOnScreen())
            return "the item " + ItemName(item) + " does not show its form";
        if (frame_->FormsMade() - expected.made > (swap ? 1 : 0))
            return "the item " + ItemName(item) + " made its form more than once";
        return {};
    }

    std::string ItemName(int item) const {
        abutment::ui::CMainTabFrame& tabs = *frame_->TabFrame();
        return std::to_string(item) + " " + tabs.InputTree()->GetItemText(tabs.InputItem(item)).utf8_string();
    }

    bool MessageShown() const { return scope_.MessageShown(); }

private:
    // SI units and the latest edition, a message service that keeps what a form would show.
    BenchScope scope_;
    wxWeakRef<abutment::CMainFrame> frame_;
    std::string error_;
};

// One fresh start and its walks per run, as the pier's rows.
[[maybe_unused]] const bool registered = [] {
    for (const char* fixture : kFixtures)
        RegisterWithLimit(std::string("abutment/tree_click/") + (fixture + std::string("abutment_").size()),
                          [fixture](benchmark::State& state) {
                              RunTreeWalks<AbutmentWindow>(state, [fixture] {
                                  return std::make_unique<AbutmentWindow>(fixture);
                              });
                          },
                          kSlowClickSeconds, Clock::Manual, 1);
    return true;
}();

}  // namespace

}  // namespace zw_bench

#pragma once
// The abutment program's main window as the window benchmarks drive it (bench/support/tree_click.h):
// the program started afresh with a report fixture open, its input tree, and what a click on a row
// of it must show, read before the click and checked after it.

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_program.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/frame/input_dispatch.h"
#include "abutment/ui/frame/tree_items.h"
#include "abutment/ui/frame/view/tab_frame_view.h"
#include "bench/support/bench_scope.h"
#include "bench/support/gui_session.h"
#include "common/ui/forms/view/form_view.h"
#include "support/test_paths.h"

#include <string>

#include <wx/docview.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

namespace zw_bench {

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

    abutment::CMainFrame& Frame() const { return *frame_; }
    // The first row whose dispatch shows the form of the id on this document; -1 for none.
    int RowOfForm(int formId) const {
        abutment::ui::CMainTabFrame& tabs = *frame_->TabFrame();
        for (int item = 0; item < ItemCount(); ++item) {
            const abutment::ui::InputDispatch shown = abutment::ui::DispatchInputItem(
                item, abutment::ui::ReadDispatchState(frame_->AbutmentDocument()->GetModel()), tabs.Navigation().Cache());
            if (shown.swap && shown.formId == formId) return item;
        }
        return -1;
    }

private:
    // SI units and the latest edition, a message service that keeps what a form would show.
    BenchScope scope_;
    wxWeakRef<abutment::CMainFrame> frame_;
    std::string error_;
};

}  // namespace zw_bench

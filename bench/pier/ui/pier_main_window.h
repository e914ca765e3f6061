#pragma once
// The pier program's main window as the window benchmarks drive it (bench/support/tree_click.h): the
// program started afresh with a report fixture open, its input tree, and what a click on a row of
// it must show, read before the click and checked after it.

#include "bench/pier/pier_bench_scope.h"
#include "bench/support/gui_session.h"
#include "pier/app/velquin_program.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/ui/frame/input_dispatch.h"
#include "pier/ui/frame/tree_items.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/ui/forms/view/form_view.h"

#include <string>

#include <wx/treectrl.h>
#include <wx/weakref.h>

namespace zw_bench {

class PierWindow {
public:
    explicit PierWindow(report_fixtures::Fixture fixture) {
        if (!HasGui()) {
            error_ = NoDisplayMessage();
            return;
        }
        wxArrayString args;
        args.push_back("velquin");
        args.push_back(wxString::FromUTF8(report_fixtures::FixturePath(fixture).string()));
        frame_ = pier::StartProgram(args);
        PumpEvents();
        if (!frame_ || frame_->PierDocument() == nullptr || frame_->TabFrame() == nullptr)
            error_ = std::string("the pier program did not open ") + report_fixtures::FixtureName(fixture);
    }
    ~PierWindow() {
        if (!frame_) return;
        if (frame_->PierDocument() != nullptr) frame_->PierDocument()->SetModifiedFlag(false);
        frame_->Close(true);
        PumpEvents();
    }
    PierWindow(const PierWindow&) = delete;
    PierWindow& operator=(const PierWindow&) = delete;

    const std::string& Error() const { return error_; }
    int ItemCount() const { return pier::ui::kInputItemCount; }
    wxTreeCtrl& Tree() const { return *frame_->TabFrame()->InputTree(); }
    wxTreeItemId Handle(int item) const { return frame_->TabFrame()->InputItem(item); }

    // What the click on the item must show, read before it.
    struct Expected {
        pier::ui::InputDispatch dispatch;
        int formBefore = -1;
        long made = 0;
    };
    Expected Expect(int item) const {
        pier::CVelquinDoc& doc = *frame_->PierDocument();
        return {pier::ui::DispatchInputItem(item, pier::ui::ReadDispatchState(doc.GetModel()), doc.FormMemory()),
                frame_->CurrentFormId(), frame_->FormsMade()};
    }

    // The item shows, on the screen, the form that the tree's dispatch names, made once.
    std::string Check(int item, const Expected& expected) const {
        const bool swap = expected.dispatch.swap;
        if (frame_->TabFrame()->SelectedInputItem() != item ||
            frame_->CurrentFormId() != (swap ? expected.dispatch.formId : expected.formBefore) ||
            frame_->CurrentForm() == nullptr || !frame_->CurrentForm()->IsShownOnScreen())
            return "the item " + ItemName(item) + " does not show its form";
        if (frame_->FormsMade() - expected.made > (swap ? 1 : 0))
            return "the item " + ItemName(item) + " made its form more than once";
        return {};
    }

    std::string ItemName(int item) const {
        pier::ui::CMainTabFrame& tabs = *frame_->TabFrame();
        return std::to_string(item) + " " + tabs.InputTree()->GetItemText(tabs.InputItem(item)).utf8_string();
    }

    bool MessageShown() const { return scope_.MessageShown(); }

    pier::CMainFrame& Frame() const { return *frame_; }
    // The first row whose dispatch shows the form of the id on this document; -1 for none.
    int RowOfForm(int formId) const {
        pier::CVelquinDoc& doc = *frame_->PierDocument();
        for (int item = 0; item < ItemCount(); ++item) {
            const pier::ui::InputDispatch shown =
                pier::ui::DispatchInputItem(item, pier::ui::ReadDispatchState(doc.GetModel()), doc.FormMemory());
            if (shown.swap && shown.formId == formId) return item;
        }
        return -1;
    }

private:
    PierBenchScope scope_;
    wxWeakRef<pier::CMainFrame> frame_;
    std::string error_;
};

}  // namespace zw_bench

#pragma once
// CMainTabFrame of the abutment: the left pane of the main window (common/ui/frame/view/tab_frame_view.h)
// with the input tree "ﾃﾞｰﾀ入力/実行" (79 items) and the result tree "計算結果" (50 items) of
// ../tree_items.h and the images 302 to 306. Selecting an item dispatches it through
// TamsoloNavigation (../tab_navigation.h); every update of the document dispatches the selected
// input item again when its form depends on other input and refreshes the result images. The
// report preview of a result item (form 437) lays out and draws its pages through the tab frame's
// ReportPane (report_pane.h).

#include <functional>
#include <memory>

#include "abutment/ui/frame/tab_navigation.h"
#include "common/ui/frame/view/tab_frame_view.h"

namespace abutment {
class CTamsoloDoc;
}

namespace abutment::ui {

class AbutmentReportPane;

class CMainTabFrame : public mainframe::CTabFrameBase {
public:
    // `showForm` is the main frame's ShowForm.
    CMainTabFrame(wxWindow* parent, std::function<void(int formId)> showForm);
    ~CMainTabFrame() override;

    // The document whose items are dispatched; null while there is none. A document set anew
    // starts with the states of a new tree.
    void SetDocument(CTamsoloDoc* document);
    CTamsoloDoc* Document() const { return m_doc; }

    // The first initial update builds the trees; every initial update then runs the update.
    void OnInitialUpdate() override;
    void OnUpdate(mainframe::PaneView* sender) override;

    // The selected item of the selected tab, dispatched again (a document opened anew).
    void DispatchSelection();

    TamsoloNavigation& Navigation() { return m_navigation; }
    // The page driver of the report preview of the current result item.
    AbutmentReportPane& ReportPane();

private:
    void BuildTrees();
    void OnInputItemChanged() override;
    void OnResultItemChanged() override;
    void OnTabChanged() override { DispatchSelection(); }

    CTamsoloDoc* m_doc = nullptr;
    TamsoloNavigation m_navigation;
    std::unique_ptr<AbutmentReportPane> m_reportPane;
};

}  // namespace abutment::ui

#pragma once
// CMainTabFrame: the left pane of the main window (common/ui/frame/view/tab_frame_view.h). Two
// tabs, "ﾃﾞｰﾀ入力/実行" with the input tree (control 1001) and "計算結果" with the result tree
// (control 1004), on the tab control 1002; both trees share one image list of five 16 x 16 bitmaps. Selecting an item dispatches it (see
// CTabNavigation); every update of the document dispatches the items whose form depends on other
// input again and refreshes the result images.
//
// The same class is the print view of the program: it holds the report driver (pagination, printing,
// the preview's pages), which the report framework provides, and runs the two print commands in
// their output mode.

#include <functional>

#include "common/ui/frame/view/tab_frame_view.h"
#include "pier/ui/frame/tab_navigation.h"
#include "pier/ui/frame/view/pane_view.h"

namespace pier {
class CVelquinDoc;
}

namespace pier::ui {

class ReportDriver;

class CMainTabFrame : public mainframe::CTabFrameBase, public NavigationView {
public:
    // `showForm` is the main frame's ShowForm.
    CMainTabFrame(wxWindow* parent, std::function<void(int formId)> showForm);
    ~CMainTabFrame() override;

    // The document whose items are dispatched; null while there is none.
    void SetDocument(CVelquinDoc* document) { m_navigation.SetDocument(document); }

    // The first initial update builds the tabs, the trees and their images; every initial update
    // then runs the update.
    void OnInitialUpdate() override;
    void OnUpdate(PaneView* sender) override;

    // The selected item of the selected tab, dispatched again (a document opened anew).
    void DispatchSelection() { m_navigation.OnSelectTab(); }

    // The report driver; null (the default) while there is none: nothing prints and the report
    // preview shows an empty page area.
    void SetReportDriver(ReportDriver* driver) { m_driver = driver; }
    ReportDriver* GetReportDriver() const { return m_driver; }
    // Print (output mode 1) or preview (0) through the report driver; the output mode is restored.
    void OnFilePrint();
    void OnFilePrintPreview();
    // The report's page format changed: an open report preview is laid out again.
    void RequestRelayout() { m_navigation.RequestRelayout(); }

    CTabNavigation& Navigation() { return m_navigation; }

    // NavigationView
    int SelectedTab() const override;
    int SelectedInputItem() const override;
    int SelectedResultItem() const override;
    void SetResultImage(int item, TreeImage image) override;
    void ShowForm(int formId) override { m_showForm(formId); }

private:
    void BuildTrees();
    void OnInputItemChanged() override { m_navigation.OnInputItemChanged(); }
    void OnResultItemChanged() override { m_navigation.OnResultItemChanged(); }
    void OnTabChanged() override { m_navigation.OnSelectTab(); }

    std::function<void(int)> m_showForm;
    ReportDriver* m_driver = nullptr;
    CTabNavigation m_navigation{*this};
};

}  // namespace pier::ui

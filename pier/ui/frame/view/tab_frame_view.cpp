/*
 * Connects the two trees and the print commands to m_navigation, which does the dispatching.
 * Selections and updates go from the base class into the navigation, which calls back through
 * NavigationView to read the selection, set images and show forms.
 */
#include "pier/ui/frame/view/tab_frame_view.h"

#include <vector>

#include "pier/model/document/velquin_doc.h"
#include "pier/ui/frame/view/program_bitmap.h"
#include "pier/ui/preview/report_driver.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

CMainTabFrame::CMainTabFrame(wxWindow* parent, std::function<void(int formId)> showForm)
    : CTabFrameBase(parent, "ﾃﾞｰﾀ入力/実行", "計算結果"), m_showForm(std::move(showForm)) {}

// Detaches the document while the frame's members still exist; the navigation holds a reference to
// this frame.
CMainTabFrame::~CMainTabFrame() { m_navigation.SetDocument(nullptr); }

void CMainTabFrame::BuildTrees() {
    std::vector<wxBitmap> images;
    // A bitmap that fails to load is still added, so the later ones keep their index.
    for (int bitmap : kTreeImageBitmaps) images.push_back(LoadProgramBitmap(bitmap, *wxBLACK));
    std::vector<mainframe::TabTreeItem> input, result;
    for (const auto& item : InputItems()) input.push_back({item.label, item.parent, int{item.image}});
    // The position in ResultItems() is the item number, so the order here must not change.
    for (std::size_t i = 0; i < ResultItems().size(); ++i)
        result.push_back({ResultItems()[i].label, ResultItems()[i].parent, int{InitialResultImage(static_cast<int>(i))}});
    CTabFrameBase::BuildTrees(images, input, result);
    m_navigation.OnTreesBuilt();
}

void CMainTabFrame::OnInitialUpdate() {
    OnUpdate(nullptr);
    if (!m_navigation.IsInitialised()) BuildTrees();
}

void CMainTabFrame::OnUpdate(PaneView* /*sender*/) { m_navigation.OnUpdate(); }

void CMainTabFrame::OnFilePrint() {
    // The driver is tested inside the callback, so the mode handling is the same without one.
    m_navigation.RunWithOutputMode(CVelquinDoc::kOutputPrinting, [this] {
        if (m_driver != nullptr) m_driver->Print();
    });
}

void CMainTabFrame::OnFilePrintPreview() {
    m_navigation.RunWithOutputMode(CVelquinDoc::kOutputNormal, [this] {
        if (m_driver != nullptr) m_driver->PrintPreview();
    });
}

int CMainTabFrame::SelectedTab() const { return CurrentTab(); }

int CMainTabFrame::SelectedInputItem() const { return SelectedInputIndex(); }

int CMainTabFrame::SelectedResultItem() const { return SelectedResultIndex(); }

void CMainTabFrame::SetResultImage(int item, TreeImage image) { SetResultItemImage(item, image); }

}  // namespace pier::ui

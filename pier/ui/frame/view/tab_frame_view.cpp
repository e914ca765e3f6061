#include "pier/ui/frame/view/tab_frame_view.h"

#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include "pier/model/document/velquin_doc.h"
#include "pier/ui/frame/view/program_bitmap.h"
#include "pier/ui/preview/report_driver.h"
#include "platform/ui/wx_text.h"

namespace pier::ui {

namespace {
constexpr long kTreeStyle =
    wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_SUNKEN | wxTAB_TRAVERSAL;

// Inserts the items of a table: the roots first, then the children parent by parent, each as the
// last child of its parent, so that children show in index order. Each item comes with its image:
// setting an image afterwards measures the item anew on a DC of the tree's, which for the two trees
// took a tenth of the start-up's own time.
template <class Items, class Handles, class Image>
void InsertItems(wxTreeCtrl& tree, const Items& items, Handles& handles, Image image) {
    const wxTreeItemId root = tree.AddRoot(wxString());
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].parent < 0) handles[i] = tree.AppendItem(root, U(items[i].label), image(i));
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].parent >= 0)
            handles[i] =
                tree.AppendItem(handles[static_cast<std::size_t>(items[i].parent)], U(items[i].label), image(i));
}

template <class Handles>
int IndexOf(const Handles& handles, const wxTreeItemId& item) {
    if (!item.IsOk()) return -1;
    for (std::size_t i = 0; i < handles.size(); ++i)
        if (handles[i] == item) return static_cast<int>(i);
    return -1;
}
}  // namespace

CMainTabFrame::CMainTabFrame(wxWindow* parent, std::function<void(int formId)> showForm)
    : wxPanel(parent, wxID_ANY), m_showForm(std::move(showForm)) {
    m_tabs = new wxNotebook(this, kTabControl);
    m_inputTree = new wxTreeCtrl(m_tabs, kInputTree, wxDefaultPosition, wxDefaultSize, kTreeStyle);
    m_resultTree = new wxTreeCtrl(m_tabs, kResultTree, wxDefaultPosition, wxDefaultSize, kTreeStyle);
    m_tabs->AddPage(m_inputTree, U("ﾃﾞｰﾀ入力/実行"), true);
    m_tabs->AddPage(m_resultTree, U("計算結果"), false);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tabs, 1, wxEXPAND);
    SetSizer(sizer);
}

CMainTabFrame::~CMainTabFrame() {
    // The trees go before the image list they show.
    m_navigation.SetDocument(nullptr);
    if (m_tabs != nullptr) m_tabs->DeleteAllPages();
}

void CMainTabFrame::BuildTrees() {
    m_images = std::make_unique<wxImageList>(16, 16, true, kTreeImageCount);
    for (int bitmap : kTreeImageBitmaps) {
        wxBitmap image = LoadProgramBitmap(bitmap, *wxBLACK);
        m_images->Add(image.IsOk() ? image : wxBitmap(16, 16));
    }
    m_inputTree->SetImageList(m_images.get());
    m_resultTree->SetImageList(m_images.get());
    InsertItems(*m_inputTree, InputItems(), m_inputItems, [](std::size_t i) { return int{InputItems()[i].image}; });
    InsertItems(*m_resultTree, ResultItems(), m_resultItems,
                [](std::size_t i) { return int{InitialResultImage(static_cast<int>(i))}; });

    m_tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CMainTabFrame::OnSelectTab, this);
    m_inputTree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent&) {
        if (SelectedTab() == 0) m_navigation.OnInputItemChanged();
    });
    m_resultTree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent&) {
        if (SelectedTab() == 1) m_navigation.OnResultItemChanged();
    });
    Layout();
    m_navigation.OnTreesBuilt();
}

void CMainTabFrame::OnInitialUpdate() {
    OnUpdate(nullptr);
    if (!m_navigation.IsInitialised()) BuildTrees();
}

void CMainTabFrame::OnUpdate(PaneView* /*sender*/) { m_navigation.OnUpdate(); }

void CMainTabFrame::OnSelectTab(wxBookCtrlEvent& event) {
    event.Skip();
    m_navigation.OnSelectTab();
}

int CMainTabFrame::TabsWidth() const {
    // The toolkit's tabs pad their captions by about 30 pixels on either side.
    constexpr int kTabPadding = 60, kFramePadding = 8;
    int width = kFramePadding;
    for (size_t page = 0; page < m_tabs->GetPageCount(); ++page)
        width += m_tabs->GetTextExtent(m_tabs->GetPageText(page)).x + kTabPadding;
    return width;
}

void CMainTabFrame::OnFilePrint() {
    m_navigation.RunWithOutputMode(CVelquinDoc::kOutputPrinting, [this] {
        if (m_driver != nullptr) m_driver->Print();
    });
}

void CMainTabFrame::OnFilePrintPreview() {
    m_navigation.RunWithOutputMode(CVelquinDoc::kOutputNormal, [this] {
        if (m_driver != nullptr) m_driver->PrintPreview();
    });
}

int CMainTabFrame::SelectedTab() const { return m_tabs->GetSelection() == 1 ? 1 : 0; }

int CMainTabFrame::SelectedInputItem() const { return IndexOf(m_inputItems, m_inputTree->GetSelection()); }

int CMainTabFrame::SelectedResultItem() const { return IndexOf(m_resultItems, m_resultTree->GetSelection()); }

void CMainTabFrame::SetResultImage(int item, TreeImage image) {
    if (item < 0 || item >= kResultItemCount || !m_resultItems[static_cast<std::size_t>(item)].IsOk()) return;
    const wxTreeItemId handle = m_resultItems[static_cast<std::size_t>(item)];
    if (m_resultTree->GetItemImage(handle) != image) m_resultTree->SetItemImage(handle, image);
}

}  // namespace pier::ui

#include "common/ui/frame/view/tab_frame_view.h"

#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include "platform/ui/theme/classic_scroll_bars.h"
#include "platform/ui/tree_scroll_steps.h"
#include "platform/ui/wx_text.h"

namespace mainframe {

namespace {
constexpr long kTreeStyle =
    wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_SUNKEN | wxTAB_TRAVERSAL;

// Inserts the items of a table: the roots first, then the children parent by parent, each as the
// last child of its parent, so that children show in index order. A parent outside the table (or
// not before its child's turn) makes the item a root.
std::vector<wxTreeItemId> InsertItems(wxTreeCtrl& tree, std::span<const TabTreeItem> items) {
    std::vector<wxTreeItemId> handles(items.size());
    const wxTreeItemId root = tree.AddRoot(wxString());
    const auto parentOf = [&](std::size_t i) -> wxTreeItemId {
        const int parent = items[i].parent;
        if (parent < 0 || static_cast<std::size_t>(parent) >= items.size()) return root;
        return handles[static_cast<std::size_t>(parent)].IsOk() ? handles[static_cast<std::size_t>(parent)] : root;
    };
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].parent < 0) handles[i] = tree.AppendItem(root, U(items[i].label), items[i].image);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].parent >= 0) handles[i] = tree.AppendItem(parentOf(i), U(items[i].label), items[i].image);
    return handles;
}

int IndexOf(const std::vector<wxTreeItemId>& handles, const wxTreeItemId& item) {
    if (!item.IsOk()) return -1;
    for (std::size_t i = 0; i < handles.size(); ++i)
        if (handles[i] == item) return static_cast<int>(i);
    return -1;
}
}  // namespace

CTabFrameBase::CTabFrameBase(wxWindow* parent, const char* inputTab, const char* resultTab) : wxPanel(parent, wxID_ANY) {
    // The splitter gives the pane its size and the tabs fill it, so none of them is asked for the size
    // it would like: for the tabs that is their largest page's, and for a tree the extent of every
    // item, measured text by text (the largest part of making the panes, and again at every layout).
    const wxSize noPreference(1, 1);
    m_tabs = new wxNotebook(this, kTabControl, wxDefaultPosition, noPreference);
    m_inputTree = new wxTreeCtrl(m_tabs, kInputTree, wxDefaultPosition, noPreference, kTreeStyle);
    platform::UseClassicScrollBars(*m_inputTree);
    platform::ScrollTreeByHalfPages(*m_inputTree);
    m_resultPage = new wxPanel(m_tabs, wxID_ANY, wxDefaultPosition, noPreference);
    m_resultPage->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_tabs->AddPage(m_inputTree, U(inputTab), true);
    m_tabs->AddPage(m_resultPage, U(resultTab), false);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_tabs, 1, wxEXPAND);
    SetSizer(sizer);
    // The result tree is there before its page shows.
    m_tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
        event.Skip();
        if (event.GetSelection() == 1) MakeResultTree();
    });
}

void CTabFrameBase::KeepKeyboardOnClick(wxTreeCtrl& tree) {
    // A click on an item gives the tree the keyboard before the item's form replaces the old one,
    // whatever had it before (the tab control after a click on its label): the form's change keeps
    // the keyboard where it finds it.
    tree.Bind(wxEVT_LEFT_DOWN, [&tree](wxMouseEvent& event) {
        event.Skip();
        if (wxWindow::FindFocus() != &tree) tree.SetFocus();
    });
}

wxTreeCtrl* CTabFrameBase::ResultTree() const {
    const_cast<CTabFrameBase*>(this)->MakeResultTree();
    return m_resultTree;
}

wxTreeItemId CTabFrameBase::ResultItem(int index) const {
    ResultTree();
    return At(m_resultItems, index);
}

void CTabFrameBase::MakeResultTree() {
    if (m_resultTree != nullptr) return;
    m_resultTree = new wxTreeCtrl(m_resultPage, kResultTree, wxDefaultPosition, m_resultPage->GetClientSize(), kTreeStyle);
    platform::UseClassicScrollBars(*m_resultTree);
    platform::ScrollTreeByHalfPages(*m_resultTree);
    m_resultPage->GetSizer()->Add(m_resultTree, 1, wxEXPAND);
    m_resultPage->Layout();
    m_resultTree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent&) {
        if (m_built && CurrentTab() == 1) OnResultItemChanged();
    });
    KeepKeyboardOnClick(*m_resultTree);
    if (m_built) FillResultTree();
}

void CTabFrameBase::FillResultTree() {
    m_resultTree->SetImageList(m_images);
    m_resultItems = InsertItems(*m_resultTree, m_resultTable);
}

CTabFrameBase::~CTabFrameBase() {
    // The program's frame has gone: the trees' notifications while they go reach no one.
    m_built = false;
    // The trees go before the image list they show.
    if (m_tabs != nullptr) m_tabs->DeleteAllPages();
    delete m_images;
}

void CTabFrameBase::BuildTrees(const std::vector<wxBitmap>& images, std::span<const TabTreeItem> inputItems,
                               std::span<const TabTreeItem> resultItems) {
    if (m_built) return;
    m_images = new wxImageList(16, 16, true, static_cast<int>(images.size()));
    for (const wxBitmap& image : images) m_images->Add(image.IsOk() ? image : wxBitmap(16, 16));
    m_inputTree->SetImageList(m_images);
    m_inputItems = InsertItems(*m_inputTree, inputItems);
    m_resultTable.assign(resultItems.begin(), resultItems.end());
    if (m_resultTree != nullptr) FillResultTree();

    m_tabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CTabFrameBase::OnSelectTab, this);
    m_inputTree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent&) {
        if (m_built && CurrentTab() == 0) OnInputItemChanged();
    });
    KeepKeyboardOnClick(*m_inputTree);
    m_built = true;
    Layout();
}

void CTabFrameBase::OnSelectTab(wxBookCtrlEvent& event) {
    event.Skip();
    if (CurrentTab() == 1) MakeResultTree();  // a change that asked no leave of the tabs
    if (m_built) OnTabChanged();
}

int CTabFrameBase::TabsWidth() const {
    // The toolkit's tabs pad their captions by about 30 pixels on either side.
    constexpr int kTabPadding = 60, kFramePadding = 8;
    int width = kFramePadding;
    for (size_t page = 0; page < m_tabs->GetPageCount(); ++page)
        width += m_tabs->GetTextExtent(m_tabs->GetPageText(page)).x + kTabPadding;
    return width;
}

void CTabFrameBase::LayOutTrees() {
    for (wxTreeCtrl* tree : {m_inputTree, m_resultTree}) {
        if (tree == nullptr || !tree->GetRootItem().IsOk()) continue;
        // A tree asked to scroll to a row places its rows and sets its scroll bars first. Its top
        // row, while it shows its top, is in view already: nothing scrolls. (A tree scrolled down
        // was laid out by the scroll.)
        int column = 0, row = 0;
        tree->GetViewStart(&column, &row);
        if (row != 0) continue;
        wxTreeItemIdValue cookie;
        const wxTreeItemId top = tree->GetFirstChild(tree->GetRootItem(), cookie);
        if (top.IsOk()) tree->ScrollTo(top);
    }
}

int CTabFrameBase::CurrentTab() const { return m_tabs->GetSelection() == 1 ? 1 : 0; }

int CTabFrameBase::SelectedInputIndex() const { return IndexOf(m_inputItems, m_inputTree->GetSelection()); }

int CTabFrameBase::SelectedResultIndex() const {
    return m_resultTree != nullptr ? IndexOf(m_resultItems, m_resultTree->GetSelection()) : -1;
}

void CTabFrameBase::SetResultItemImage(int item, int image) {
    if (item < 0 || static_cast<std::size_t>(item) >= m_resultTable.size()) return;
    m_resultTable[static_cast<std::size_t>(item)].image = image;
    const wxTreeItemId handle = m_resultTree != nullptr ? At(m_resultItems, item) : wxTreeItemId();
    if (handle.IsOk() && m_resultTree->GetItemImage(handle) != image) m_resultTree->SetItemImage(handle, image);
}

}  // namespace mainframe

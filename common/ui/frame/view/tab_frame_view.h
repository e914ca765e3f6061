#pragma once
// The left pane of either program's main window: two tabs on the tab control 1002, the input tree
// (control 1001) on the first and the result tree (control 1004) on the second; both trees share one
// image list of 16 x 16 bitmaps. The result tree is made when its tab is first chosen (or a caller
// first asks for it): until then its items and their images wait in a table, and the window opens
// without building, sizing and mapping a tree that it does not show. The program's tab frame derives
// from it, gives the tabs' captions, the images and the items of its trees (its tables), and hears
// the trees' and tabs' notifications, which it hands to its navigation.

#include <span>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/treectrl.h>

#include "common/ui/frame/view/pane_view.h"

class wxImageList;
class wxNotebook;
class wxBookCtrlEvent;

namespace mainframe {

// One item of a tree: its label, its parent's index (-1 for a root) and its image.
struct TabTreeItem {
    std::string label;
    int parent = -1;
    int image = 0;
};

class CTabFrameBase : public wxPanel, public PaneView {
public:
    static constexpr int kTabControl = 1002, kInputTree = 1001, kResultTree = 1004;

    CTabFrameBase(wxWindow* parent, const char* inputTab, const char* resultTab);
    ~CTabFrameBase() override;

    // The width at which both tabs show their captions side by side.
    int TabsWidth() const;

    wxNotebook* Tabs() const { return m_tabs; }
    wxTreeCtrl* InputTree() const { return m_inputTree; }
    // The result tree, made now if its tab has not been shown yet.
    wxTreeCtrl* ResultTree() const;
    // The handle of an item by its index; an invalid handle for an index outside the tree.
    wxTreeItemId InputItem(int index) const { return At(m_inputItems, index); }
    wxTreeItemId ResultItem(int index) const;
    bool TreesBuilt() const { return m_built; }

    // 0 the input tab, 1 the result tab.
    int CurrentTab() const;
    // The index of the selected item of the input (result) tree; -1 when none is selected.
    int SelectedInputIndex() const;
    int SelectedResultIndex() const;
    // The result item's image (nothing for an index outside the tree).
    void SetResultItemImage(int item, int image);

    // Places the rows of the trees and sets their scroll bars now, as each tree would on its
    // first idle turn (a tree whose rows are placed already is left as it is): before the window
    // is first shown, so that a scroll bar the tree needs is there at the first layout.
    void LayOutTrees();

protected:
    // A click on an item of `tree` gives it the keyboard first.
    static void KeepKeyboardOnClick(wxTreeCtrl& tree);
    // Fills the image list and the trees (each item with its image: setting an image afterwards
    // measures the item anew, which for two trees of a hundred items is slow) and binds the
    // notifications. Once.
    void BuildTrees(const std::vector<wxBitmap>& images, std::span<const TabTreeItem> inputItems,
                    std::span<const TabTreeItem> resultItems);

    // The notifications: an item of the tree on the current tab was selected, the tab changed.
    virtual void OnInputItemChanged() = 0;
    virtual void OnResultItemChanged() = 0;
    virtual void OnTabChanged() = 0;

private:
    static wxTreeItemId At(const std::vector<wxTreeItemId>& items, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)]
                                                                            : wxTreeItemId();
    }
    void OnSelectTab(wxBookCtrlEvent& event);
    // Makes the result tree on its tab's page, with the items of the table when the trees are built.
    void MakeResultTree();
    void FillResultTree();

    wxNotebook* m_tabs = nullptr;
    wxTreeCtrl* m_inputTree = nullptr;
    wxWindow* m_resultPage = nullptr;
    wxTreeCtrl* m_resultTree = nullptr;
    wxImageList* m_images = nullptr;
    std::vector<wxTreeItemId> m_inputItems;
    // The result items with their images now, for the tree still to be made.
    std::vector<TabTreeItem> m_resultTable;
    std::vector<wxTreeItemId> m_resultItems;
    bool m_built = false;
};

}  // namespace mainframe

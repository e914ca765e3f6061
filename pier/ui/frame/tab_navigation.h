#pragma once
// What the tab frame CMainTabFrame does when the user walks its trees, without the toolkit: an item
// of the input tree (mode 0) or of the result tree (mode 1) is dispatched to a form id, which the
// main frame shows in the form pane; after every update of the document the items whose form
// depends on other input are dispatched again, and the result tree's images and the document's
// result-item flags follow the calculation-status bits.
//
// The tab frame's view implements NavigationView (its trees and the main frame's form pane) and
// forwards the trees' and tabs' notifications here.

#include <functional>

#include "pier/ui/frame/tree_items.h"

namespace pier {
class CVelquinDoc;
}

namespace pier::ui {

class NavigationView {
public:
    virtual ~NavigationView() = default;
    // 0 the input tab "ﾃﾞｰﾀ入力/実行", 1 the result tab "計算結果".
    virtual int SelectedTab() const = 0;
    // The index of the selected item of the input (result) tree; -1 when none is selected.
    virtual int SelectedInputItem() const = 0;
    virtual int SelectedResultItem() const = 0;
    virtual void SetResultImage(int item, TreeImage image) = 0;
    // CMainFrame::ShowForm: the form pane shows a new form of the id. The pane may replace the
    // form later, when the running handler of the form that updated the views has returned.
    virtual void ShowForm(int formId) = 0;
};

class CTabNavigation {
public:
    static constexpr int kInputMode = 0, kResultMode = 1;

    explicit CTabNavigation(NavigationView& view) : m_view(view) {}

    // The document whose items are dispatched; null while there is none (every operation then does
    // nothing). A document set anew has its result flags and images set as when the trees are built.
    void SetDocument(CVelquinDoc* document);
    CVelquinDoc* Document() const { return m_doc; }

    // The trees are built: images 4 for the input data and design conditions, 0 for the groups, 3
    // for the rest, and the document's flags to match. Until then the updates do nothing.
    void OnTreesBuilt();
    bool IsInitialised() const { return m_initialised; }

    // The trees' and tabs' notifications.
    void OnInputItemChanged() { Dispatch(kInputMode, m_view.SelectedInputItem()); }
    void OnResultItemChanged() { Dispatch(kResultMode, m_view.SelectedResultItem()); }
    void OnSelectTab() {
        if (m_view.SelectedTab() == 1) OnResultItemChanged();
        else OnInputItemChanged();
    }

    // Mode 0: the input item's form (items 27 to 29 may keep the form that is shown); output mode 0.
    // Mode 1: the preview of the result item (form 446), or the empty form for -1; output mode 2.
    void Dispatch(int mode, int item);

    // Every update of the document's views: the re-dispatch, then the result images.
    void OnUpdate();
    // The selected input item again when it is one of the 23 whose form depends on other input;
    // not while the result tab is selected nor while a re-dispatch runs.
    void RedispatchCurrentItem();
    // Result flags and images from the model; when one changed, the layout is stale and an open
    // preview is created anew (dispatch -1, then the item).
    void RefreshResultImages();

    // The report's page format changed: the layout is stale; an open preview is created anew.
    void RequestRelayout();

    // The result item shown in the preview; -1 when none.
    int CurrentResultItem() const { return m_currentResultItem; }
    bool IsLayoutStale() const { return m_layoutStale; }
    void ClearLayoutStale() { m_layoutStale = false; }

    // The print commands: the document's output mode is `mode` (1 print, 0 preview) while `print`
    // runs, then it goes back to what it was.
    void RunWithOutputMode(int mode, const std::function<void()>& print);

private:
    void RecreatePreview();

    NavigationView& m_view;
    CVelquinDoc* m_doc = nullptr;
    bool m_initialised = false;
    int m_currentResultItem = -1;
    bool m_layoutStale = false;
};

}  // namespace pier::ui

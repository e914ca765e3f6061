/*
 * Ties the input and result trees to the document. A selection is passed to m_navigation, which
 * also holds the result item states that decide the result images. The document and the trees can
 * arrive in either order, so the methods test for a null document or unbuilt trees before using
 * them. BuildTrees takes its images from the states at that moment; SetDocument and OnUpdate then
 * set images on the finished tree.
 */
#include "abutment/ui/frame/view/tab_frame_view.h"

#include <vector>

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/ui/frame/tree_items.h"
#include "abutment/ui/frame/view/report_pane.h"
#include "common/ui/frame/view/program_picture.h"

namespace abutment::ui {

namespace {
// The files of the images 302, 303, 304, 306 and 305, in image order
// (tools/pictures/draw_tamsolo_main_window_bitmaps.py).
constexpr const char* kTreeImageFiles[5] = {"tamsolo_tree_folder.png", "tamsolo_tree_input.png",
                                            "tamsolo_tree_calc.png", "tamsolo_tree_unavailable.png",
                                            "tamsolo_tree_available.png"};
}  // namespace

CMainTabFrame::CMainTabFrame(wxWindow* parent, std::function<void(int formId)> showForm)
    : CTabFrameBase(parent, kInputTabLabel, kResultTabLabel), m_navigation(std::move(showForm)) {}

// Defined here because the header only forward-declares AbutmentReportPane, and the unique_ptr
// needs the complete type to delete it.
CMainTabFrame::~CMainTabFrame() = default;

// The pane is made on the first request and kept, so later calls return the same object; it
// belongs to the frame and the reference ends with it.
AbutmentReportPane& CMainTabFrame::ReportPane() {
    if (!m_reportPane) m_reportPane = std::make_unique<AbutmentReportPane>(*this);
    return *m_reportPane;
}

void CMainTabFrame::SetDocument(CTamsoloDoc* document) {
    m_doc = document;
    // The states are reset even while no tree exists, because BuildTrees reads them later for the
    // first images.
    m_navigation.ResultStates() = NewResultItemStates();
    if (!TreesBuilt()) return;
    for (int item = 0; item < kResultItemCount; ++item)
        SetResultItemImage(item, ResultImage(item, m_navigation.ResultStates()[static_cast<std::size_t>(item)]));
}

void CMainTabFrame::BuildTrees() {
    std::vector<wxBitmap> images;
    for (const char* file : kTreeImageFiles) {
        wxImage picture = mainframe::LoadProgramPicture(std::string("bitmaps/") + file);
        // Black is the transparent colour of the tree images.
        if (picture.IsOk()) picture.SetMaskColour(0, 0, 0);
        // A picture that fails to load still takes its place as an empty bitmap. The items name
        // their image by index, so skipping one, say the third, would shift the fourth and fifth
        // to the wrong items.
        images.push_back(picture.IsOk() ? wxBitmap(picture) : wxBitmap());
    }
    std::vector<mainframe::TabTreeItem> input, result;
    for (const InputTreeItem& item : InputTreeItems()) input.push_back({item.label, item.parent, item.image});
    const ResultItemStates& states = m_navigation.ResultStates();
    for (std::size_t i = 0; i < ResultTreeItems().size(); ++i) {
        const ResultTreeItem& item = ResultTreeItems()[i];
        // A folder keeps the fixed image of its table row; the image of any other item follows
        // from its state.
        const int image = IsResultFolder(static_cast<int>(i)) ? item.image : ResultImage(static_cast<int>(i), states[i]);
        result.push_back({item.label, item.parent, image});
    }
    CTabFrameBase::BuildTrees(images, input, result);
}

void CMainTabFrame::OnInitialUpdate() {
    if (!TreesBuilt()) BuildTrees();
    OnUpdate(nullptr);
}

void CMainTabFrame::OnUpdate(mainframe::PaneView* /*sender*/) {
    if (m_doc == nullptr || !TreesBuilt()) return;
    m_navigation.Redispatch(SelectedInputIndex(), CurrentTab() == 1, *m_doc);
    // RefreshResults returns the items to repaint, so the loop leaves the other images alone.
    for (int item : m_navigation.RefreshResults(*m_doc))
        SetResultItemImage(item, ResultImage(item, m_navigation.ResultStates()[static_cast<std::size_t>(item)]));
}

void CMainTabFrame::DispatchSelection() {
    if (m_doc == nullptr) return;
    // Tab 1 is the result tree and is dispatched as 1; any other tab counts as the input tree and
    // is dispatched as 0.
    if (CurrentTab() == 1) m_navigation.Dispatch(1, SelectedResultIndex(), *m_doc);
    else m_navigation.Dispatch(0, SelectedInputIndex(), *m_doc);
}

void CMainTabFrame::OnInputItemChanged() {
    if (m_doc != nullptr) m_navigation.Dispatch(0, SelectedInputIndex(), *m_doc);
}

void CMainTabFrame::OnResultItemChanged() {
    if (m_doc != nullptr) m_navigation.Dispatch(1, SelectedResultIndex(), *m_doc);
}

}  // namespace abutment::ui

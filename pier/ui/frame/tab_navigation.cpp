/*
 * Turns a selected tree item into a form id and keeps the document's output mode, form memory and
 * result flags in step. Selections, re-dispatches and recreated previews all pass through
 * Dispatch, which ends in ShowForm unless an input item keeps the form that is shown. OnUpdate
 * works only once a document is set and the trees are built; it re-dispatches first and then
 * refreshes the result images.
 */
#include "pier/ui/frame/tab_navigation.h"

#include "pier/model/document/velquin_doc.h"
#include "pier/ui/frame/form_map.h"
#include "pier/ui/frame/input_dispatch.h"
#include "pier/ui/frame/result_availability.h"

namespace pier::ui {

namespace {
// The form swap updates every view again, which would come back into the re-dispatch: one guard
// for the program (re-entry is only ever a nested call on the user-interface thread).
bool g_redispatchRunning = false;

// Runs before ShowForm, so the new form finds the pressure member, level and pile data already
// stored.
void ApplyInputDispatch(const InputDispatch& outcome, CVelquinDoc& doc) {
    if (outcome.earthPressure) {
        doc.m_nStepPressureMember = outcome.earthPressure->target;
        doc.m_nStepPressureLevel = outcome.earthPressure->level;
    }
    if (outcome.pileReactionLevel) doc.m_nStepPressureLevel = *outcome.pileReactionLevel;
    if (outcome.copyPileData) doc.GetModel().CopyPileDataToVolume();
    doc.FormMemory() = mainframe::CacheAfter(outcome, doc.FormMemory());
}
}  // namespace

void CTabNavigation::SetDocument(CVelquinDoc* document) {
    m_doc = document;
    m_currentResultItem = -1;
    if (m_doc != nullptr && m_initialised) OnTreesBuilt();
}

void CTabNavigation::OnTreesBuilt() {
    m_initialised = true;
    if (m_doc == nullptr) return;
    for (int item = 0; item < kResultItemCount; ++item) {
        const TreeImage image = InitialResultImage(item);
        m_view.SetResultImage(item, image);
        m_doc->DisplayItems()[static_cast<std::size_t>(item)].m_nAvailable = image == kImageResults ? 1 : 0;
    }
}

void CTabNavigation::Dispatch(int mode, int item) {
    if (m_doc == nullptr) return;
    m_currentResultItem = -1;
    int formId = kDummyFormId;
    if (mode == kResultMode) {
        m_doc->SetOutputMode(CVelquinDoc::kOutputResultPane);
        if (item >= 0) {
            m_currentResultItem = item;
            formId = kDisplayViewFormId;
        }
        m_doc->ResetFormMemory();
    } else if (mode == kInputMode) {
        m_doc->SetOutputMode(CVelquinDoc::kOutputNormal);
        const InputDispatch outcome =
            DispatchInputItem(item, ReadDispatchState(m_doc->GetModel()), m_doc->FormMemory());
        // The output mode is already back to normal here, but the form and the form memory stay as
        // they are.
        if (!outcome.swap) return;
        ApplyInputDispatch(outcome, *m_doc);
        formId = outcome.formId;
    } else {
        m_doc->ResetFormMemory();
    }
    m_view.ShowForm(formId);
}

void CTabNavigation::OnUpdate() {
    if (!m_initialised || m_doc == nullptr) return;
    RedispatchCurrentItem();
    RefreshResultImages();
}

void CTabNavigation::RedispatchCurrentItem() {
    if (m_doc == nullptr || m_view.SelectedTab() == 1 || g_redispatchRunning) return;
    // Set before Dispatch, because ShowForm can lead back into OnUpdate. The nested call then
    // skips the re-dispatch but still refreshes the images.
    g_redispatchRunning = true;
    const int item = m_view.SelectedInputItem();
    if (IsRedispatchedItem(item)) Dispatch(kInputMode, item);
    g_redispatchRunning = false;
}

void CTabNavigation::RefreshResultImages() {
    if (m_doc == nullptr) return;
    bool changed = false;
    for (int item : ResultRefreshOrder()) {
        const bool has = ResultItemHasResults(item, m_doc->GetModel());
        std::int32_t& available = m_doc->DisplayItems()[static_cast<std::size_t>(item)].m_nAvailable;
        // Only a real change touches the tree and makes the layout stale; a flag of 1 with results
        // still present is passed over.
        if (has == (available != 0)) continue;
        available = has ? 1 : 0;
        m_view.SetResultImage(item, has ? kImageResults : kImageNoResults);
        changed = true;
    }
    if (!changed) return;
    m_layoutStale = true;
    if (m_doc->GetOutputMode() == CVelquinDoc::kOutputResultPane) RecreatePreview();
}

void CTabNavigation::RequestRelayout() {
    m_layoutStale = true;
    if (m_doc != nullptr && m_doc->GetOutputMode() == CVelquinDoc::kOutputResultPane) RecreatePreview();
}

void CTabNavigation::RecreatePreview() {
    // Saved first, because the dispatch of -1 resets m_currentResultItem and the second one would
    // otherwise show the empty form again.
    const int item = m_currentResultItem;
    Dispatch(kResultMode, -1);
    Dispatch(kResultMode, item);
}

void CTabNavigation::RunWithOutputMode(int mode, const std::function<void()>& print) {
    if (m_doc == nullptr) return;
    // SetOutputMode returns the mode it replaces, which is what gets restored after printing.
    const std::int32_t previous = m_doc->SetOutputMode(mode);
    if (print) print();
    m_doc->SetOutputMode(previous);
}

}  // namespace pier::ui

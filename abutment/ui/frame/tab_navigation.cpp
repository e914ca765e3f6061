/*
 * Carries a tree selection through to the form on screen. Dispatch stores the output mode,
 * selectors and cache before it calls the show-form hook, so that a form finds them in place while
 * it is made. Redispatch and RefreshResults go back through Dispatch when the document has
 * changed.
 */
#include "abutment/ui/frame/tab_navigation.h"

#include "abutment/model/document/tamsolo_doc.h"

namespace abutment::ui {

void TamsoloNavigation::Dispatch(int kind, int item, CTamsoloDoc& doc) {
    m_currentResult = -1;
    if (kind == 1) {
        doc.SetOutputMode(CTamsoloDoc::kOutputPreview);
        // Another form replaces the input form, so the variants are forgotten; if kept, items 28
        // to 30 would count as still shown on return.
        m_cache = {-1, -1, -1};
        if (item >= 0 && item < kResultItemCount) {
            m_currentResult = item;
            m_showForm(kTamsoloPreviewFormId);
        } else {
            m_showForm(kTamsoloDummyFormId);
        }
        return;
    }
    if (kind != 0) {
        m_cache = {-1, -1, -1};
        m_showForm(kTamsoloDummyFormId);
        return;
    }
    doc.SetOutputMode(CTamsoloDoc::kOutputNormal);
    const InputDispatch choice = DispatchInputItem(item, ReadDispatchState(doc.GetModel()), m_cache);
    if (!choice.swap) return;  // the cached variant still holds: the form stays
    if (choice.earthPressure.member) doc.m_nEarthPressForm[0] = *choice.earthPressure.member;
    if (choice.earthPressure.level) doc.m_nEarthPressForm[1] = *choice.earthPressure.level;
    if (choice.earthPressure.side) doc.m_nEarthPressForm[2] = *choice.earthPressure.side;
    if (choice.pileReactionLevel) m_pileReactionLevel = *choice.pileReactionLevel;
    m_cache = CacheAfter(choice, m_cache);
    m_showForm(choice.formId);
}

void TamsoloNavigation::Redispatch(int selectedInputItem, bool resultTabCurrent, CTamsoloDoc& doc) {
    if (resultTabCurrent || m_redispatching) return;
    const int item = RedispatchItem(selectedInputItem);
    if (item < 0) return;
    // A view update raised while the form is being shown may call Redispatch again; the flag makes
    // that inner call return at once.
    m_redispatching = true;
    Dispatch(0, item, doc);
    m_redispatching = false;
}

std::vector<int> TamsoloNavigation::RefreshResults(CTamsoloDoc& doc) {
    std::vector<int> changed = RefreshResultStates(ReadResultAvailability(doc.GetModel()), m_results);
    if (changed.empty()) return changed;
    m_layoutStale = true;
    if (doc.GetOutputMode() == CTamsoloDoc::kOutputPreview) {
        // Saved first because Dispatch resets m_currentResult. With item 9 shown, the hook gets
        // form 142 and then 437.
        const int shown = m_currentResult;
        Dispatch(1, -1, doc);
        Dispatch(1, shown, doc);
    }
    return changed;
}

}  // namespace abutment::ui

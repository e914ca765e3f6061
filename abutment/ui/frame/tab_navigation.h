#pragma once
// What the abutment's tab frame does when an item of its trees is selected or the document
// changes, without the toolkit: the dispatch of an item to its form (through the show-form hook,
// which the main frame answers with its pane swap), the re-dispatch of the selected input item after
// every view update, and the refresh of the result tree's states.
//
// The form-variant cache, the pile-reaction level and the result items' states are kept here, by
// the tab frame that lives as long as the document's window; the earth-pressure form's selectors
// and the output mode go to the document, where the forms and the report read them.

#include <functional>
#include <vector>

#include "abutment/ui/frame/input_dispatch.h"
#include "abutment/ui/frame/result_availability.h"

namespace abutment {
class CTamsoloDoc;
}

namespace abutment::ui {

class TamsoloNavigation {
public:
    using ShowForm = std::function<void(int formId)>;
    explicit TamsoloNavigation(ShowForm showForm) : m_showForm(std::move(showForm)) {}

    // kind 0 the input tree, 1 the result tree (item -1: no selection); any other kind shows the
    // empty form with the output mode unchanged.
    void Dispatch(int kind, int item, CTamsoloDoc& doc);

    // After a view update (and on the re-dispatch message): the selected input item again when its
    // form depends on other input; nothing while the result tab is current or a re-dispatch runs.
    void Redispatch(int selectedInputItem, bool resultTabCurrent, CTamsoloDoc& doc);

    // After a view update: the result states follow the model. Returns the items whose image
    // changes; when any did and a result item is shown, its preview is dispatched anew.
    std::vector<int> RefreshResults(CTamsoloDoc& doc);

    int CurrentResultItem() const { return m_currentResult; }
    const FormVariantCache& Cache() const { return m_cache; }
    int PileReactionLevel() const { return m_pileReactionLevel; }
    const ResultItemStates& ResultStates() const { return m_results; }
    ResultItemStates& ResultStates() { return m_results; }
    // Set when the result states changed: the report's pages must be laid out again.
    bool LayoutStale() const { return m_layoutStale; }
    void ClearLayoutStale() { m_layoutStale = false; }

private:
    ShowForm m_showForm;
    int m_currentResult = -1;
    FormVariantCache m_cache{-1, -1, -1};
    int m_pileReactionLevel = 0;
    ResultItemStates m_results = NewResultItemStates();
    bool m_layoutStale = false;
    bool m_redispatching = false;
};

}  // namespace abutment::ui

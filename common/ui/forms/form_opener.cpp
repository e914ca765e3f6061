/*
 * Plays back scripted dialog answers, first in, first out per class name, and records each
 * request.
 */
#include "common/ui/forms/form_opener.h"

namespace forms {

int ScriptedOpener::DoModal(const DialogKey& dialog, DialogBlock block) {
    const std::string name = dialog.className != nullptr ? dialog.className : "";
    m_asked.push_back({name, dialog.id});
    auto it = m_script.find(name);
    if (it == m_script.end() || it->second.empty()) return kIdCancel;
    auto answer = std::move(it->second.front());
    // Removed before the call, so an answer that opens the same dialog again gets the next one.
    it->second.erase(it->second.begin());
    return answer(block);
}

}  // namespace forms

/*
 * Keeps one shared registry of dialog runners by class name and answers a form's request to open a
 * dialog from it.
 */
#include "common/ui/forms/view/dialog_opener.h"

#include <vector>

namespace forms {

// Built on the first call, so the static registrations in other sources can run in any order.
DialogRunners& DialogRunners::Instance() {
    static DialogRunners runners;
    return runners;
}

bool DialogRunners::Register(const std::string& className, DialogRunner runner) {
    if (!runner) return false;
    const bool added = m_runners.emplace(className, std::move(runner)).second;
    if (!added) m_duplicates.push_back(className);
    return added;
}

void DialogRunners::Unregister(const std::string& className) {
    m_runners.erase(className);
    std::erase(m_duplicates, className);
}

const DialogRunner* DialogRunners::Find(const std::string& className) const {
    auto it = m_runners.find(className);
    return it != m_runners.end() ? &it->second : nullptr;
}

int WxFormOpener::DoModal(const DialogKey& dialog, DialogBlock block) {
    const DialogRunner* runner = DialogRunners::Instance().Find(dialog.className != nullptr ? dialog.className : "");
    if (runner == nullptr) return kIdCancel;
    // Any result but kIdOk reaches the form as kIdCancel, so callers have two answers to handle.
    return (*runner)(m_parent, dialog.id, block) == kIdOk ? kIdOk : kIdCancel;
}

}  // namespace forms

/*
 * Keeps one shared map from class name to sheet maker and embeds a sheet by calling the maker
 * found there.
 */
#include "common/ui/forms/view/embedded_sheets.h"

namespace forms {

EmbeddedSheetMakers& EmbeddedSheetMakers::Instance() {
    static EmbeddedSheetMakers makers;
    return makers;
}

bool EmbeddedSheetMakers::Register(const std::string& className, EmbeddedSheetMaker maker) {
    // An empty maker is refused here and not stored by Override either, so a maker that Find
    // returns can be called.
    if (!maker || m_makers.count(className) != 0) return false;
    m_makers.emplace(className, std::move(maker));
    return true;
}

const EmbeddedSheetMaker* EmbeddedSheetMakers::Find(const std::string& className) const {
    auto it = m_makers.find(className);
    return it != m_makers.end() ? &it->second : nullptr;
}

EmbeddedSheetMaker EmbeddedSheetMakers::Override(const std::string& className, EmbeddedSheetMaker maker) {
    EmbeddedSheetMaker previous;
    auto it = m_makers.find(className);
    if (it != m_makers.end()) {
        previous = std::move(it->second);
        m_makers.erase(it);
    }
    if (maker) m_makers.emplace(className, std::move(maker));
    return previous;
}

EmbeddedSheetView* EmbedSheet(wxWindow& form, const forms::DialogKey& sheet, int placeholderId, forms::DialogBlock block) {
    const EmbeddedSheetMaker* maker = EmbeddedSheetMakers::Instance().Find(sheet.className);
    return maker != nullptr ? (*maker)(form, placeholderId, block) : nullptr;
}

}  // namespace forms

#include "platform/ui/start/toolkit_catalogue.h"

#include <wx/intl.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

namespace platform {

void LoadToolkitCatalogue() {
    // The translations it was read into: a program (or a test) that sets new translations gets the
    // catalogue read into them on the next call.
    static const wxTranslations* readInto = nullptr;
    if (wxTranslations::Get() == nullptr) wxTranslations::Set(new wxTranslations);
    wxTranslations* translations = wxTranslations::Get();
    if (translations == readInto) return;
    translations->SetLanguage(wxLANGUAGE_DEFAULT);
    readInto = translations;
    // The toolkit's texts are written in American English, the language it gives a desktop of the
    // "C" locale too: a desktop whose first language is English has them as they stand. The
    // toolkit would look through the folders of every language installed only to choose none.
    const auto preferred = wxUILocale::GetPreferredUILanguages();
    if (!preferred.empty() && (preferred.front() == "en_US" || preferred.front() == "en")) return;
    translations->AddStdCatalog();
}

}  // namespace platform

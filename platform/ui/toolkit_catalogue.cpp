#include "platform/ui/toolkit_catalogue.h"

#include <wx/intl.h>
#include <wx/translation.h>

namespace platform {

void LoadToolkitCatalogue() {
    // The translations it was read into: a program (or a test) that sets new translations gets the
    // catalogue read into them on the next call.
    static const wxTranslations* readInto = nullptr;
    if (wxTranslations::Get() == nullptr) wxTranslations::Set(new wxTranslations);
    wxTranslations* translations = wxTranslations::Get();
    if (translations == readInto) return;
    translations->SetLanguage(wxLANGUAGE_DEFAULT);
    translations->AddStdCatalog();
    readInto = translations;
}

}  // namespace platform

#include "platform/ui/start/language_table_start.h"

#include <thread>

#include <wx/uilocale.h>

namespace platform {

namespace {
std::thread& Builder() {
    static std::thread builder;
    return builder;
}
}  // namespace

void StartBuildingLanguageTable() {
    if (Builder().joinable()) return;
    // Looking a language up builds the whole table first; nothing else of the toolkit touches it
    // until the main thread has waited for this thread.
    Builder() = std::thread([] { wxUILocale::FindLanguageInfo(wxLocaleIdent().Language("en")); });
}

void AwaitLanguageTable() {
    if (Builder().joinable()) Builder().join();
}

}  // namespace platform

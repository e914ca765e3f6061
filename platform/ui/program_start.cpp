/*
 * Sets up number format and message boxes, then picks the startup document and opens it in the
 * main window.
 */
#include "platform/ui/program_start.h"

#include <clocale>

#include "platform/core/message_service.h"
#include "platform/ui/sdi_frame.h"
#include "platform/ui/wx_message_service.h"

namespace platform {

void StartProgramServices(const std::string& title) {
    std::setlocale(LC_NUMERIC, "C");
    // Static because the service is registered by address and used after this function returns.
    static WxMessageService boxes;
    SetMessageService(&boxes);
    SetDefaultCaption(title);
}

wxString DocumentPathFromCommandLine(const wxArrayString& args) {
    for (size_t i = 1; i < args.size(); ++i) {
        if (!args[i].empty() && !args[i].StartsWith("-")) return args[i];
    }
    return wxString();
}

bool ShowWithStartupDocument(SdiFrame& frame, const wxArrayString& args) {
    if (!frame.DocManager().OpenStartupDocument(DocumentPathFromCommandLine(args))) {
        // Destroy() deletes the frame, so the caller must not use it after false.
        frame.Destroy();
        return false;
    }
    frame.Show();
    return true;
}

}  // namespace platform

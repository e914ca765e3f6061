#include "platform/ui/wx_message_service.h"

#include <wx/msgdlg.h>

namespace platform {

MessageAnswer WxMessageService::Show(const std::string& text, const std::string& caption, MessageIcon,
                                     MessageButtons) {
    wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(caption));
    return MessageAnswer::Ok;
}

}  // namespace platform

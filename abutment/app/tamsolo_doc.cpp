#include "abutment/app/tamsolo_doc.h"

#include "platform/core/message_service.h"

namespace abutment {

wxIMPLEMENT_DYNAMIC_CLASS(CTamsoloDoc, wxDocument);

bool CTamsoloDoc::OnOpenDocument(const wxString& path) {
    // The document's archive is not read yet: say so plainly rather than show an empty document.
    platform::ShowMessage(path.utf8_string() + "\nﾃﾞｰﾀﾌｧｲﾙの読み込みにはまだ対応していません");
    return false;
}

}  // namespace abutment

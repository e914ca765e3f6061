#include "pier/app/velquin_doc.h"

#include "platform/core/message_service.h"

namespace pier {

wxIMPLEMENT_DYNAMIC_CLASS(CVelquinDoc, wxDocument);

bool CVelquinDoc::OnOpenDocument(const wxString& path) {
    // The document's archive is not read yet: say so plainly rather than show an empty document.
    platform::ShowMessage(path.utf8_string() + "\nﾃﾞｰﾀﾌｧｲﾙの読み込みにはまだ対応していません");
    return false;
}

}  // namespace pier

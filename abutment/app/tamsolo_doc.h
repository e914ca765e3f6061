#pragma once
// The abutment program's document. It is empty for now: a new document holds nothing, and reading a
// document file arrives with the document's archive.

#include <wx/docview.h>

namespace abutment {

class CTamsoloDoc : public wxDocument {
public:
    bool OnOpenDocument(const wxString& path) override;

private:
    wxDECLARE_DYNAMIC_CLASS(CTamsoloDoc);
};

}  // namespace abutment

#pragma once
// The pier program's document. It is empty for now: a new document holds nothing, and reading a
// document file arrives with the document's archive.

#include <wx/docview.h>

namespace pier {

class CVelquinDoc : public wxDocument {
public:
    bool OnOpenDocument(const wxString& path) override;

private:
    wxDECLARE_DYNAMIC_CLASS(CVelquinDoc);
};

}  // namespace pier

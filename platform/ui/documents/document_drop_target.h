#pragma once
// Documents dropped on a program's main window: the first file dropped is opened, as File Open
// would open it (the changed document open before is offered for saving first).

#include <wx/dnd.h>

namespace platform {

class SdiDocManager;

class DocumentDropTarget : public wxFileDropTarget {
public:
    explicit DocumentDropTarget(SdiDocManager& manager) : manager_(manager) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

private:
    SdiDocManager& manager_;
};

}  // namespace platform

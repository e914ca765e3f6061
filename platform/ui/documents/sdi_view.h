#pragma once
// The view of a single-document program: it draws into the program's main frame (the frame is not
// the view's own, so it outlives every document) and keeps the frame's title in step with the
// document's name.

#include <wx/docview.h>

namespace platform {

class SdiView : public wxView {
public:
    bool OnCreate(wxDocument* doc, long flags) override;
    void OnChangeFilename() override;
    void OnDraw(wxDC* dc) override;
};

}  // namespace platform

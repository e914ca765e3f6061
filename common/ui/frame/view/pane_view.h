#pragma once
// A view of the document in one pane of the main window (either program's): the tab frame, the
// structure overview and the form in the form pane. The main frame updates them as the framework
// updates a document's views: an initial update when a form is swapped in or a document is opened,
// and an update whenever a view (the sender) or the document changed something.

namespace mainframe {

class PaneView {
public:
    virtual ~PaneView() = default;
    virtual void OnInitialUpdate() { OnUpdate(nullptr); }
    virtual void OnUpdate(PaneView* sender) = 0;
};

}  // namespace mainframe

#pragma once
// A form chosen from a tree leaves the keyboard in the tree, whatever the new form's controls (a
// page book among them) take when they are made and shown: made as the form is replaced, it notes
// the window in the tab frame that has the keyboard, and hands the keyboard back to it when it goes
// and once more after the toolkit has mapped the new form (a page book takes the focus then).

#include <wx/weakref.h>
#include <wx/window.h>

namespace mainframe {

class TreeFocusKeeper {
public:
    explicit TreeFocusKeeper(const wxWindow& tabFrame);
    ~TreeFocusKeeper();
    TreeFocusKeeper(const TreeFocusKeeper&) = delete;
    TreeFocusKeeper& operator=(const TreeFocusKeeper&) = delete;

private:
    wxWeakRef<wxWindow> m_keep;
};

}  // namespace mainframe

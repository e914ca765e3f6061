#pragma once
// The OK and Cancel of an input property sheet, over the field editors of its pages (in tab order).
// Every page takes part, whether or not the user ever showed it.
//  - OK: each page applies in turn (reads and checks its pending field); the first that fails keeps
//    the sheet open, having made itself the active page and put the focus into its field.
//  - Cancel: the active page is asked; when its modified flag is set it asks "変更を無効にしてよろしいですか"
//    and, on No, checks its pending field again and keeps the sheet open.
//  - A page that changed data calls NotifyModified() (the pages' message 1029 to their sheet):
//    every page of the sheet is then marked modified, so Cancel on any of them asks.

#include <vector>

namespace fields {

class FieldEditor;

class EditSheet {
public:
    void AddPage(FieldEditor& page) { pages_.push_back(&page); }
    int PageCount() const { return static_cast<int>(pages_.size()); }

    bool OnOk();
    // True when the sheet may close.
    bool OnCancel(int activePage);
    void NotifyModified();

private:
    std::vector<FieldEditor*> pages_;
};

}  // namespace fields

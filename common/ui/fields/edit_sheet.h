#pragma once
// The OK, Apply and Cancel of an input property sheet, over its pages in tab order. Every page takes
// part, whether or not the user ever showed it.
//  - OK: each page applies in turn (reads and checks its pending field, then its own checks); the
//    first that fails keeps the sheet open, having made itself the active page (FailedPage()) and
//    put the focus into its field. Once every page has passed, leaving a field checks nothing more.
//  - Apply: the same pass without closing; once every page has passed the pages' modified marks
//    are cleared, which disables Apply again.
//  - Cancel: the active page is asked; when its changed flag is set it asks "変更を無効にしてよろしいですか"
//    and, on No, checks its pending field again and keeps the sheet open. A sheet that closes by
//    Cancel checks nothing more, so a refused value closes without a message.
//  - A page whose data changed calls NotifyModified() (the pages' messages 1028 and 1029 to their
//    sheet): every page of the sheet gets its changed flag, so Cancel on any of them asks.

#include <memory>
#include <vector>

namespace fields {

class FieldEditor;

// What a sheet asks of one of its pages beyond the page's fields. A page presenter derives from it
// and overrides what its page does on OK, Apply or Cancel besides checking its pending field.
class PageLogic {
public:
    virtual ~PageLogic() = default;
    virtual FieldEditor& Fields() = 0;
    // OK or Apply reached the page: its pending field is read and checked whatever has the focus
    // (FieldEditor::OnApply), then what the page checks and hands on of its own. False keeps the
    // sheet open on this page.
    virtual bool OnApply();
    // Cancel while the page is in front; true lets the sheet close.
    virtual bool OnQueryCancel();

    // The mark of a change not yet applied (a radio button clicked): it enables the sheet's Apply.
    void MarkModified(bool marked = true) { marked_ = marked; }
    bool IsMarkedModified() const { return marked_; }

private:
    bool marked_ = false;
};

// A page that does nothing on OK, Apply or Cancel beyond its fields.
class FieldsOnlyPage : public PageLogic {
public:
    explicit FieldsOnlyPage(FieldEditor& fields) : fields_(fields) {}
    FieldEditor& Fields() override { return fields_; }

private:
    FieldEditor& fields_;
};

class EditSheet {
public:
    EditSheet();
    ~EditSheet();
    EditSheet(const EditSheet&) = delete;
    EditSheet& operator=(const EditSheet&) = delete;

    // A page whose only logic is its fields.
    void AddPage(FieldEditor& page);
    void AddPage(PageLogic& page);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    PageLogic& Page(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }

    bool OnOk();
    bool OnApply();
    // The page whose OK or Apply failed last (it is the one to bring to the front); -1 when none did.
    int FailedPage() const { return failed_; }
    // True when the sheet may close.
    bool OnCancel(int activePage);
    void NotifyModified();

    // Apply is enabled while a page carries its modified mark.
    bool IsApplyEnabled() const;
    void ClearModifiedMarks();

private:
    bool ApplyEveryPage();
    void CloseEveryPage();

    std::vector<PageLogic*> pages_;
    std::vector<std::unique_ptr<PageLogic>> fieldsOnly_;
    int failed_ = -1;
};

}  // namespace fields

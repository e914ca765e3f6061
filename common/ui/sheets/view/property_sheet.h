#pragma once
// The property sheets and pages of the option, setting and result editors (README.md beside).
//
// A sheet owns its pages in tab order, each a PropertyPage built with the sheet's tab control as its
// parent and bound to its logic (a fields::PageLogic, or a bare fields::FieldEditor). It is either
//  - run modally (PropertySheet, a dialog with OK, Cancel and Apply under the pages; the opener
//    copies the model's data into the pages' presenters before ShowModal and back after wxID_OK), or
//  - embedded in a form, dialog or page (EmbeddedSheet, created as a child of it and placed with
//    AttachSheetAsChild and PlaceSheetOverControl, sheet_functions.h).
// Either way every page takes part in OK and Apply, visited or not: each reads and checks its pending
// field and then runs its own checks; the first that fails comes to the front and keeps the sheet
// open. Cancel asks the page in front (its changed flag) and then closes without checking anything.

#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/view/field_binding.h"
#include "common/ui/sheets/sheet_layout.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/panel.h>

class wxBookCtrlEvent;
class wxBoxSizer;
class wxButton;
class wxNotebook;

namespace sheets {

class PropertyPage;

// What a sheet is to its pages, whether it runs modally or sits embedded in another window. It is
// the first base of a sheet's window class, so that it outlives the window's children (the tab
// control and the pages) while they are destroyed.
class Sheet {
public:
    virtual ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    // The sheet's own window (the dialog, or the embedded panel).
    virtual wxWindow& SheetWindow() = 0;
    // The tab control: the parent of every page.
    wxNotebook* GetBookCtrl() const { return book_; }

    int PageCount() const { return static_cast<int>(pages_.size()); }
    PropertyPage& Page(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }
    int ActivePage() const;
    void ActivatePage(int index);
    // Shows every page once, from the first to the last, then the one that was in front again.
    void ActivateEveryPage();
    // As ActivateEveryPage where every page has been shown once already: the pages hear of it in the
    // same order, but the tab control keeps the page in front (in a dialog on the screen it would
    // make and map the windows of every page it brought forward). Otherwise ActivateEveryPage.
    void ActivateEveryPageAgain();

    // Every page shows its values (the pages' first display); a sheet runs it when it opens.
    void OpenPages();
    // A page's data changed (the pages' messages 1028 and 1029): every page gets its changed flag, so
    // that Cancel asks whichever page is in front.
    void NotifySheetModified() { logic_.NotifyModified(); }
    // A page's modified mark changed (a modal sheet enables or disables Apply).
    virtual void OnModifiedMarksChanged() {}
    fields::EditSheet& Logic() { return logic_; }

protected:
    Sheet() = default;
    // Creates the tab control as a child of the sheet's window.
    wxNotebook* CreateBook(wxWindow& window);
    // Adds a page (built with GetBookCtrl() as its parent) behind the others.
    void AddPage(PropertyPage* page, const wxString& tab);

    // OK or Apply over every page; false keeps the sheet open with the failing page in front.
    bool ApplyPages(bool closing);
    // Cancel: true when the sheet may close.
    bool CancelPages();

private:
    void OnPageChanged(wxBookCtrlEvent& event);

    wxNotebook* book_ = nullptr;
    std::vector<PropertyPage*> pages_;  // owned by the tab control
    int shownOnce_ = 0;                 // the pages ActivateEveryPage has shown: the first so many
    fields::EditSheet logic_;
};

class PropertyPage : public wxPanel {
public:
    // index: the page's own tab index, where a failing check brings the sheet back.
    PropertyPage(Sheet& sheet, int index, fields::PageLogic& logic);
    // A page whose only logic is its fields.
    PropertyPage(Sheet& sheet, int index, fields::FieldEditor& editor);
    // A page that edits nothing (a result page): OK and Cancel pass it by.
    PropertyPage(Sheet& sheet, int index);
    ~PropertyPage() override;

    Sheet& GetSheet() const { return sheet_; }
    int PageIndex() const { return index_; }
    fields::PageLogic& Logic() { return *logic_; }
    fields::FieldEditor& Fields() { return logic_->Fields(); }

    // Binds the page's edit controls to its fields and shows every value (the edit-field cycle's first
    // step), then AfterOpen. The sheet calls it when it opens.
    void OpenFields();
    // The user changed something that Apply hands on (a radio button): the mark enables Apply.
    void SetModified(bool modified = true);
    // For a page of a form's sheet that makes its controls only when its tab first comes to the front
    // (the pages are alike, and a click on the form's tree item pays for the page it shows): called as
    // the page comes to the front, `make` runs unless `made`, at the next turn of the event loop and
    // only if the page is still in front then. A sheet brings every page to the front once while it
    // is placed; that does not count.
    void MakeIfStillInFront(std::function<bool()> made, std::function<void()> make);

protected:
    // After the values are shown: enable states, the texts of the other controls.
    virtual void AfterOpen() {}
    // The page has come to the front.
    virtual void OnSetActive() {}
    // Where the keyboard focus is, as the field core names the places (a grid's edit ends there).
    fields::FocusPlace WhereIsFocus() { return binding_.WhereIsFocus(); }

private:
    friend class Sheet;

    Sheet& sheet_;
    int index_;
    std::unique_ptr<fields::FieldEditor> ownFields_;
    std::unique_ptr<fields::PageLogic> ownLogic_;
    fields::PageLogic* logic_;
    fields::FieldBinding binding_;
};

// Controls a page of a modal dialog made after the dialog opened (its tab first come to the front)
// get what the dialog's opening gave the others: the labels' letters, read-only fields out of the
// Tab order, fields widened to their values. Nothing outside a dialog. MakeIfStillInFront calls it
// after `make`.
void ReadyControlsMadeLate(wxWindow& page);

// A sheet run modally: the pages above a row of OK, Cancel and Apply (no Help). A derived sheet
// constructs its pages in tab order with AddPage and calls SetupPropertySheet (sheet_functions.h)
// with its width, buttons and placement; Apply starts disabled and follows the pages' modified marks.
// Escape and the close box are Cancel, also where the sheet shows no Cancel button.
// The tabs lie in one row that the toolkit scrolls where it is too narrow, hiding tabs behind its
// arrows: the sheet opens wide enough for every tab caption (those set after the set-up too), as far
// as a laptop's 1366 px screen, or a narrower one it opens on, allows; beyond that the arrows stay.
class PropertySheet : public Sheet, public wxDialog {
public:
    PropertySheet(wxWindow* parent, const wxString& caption);

    wxWindow& SheetWindow() override { return *this; }
    void OnModifiedMarksChanged() override;

    // The names the first input sheets used: AddPage, and SetupPropertySheet with OK and Cancel shown,
    // Apply hidden, the usual captions and the buttons centred.
    void AddFieldPage(PropertyPage* page, const wxString& tab) { AddPage(page, tab); }
    void FinishSheet(int width);

    // What SetupPropertySheet asked for; the sheet lays itself out again by it when it opens.
    struct Setup {
        int width = 0;
        bool show[3] = {true, true, true};  // OK, Cancel, Apply
        int placement = kSheetButtonsCentre;
    };
    void ApplySetup(const Setup& setup);
    // The button row as laid out: the buttons' common width and the gap between two.
    int ButtonWidth() const { return buttonWidth_; }
    int ButtonGap() const { return buttonGap_; }

    // The widest a sheet opens for its tabs: a laptop's screen.
    static constexpr int kWidestScreen = 1366;

protected:
    using Sheet::AddPage;
    bool TransferDataToWindow() override;
    // Lays the sheet out again by its set-up, as it does when it opens: for a page whose controls,
    // made after the sheet opened, need more room than the pages had.
    void LayOutAgain() { LayOut(); }

private:
    // Room a tab takes beside its caption (the toolkit's padding and borders), and the least room
    // it gives a caption (a tab of one character is as wide as one of three).
    static constexpr int kTabPadding = 32;
    static constexpr int kLeastTabCaption = 32;

    void LayOut();
    // The width at which every tab caption shows, no wider than the screen; 0 for a single page.
    int WidthForTabs() const;
    void OnOk(wxCommandEvent& event);
    void OnApply(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void Cancel();

    wxBoxSizer* buttonRow_ = nullptr;
    wxButton* buttons_[3] = {};  // OK, Cancel, Apply; null once the set-up dropped one
    Setup setup_;
    int buttonWidth_ = 0;
    int buttonGap_ = 0;
    int margin_ = 0;  // around the tab control
};

// A sheet that lives as a child of a form, dialog or page for as long as that window does: its pages
// without buttons (the host's OK and Cancel run ApplyPages and CancelPages). Created on the heap with
// its host as parent, then AttachSheetAsChild and PlaceSheetOverControl.
class EmbeddedSheet : public Sheet, public wxPanel {
public:
    explicit EmbeddedSheet(wxWindow* parent, wxWindowID id = wxID_ANY);

    wxWindow& SheetWindow() override { return *this; }
    using Sheet::AddPage;
    using Sheet::ApplyPages;
    using Sheet::CancelPages;
};

}  // namespace sheets

#include "common/ui/sheets/view/property_sheet.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "common/ui/sheets/view/tab_book.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/label_letters.h"
#include "platform/ui/read_only_fields.h"
#include "platform/ui/whole_values.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

namespace sheets {

namespace {
constexpr const char* kApplyLabel = "適用(&A)";
}  // namespace

// ---- Sheet ----

Sheet::~Sheet() = default;

wxNotebook* Sheet::CreateBook(wxWindow& window) {
    book_ = new TabBook(&window);
    book_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) { OnPageChanged(event); });
    return book_;
}

void Sheet::AddPage(PropertyPage* page, const wxString& tab) {
    book_->AddPage(page, tab, pages_.empty());
    pages_.push_back(page);
    logic_.AddPage(page->Logic());
}

int Sheet::ActivePage() const { return book_ != nullptr ? book_->GetSelection() : -1; }

void Sheet::ActivatePage(int index) {
    if (index < 0 || index >= PageCount() || ActivePage() == index) return;
    book_->SetSelection(static_cast<std::size_t>(index));
}

void Sheet::ActivateEveryPage() {
    if (PageCount() == 0) return;
    const int current = std::max(ActivePage(), 0);
    for (int i = 0; i < PageCount(); ++i) ActivatePage(i);
    ActivatePage(current);
    shownOnce_ = PageCount();
}

void Sheet::ActivateEveryPageAgain() {
    if (shownOnce_ < PageCount()) {
        ActivateEveryPage();
        return;
    }
    // The pages ActivateEveryPage brings to the front, in its order: all but the one in front, then
    // that one; none with a single page.
    if (PageCount() < 2) return;
    const int current = std::max(ActivePage(), 0);
    for (int i = 0; i < PageCount(); ++i)
        if (i != current) Page(i).OnSetActive();
    Page(current).OnSetActive();
}

void Sheet::OpenPages() {
    for (PropertyPage* page : pages_) page->OpenFields();
}

void PropertyPage::MakeIfStillInFront(std::function<bool()> made, std::function<void()> make) {
    if (made()) return;
    CallAfter([this, made = std::move(made), make = std::move(make)] {
        const int front = sheet_.ActivePage();
        if (made() || front < 0 || &sheet_.Page(front) != this) return;
        make();
        ReadyControlsMadeLate(*this);
    });
}

void ReadyControlsMadeLate(wxWindow& page) {
    // What the dialog's opening gave the controls it had then (dialog_keys.h): letters of their own
    // beside the dialog's, read-only fields out of the Tab order, fields as wide as their values.
    auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(&page));
    if (dialog == nullptr) return;
    if (platform::LabelLettersGiven()) platform::GiveLettersToLabels(*dialog);
    platform::KeepReadOnlyFieldsOutOfTabOrder(page);
    platform::FitFieldsToValues(page);
}

void Sheet::OnPageChanged(wxBookCtrlEvent& event) {
    event.Skip();
    // A page's own sheet (a tab control on a page) sends its page changes up through this tab
    // control too: they are no change of this sheet's pages.
    if (event.GetEventObject() != book_) return;
    const int index = event.GetSelection();
    if (index >= 0 && index < PageCount()) Page(index).OnSetActive();
}

bool Sheet::ApplyPages(bool closing) {
    const bool passed = closing ? logic_.OnOk() : logic_.OnApply();
    if (!passed) {
        // A failed field has brought its page forward already; a page's own check has not.
        ActivatePage(logic_.FailedPage());
        return false;
    }
    OnModifiedMarksChanged();
    return true;
}

bool Sheet::CancelPages() { return logic_.OnCancel(ActivePage()); }

// ---- PropertyPage ----

PropertyPage::PropertyPage(Sheet& sheet, int index, fields::PageLogic& logic)
    : wxPanel(sheet.GetBookCtrl()), sheet_(sheet), index_(index), logic_(&logic), binding_(*this, logic.Fields()) {
    binding_.SetPageActivator([this] { sheet_.ActivatePage(index_); });
}

PropertyPage::PropertyPage(Sheet& sheet, int index, fields::FieldEditor& editor)
    : wxPanel(sheet.GetBookCtrl()),
      sheet_(sheet),
      index_(index),
      ownLogic_(std::make_unique<fields::FieldsOnlyPage>(editor)),
      logic_(ownLogic_.get()),
      binding_(*this, editor) {
    binding_.SetPageActivator([this] { sheet_.ActivatePage(index_); });
}

PropertyPage::PropertyPage(Sheet& sheet, int index)
    : wxPanel(sheet.GetBookCtrl()),
      sheet_(sheet),
      index_(index),
      ownFields_(std::make_unique<fields::FieldEditor>()),
      ownLogic_(std::make_unique<fields::FieldsOnlyPage>(*ownFields_)),
      logic_(ownLogic_.get()),
      binding_(*this, *ownFields_) {}

PropertyPage::~PropertyPage() = default;

void PropertyPage::OpenFields() {
    binding_.BindControls();
    Fields().Open();
    AfterOpen();
}

void PropertyPage::SetModified(bool modified) {
    logic_->MarkModified(modified);
    sheet_.OnModifiedMarksChanged();
}

// ---- PropertySheet ----

PropertySheet::PropertySheet(wxWindow* parent, const wxString& caption)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE) {
    margin_ = platform::DialogSizeToPixels(*this, 4, 4).x;
    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(CreateBook(*this), 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, margin_);
    buttonRow_ = new wxBoxSizer(wxHORIZONTAL);
    main->Add(buttonRow_, 0, wxEXPAND | wxTOP | wxBOTTOM, margin_);
    SetSizer(main);

    buttons_[0] = new wxButton(this, wxID_OK, wxString::FromUTF8(fields::kOkLabel));
    buttons_[1] = new wxButton(this, wxID_CANCEL, wxString::FromUTF8(fields::kCancelLabel));
    buttons_[2] = new wxButton(this, wxID_APPLY, wxString::FromUTF8(kApplyLabel));
    buttons_[0]->SetDefault();
    buttons_[2]->Disable();

    Bind(wxEVT_BUTTON, &PropertySheet::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &PropertySheet::OnApply, this, wxID_APPLY);
    Bind(wxEVT_BUTTON, &PropertySheet::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CHAR_HOOK, &PropertySheet::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &PropertySheet::OnClose, this);
}

void PropertySheet::FinishSheet(int width) {
    SetupPropertySheet(*this, width, true, true, false, fields::kOkLabel, fields::kCancelLabel, nullptr,
                       kSheetButtonsCentre);
}

void PropertySheet::ApplySetup(const Setup& setup) {
    setup_ = setup;
    LayOut();
}

void PropertySheet::LayOut() {
    // A button the sheet does not show is gone (the sheet has no Help at all).
    for (int i = 0; i < 3; ++i) {
        if (setup_.show[i] || buttons_[i] == nullptr) continue;
        buttons_[i]->Destroy();
        buttons_[i] = nullptr;
    }

    // The buttons share one width, as the framework lays them out, and a gap of 4 dialog units.
    const wxSize unit = platform::DialogSizeToPixels(*this, 50, 14);
    buttonWidth_ = unit.x;
    buttonGap_ = platform::DialogSizeToPixels(*this, 4, 4).x;
    int shown = 0;
    for (wxButton* button : buttons_) {
        if (button == nullptr) continue;
        buttonWidth_ = std::max(buttonWidth_, button->GetBestSize().x);
        ++shown;
    }
    buttonRow_->Clear(false);
    for (wxButton* button : buttons_) {
        if (button == nullptr) continue;
        button->SetMinSize(wxSize(buttonWidth_, -1));
        if (!buttonRow_->IsEmpty()) buttonRow_->AddSpacer(buttonGap_);
        buttonRow_->Add(button, 0);
    }

    // The pages decide the height; the sheet is the given width, wider where its pages or its tab
    // captions need it.
    for (int i = 0; i < PageCount(); ++i) Page(i).InvalidateBestSize();
    GetBookCtrl()->InvalidateBestSize();
    SetMinSize(wxDefaultSize);
    Fit();
    const wxSize fitted = GetSize();
    const int width = std::max(setup_.width, WidthForTabs());
    if (fitted.x < width) SetSize(width, fitted.y);

    const int first = FirstButtonX(0, GetClientSize().x, buttonWidth_, buttonGap_, shown, setup_.placement);
    buttonRow_->Prepend(std::max(first, 0), 0);
    Layout();
    LayOutPagesAtBookSize(*this);
    SetMinSize(GetSize());
}

int PropertySheet::WidthForTabs() const {
    const wxNotebook* book = GetBookCtrl();
    if (book == nullptr || book->GetPageCount() < 2) return 0;
    const int padding = FromDIP(kTabPadding);
    const int least = FromDIP(kLeastTabCaption);
    // The tab row, the tab control's own frame, the margins around it and the window's frame.
    int needed = padding + 2 * margin_ + (GetSize().x - GetClientSize().x);
    for (std::size_t i = 0; i < book->GetPageCount(); ++i)
        needed += std::max(book->GetTextExtent(book->GetPageText(i)).x, least) + padding;
    const int display = wxDisplay::GetFromWindow(this);
    const int screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea().width;
    return std::min({needed, screen, kWidestScreen});
}

bool PropertySheet::TransferDataToWindow() {
    OpenPages();
    ActivateEveryPageAgain();
    LayOut();
    // The sheet on the screen takes the keyboard, as a window coming up does (bringing the pages
    // forward on the screen, as the sheet did here before, gave it the keyboard as well).
    if (IsShown() && !IsActive()) Raise();
    return wxDialog::TransferDataToWindow();
}

void PropertySheet::OnModifiedMarksChanged() {
    if (buttons_[2] != nullptr) buttons_[2]->Enable(Logic().IsApplyEnabled());
}

void PropertySheet::OnOk(wxCommandEvent&) {
    if (!ApplyPages(true)) return;
    if (!Validate() || !TransferDataFromWindow()) return;
    fields::EndDialogWith(*this, wxID_OK);
}

void PropertySheet::OnApply(wxCommandEvent&) { ApplyPages(false); }

void PropertySheet::OnCancel(wxCommandEvent&) { Cancel(); }

void PropertySheet::Cancel() {
    if (!CancelPages()) return;
    fields::EndDialogWith(*this, wxID_CANCEL);
}

void PropertySheet::OnCharHook(wxKeyEvent& event) {
    // Escape is Cancel, also on a sheet that shows no Cancel button.
    if (event.GetKeyCode() == WXK_ESCAPE) {
        Cancel();
        return;
    }
    event.Skip();
}

void PropertySheet::OnClose(wxCloseEvent& event) {
    if (!IsModal()) {
        event.Skip();
        return;
    }
    Cancel();
    if (IsModal() && event.CanVeto()) event.Veto();
}

// ---- EmbeddedSheet ----

EmbeddedSheet::EmbeddedSheet(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {
    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(CreateBook(*this), 1, wxEXPAND);
    SetSizer(main);
}

}  // namespace sheets

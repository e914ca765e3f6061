#include "common/ui/sheets/view/sheet_functions.h"

#include <algorithm>
#include <map>

#include "common/ui/sheets/view/property_sheet.h"
#include "common/ui/sheets/view/tab_book.h"
#include "platform/ui/whole_values.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

namespace sheets {

namespace {

// The toolkit's least width of a tab control's row of tabs. Asked of the control itself, the toolkit
// measures every control of every page as well (some 20 million instructions for a sheet of pages
// of fields and sheets within them, at a form's first click); the row alone is asked of a hidden
// control of the same style and captions over empty pages, once per font, style and row of captions.
int TabRowLeastWidth(const wxBookCtrlBase& book) {
    if (book.GetPageCount() == 0) return 0;
    const wxString key = TabRowKey(book);
    static std::map<wxString, int> known;
    const auto found = known.find(key);
    if (found != known.end()) return found->second;
    auto* row = new wxNotebook();
    row->Hide();
    row->Create(book.GetParent(), wxID_ANY, wxDefaultPosition, wxDefaultSize, book.GetWindowStyleFlag());
    row->SetFont(book.GetFont());
    for (std::size_t page = 0; page < book.GetPageCount(); ++page)
        row->AddPage(new wxPanel(row), book.GetPageText(page));
    const int least = platform::ToolkitLeastWidth(*row);
    row->Destroy();
    if (least >= 0) known.emplace(key, least);
    return least;
}

// The toolkit's least width of a tab control beyond the width its pages ask of wx: what its row of
// tabs needs more than the pages.
int TabRowExcess(const wxBookCtrlBase& book) {
    const int least = TabRowLeastWidth(book);
    return least >= 0 ? least - book.GetBestSize().x : 0;
}

// The room a tab control leaves its pages: its client area less its tabs and border, as the control
// reckons them before the toolkit has placed it.
wxSize PageRoom(const wxBookCtrlBase& book) {
    const wxSize frame = book.CalcSizeFromPage(wxSize(0, 0));
    const wxSize client = book.GetClientSize();
    return wxSize(std::max(client.x - frame.x, 0), std::max(client.y - frame.y, 0));
}

}  // namespace

void LayOutPagesAtBookSize(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel()) continue;
        auto* book = dynamic_cast<wxBookCtrlBase*>(child);
        if (book == nullptr) {
            LayOutPagesAtBookSize(*child);
            continue;
        }
        const wxSize room = PageRoom(*book);
        for (std::size_t i = 0; i < book->GetPageCount(); ++i) {
            wxWindow& page = *book->GetPage(i);
            page.InvalidateBestSize();
            const wxSize least = page.GetBestSize();
            page.SetSize(wxSize(std::max(room.x, least.x), std::max(room.y, least.y)));
            page.Layout();
            LayOutPagesAtBookSize(page);
        }
    }
}

void SetupPropertySheet(PropertySheet& sheet, int width, bool showOk, bool showCancel, bool showApply,
                        const char* okCaption, const char* cancelCaption, const char* applyCaption,
                        int placement) {
    const struct {
        int id;
        const char* caption;
    } buttons[] = {{wxID_OK, okCaption}, {wxID_CANCEL, cancelCaption}, {wxID_APPLY, applyCaption}};
    for (const auto& button : buttons) {
        if (button.caption == nullptr) continue;
        if (auto* control = dynamic_cast<wxButton*>(sheet.FindWindow(button.id))) {
            control->SetLabel(wxString::FromUTF8(button.caption));
        }
    }
    PropertySheet::Setup setup;
    setup.width = width;
    setup.show[0] = showOk;
    setup.show[1] = showCancel;
    setup.show[2] = showApply;
    setup.placement = placement;
    sheet.ActivateEveryPage();
    sheet.ApplySetup(setup);
}

void SetPageCaption(Sheet& sheet, int page, const std::string& caption) {
    if (page < 0 || page >= sheet.PageCount()) return;
    sheet.GetBookCtrl()->SetPageText(static_cast<std::size_t>(page), wxString::FromUTF8(caption));
}

bool AttachSheetAsChild(wxWindow& parent, EmbeddedSheet& sheet, bool visible) {
    if (sheet.GetHandle() == nullptr) return false;
    if (sheet.GetParent() != &parent) sheet.Reparent(&parent);
    sheet.SetWindowStyleFlag(sheet.GetWindowStyleFlag() | wxTAB_TRAVERSAL);
    parent.SetWindowStyleFlag(parent.GetWindowStyleFlag() | wxTAB_TRAVERSAL);
    sheet.OpenPages();
    sheet.Show(visible);
    return true;
}

bool MoveEmbeddedSheet(wxWindow& parent, EmbeddedSheet& sheet, int left, int top, int right, int bottom) {
    if (sheet.GetParent() != &parent) return false;
    // The tab control fills the sheet, so it keeps its margins inside it as the sheet changes size.
    sheet.SetSize(left, top, right - left, bottom - top);
    sheet.Layout();
    sheet.Refresh();
    sheet.ActivateEveryPage();
    return true;
}

bool PlaceSheetOverControl(wxWindow& parent, EmbeddedSheet& sheet, int controlId) {
    wxWindow* placeholder = parent.FindWindow(controlId);
    if (placeholder == nullptr || placeholder == &sheet) return false;
    // The sheet's least size is the placeholder's where it has one, not the size it happens to
    // have: its parent may have been laid out before it had its own size (a page not yet shown, at
    // its first 20 x 20), or larger than it will be (a form before its pane sizes it).
    wxRect rect = placeholder->GetRect();
    const wxSize asked = placeholder->GetMinSize();
    if (asked.x >= 0) rect.width = asked.x;
    if (asked.y >= 0) rect.height = asked.y;
    placeholder->Hide();
    if (wxSizer* sizer = placeholder->GetContainingSizer()) {
        // The placeholder's size, or more where the sheet's pages need it (a list with all its
        // columns): the window around grows rather than cut the pages off. In a window that
        // scrolls (a form in its pane) the placeholder's least size (the template's) rather than
        // the size it was stretched to in the pane at the time: the sheet grows and shrinks with
        // the pane as the placeholder did, and the window scrolls below that.
        const wxSize place = dynamic_cast<wxScrollHelper*>(&parent) != nullptr ? placeholder->GetEffectiveMinSize() : rect.GetSize();
        wxSize best = sheet.GetBestSize();
        // The tab control's best size counts its pages, not its row of tabs: the toolkit lays the
        // row out whole, so the sheet is at least as wide as the row and the margins around it.
        if (const wxBookCtrlBase* book = sheet.GetBookCtrl())
            best.x = std::max(best.x, best.x + TabRowExcess(*book));
        sheet.SetMinSize(wxSize(std::max(place.x, best.x), std::max(place.y, best.y)));
        // In a laid-out window the sheet takes the placeholder's place in the layout.
        sizer->Replace(placeholder, &sheet);
        parent.Layout();
        sheet.ActivateEveryPage();
        LayOutPagesAtBookSize(sheet);
        return true;
    }
    sheet.SetMinSize(rect.GetSize());
    const bool moved =
        MoveEmbeddedSheet(parent, sheet, rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1);
    LayOutPagesAtBookSize(sheet);
    return moved;
}

}  // namespace sheets

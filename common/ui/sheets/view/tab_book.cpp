#include "common/ui/sheets/view/tab_book.h"

#include <map>
#include <utility>

namespace sheets {

TabBook::TabBook(wxWindow* parent) : wxNotebook(parent, wxID_ANY) {}

wxSize TabBook::CalcSizeFromPage(const wxSize& sizePage) const {
    // The toolkit adds to a page the same frame whatever the page's size: the frame is kept by what
    // decides it (the font, the side of the tabs, the captions).
    const wxString key = TabRowKey(*this);
    static std::map<wxString, wxSize> frames;
    auto found = frames.find(key);
    if (found == frames.end()) found = frames.emplace(key, wxNotebook::CalcSizeFromPage(wxSize(0, 0))).first;
    return sizePage + found->second;
}

const wxString& TabBook::FontKey() const {
    if (m_fontKey.empty()) m_fontKey = GetFont().GetNativeFontInfoDesc();
    return m_fontKey;
}

wxString TabRowKey(const wxBookCtrlBase& book) {
    wxString key;
    const auto* tabs = dynamic_cast<const TabBook*>(&book);
    key << (tabs != nullptr ? tabs->FontKey() : book.GetFont().GetNativeFontInfoDesc()) << '\n'
        << book.GetWindowStyleFlag();
    for (std::size_t page = 0; page < book.GetPageCount(); ++page) key << '\n' << book.GetPageText(page);
    return key;
}

bool TabBook::SetFont(const wxFont& font) {
    m_fontKey.clear();
    return wxNotebook::SetFont(font);
}

}  // namespace sheets

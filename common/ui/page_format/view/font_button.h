#pragma once
// A font of the page-format pages as the user sees and changes it: the face and the size in two
// statics beside a button "ﾌｫﾝﾄ変更..." (the header/footer page) or "..." (the font page) that opens
// the toolkit's font chooser on it (font_choice.h has what is shown and what is stored).

#include <wx/string.h>

class CUseFontInfo;
class wxSizer;
class wxStaticText;
class wxWindow;

namespace page_format {

// The font chooser on the record (screen fonts; sizes held within 6-20 points after it, as GTK's
// chooser has no limits); true on OK, the record then holding the chosen face, size, weight and
// italic.
bool ChooseReportFont(wxWindow* parent, CUseFontInfo& record);

// The name and size statics of one font.
class FontStatics {
public:
    // Creates the two statics (ids nameId and sizeId) with `parent` as their parent.
    FontStatics(wxWindow* parent, int nameId, int sizeId);
    void Show(const CUseFontInfo& record);
    wxStaticText* Name() const { return name_; }
    wxStaticText* Size() const { return size_; }

private:
    wxStaticText* name_;
    wxStaticText* size_;
};

}  // namespace page_format

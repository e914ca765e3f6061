#pragma once
// Base of the read-only result sheets ("CPSheetDisp..."): a modal sheet that the opener builds on its
// stack with (parent, first page), whose pages it fills through the sheet's page accessors before
// ShowModal; one closing button at the right. Every page fills itself when the sheet opens; the
// sheet changes no data, so the opener ignores its result.

#include "common/ui/sheets/view/property_sheet.h"

#include <string>

namespace results {

class ResultSheet : public sheets::PropertySheet {
public:
    // The closing button's caption of the bending and shear result sheets.
    static constexpr const char* kCloseCaption = "閉じる";

    // The tab caption of a page in place of its template's caption.
    void SetPageCaption(int page, const std::string& caption);

protected:
    ResultSheet(wxWindow* parent, const char* caption);
    // Adds a page (built on this sheet with the next index) behind the others, under its caption.
    template <class Page, class... Args>
    Page& AddResultPage(const char* tab, Args... args) {
        auto* page = new Page(*this, PageCount(), args...);
        AddPage(page, wxString::FromUTF8(tab));
        return *page;
    }
    // After the pages: the page in front, then OK alone at the right (okCaption null: its own
    // caption) and the width (wider where the tab captions need it, as every sheet).
    void FinishResultSheet(int firstPage, int width, const char* okCaption);

private:
    bool TransferDataToWindow() override;
};

}  // namespace results

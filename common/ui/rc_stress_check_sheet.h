#pragma once
// The stress-check sheets: one read-only page per reinforced face ("応力計算結果"), two, three or
// four of them. The opener names each tab (the face name followed by "鉄筋"), fills page i with
// face i's stresses and runs the sheet modally; only OK closes it. The pages carry the program's
// control ids (the pier's unless given).

#include "common/ui/rc_stress_check_page.h"

#include "common/ui/sheets/view/property_sheet.h"

#include <string>
#include <vector>

class CRcPSheetChkBase : public sheets::PropertySheet {
public:
    static constexpr const char* kCaption = "応力計算結果";

    // Tab i shows the i-th face; firstPage is the tab selected when the sheet opens.
    CRcPPageChkDbl& GetCheckPage(int tab) const { return *m_pages.at(static_cast<size_t>(tab)); }
    int GetCheckPageCount() const { return static_cast<int>(m_pages.size()); }
    void SetPageCaption(int tab, const std::string& caption);

protected:
    CRcPSheetChkBase(wxWindow* parent, int pageCount, int firstPage, const StressResultIds& ids);

private:
    bool TransferDataToWindow() override;

    std::vector<CRcPPageChkDbl*> m_pages;  // owned by the sheet's notebook
};

class CRcPSheetChkDbl : public CRcPSheetChkBase {
public:
    explicit CRcPSheetChkDbl(wxWindow* parent, int firstPage = 0, const StressResultIds& ids = kPierStressResultIds)
        : CRcPSheetChkBase(parent, 2, firstPage, ids) {}
};

class CRcPSheetChk3 : public CRcPSheetChkBase {
public:
    explicit CRcPSheetChk3(wxWindow* parent, int firstPage = 0, const StressResultIds& ids = kPierStressResultIds)
        : CRcPSheetChkBase(parent, 3, firstPage, ids) {}
};

class CRcPSheetChk4 : public CRcPSheetChkBase {
public:
    explicit CRcPSheetChk4(wxWindow* parent, int firstPage = 0, const StressResultIds& ids = kPierStressResultIds)
        : CRcPSheetChkBase(parent, 4, firstPage, ids) {}
};

#pragma once
// "軸方向主鉄筋の配筋": the bar arrangements of two faces of a section, "上面配筋" (face 0) and "下面配筋"
// (face 1), 430 wide, OK at the right. The opener hands each page its section (and may give a page
// another face, section or tab caption) before ShowModal.
//
//     CPSheetDispSteelArrange sheet(parent);
//     for (int face = 0; face < 2; ++face) sheet.FacePage(face).m_pSection = root.GetSection();
//     sheet.ShowModal();

#include "common/ui/results/view/result_sheet.h"
#include "common/ui/results/view/steel_arrange_page.h"

#include <array>

class CPSheetDispSteelArrange : public results::ResultSheet {
public:
    // String 127 of the pier program; the abutment program passes its own caption.
    static constexpr const char* kCaption = "軸方向主鉄筋の配筋";
    static constexpr int kWidth = 430;

    explicit CPSheetDispSteelArrange(wxWindow* parent, int firstPage = 0, const char* caption = kCaption);

    CPPageDispSteelArrange& FacePage(int tab) const { return *pages_.at(static_cast<std::size_t>(tab)); }

private:
    std::array<CPPageDispSteelArrange*, 2> pages_{};  // owned by the tab control
};

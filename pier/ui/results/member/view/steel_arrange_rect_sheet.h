#pragma once
// The bar layers of the four faces of a rectangular section, one read-only page per face (dialog 763
// "上下鉄筋"), in a sheet that the rectangle's main-bar display (dialog 764) embeds over its control
// 1836. Whenever the page in front has been filled, or a page comes to the front, it tells the host
// its tab, and the host shows the provided area and the bar ratio of that page's face.
//
// Dialog 764, in its initialisation:
//
//     m_sheet = new pier::CPSheetDispSteelArrRect4(this);
//     m_sheet->SetOnPageShown([this](int tab) { ShowFaceAreas(m_sheet->FacePage(tab).m_nFace); });
//     m_sheet->ShowSection(section);                    // page i shows face i, tabs "終点側" ...
//     sheets::AttachSheetAsChild(*this, *m_sheet);      // fills the pages
//     sheets::PlaceSheetOverControl(*this, *m_sheet, 1836);

#include "common/ui/results/result_table.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <array>
#include <functional>

class CRcBase;

namespace platform {
class FlexGrid;
}

namespace pier {

class CPSheetDispSteelArrRect4;

class CPPageDispSteelArrangeRect : public sheets::PropertyPage {
public:
    static constexpr int kTemplateId = 763;
    static constexpr const char* kCaption = "上下鉄筋";
    static constexpr int kGridId = 1525;

    CPPageDispSteelArrangeRect(CPSheetDispSteelArrRect4& sheet, int index);

    int m_nTabIndex = 0;                  // told to the host
    int m_nFace = -1;                     // -1: none yet
    const CRcBase* m_pSection = nullptr;  // none yet

    // Fills the grid from the inputs again and, when the page is in front, tells the host.
    void Refill();
    platform::FlexGrid& Grid() const { return *grid_; }
    const results::ResultTable& ShownLayers() const { return layers_; }

private:
    void AfterOpen() override { Refill(); }
    void OnSetActive() override;

    CPSheetDispSteelArrRect4& owner_;
    platform::FlexGrid* grid_ = nullptr;
    results::ResultTable layers_;
};

class CPSheetDispSteelArrRect4 : public sheets::EmbeddedSheet {
public:
    // The tabs of faces 0 to 3.
    static constexpr std::array<const char*, 4> kFaceTabs{"終点側", "起点側", "左側", "右側"};

    // A child of the dialog that embeds it; tab i captioned kFaceTabs[i].
    explicit CPSheetDispSteelArrRect4(wxWindow* host);

    CPPageDispSteelArrangeRect& FacePage(int tab) const { return *pages_.at(static_cast<std::size_t>(tab)); }
    // Page i shows face i of the section (none: every page empty); pages already open fill again.
    void ShowSection(const CRcBase* section);
    // The host's answer to a page that was filled or came to the front, with its tab index.
    void SetOnPageShown(std::function<void(int tab)> notify) { notify_ = std::move(notify); }
    void NotifyPageShown(int tab) const {
        if (notify_) notify_(tab);
    }

private:
    std::array<CPPageDispSteelArrangeRect*, 4> pages_{};  // owned by the tab control
    std::function<void(int)> notify_;
};

}  // namespace pier

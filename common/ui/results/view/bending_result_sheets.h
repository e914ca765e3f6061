#pragma once
// The bending result sheets of a check position that both programs open (caption "曲げﾓｰﾒﾝﾄに対する
// 照査結果", 590 wide, "閉じる" at the right): the allowable-stress page and the minimum-rebar page,
// the latter twice where both member checks ran (beam member first), and in the section-change sheets
// the allowable-stress page twice (the section-change position, then the anchorage position). The
// opener fills the pages through the accessors (numbered in tab order among pages of their kind) and
// sets the tab captions where the member's display asks for its own.
//
//     CPSheetDispChangeAsminColumn sheet(parent);
//     sheet.MomentPage(0).m_pResultRoot = &root;                 // ... every input of every page
//     sheet.MomentPage(1).m_nResultKind = 0;                     // the anchorage part
//     sheet.SetPageCaption(0, "応力度照査(断面変化位置)");
//     sheet.ShowModal();

#include "common/ui/results/view/asmin_result_page.h"
#include "common/ui/results/view/moment_result_page.h"
#include "common/ui/results/view/result_sheet.h"

#include <vector>

// What the four sheets share: their pages of the two kinds, in tab order.
class CPSheetDispBendingBase : public results::ResultSheet {
public:
    // String 124 of the pier program (157 of the abutment program reads the same).
    static constexpr const char* kCaption = "曲げﾓｰﾒﾝﾄに対する照査結果";
    static constexpr int kWidth = 590;

    CPPageDispMomentResult& MomentPage(int n = 0) const { return *moments_.at(static_cast<std::size_t>(n)); }
    CPPageDispAsminResult& AsminPage(int n = 0) const { return *asmins_.at(static_cast<std::size_t>(n)); }
    int MomentPageCount() const { return static_cast<int>(moments_.size()); }
    int AsminPageCount() const { return static_cast<int>(asmins_.size()); }

protected:
    // The sheet with `moments` allowable-stress pages followed by `asmins` minimum-rebar pages.
    CPSheetDispBendingBase(wxWindow* parent, int firstPage, int moments, int asmins);

private:
    std::vector<CPPageDispMomentResult*> moments_;  // owned by the tab control
    std::vector<CPPageDispAsminResult*> asmins_;
};

class CPSheetDispAsminBeam : public CPSheetDispBendingBase {
public:
    explicit CPSheetDispAsminBeam(wxWindow* parent, int firstPage = 0) : CPSheetDispBendingBase(parent, firstPage, 1, 1) {}
};

class CPSheetDispAsminColumn : public CPSheetDispBendingBase {
public:
    explicit CPSheetDispAsminColumn(wxWindow* parent, int firstPage = 0)
        : CPSheetDispBendingBase(parent, firstPage, 1, 2) {}
};

class CPSheetDispChangeAsminBeam : public CPSheetDispBendingBase {
public:
    explicit CPSheetDispChangeAsminBeam(wxWindow* parent, int firstPage = 0)
        : CPSheetDispBendingBase(parent, firstPage, 2, 1) {}
};

class CPSheetDispChangeAsminColumn : public CPSheetDispBendingBase {
public:
    explicit CPSheetDispChangeAsminColumn(wxWindow* parent, int firstPage = 0)
        : CPSheetDispBendingBase(parent, firstPage, 2, 2) {}
};

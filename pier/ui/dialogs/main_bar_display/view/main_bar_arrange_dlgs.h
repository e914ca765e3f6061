#pragma once
// "軸方向主鉄筋の配筋" on the screen: the four read-only displays of a section's main bars
// (../main_bar_arrange_presenter.h says what each shows).
//
//   CMainBarArrangeDlg     737  the values H, B, d with their labels, Asn, As, p and the layer grid
//                               (shared with the abutment program)
//   CMainBarArrange758Dlg  758  Asn, As, p, the dimension text, the ring grid (ovals)
//   CMainBarArrange760Dlg  760  the same for the rounded rectangle
//   CMainBarArrange764Dlg  764  Asn, As, p of the face whose tab is in front, the dimension text,
//                               the four face tabs (CPSheetDispSteelArrRect4) and "配筋詳細(&D)...",
//                               which shows the detailed arrangement in dialog 722, read-only
//
// Opener contract: construct with the parent, set m_pSection (and, for 737, m_bRealCount), ShowModal;
// nothing comes back. RunMainBarArrangeDialog picks the dialog by the section's shape kind.

#include "common/ui/dialogs/main_bar_display/view/main_bar_arrange_dlg.h"
#include "pier/ui/dialogs/main_bar_display/main_bar_arrange_presenter.h"

class CRcBase;

namespace pier {

class CPSheetDispSteelArrRect4;

// 737 is the dialog both programs share (common/ui/dialogs/main_bar_display/view).
using ::CMainBarArrangeDlg;

class CMainBarArrange758Dlg : public CMainBarArrangeDlg {
public:
    using CMainBarArrangeDlg::CMainBarArrangeDlg;

protected:
    void Build() override;
};
using CMainBarArrange760Dlg = CMainBarArrange758Dlg;

class CMainBarArrange764Dlg : public CMainBarArrangeDlg {
public:
    using CMainBarArrangeDlg::CMainBarArrangeDlg;
    CPSheetDispSteelArrRect4& Sheet() const { return *m_sheet; }
    // The face whose values are shown (-1 before a tab reported).
    int ShownFace() const { return m_face; }

protected:
    void Build() override;

private:
    void OnDetail(wxCommandEvent& event);

    CPSheetDispSteelArrRect4* m_sheet = nullptr;  // a child window
    int m_face = -1;
};

// The display of the section's shape over `parent`; false for a shape without one.
bool RunMainBarArrangeDialog(wxWindow* parent, const CRcBase& section, bool realCount = false);

}  // namespace pier

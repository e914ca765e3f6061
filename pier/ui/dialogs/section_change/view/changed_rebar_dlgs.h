#pragma once
// "断面変化後の配筋の設定" on the screen (../changed_rebar_presenters.h says what they decide):
//
//   CChangedSectionRebarDlg     476  two face sheets over the frames 1890 (current, read-only) and
//                                    1892 (after the change), picture 814 between them, "次へ(N)...",
//                                    "ｷｬﾝｾﾙ", "配筋詳細(&S)..." (1530), "詳細配筋削除(&R)" (1532)
//   CChangedSectionRebar479Dlg  479  the groups "現在の配筋" and "断面変化後の配筋", each with As (1065,
//                                    1068), p (1066, 1069) and its layer grid (1894, 1896)
//
// Opener contract: Presenter().CopyIn(...), ShowModal; wxID_OK lets the wizard go on with the new
// bars in the record after the change, wxID_CANCEL makes it drop the new section change.
//
// The face sheets of 476 (CPSheetColumnChangeArrangeDouble, ...Triple, ...Quartette) come from the
// column's check pages through SetChangeArrangeSheetMaker, so that this dialog does not depend on
// them; without a maker the frames stay empty and OK checks the faces alone.

#include "pier/ui/dialogs/section_change/changed_rebar_presenters.h"

#include <array>
#include <functional>

#include <wx/dialog.h>

class CRcBentStArrInfo;
class CRcMember;

namespace platform {
class FlexGrid;
}
namespace sheets {
class EmbeddedSheet;
}

namespace pier {

// One side's face sheet: a child of `host` with a page per face or merged pair (read-only for the
// current section), its tabs captioned; the dialog attaches and places it.
struct ChangeArrangeSheetRequest {
    bool startEndAlike = false;
    bool leftRightAlike = false;
    bool readOnly = true;
    const CRcMember* member = nullptr;
    CRcBentStArrInfo* record = nullptr;
    const CRcBentStArrInfo* current = nullptr;  // whose layer counts the pages show
};
using ChangeArrangeSheetMaker = std::function<sheets::EmbeddedSheet*(wxWindow& host, const ChangeArrangeSheetRequest&)>;
void SetChangeArrangeSheetMaker(ChangeArrangeSheetMaker maker);

class CChangedSectionRebarDlg : public wxDialog {
public:
    static constexpr int kIdLeftFrame = 1890;
    static constexpr int kIdRightFrame = 1892;
    static constexpr int kIdPicture = 1075;
    static constexpr int kIdDetail = 1530;
    static constexpr int kIdDeleteDetail = 1532;

    explicit CChangedSectionRebarDlg(wxWindow* parent);
    ChangedSectionRebarPresenter& Presenter() { return m_presenter; }
    // The sheets (null without a maker).
    sheets::EmbeddedSheet* LeftSheet() const { return m_sheets[0]; }
    sheets::EmbeddedSheet* RightSheet() const { return m_sheets[1]; }

private:
    bool TransferDataToWindow() override;
    void UpdateButtons();
    void OnOk(wxCommandEvent& event);
    void OnDetail(wxCommandEvent& event);
    void OnDeleteDetail(wxCommandEvent& event);

    ChangedSectionRebarPresenter m_presenter;
    std::array<sheets::EmbeddedSheet*, 2> m_sheets{};  // child windows
    bool m_opened = false;
};

class CChangedSectionRebar479Dlg : public wxDialog {
public:
    static constexpr int kIdLeftGrid = 1894;
    static constexpr int kIdRightGrid = 1896;

    explicit CChangedSectionRebar479Dlg(wxWindow* parent);
    ChangedSectionRebar479Presenter& Presenter() { return m_presenter; }
    platform::FlexGrid& Grid(int side) const { return *m_grids[side == 1 ? 1 : 0]; }

private:
    bool TransferDataToWindow() override;
    void ShowSums();
    void OnOk(wxCommandEvent& event);

    ChangedSectionRebar479Presenter m_presenter;
    std::array<platform::FlexGrid*, 2> m_grids{};
};

}  // namespace pier

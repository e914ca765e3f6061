#include "pier/app/footing/changed_case_list_dlg.h"

#include "common/model/text/name_tables.h"
#include "common/rc/positions/shear_recalc_points.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <array>
#include <string>

namespace pier {

namespace {

constexpr int kHeadRows = 2, kHeadCols = 4, kCols = 8;
constexpr std::array<int, kCols> kWidthsTwips = {1000, 900, 800, 900, 900, 900, 1100, 1100};

const char* TargetMark(std::int32_t change) {
    if (change == 1) return "×";
    if (change == 2) return "○";
    return "-";
}

const char* RecalcMark(std::int32_t change) { return change != 0 ? "再計算" : "-"; }

}  // namespace

CChangedCaseListDlg::CChangedCaseListDlg(wxWindow* parent, const CShearCalcCheckRoot& list)
    : wxDialog(parent, wxID_ANY, U("計算対象/せん断ｽﾊﾟﾝの変更があった計算ｹｰｽ"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_list(list) {
    m_grid = new platform::FlexGrid(this, kIdGrid);
    FillGrid();
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, U("再計算実行"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")), 0, wxALL, 5);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_grid, 1, wxALL | wxEXPAND, 5);
    top->Add(new wxStaticText(this, wxID_ANY, U("○･･･非対象から計算対象に変更/×･･･計算対象から非対象に変更")), 0,
             wxLEFT | wxRIGHT, 10);
    top->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 5);
    SetSizerAndFit(top);
}

void CChangedCaseListDlg::FillGrid() {
    platform::FlexGrid& grid = *m_grid;
    const int points = static_cast<int>(m_list.GetPointCount());
    grid.SetRedraw(false);
    grid.SetCols(kCols);
    grid.SetRows(points + kHeadRows);
    grid.SetFixedRows(kHeadRows);
    grid.SetFixedCols(kHeadCols);
    for (int col = 0; col < kCols; ++col) grid.SetColWidthTwips(col, kWidthsTwips[static_cast<std::size_t>(col)]);
    for (int col = 0; col <= 4; ++col) grid.SetMergeCol(col, true);
    for (int row = 0; row < kHeadRows; ++row) grid.SetMergeRow(row, true);
    // Only the headings merge: equal case numbers of neighbouring points stay apart.
    grid.SetMergeFixedOnly(true);

    // Both heading rows carry the same text in the first five columns, so each shows as one cell.
    static const char* const kTopHeads[kCols] = {"地震時ﾚﾍﾞﾙ", "断面", "鉄筋位置", "照査番号", "計算ｹｰｽ",
                                                  "変更内容", "変更内容", "変更内容"};
    static const char* const kSubHeads[kCols] = {"地震時ﾚﾍﾞﾙ", "断面", "鉄筋位置", "照査番号", "計算ｹｰｽ",
                                                  "計算対象", "せん断ｽﾊﾟﾝ", "Ｓsの計算"};
    for (int col = 0; col < kCols; ++col) {
        grid.SetTextMatrix(0, col, kTopHeads[col]);
        grid.SetTextMatrix(1, col, kSubHeads[col]);
    }

    int row = kHeadRows;
    for (const CShearCalcCheckPosition& position : m_list.GetPositions())
        for (const CShearCalcCheckInfo& point : position.m_points) {
            const std::array<std::string, kCols> texts = {
                position.m_nLevel1 != 0 ? "ﾚﾍﾞﾙ1" : "ﾚﾍﾞﾙ2",
                GetFootingSectionName(position.m_nSection, 1),
                GetRebarSideName(position.m_nSide),
                std::to_string(position.m_nPosition + 1),
                std::to_string(point.m_nResultIndex + 1),
                TargetMark(point.m_nTargetChange),
                RecalcMark(point.m_nSpanChange),
                RecalcMark(point.m_nSsChange),
            };
            for (int col = 0; col < kCols; ++col) grid.SetTextMatrix(row, col, texts[static_cast<std::size_t>(col)]);
            ++row;
        }
    for (int r = 0; r < grid.Rows(); ++r)
        for (int col = 0; col < kCols; ++col) grid.SetCellAlign(r, col, platform::FlexAlignment::CenterCenter);
    grid.SetRedraw(true);
    if (points > 0) grid.SetGridCursor(kHeadRows, 4);
}

bool ConfirmChangedCases(wxWindow* parent, const CShearCalcCheckRoot& list) {
    CChangedCaseListDlg dialog(parent, list);
    return dialog.ShowModal() == wxID_OK;
}

}  // namespace pier

#pragma once
// "柱の照査結果" (CPSheetDispColumnResult, 475 wide, "閉じる" alone at the right): the bending result
// page (CPPageDispColumnMomentResult, ../column_moment_result.h) and the shear result page
// (CPPageDispColumnShearResult), which hosts the column's shear check sheet in display mode over its
// placeholder 1523 with the tabs "橋軸方向" and "橋軸直角方向". "表示方向の選択" (CDirectionSelectDlg, 766)
// asks for the direction of a section.
//
// The windows it shares with the column's level-1 check (the elevation of the bending check dialog,
// the shear check sheet showing its results, the resisting-moment figure 762) stand in
// ColumnResultWindows; a test may install its own.

#include "common/graphics/surface/drawing_surface.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/frame/menu_blocks.h"
#include "pier/ui/results/column/column_moment_result.h"

#include <functional>

#include <wx/dialog.h>

namespace platform {
class FlexGrid;
}

namespace pier {

class CTarvoPCalc;

struct ColumnResultWindows {
    // The elevation in a frame of width × height units (0.1 mm, y up).
    std::function<void(graphics::DrawingSurface&, const CTarvoPCalc&, int width, int height)> elevation;
    // The column's shear check sheet in display mode, as a child of `page` (null: none).
    std::function<sheets::EmbeddedSheet*(wxWindow& page, const ui::ColumnResultBlock& block)> shearSheet;
    // The resisting-moment figure of a direction.
    std::function<void(wxWindow* parent, const CPierColumnInfo& column, int direction, bool yieldTitle)> resistingMoment;
};
// Installs the windows (each member left empty keeps the one in use).
void SetColumnResultWindows(ColumnResultWindows windows);

// "表示方向の選択": the direction chosen (0, 1), or −1 on Cancel.
class CDirectionSelectDlg : public wxDialog {
public:
    explicit CDirectionSelectDlg(wxWindow* parent);
    int m_nDirection = -1;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
};

class CPPageDispColumnMomentResult : public sheets::PropertyPage {
public:
    CPPageDispColumnMomentResult(sheets::Sheet& sheet, int index, const ui::ColumnResultBlock& block);
    ColumnMomentResultPresenter& Presenter() { return m_presenter; }
    platform::FlexGrid& Grid() const { return *m_grid; }
    // Asks for the direction of section r when it must (766), then opens its result sheet.
    void ShowSection(int r);
    // The result sheet of direction d for section r.
    void ShowResults(int direction, int r);

private:
    void AfterOpen() override;
    void ShowButtons();
    int CurrentSection() const;

    const ui::ColumnResultBlock& m_block;
    ColumnMomentResultPresenter m_presenter;
    platform::FlexGrid* m_grid = nullptr;
    bool m_gridReady = false;
};

class CPPageDispColumnShearResult : public sheets::PropertyPage {
public:
    static constexpr int kPlaceholder = 1523;
    CPPageDispColumnShearResult(sheets::Sheet& sheet, int index, const ui::ColumnResultBlock& block);
    sheets::EmbeddedSheet* Hosted() const { return m_hosted; }

private:
    void AfterOpen() override;
    const ui::ColumnResultBlock& m_block;
    sheets::EmbeddedSheet* m_hosted = nullptr;
    bool m_first = true;
};

class CPSheetDispColumnResult : public sheets::PropertySheet {
public:
    CPSheetDispColumnResult(wxWindow* parent, const ui::ColumnResultBlock& block, int firstPage = 0);
    CPPageDispColumnMomentResult& MomentPage() const { return *m_moment; }
    CPPageDispColumnShearResult& ShearPage() const { return *m_shear; }

private:
    CPPageDispColumnMomentResult* m_moment = nullptr;
    CPPageDispColumnShearResult* m_shear = nullptr;
};

int RunColumnResultSheet(wxWindow* parent, ui::ColumnResultBlock& block);

}  // namespace pier

/*
 * Four modal dialogs each join a presenter, which holds the values, to a FieldDialog window, which
 * shows them. The presenter base is protected, so callers reach it only through Presenter(), to
 * load values before the dialog runs and to read them after OK.
 */
#pragma once
// The element dialogs of the cover page editor: "ﾃｷｽﾄの設定" (649), "印鑑枠の設定" (702), "図ｻｲｽﾞの設定"
// (705) and "座標の設定" (255). The opener fills Presenter() (CopyIn) before ShowModal; what each
// hands back is in cover_element_presenters.h.

#include "common/ui/cover_editor/cover_element_presenters.h"
#include "common/ui/fields/view/field_dialog.h"

class wxCheckBox;
class wxTextCtrl;

namespace platform {
class FlexGrid;
}

namespace cover_editor {

// Bases are constructed in the order written, so the presenter is alive before FieldDialog's
// constructor, which takes a reference to a field editor, and it is destroyed after the window.
class CTextItemDlg : protected platform::PresenterFirst<TextItemPresenter>, public fields::FieldDialog {
public:
    static constexpr int kTemplateId = 649;
    explicit CTextItemDlg(wxWindow* parent);
    TextItemPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
    void AfterOpen() override;
    void UpdateSpreadControls();

    // The parent window deletes its child controls, so this pointer must not be deleted here.
    wxTextCtrl* m_text = nullptr;
    wxCheckBox* m_spread = nullptr;
};

class CStampFrameDlg : protected platform::PresenterFirst<StampFramePresenter>, public fields::FieldDialog {
public:
    static constexpr int kTemplateId = 702;
    explicit CStampFrameDlg(wxWindow* parent);
    StampFramePresenter& Presenter() { return m_presenter; }
    // Dereferences m_grid without a test, so it may be called only once the grid exists.
    platform::FlexGrid& Grid() { return *m_grid; }

private:
    bool TransferDataToWindow() override;
    bool CheckOnOk() override;
    void SetupGrid();
    void FillGrid();

    platform::FlexGrid* m_grid = nullptr;
};

class CFigureSizeDlg : protected platform::PresenterFirst<FigureSizePresenter>, public fields::FieldDialog {
public:
    static constexpr int kTemplateId = 705;
    explicit CFigureSizeDlg(wxWindow* parent);
    FigureSizePresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
};

class CItemPositionDlg : protected platform::PresenterFirst<ItemPositionPresenter>, public fields::FieldDialog {
public:
    static constexpr int kTemplateId = 255;
    static constexpr const char* kPictureFile = "bitmaps/item_position_288.png";
    explicit CItemPositionDlg(wxWindow* parent);
    ItemPositionPresenter& Presenter() { return m_presenter; }

private:
    bool TransferDataToWindow() override;
};

}  // namespace cover_editor

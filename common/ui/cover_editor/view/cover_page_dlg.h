#pragma once
// "表紙の設定" (dialog 253): the cover page laid out with the mouse. The paper is drawn at a reduced
// scale into the drawing area (1221) through a back buffer; the selection mark is drawn over the
// buffer's image (GTK cannot invert pixels on the screen), so a drag moves only the mark until the
// button is released. A right click opens pop-up menu 83; "初期値に設定(&I)" (1501) and "自動調整(&F)"
// (2081) rebuild the default cover and fit everything between the margins.
//
// Opener (the page-format sheet's cover/contents page, "詳細..." of the cover):
//   RunCoverPageDialog(parent, elements, frameStyle, top, bottom, left, right, printerPaper)
// edits `elements` in place and answers true on OK; on Cancel they stay as they were.

#include "common/ui/cover_editor/cover_page_editor.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include <functional>
#include <memory>

class wxMemoryDC;
class wxMenu;
class wxMouseEvent;

namespace graphics {
class WxDrawingSurface;
}

namespace cover_editor {

class CCoverPageDlg : public wxDialog, private CoverEditorHost {
public:
    // The pier's; cover_editor::ProgramCoverDialogIds() gives either program's (the abutment's 698,
    // menu 103).
    static constexpr int kTemplateId = 253;
    static constexpr int kMenuId = 83;
    enum ControlId : int { kIdArea = 1221, kIdReset = 1501, kIdFit = 2081 };

    explicit CCoverPageDlg(wxWindow* parent);
    ~CCoverPageDlg() override;

    // Before ShowModal: the opener's elements and the page geometry (see CoverPageEditor::CopyIn).
    CoverPageEditor& Editor() { return m_editor; }
    wxWindow& DrawingArea() { return *m_area; }

    // The toolkit's id of a menu command (its limit is 32767: the commands move below it) and back.
    static int MenuItemId(int command);
    static int CommandOfMenuItem(int id);
    // What is done with the pop-up menu once built: by default it is shown at the click; a test
    // reads its items and answers the item chosen (MenuItemId; 0: none).
    using MenuChooser = std::function<int(wxMenu& menu)>;
    void SetMenuChooser(MenuChooser chooser) { m_menuChooser = std::move(chooser); }
    // The file-open dialog of "ﾋﾞｯﾄﾏｯﾌﾟ(&B)..."; a test may answer in its place.
    using BitmapChooser = std::function<std::optional<std::filesystem::path>()>;
    void SetBitmapChooser(BitmapChooser chooser) { m_bitmapChooser = std::move(chooser); }

    // Menu 83's first sub-menu, items enabled as the state says.
    static std::unique_ptr<wxMenu> BuildMenu(const CoverMenuState& state);

private:
    bool TransferDataToWindow() override;
    void OnPaint();
    void OnAreaSize();
    void OnMouse(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnOk();
    void OnCancel();
    int ScreenPpi() const { return m_ppi; }

    // CoverEditorHost
    graphics::DrawingSurface& MeasureSurface() override;
    void PageChanged() override;
    void MarkChanged() override;
    bool EditText(CTextElement& element, double paperWidth, std::int32_t& spread) override;
    bool EditSealFrame(CTextElementSignet& frame) override;
    bool EditFigureSize(double& width, double& height, std::int32_t pixelsWide, std::int32_t pixelsHigh) override;
    bool EditPosition(double& x, double& y, double paperWidth, double paperHeight) override;
    std::optional<std::filesystem::path> ChooseBitmapFile() override;

    CoverPageEditor m_editor;
    wxWindow* m_area = nullptr;
    int m_ppi = 96;
    bool m_ready = false;
    // The page image: drawn again when stale, copied to the screen by every paint.
    wxBitmap m_buffer;
    bool m_pageStale = true;
    // Texts are measured on a memory DC of the screen's resolution.
    wxBitmap m_measureBitmap;
    std::unique_ptr<wxMemoryDC> m_measureDc;
    std::unique_ptr<graphics::WxDrawingSurface> m_measure;
    MenuChooser m_menuChooser;
    BitmapChooser m_bitmapChooser;
};

bool RunCoverPageDialog(wxWindow* parent, CTextElementRoot& elements, std::int32_t frameStyle, double top,
                        double bottom, double left, double right, std::optional<CoverPaper> printerPaper);

}  // namespace cover_editor

/*
 * Hosts the cover page editor in a resizable dialog: mouse, button and menu events go to m_editor,
 * which calls back through CoverEditorHost for measuring, repainting and sub-dialogs. The page is
 * drawn into a cached image that PageChanged marks stale, while MarkChanged only asks for a
 * repaint. The editor must be loaded through Editor().CopyIn before ShowModal, because
 * TransferDataToWindow opens it and gives it its first size. RunCoverPageDialog follows that order
 * and copies the elements back only on OK.
 */
#include "common/ui/cover_editor/view/cover_page_dlg.h"
#include "platform/ui/window_placement.h"

#include "common/ui/cover_editor/cover_element_presenters.h"

#include "common/graphics/wx/wx_drawing_surface.h"
#include "common/report/cover/text_element.h"
#include "common/report/cover/text_element_signet.h"
#include "common/ui/cover_editor/view/cover_element_dlgs.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/sizer.h>

namespace cover_editor {
namespace {

constexpr int kEditorGap = 6;
// Where the menu's commands (32774 and on) lie among the toolkit's ids.
constexpr int kMenuItemBase = wxID_HIGHEST + 2000;
constexpr int kFirstCommand = 32768;

struct MenuItem {
    int id;
    const char* text;
    const char* help;
};

}  // namespace

// The editor receives this dialog as its host while construction is still under way. m_ready stays
// false until TransferDataToWindow, so the size events raised by the layout below do not reach an
// editor that is not open yet.
CCoverPageDlg::CCoverPageDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, U("表紙の設定"), wxDefaultPosition, wxDefaultSize,
               // The toolkit maximises only a window it may resize.
               wxDEFAULT_DIALOG_STYLE | wxMAXIMIZE_BOX | wxRESIZE_BORDER),
      m_editor(*this) {
    m_ppi = wxScreenDC().GetPPI().y;
    // A display may report no resolution, and a value of zero or less cannot serve as a scale.
    if (m_ppi <= 0) m_ppi = 96;
    // A memory DC is usable only with a bitmap selected. The bitmap's size does not limit text
    // measurement, so a tiny one will do.
    m_measureBitmap.Create(8, 8);
    m_measureDc = std::make_unique<wxMemoryDC>(m_measureBitmap);
    m_measure = std::make_unique<graphics::WxDrawingSurface>(*m_measureDc, graphics::MapMode::Text, m_ppi);

    const CoverDialogIds& ids = ProgramCoverDialogIds();
    m_area = new wxWindow(this, ids.editorArea, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE);
    // Tells the toolkit not to erase the background: each paint covers the whole area from the
    // buffer, and erasing first would only flicker.
    m_area->SetBackgroundStyle(wxBG_STYLE_PAINT);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ids.editorReset, U("初期値に設定(&I)")), 0, wxRIGHT, kEditorGap);
    buttons->Add(new wxButton(this, ids.editorFit, U("自動調整(&F)")), 0, wxRIGHT, 4 * kEditorGap);
    auto* ok = new wxButton(this, wxID_OK, U(fields::kOkLabel));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, kEditorGap);
    buttons->Add(new wxButton(this, wxID_CANCEL, U(fields::kCancelLabel)));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_area, 1, wxEXPAND | wxALL, kEditorGap);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, kEditorGap);
    SetSizer(column);
    SetSize(platform::DialogSizeToPixels(*this, 275, 251));

    m_area->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    m_area->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        OnAreaSize();
        event.Skip();
    });
    m_area->Bind(wxEVT_LEFT_DOWN, &CCoverPageDlg::OnMouse, this);
    m_area->Bind(wxEVT_LEFT_UP, &CCoverPageDlg::OnMouse, this);
    m_area->Bind(wxEVT_MOTION, &CCoverPageDlg::OnMouse, this);
    m_area->Bind(wxEVT_LEFT_DCLICK, &CCoverPageDlg::OnMouse, this);
    m_area->Bind(wxEVT_RIGHT_UP, &CCoverPageDlg::OnRightUp, this);
    // wxWidgets requires a window that captures the mouse to handle the loss of that capture. The
    // event carries no position.
    m_area->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_editor.LeftUp(0, 0); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_editor.ResetLayout(); }, ids.editorReset);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_editor.FitToMargins(); }, ids.editorFit);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    // The close box takes the same path as the Cancel button, so the editor can refuse it as well.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
}

// The measuring surface was built on *m_measureDc, so it goes first. The DC then lets go of
// m_measureBitmap before either of them is destroyed.
CCoverPageDlg::~CCoverPageDlg() {
    m_measure.reset();
    if (m_measureDc) m_measureDc->SelectObject(wxNullBitmap);
}

// Runs when ShowModal initialises the dialog. The editor is opened before m_ready lets sizes
// through to it. OnAreaSize is called directly because the size event from Maximize may arrive
// later, and the editor needs a size before the first paint.
bool CCoverPageDlg::TransferDataToWindow() {
    m_editor.Open();
    m_ready = true;
    Maximize(true);
    OnAreaSize();
    return true;
}

// Command 32774 is 6 above kFirstCommand, so its menu id is kMenuItemBase + 6; CommandOfMenuItem
// reverses this exactly.
int CCoverPageDlg::MenuItemId(int command) { return command - kFirstCommand + kMenuItemBase; }

int CCoverPageDlg::CommandOfMenuItem(int id) { return id - kMenuItemBase + kFirstCommand; }

std::unique_ptr<wxMenu> CCoverPageDlg::BuildMenu(const CoverMenuState& state) {
    static const MenuItem kItems[] = {
        {kCmdEdit, "修正(&E)...", "ﾃｷｽﾄを修正する"},
        {kCmdCopy, "ｺﾋﾟｰ(&C)", "ﾃｷｽﾄをｺﾋﾟｰする"},
        {kCmdPaste, "貼付け(&P)", "ｺﾋﾟｰしたﾃｷｽﾄを貼り付ける"},
    };
    static const MenuItem kAddItems[] = {
        {kCmdAddText, "ﾃｷｽﾄ(&T)...", "ﾃｷｽﾄ追加"},
        {kCmdAddSealFrame, "印鑑枠(&S)...", "印鑑枠追加"},
        {kCmdAddBitmap, "ﾋﾞｯﾄﾏｯﾌﾟ(&B)...", "図追加"},
    };
    static const MenuItem kPlaceItems[] = {
        {kCmdPosition, "座標(&O)...", "ﾃｷｽﾄの座標を直接入力する"},
        {kCmdAlignLeft, "左寄せ(&L)", "ﾃｷｽﾄをﾏｰｼﾞﾝ内左端に移動する"},
        {kCmdAlignCentre, "ｾﾝﾀﾘﾝｸﾞ(&N)", "ﾃｷｽﾄをﾏｰｼﾞﾝ内中央に移動する"},
        {kCmdAlignRight, "右寄せ(&R)", "ﾃｷｽﾄをﾏｰｼﾞﾝ内右端に移動する"},
    };
    auto menu = std::make_unique<wxMenu>();
    for (const MenuItem& item : kItems) menu->Append(MenuItemId(item.id), U(item.text), U(item.help));
    // AppendSubMenu hands this menu over to the parent menu, which deletes it.
    auto* add = new wxMenu;
    for (const MenuItem& item : kAddItems) add->Append(MenuItemId(item.id), U(item.text), U(item.help));
    menu->AppendSubMenu(add, U("追加(&A)..."));
    menu->Append(MenuItemId(kCmdDelete), U("削除(&D)"), U("ﾃｷｽﾄを削除する"));
    menu->AppendSeparator();
    menu->Append(MenuItemId(kCmdSendToBack), U("一番下に移動(&B)"), U("ﾃｷｽﾄを最下端位置に移動する"));
    menu->AppendSeparator();
    for (const MenuItem& item : kPlaceItems) menu->Append(MenuItemId(item.id), U(item.text), U(item.help));
    // These commands work on the element under the click and are disabled when there was none. The
    // add commands stay enabled, and paste follows its own flag.
    for (const int id : {kCmdEdit, kCmdCopy, kCmdDelete, kCmdSendToBack, kCmdPosition, kCmdAlignLeft,
                         kCmdAlignCentre, kCmdAlignRight})
        menu->Enable(MenuItemId(id), state.elementHit);
    menu->Enable(MenuItemId(kCmdPaste), state.pasteEnabled);
    return menu;
}

// ---- painting ----

void CCoverPageDlg::OnPaint() {
    // Created before the early return, because a paint handler must always make a wxPaintDC, even
    // when it draws nothing.
    wxPaintDC dc(m_area);
    const wxSize size = m_area->GetClientSize();
    if (size.x <= 0 || size.y <= 0) return;
    // A newly created bitmap has no defined contents, so a change of size also makes the page
    // stale.
    if (!m_buffer.IsOk() || m_buffer.GetSize() != size) {
        m_buffer.Create(size);
        m_pageStale = true;
    }
    if (m_pageStale) {
        wxMemoryDC memory(m_buffer);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        memory.SetPen(*wxTRANSPARENT_PEN);
        memory.SetBrush(wxBrush(wxColour(0xC0, 0xC0, 0xC0)));
        // Starting at (1, 1) and two pixels smaller each way, the grey leaves a white line around
        // the edge: in an area of 800 by 600 it covers 798 by 598.
        memory.DrawRectangle(1, 1, size.x - 2, size.y - 2);
        {
            // The inner block ends the surface before the bitmap is taken out of the DC it draws
            // on.
            graphics::WxDrawingSurface surface(memory, graphics::MapMode::Text, m_ppi);
            m_editor.DrawPage(surface);
        }
        memory.SelectObject(wxNullBitmap);
        m_pageStale = false;
    }
    // Copying the whole buffer also wipes the mark from its previous place, so a moved mark needs
    // no erasing of its own.
    dc.DrawBitmap(m_buffer, 0, 0);
    graphics::WxDrawingSurface surface(dc, graphics::MapMode::Text, m_ppi);
    m_editor.DrawMark(surface);
}

void CCoverPageDlg::OnAreaSize() {
    if (!m_ready) return;  // sizes before the dialog opened
    const wxSize size = m_area->GetClientSize();
    // An area squeezed to nothing is not passed on, so the editor keeps the last usable size.
    if (size.x <= 0 || size.y <= 0) return;
    m_editor.Resize(size.x, size.y, m_ppi);
}

// ---- the mouse ----

void CCoverPageDlg::OnMouse(wxMouseEvent& event) {
    const wxPoint p = event.GetPosition();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN) {
        m_editor.LeftDown(p.x, p.y);
        // Captured only when the press began a drag, so that moves and the release still arrive
        // once the pointer leaves the area. The HasCapture test avoids stacking a second capture.
        if (m_editor.IsDragging() && !m_area->HasCapture()) m_area->CaptureMouse();
    } else if (type == wxEVT_MOTION) {
        m_editor.MouseMove(p.x, p.y, event.LeftIsDown());
    } else if (type == wxEVT_LEFT_UP) {
        if (m_area->HasCapture()) m_area->ReleaseMouse();
        m_editor.LeftUp(p.x, p.y);
    } else if (type == wxEVT_LEFT_DCLICK) {
        // Released before the editor is told, so that a dialog opened in answer can receive the
        // mouse.
        if (m_area->HasCapture()) m_area->ReleaseMouse();
        m_editor.DoubleClick(p.x, p.y);
    }
    event.Skip();
}

void CCoverPageDlg::OnRightUp(wxMouseEvent& event) {
    const wxPoint p = event.GetPosition();
    const std::optional<CoverMenuState> state = m_editor.RightUp(p.x, p.y, event.LeftIsDown());
    // No state means the editor wants no menu for this click.
    if (!state) return;
    std::unique_ptr<wxMenu> menu = BuildMenu(*state);
    const int item = m_menuChooser ? m_menuChooser(*menu) : m_area->GetPopupMenuSelectionFromUser(*menu, p);
    // A dismissed menu gives wxID_NONE from the toolkit or 0 from a chooser, and no command runs.
    // Any other id is turned back into the command number the editor knows.
    if (item > 0 && item != wxID_NONE) m_editor.RunCommand(CommandOfMenuItem(item));
}

// ---- OK and Cancel ----

void CCoverPageDlg::OnOk() {
    m_editor.Accept();
    fields::EndDialogWith(*this, wxID_OK);
}

void CCoverPageDlg::OnCancel() {
    // A false answer from the editor keeps the dialog open.
    if (!m_editor.Cancel()) return;
    fields::EndDialogWith(*this, wxID_CANCEL);
}

// ---- what the editor asks ----

graphics::DrawingSurface& CCoverPageDlg::MeasureSurface() { return *m_measure; }

// Only marks the image and asks for a paint; the drawing happens in OnPaint, so several changes in
// a row can share one redraw.
void CCoverPageDlg::PageChanged() {
    m_pageStale = true;
    m_area->Refresh(false);
}

// Leaves m_pageStale alone, so the next paint reuses the page image and draws just the mark anew.
void CCoverPageDlg::MarkChanged() { m_area->Refresh(false); }

// The element goes in by address, so only the spread is carried back here, and only on OK.
bool CCoverPageDlg::EditText(CTextElement& element, double paperWidth, std::int32_t& spread) {
    CTextItemDlg dialog(this);
    dialog.Presenter().CopyIn(&element, paperWidth, spread);
    if (dialog.ShowModal() != wxID_OK) return false;
    spread = dialog.Presenter().Spread();
    return true;
}

bool CCoverPageDlg::EditSealFrame(CTextElementSignet& frame) {
    CStampFrameDlg dialog(this);
    dialog.Presenter().CopyIn(&frame);
    return dialog.ShowModal() == wxID_OK;
}

// Width and height are both input and output and keep their values on Cancel; the pixel counts are
// input only.
bool CCoverPageDlg::EditFigureSize(double& width, double& height, std::int32_t pixelsWide, std::int32_t pixelsHigh) {
    CFigureSizeDlg dialog(this);
    dialog.Presenter().CopyIn(width, height, pixelsWide, pixelsHigh);
    if (dialog.ShowModal() != wxID_OK) return false;
    width = dialog.Presenter().Width();
    height = dialog.Presenter().Height();
    return true;
}

bool CCoverPageDlg::EditPosition(double& x, double& y, double paperWidth, double paperHeight) {
    CItemPositionDlg dialog(this);
    dialog.Presenter().CopyIn(x, y, paperWidth, paperHeight);
    if (dialog.ShowModal() != wxID_OK) return false;
    x = dialog.Presenter().X();
    y = dialog.Presenter().Y();
    return true;
}

std::optional<std::filesystem::path> CCoverPageDlg::ChooseBitmapFile() {
    if (m_bitmapChooser) return m_bitmapChooser();
    // Both spellings of the extension are listed because file names are case-sensitive on Linux.
    wxFileDialog dialog(this, wxFileSelectorPromptStr, wxString(), wxString(), U("ﾋﾞｯﾄﾏｯﾌﾟ(*.BMP)|*.BMP;*.bmp"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    platform::SizeFileChooser(dialog, this);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return std::filesystem::path(dialog.GetPath().utf8_string());
}

// ---- the opener ----

bool RunCoverPageDialog(wxWindow* parent, CTextElementRoot& elements, std::int32_t frameStyle, double top,
                        double bottom, double left, double right, std::optional<CoverPaper> printerPaper) {
    CCoverPageDlg dialog(parent);
    dialog.Editor().CopyIn(elements, frameStyle, top, bottom, left, right, printerPaper);
    if (dialog.ShowModal() != wxID_OK) return false;
    elements.Copy(dialog.Editor().Elements());
    return true;
}

}  // namespace cover_editor

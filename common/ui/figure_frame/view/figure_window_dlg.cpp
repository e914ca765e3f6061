/*
 * Shows one figure panel in a resizable dialog; the sizer passes new room to the panel, which is
 * repainted at each size change.
 */
#include "common/ui/figure_frame/view/figure_window_dlg.h"

#include "platform/ui/wx_text.h"

#include <utility>

#include <wx/sizer.h>

namespace figureframe {

FigureWindowDlg::FigureWindowDlg(wxWindow* parent, const std::string& caption, int frameId,
                                 FigureFramePanel::Draw draw)
    : wxDialog(parent, wxID_ANY, U(caption), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_frame = new FigureFramePanel(this, frameId, ConvertDialogToPixels(wxSize(250, 160)), std::move(draw));
    // Proportion 1 with wxEXPAND makes the panel take up all extra room in both directions.
    column->Add(m_frame, 1, wxEXPAND | wxALL, ConvertDialogToPixels(wxSize(7, 0)).x);
    SetSizerAndFit(column);
    // A larger window gives the frame the room; the figure is laid out again when it paints.
    m_frame->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Skipping lets the panel's normal size handling go on.
        event.Skip();
        m_frame->Refresh();
    });
    // Taken after the sizer has fitted the window, so it holds the real opening size.
    m_least = GetSize() + wxSize(2, 2);
    SetMinSize(m_least);
    SetEscapeId(wxID_CANCEL);
    // The character hook sees Escape before the focused control does. EndModal requires the dialog
    // to be running through ShowModal.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) {
            EndModal(wxID_CANCEL);
            return;
        }
        event.Skip();
    });
}

}  // namespace figureframe

#include "pier/ui/dialogs/column/view/column_section_figure_dlg.h"

#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>

namespace pier {

CColumnSectionFigureDlg::CColumnSectionFigureDlg(wxWindow* parent, ColumnSectionFigurePresenter& presenter)
    : wxDialog(parent, wxID_ANY, U(presenter.Caption()), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_presenter(presenter) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_frame = new figureframe::FigureFramePanel(
        this, ColumnSectionFigurePresenter::kIdFrame, ConvertDialogToPixels(wxSize(250, 160)),
        [this](graphics::DrawingSurface& surface, int width, int height) { m_presenter.Draw(surface, width, height); });
    column->Add(m_frame, 1, wxEXPAND | wxALL, ConvertDialogToPixels(wxSize(7, 0)).x);
    SetSizerAndFit(column);
    // A larger window gives the frame the room; the figure is laid out again when it paints.
    m_frame->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        m_frame->Refresh();
    });
    m_least = GetSize() + wxSize(2, 2);
    SetMinSize(m_least);
    SetEscapeId(wxID_CANCEL);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) {
            EndModal(wxID_CANCEL);
            return;
        }
        event.Skip();
    });
}

}  // namespace pier

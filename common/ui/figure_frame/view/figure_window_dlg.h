#pragma once
// A resizable window whose only control is a figure frame (1416 in both programs' templates): the
// frame fills the window with the margins it opened with and its figure is drawn again at every
// size; the window cannot be made smaller than it opened (plus 2 pixels). Esc and the close box end
// it. The column's 762/633 and the abutment wall's 797/633 are such windows.

#include "common/ui/figure_frame/view/figure_frame_panel.h"

#include <string>

#include <wx/dialog.h>

namespace figureframe {

class FigureWindowDlg : public wxDialog {
public:
    FigureWindowDlg(wxWindow* parent, const std::string& caption, int frameId, FigureFramePanel::Draw draw);
    FigureFramePanel& Frame() { return *m_frame; }
    // The least size: the opening size plus 2 pixels each way.
    wxSize LeastSize() const { return m_least; }

private:
    FigureFramePanel* m_frame = nullptr;
    wxSize m_least;
};

}  // namespace figureframe

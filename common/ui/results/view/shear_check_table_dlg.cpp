/*
 * Shows a ready-made table in a dialog sized to it, but held within the screen's client area. The
 * constructor does all the work: it fills the grid, limits its minimum size, and lets the sizer
 * fit the dialog around that.
 */
#include "common/ui/results/view/shear_check_table_dlg.h"

#include "common/ui/results/view/result_grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>

CShearCheckTableDlg::CShearCheckTableDlg(wxWindow* parent, const results::ResultTable& table,
                                         const std::string& caption, int templateId, int gridId)
    : wxDialog(parent, wxID_ANY, U(caption)), templateId_(templateId) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_grid = results::NewResultGrid(this, gridId);
    results::ShowResultTable(table, *m_grid);
    results::FitGridToContents(*m_grid, ConvertDialogToPixels(wxSize(320, 150)));
    // Many cases make a table wider than the screen: the grid then scrolls inside the dialog.
    const wxRect screen = wxDisplay(parent != nullptr ? parent : static_cast<wxWindow*>(this)).GetClientArea();
    // What is held back leaves space for the frame and the button. At 100% scaling a client area
    // of 1366 x 728 leaves 1286 x 608, so a grid 1900 wide is cut to 1286.
    const wxSize room(std::max(screen.width - FromDIP(80), FromDIP(320)), std::max(screen.height - FromDIP(120), FromDIP(200)));
    const wxSize least = m_grid->GetMinSize();
    m_grid->SetMinSize(wxSize(std::min(least.x, room.x), std::min(least.y, room.y)));
    column->Add(m_grid, 1, wxEXPAND | wxALL, 7);
    auto* close = new wxButton(this, wxID_OK, U(kCloseText));
    close->SetDefault();
    column->Add(close, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 7);
    // Escape acts as the closing button, which has the id wxID_OK.
    SetEscapeId(wxID_OK);
    SetSizerAndFit(column);
}

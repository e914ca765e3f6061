/*
 * Lays out the shear result dialog around one grid and fills that grid when the dialog opens, from
 * the inputs it inherits.
 */
#include "pier/ui/results/beam/view/beam_shear_table_dlgs.h"

#include "common/model/globals.h"
#include "common/ui/results/view/result_grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace pier {

CBeamShearTableDlgBase::CBeamShearTableDlgBase(wxWindow* parent, bool reduced)
    : wxDialog(parent, wxID_ANY, U(kCaption), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_reduced(reduced) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_grid = results::NewResultGrid(this, kGridId);
    column->Add(m_grid, 1, wxEXPAND | wxALL, 8);
    column->Add(new wxButton(this, wxID_OK, U("閉じる")), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(column);
    // The only button has the OK id, so Esc is pointed at it to close the dialog too.
    SetEscapeId(wxID_OK);
}

bool CBeamShearTableDlgBase::TransferDataToWindow() {
    // The table is built here and not in the constructor, because the opener sets the inputs on
    // the finished object.
    m_shown = BuildBeamShearTable(*this, m_reduced, g_UnitSystem);
    results::ShowResultTable(m_shown, *m_grid);
    results::FitGridToContents(*m_grid, ConvertDialogToPixels(wxSize(300, 150)));
    GetSizer()->SetSizeHints(this);
    Layout();
    CentreOnParent();
    return true;
}

}  // namespace pier

#include "common/ui/results/view/column_shear_table_dlg.h"

#include "common/model/globals.h"
#include "common/ui/results/view/result_grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>

CColumnShearTableDlg::CColumnShearTableDlg(wxWindow* parent, const results::ColumnShearTableInputs& inputs,
                                           const std::string& caption)
    : wxDialog(parent, wxID_ANY, U(caption)), threeFactors_(inputs.threeFactors) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_grid = results::NewResultGrid(this, kIdGrid);
    results::ShowResultTable(results::BuildColumnShearTable(inputs, g_UnitSystem), *m_grid);
    results::FitGridToContents(*m_grid, ConvertDialogToPixels(wxSize(320, 150)));
    column->Add(m_grid, 1, wxEXPAND | wxALL, 7);
    auto* close = new wxButton(this, wxID_OK, U(kCloseText));
    close->SetDefault();
    column->Add(close, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 7);
    SetEscapeId(wxID_OK);
    SetSizerAndFit(column);
}

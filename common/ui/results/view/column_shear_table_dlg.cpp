/*
 * Builds the table in the current unit system while the base is constructed, so the inputs must be
 * complete by then; three factors select dialog 635, one factor 636.
 */
#include "common/ui/results/view/column_shear_table_dlg.h"

#include "common/model/globals.h"

CColumnShearTableDlg::CColumnShearTableDlg(wxWindow* parent, const results::ColumnShearTableInputs& inputs,
                                           const std::string& caption, int gridId)
    : CShearCheckTableDlg(parent, results::BuildColumnShearTable(inputs, g_UnitSystem), caption,
                          inputs.threeFactors ? 635 : 636, gridId) {}

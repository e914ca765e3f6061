// The level-2 tables of a footing check position as the abutment's level-2 position pages open
// them (footing_position_host.h): the pier's shear table as "CShearCapacityTableDlg" 704 and its
// bending table as "CMomentCheckTableDlg" 705, each on the abutment's grid 1376
// (common/ui/results/view/footing_level2_table_dlgs.h), taking a FootingLevel2TableBlock.

#include "abutment/ui/sheets/footing/footing_position_host.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/results/view/footing_level2_table_dlgs.h"

namespace abutment::ui {

// A named namespace: the registrations' names are made from a counter, and a unity build puts
// several runner files into one translation unit.
namespace abutment_level2_table_runners {

ZW_REGISTER_DIALOG(kShearCapacityTableDialog, [](wxWindow* parent, int, forms::DialogBlock block) {
    return results::RunLevel2Table<results::CShearCapacityTableDlg>(parent, results::kAbutmentLevel2Tables, block);
});
ZW_REGISTER_DIALOG(kMomentCheckTableDialog, [](wxWindow* parent, int, forms::DialogBlock block) {
    return results::RunLevel2Table<results::CMomentCheckTableDlg>(parent, results::kAbutmentLevel2Tables, block);
});

}  // namespace abutment_level2_table_runners

}  // namespace abutment::ui

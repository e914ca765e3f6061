// The ground-data dialogs answer the opener seam under their class names, each on the
// GroundDataBlock its form passes (pier/ui/forms/stability/stability_blocks.h).

#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/dialogs/ground/view/ground_data_dlg.h"

namespace pier::ui {

// A named namespace: the registrations' names are made from their line numbers.
namespace ground_runners {

forms::DialogRunner GroundDataRunner(GroundDataPresenter::Variant variant) {
    return [variant](wxWindow* parent, int, forms::DialogBlock block) {
        GroundDataBlock* ground = block.As<GroundDataBlock>();
        if (ground == nullptr) return forms::kIdCancel;
        // 638 follows the program's unit system, the others the one their form hands in.
        const std::int32_t units =
            variant == GroundDataPresenter::Variant::SizeEffect638 ? g_UnitSystem : ground->unitSystem;
        return ground_dialogs::RunGroundDataDialog(parent, variant, GroundDataPresenter::kIds, *ground, units)
                   ? forms::kIdOk
                   : forms::kIdCancel;
    };
}

ZW_REGISTER_DIALOG(kGroundDataDialog.className, GroundDataRunner(GroundDataPresenter::Variant::Plain367));
ZW_REGISTER_DIALOG(kGroundData373Dialog.className, GroundDataRunner(GroundDataPresenter::Variant::Slope373));
ZW_REGISTER_DIALOG(kGroundData377Dialog.className, GroundDataRunner(GroundDataPresenter::Variant::Reference377));
ZW_REGISTER_DIALOG(kGroundData638Dialog.className, GroundDataRunner(GroundDataPresenter::Variant::SizeEffect638));

}  // namespace ground_runners

}  // namespace pier::ui

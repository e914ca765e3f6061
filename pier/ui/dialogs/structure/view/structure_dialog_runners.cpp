// The structure dialogs as the forms open them through their dialog opener (forms/form_opener.h), by
// class name and template id:
//  - the dimension dialogs (341, 343, 219, 221; 342, 345; 340) on a StructureEditTarget: the
//    document's model root, into which they write while they run, and the form's way to redraw the
//    document's other views (FormContext::UpdateAllViews); the form keeps the old data and puts it
//    back on Cancel (structure_sessions.h);
//  - the pickers (137, 149, 183, 166, 651) on their PickerValues;
//  - the surcharge soil sheet (caption 136) on a copy of the model's CTarvoSoilData.

#include "pier/ui/dialogs/structure/structure_sessions.h"
#include "pier/ui/dialogs/structure/view/column_center_dlg.h"
#include "pier/ui/dialogs/structure/view/column_dimension_dlg.h"
#include "pier/ui/dialogs/structure/view/footing_dimension_dlg.h"
#include "pier/ui/dialogs/structure/view/shape_picker_dlg.h"
#include "pier/ui/dialogs/structure/view/soil_sheet.h"
#include "common/ui/forms/view/dialog_opener.h"

namespace pier::ui {

namespace {

int Answer(int result) { return result == wxID_OK ? forms::kIdOk : forms::kIdCancel; }

forms::DialogRunner ColumnDimensionRunner(ColumnDimensionVariant variant) {
    return [variant](wxWindow* parent, int, forms::DialogBlock block) {
        StructureEditTarget* target = block.As<StructureEditTarget>();
        if (target == nullptr || target->model == nullptr) return forms::kIdCancel;
        CColumnDimensionDlg dialog(parent, variant);
        ColumnDimensionSession(*target->model).Prepare(dialog.Presenter(), *target);
        return Answer(dialog.ShowModal());
    };
}

forms::DialogRunner FootingDimensionRunner(bool twoSteps) {
    return [twoSteps](wxWindow* parent, int, forms::DialogBlock block) {
        StructureEditTarget* target = block.As<StructureEditTarget>();
        if (target == nullptr || target->model == nullptr) return forms::kIdCancel;
        CFootingDimensionDlg dialog(parent, twoSteps);
        FootingDimensionSession(*target->model).Prepare(dialog.Presenter(), *target);
        return Answer(dialog.ShowModal());
    };
}

forms::DialogRunner PickerRunner(const PickerLayout& (*layout)()) {
    return [layout](wxWindow* parent, int, forms::DialogBlock block) {
        PickerValues* values = block.As<PickerValues>();
        if (values == nullptr) return forms::kIdCancel;
        ShapePickerDlg dialog(parent, layout());
        dialog.Presenter().CopyIn(*values);
        const int result = Answer(dialog.ShowModal());
        if (result == forms::kIdOk) *values = dialog.Presenter().Result();
        return result;
    };
}

}  // namespace

// A namespace of their own: the registrations' names are numbered by their lines only.
namespace structure_dialog_registrations {

ZW_REGISTER_DIALOG("CColumnDimensionDlg", ColumnDimensionRunner(ColumnDimensionVariant::Level341));
ZW_REGISTER_DIALOG("CColumnDimension343Dlg", ColumnDimensionRunner(ColumnDimensionVariant::Level343));
ZW_REGISTER_DIALOG("CColumnDimension219Dlg", ColumnDimensionRunner(ColumnDimensionVariant::Raised219));
ZW_REGISTER_DIALOG("CColumnDimension221Dlg", ColumnDimensionRunner(ColumnDimensionVariant::Raised221));
ZW_REGISTER_DIALOG("CFootingDimensionDlg", FootingDimensionRunner(false));
ZW_REGISTER_DIALOG("CFootingDimension345Dlg", FootingDimensionRunner(true));

ZW_REGISTER_DIALOG("CColumnCenterDlg", [](wxWindow* parent, int, forms::DialogBlock block) {
    StructureEditTarget* target = block.As<StructureEditTarget>();
    if (target == nullptr || target->model == nullptr) return forms::kIdCancel;
    CColumnCenterDlg dialog(parent);
    ColumnCenterSession(*target->model).Prepare(dialog.Presenter(), *target);
    return Answer(dialog.ShowModal());
});

ZW_REGISTER_DIALOG("CBeamTopShapeDlg", PickerRunner(&BeamTopShapeLayout));
ZW_REGISTER_DIALOG("CColumnShapeDlg", PickerRunner(&ColumnShapeLayout));
ZW_REGISTER_DIALOG("CStepDirectionDlg", PickerRunner(&StepDirectionLayout));
ZW_REGISTER_DIALOG("CStepShapeDlg", PickerRunner(&StepShapeLayout));
ZW_REGISTER_DIALOG("CFoundationTypeDlg", PickerRunner(&FoundationTypeLayout));

ZW_REGISTER_DIALOG("CDataSoilPropSheet", [](wxWindow* parent, int, forms::DialogBlock block) {
    CTarvoSoilData* soil = block.As<CTarvoSoilData>();
    if (soil == nullptr) return forms::kIdCancel;
    CDataSoilPropSheet sheet(parent);
    sheet.Presenter().CopyIn(*soil);
    const int result = Answer(sheet.ShowModal());
    if (result == forms::kIdOk) *soil = sheet.Presenter().Result();
    return result;
});

}  // namespace structure_dialog_registrations

}  // namespace pier::ui

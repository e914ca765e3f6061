/*
 * Builds the abutment's wall and soil dialogs and registers, under each dialog's class name, a
 * runner that fills the dialog from the caller's block, shows it modally and answers OK or Cancel.
 * A block of another type is answered with Cancel before any window is made. Results travel back
 * in two ways. The pickers, the calculation range and the soil sheet write to the block only after
 * OK. The footing, wall and wall position runners hand the presenter the model as its target
 * instead, and restore nothing themselves on Cancel.
 */
#include "abutment/ui/dialogs/body/view/body_dialogs.h"

#include "abutment/ui/dialogs/body/body_blocks.h"
#include "abutment/ui/dialogs/body/body_pickers.h"
#include "abutment/ui/dialogs/body/pictures/body_pictures.h"
#include "common/ui/dialogs/calc_range_presenter.h"
#include "common/ui/dialogs/structure/view/dimension_controls.h"
#include "common/ui/dialogs/structure/view/picture_panel.h"
#include "common/ui/dialogs/structure/view/shape_picker_dlg.h"
#include "common/ui/dialogs/view/calc_range_dlg.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "platform/ui/wx_text.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace abutment::ui {

namespace {

using structure_dialogs::PicturePanel;
using W = WallDimensionPresenter;

// Takes the panel's size from the picture's number and leaves the drawing to a callback. The
// number is captured by value because the callback is used after this function has returned. A
// number without a picture would give a panel of 0 × 0 with nothing drawn.
PicturePanel* NewBodyPicture(wxWindow* parent, int id, int bitmapId) {
    const body_pictures::PictureSize size = body_pictures::BodyPictureSize(bitmapId);
    return new PicturePanel(parent, id, size.width, size.height, [bitmapId](graphics::DrawingSurface& surface) {
        body_pictures::DrawPickerPicture(surface, bitmapId);
    });
}

}  // namespace

// ---- 308, 310 竪壁部の構造寸法の設定 ----

CWallDimensionDlg::CWallDimensionDlg(wxWindow* parent, bool varying)
    : PresenterFirst(varying), fields::FieldDialog(parent, U(W::kCaption), m_presenter.Fields()) {
    // PresenterFirst is the first base, so m_presenter is already built when FieldDialog is given
    // its fields and when the rows are read below.
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(NewBodyPicture(this, wxID_ANY, m_presenter.PictureId()), 0, wxALL, 7);
    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(structure_dialogs::NewExplanationBox(this, 6, W::kIdExplanation), 1, wxEXPAND);
    side->Add(structure_dialogs::NewDimensionGroups(this, m_presenter.Rows()), 0, wxTOP, 8);
    if (!varying) {
        // BW follows BP + BS: shown, not edited.
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(this, wxID_ANY, "BW"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
        // Rows() has no BW for the constant wall, so no field of the editor fills this control;
        // ShowDerived writes its text.
        wxTextCtrl* bw = fields::NewNumberEdit(this, W::kIdBW);
        bw->SetEditable(false);
        row->Add(bw, 0, wxALIGN_CENTRE_VERTICAL);
        row->Add(new wxStaticText(this, wxID_ANY, "m"), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 4);
        side->Add(row, 0, wxTOP, 6);
    }
    top->Add(side, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 7);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxEXPAND);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizerAndFit(column);
    // Set once the controls exist, because ShowDerived looks them up by id. The presenter calls it
    // after it has worked out BW, so the text shown is the current one.
    m_presenter.SetChangedListener([this] { ShowDerived(); });
}

// wxWidgets calls this while the dialog is being shown, which is after the runner's CopyIn, so the
// fields open with the model's values and not with the defaults.
bool CWallDimensionDlg::TransferDataToWindow() {
    OpenFields();
    return true;
}

// Runs after opening and after each accepted value. With a varying wall BW is an ordinary edit
// that belongs to the field editor, so it is left alone here. ChangeValue sets the text without
// sending a text event, so showing BW does not look like typing.
void CWallDimensionDlg::ShowDerived() {
    if (!m_presenter.IsVarying())
        static_cast<wxTextCtrl*>(FindWindow(W::kIdBW))->ChangeValue(U(m_presenter.BwText()));
    structure_dialogs::ShowExplanation(*this, m_presenter.ExplanationText(), W::kIdExplanation);
}

// ---- 307 竪壁中心位置の設定 ----

CWallPositionDlg::CWallPositionDlg(wxWindow* parent)
    : fields::FieldDialog(parent, U(WallPositionPresenter::kCaption), m_presenter.Fields()) {
    using P = WallPositionPresenter;
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(NewBodyPicture(this, P::kIdFrame, P::kPictureId), 0, wxALL, 7);
    auto* grid = new wxFlexGridSizer(3, wxSize(6, 6));
    // Each offset fills one row of the three-column grid with label, edit and unit; a pass that
    // added fewer cells would shift all that follow.
    for (const auto& [id, label] : {std::pair<int, const char*>{P::kIdX, P::kLabelX}, {P::kIdY, P::kLabelY}}) {
        grid->Add(new wxStaticText(this, wxID_ANY, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(fields::NewNumberEdit(this, id), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(new wxStaticText(this, wxID_ANY, "m"), 0, wxALIGN_CENTRE_VERTICAL);
    }
    column->Add(grid, 0, wxLEFT | wxRIGHT, 10);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizerAndFit(column);
}

bool CWallPositionDlg::TransferDataToWindow() {
    OpenFields();
    return true;
}

// ---- 464 裏込め土の勾配, and the sheet ----

CDataSoilPG4::CDataSoilPG4(fields::FieldSheet& sheet, BackfillSlopePage& page)
    : fields::FieldPage(sheet, 3, page.Fields()) {
    using B = BackfillSlopePage;
    // The index 3 given to FieldPage counts from 0: the fourth place, after the shared pages.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* edit = new wxBoxSizer(wxHORIZONTAL);
    edit->Add(new wxStaticText(this, wxID_ANY, U(B::kLabel)), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    edit->Add(fields::NewNumberEdit(this, B::kIdAlpha), 0, wxALIGN_CENTRE_VERTICAL);
    edit->Add(new wxStaticText(this, wxID_ANY, U("度")), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 4);
    left->Add(edit, 0, wxALL, 6);
    // On the template, but hidden and disabled: nothing reads it.
    auto* check = new wxCheckBox(this, B::kIdSlopeCheck, U("作用力計算に勾配を考慮する(&F)"));
    check->Disable();
    check->Hide();
    left->Add(check, 0, wxALL, 6);
    row->Add(left, 1, wxALL, 6);
    row->Add(NewBodyPicture(this, B::kIdFigure, B::kPictureId), 0, wxALL, 6);
    SetSizer(row);
}

CDataSoilPropSheet::CDataSoilPropSheet(wxWindow* parent)
    : SoilPropSheet(parent, m_presenter.ShapePage(), m_presenter.HeightPage(), m_presenter.InertiaPage(),
                    AbutSoilSheetTable()) {
    // Added after the base has received the three shared pages and before FinishSheet, so that the
    // page takes the place its constructor names.
    AddFieldPage(new CDataSoilPG4(*this, m_presenter.BackfillPage()), U(BackfillSlopePage::kTab));
    FinishSheet(AbutSoilSheetPresenter::kWidth);
    // The presenter is part of this object, so the captured pointer cannot outlive the sheet.
    m_presenter.SetShapeListener([this] { ShowPageStates(); });
}

// ---- the openers' answers ----

namespace {

// Reduces the modal result to the two answers an opener gets: every code other than wxID_OK counts
// as Cancel, including a dialog closed with Escape.
int Answer(int result) { return result == wxID_OK ? forms::kIdOk : forms::kIdCancel; }

// The abutment's texts of the shared calculation-range dialog.
constexpr CalcRangeTexts kWallCalcRangeTexts{"竪壁の計算範囲の設定", "竪壁中心高(&C)", "Hw=", "※ﾊﾟﾗﾍﾟｯﾄ天端までの高さ",
                                             481, "bitmaps/tamsolo_wall_calc_range.png"};

// Makes the runner for one picker. The layout is kept as a function and called when the dialog
// opens, so registering needs no finished layout. The caller's values are replaced as a whole on
// OK and stay as handed in otherwise.
forms::DialogRunner PickerRunner(const structure_dialogs::PickerLayout& (*layout)()) {
    return [layout](wxWindow* parent, int, forms::DialogBlock block) {
        auto* values = block.As<structure_dialogs::PickerValues>();
        if (values == nullptr) return forms::kIdCancel;
        structure_dialogs::ShapePickerDlg dialog(parent, layout());
        dialog.Presenter().CopyIn(*values);
        const int result = Answer(dialog.ShowModal());
        if (result == forms::kIdOk) *values = dialog.Presenter().Result();
        return result;
    };
}

// Serves both footing dialogs, with twoSteps fixed at registration. It needs a target and a model
// inside it; the presenter is filled from a local copy of the footing shape before it learns the
// target.
forms::DialogRunner FootingRunner(bool twoSteps) {
    return [twoSteps](wxWindow* parent, int, forms::DialogBlock block) {
        auto* target = block.As<BodyEditTarget>();
        if (target == nullptr || target->model == nullptr) return forms::kIdCancel;
        CFootingDimensionDlg dialog(parent, twoSteps);
        CTarvoFootingShape shape;
        target->model->GetFootingShape(shape);
        dialog.Presenter().CopyIn(shape);
        dialog.Presenter().SetTarget(*target);
        return Answer(dialog.ShowModal());
    };
}

forms::DialogRunner WallRunner(bool varying) {
    return [varying](wxWindow* parent, int, forms::DialogBlock block) {
        auto* target = block.As<BodyEditTarget>();
        if (target == nullptr || target->model == nullptr) return forms::kIdCancel;
        CWallDimensionDlg dialog(parent, varying);
        dialog.Presenter().CopyIn(target->model->GetStructWallRecord());
        // The target follows the values: until it is set, the presenter's OnAccepted finds no
        // model and writes nothing. From here on accepted values go straight into the model, so
        // the answer only tells how the dialog was closed.
        dialog.Presenter().SetTarget(*target);
        return Answer(dialog.ShowModal());
    };
}

int RunWallPosition(wxWindow* parent, int, forms::DialogBlock block) {
    auto* target = block.As<BodyEditTarget>();
    if (target == nullptr || target->model == nullptr) return forms::kIdCancel;
    CWallPositionDlg dialog(parent);
    // X first, then Y, the order in which the presenter hands the pair back to SetWallOffsets.
    std::array<double, 2> offsets{};
    target->model->GetWallOffsets(offsets);
    dialog.Presenter().CopyIn(offsets);
    dialog.Presenter().SetTarget(*target);
    return Answer(dialog.ShowModal());
}

}  // namespace

namespace body_dialog_registrations {

// The picker entries share one runner and differ only in the layout function.
ZW_REGISTER_DIALOG(kAbutPosDialog.className, PickerRunner(&AbutPositionLayout));
ZW_REGISTER_DIALOG(kWallShapeDialog.className, PickerRunner(&WallShapeLayout));
ZW_REGISTER_DIALOG(kStepDirectionDialog.className, PickerRunner(&AbutStepDirectionLayout));
ZW_REGISTER_DIALOG(kStepShapeDialog.className, PickerRunner(&AbutStepShapeLayout));
ZW_REGISTER_DIALOG(kFoundationTypeDialog.className, PickerRunner(&AbutFoundationTypeLayout));
// The flag picks the variant behind each class name: false is one step or constant thickness, true
// is two steps or varying thickness.
ZW_REGISTER_DIALOG(kFootingDimensionDialog.className, FootingRunner(false));
ZW_REGISTER_DIALOG(kFootingDimension345Dialog.className, FootingRunner(true));
ZW_REGISTER_DIALOG(kWallDimensionDialog.className, WallRunner(false));
ZW_REGISTER_DIALOG(kWallDimension310Dialog.className, WallRunner(true));

ZW_REGISTER_DIALOG(kWallPositionDialog.className, RunWallPosition);

ZW_REGISTER_DIALOG(kWallCalcRangeDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* range = block.As<WallCalcRangeBlock>();
    if (range == nullptr) return forms::kIdCancel;
    // The shared dialog's Hc carries this block's hw; the texts passed here give it the wall's
    // wording. Mode and height are written back together, and only after OK.
    CColumnCalcRangeDlg dialog(parent, kWallCalcRangeTexts);
    dialog.Presenter().CopyIn(range->mode, range->hw);
    if (dialog.ShowModal() != wxID_OK) return forms::kIdCancel;
    range->mode = dialog.Presenter().Mode();
    range->hw = dialog.Presenter().Hc();
    return forms::kIdOk;
});

// The sheet works on its own copy of the block, so the caller's block changes in a single
// assignment after OK and α arrives together with the shared pages' values.
ZW_REGISTER_DIALOG(kSoilSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* soil = block.As<SoilOnFootingBlock>();
    if (soil == nullptr) return forms::kIdCancel;
    CDataSoilPropSheet sheet(parent);
    sheet.Presenter().CopyIn(*soil);
    if (sheet.ShowModal() != wxID_OK) return forms::kIdCancel;
    *soil = sheet.Presenter().Result();
    return forms::kIdOk;
});

}  // namespace body_dialog_registrations

}  // namespace abutment::ui

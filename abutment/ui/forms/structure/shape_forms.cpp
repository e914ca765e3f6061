/*
 * Runs the picture forms on one course in CPictureOptionForm: the option is read into m_option,
 * Display turns it into a picture file and a word, and OnSettings edits it and displays again. The
 * derived classes supply the model's field, the picture number and the word. Four of them hand a
 * body opener to the base, while the foundation type overrides EditOption and updates the model
 * itself.
 */
#include "abutment/ui/forms/structure/shape_forms.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_body_option.h"
#include "abutment/model/text/abutment_names.h"
#include "abutment/ui/dialogs/body/body_blocks.h"
#include "common/pile/stability/safety_results.h"
#include "common/ui/dialogs/structure/shape_picker_presenter.h"

namespace abutment::ui {

// Picture 466 gives "tamsolo_shape_466.bmp".
std::string AbutShapeBitmapName(int id) { return "tamsolo_shape_" + std::to_string(id) + ".bmp"; }

namespace {
// Returns a copy, so a change to the result does not reach the model.
CTarvoBodyOption BodyOf(const CTarvoACalc& model) {
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    return body;
}
}  // namespace

// --- the five forms' common course ---

void CPictureOptionForm::OnInitialUpdate() {
    // Read before the base class takes its turn, so that a display started from there finds the
    // model's option and not the initial 0.
    m_option = ReadOption();
    CFormBase::OnInitialUpdate();
}

// Draws from m_option, not from the model: a change made elsewhere shows only once the option has
// been read again.
void CPictureOptionForm::Display() {
    Out().SetText(m_pictureId, AbutShapeBitmapName(BitmapOf(m_option)));
    Out().SetText(m_captionId, WordOf(m_option));
}

void CPictureOptionForm::OnSettings() {
    // The model holds the confirmed choice: the form shows what it took.
    if (EditOption()) m_option = ReadOption();
    // The picture is painted again whether confirmed or not.
    Display();
}

bool CPictureOptionForm::EditOption() {
    // The foundation type passes no opener; a form without one counts as not confirmed and keeps
    // its option.
    return m_edit != nullptr && m_edit(Opener(), Document(), [this] { Context().UpdateAllViews(); });
}

// --- CFDataFoundType ---

std::int32_t CFDataFoundType::ReadOption() { return Model().GetFoundationType(); }

std::string CFDataFoundType::WordOf(std::int32_t option) const { return GetFoundationTypeName(option == 0 ? 0 : 1); }

// The dialog works on a local copy, so anything but OK leaves the model as it was. After OK the
// type is stored before the pile drawing is built, and the views are refreshed last, when the
// results are already cleared.
bool CFDataFoundType::EditOption() {
    structure_dialogs::PickerValues chosen;
    chosen.value = ReadOption();
    if (forms::OpenDialog(Opener(), kFoundationTypeDialog, chosen) != forms::kIdOk) return false;
    // Any nonzero choice is stored as 1, so the model receives only 0 or 1 from here.
    Model().SetFoundationType(chosen.value == 0 ? 0 : 1);
    Model().BuildPileDrawElements();
    MarkModified();
    Model().ClearCalcDone(kClearMask);
    Context().UpdateAllViews();
    return true;
}

// --- CFDataTarvoForm ---

CFDataTarvoForm::CFDataTarvoForm(FormContext& context)
    : CPictureOptionForm(kFormId, context, kPicture, kCaption, EditStepShape) {}

std::int32_t CFDataTarvoForm::ReadOption() { return BodyOf(Model()).m_nStepCount; }

std::string CFDataTarvoForm::WordOf(std::int32_t option) const { return GetStepCountName(option == 0 ? 0 : 1); }

// --- CFDataBodyDirect ---

CFDataBodyDirect::CFDataBodyDirect(FormContext& context)
    : CPictureOptionForm(kFormId, context, kPicture, kCaption, EditStepDirection) {}

// Picture numbers do not follow the direction's order, hence the table; 3 and any value out of
// range share the default, as in WordOfDirection.
int CFDataBodyDirect::BitmapOfDirection(std::int32_t direction) {
    switch (direction) {
    case 0: return 157;
    case 1: return 155;
    case 2: return 156;
    default: return 154;
    }
}

const char* CFDataBodyDirect::WordOfDirection(std::int32_t direction) {
    switch (direction) {
    case 0: return "起点方向";
    case 1: return "左側方向";
    case 2: return "終点方向";
    default: return "右側方向";
    }
}

std::int32_t CFDataBodyDirect::ReadOption() { return BodyOf(Model()).m_nStepPosition; }

// --- CFDataAbutPos ---

CFDataAbutPos::CFDataAbutPos(FormContext& context)
    : CPictureOptionForm(kFormId, context, kPicture, kCaption, EditAbutmentPosition) {}

std::int32_t CFDataAbutPos::ReadOption() { return BodyOf(Model()).m_nAbutmentSide; }

// --- CFdataBFAbutForm ---

CFdataBFAbutForm::CFdataBFAbutForm(FormContext& context)
    : CPictureOptionForm(kFormId, context, kPicture, kCaption, EditWallShape) {}

std::int32_t CFdataBFAbutForm::ReadOption() { return BodyOf(Model()).m_nWallThickness; }

}  // namespace abutment::ui

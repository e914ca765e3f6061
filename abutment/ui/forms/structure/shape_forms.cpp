#include "abutment/ui/forms/structure/shape_forms.h"

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_body_option.h"
#include "abutment/model/text/abutment_names.h"
#include "common/pile/stability/safety_results.h"

namespace abutment::ui {

std::string AbutShapeBitmapName(int id) { return "tamsolo_shape_" + std::to_string(id) + ".bmp"; }

namespace {
CTarvoBodyOption BodyOf(const CTarvoACalc& model) {
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    return body;
}
}  // namespace

// --- the five forms' common course ---

void CPictureOptionForm::OnInitialUpdate() {
    m_option = ReadOption();
    CFormBase::OnInitialUpdate();
}

void CPictureOptionForm::Display() {
    Out().SetText(m_pictureId, AbutShapeBitmapName(BitmapOf(m_option)));
    Out().SetText(m_captionId, WordOf(m_option));
}

void CPictureOptionForm::OnSettings() {
    std::int32_t chosen = m_option;
    if (forms::OpenDialog(Opener(), m_dialog, chosen) == forms::kIdOk) {
        m_option = chosen;
        Store(chosen);
        Context().UpdateAllViews();
    }
    // The picture is painted again whether confirmed or not.
    Display();
}

void CPictureOptionForm::AfterBodyChange(std::int32_t mask, bool pileDrawing) {
    MarkModified();
    Model().ClearCalcDone(mask);
    calc::ResetFootingCheckPositions(Model());
    Model().SetSoilOutlineMode(0);
    if (pileDrawing) Model().BuildPileDrawElements();
}

// --- CFDataFoundType ---

std::int32_t CFDataFoundType::ReadOption() { return Model().GetFoundationType(); }

std::string CFDataFoundType::WordOf(std::int32_t option) const { return GetFoundationTypeName(option == 0 ? 0 : 1); }

void CFDataFoundType::Store(std::int32_t option) {
    Model().SetFoundationType(option);
    Model().BuildPileDrawElements();
    MarkModified();
    Model().ClearCalcDone(kClearMask);
}

// --- CFDataTarvoForm ---

CFDataTarvoForm::CFDataTarvoForm(FormContext& context)
    : CPictureOptionForm(kFormId, context, kPicture, kCaption, kAbutStepShapeDialog) {}

std::int32_t CFDataTarvoForm::ReadOption() { return BodyOf(Model()).m_nStepCount; }

std::string CFDataTarvoForm::WordOf(std::int32_t option) const { return GetStepCountName(option == 0 ? 0 : 1); }

void CFDataTarvoForm::Store(std::int32_t option) {
    CTarvoBodyOption body = BodyOf(Model());
    body.m_nStepCount = option;
    Model().SetBodyOption(body);
    AfterBodyChange(kClearMask, true);
}

// --- CFDataBodyDirect ---

CFDataBodyDirect::CFDataBodyDirect(FormContext& context)
    : CPictureOptionForm(kFormId, context, kPicture, kCaption, kAbutStepDirectionDialog) {}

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

void CFDataBodyDirect::Store(std::int32_t option) {
    CTarvoBodyOption body = BodyOf(Model());
    body.m_nStepPosition = option;
    Model().SetBodyOption(body);
    AfterBodyChange(kClearMask, true);
}

// --- CFDataAbutPos ---

CFDataAbutPos::CFDataAbutPos(FormContext& context)
    : CPictureOptionForm(kFormId, context, kPicture, kCaption, kAbutPosDialog) {}

std::int32_t CFDataAbutPos::ReadOption() { return BodyOf(Model()).m_nAbutmentSide; }

void CFDataAbutPos::Store(std::int32_t option) {
    CTarvoBodyOption body = BodyOf(Model());
    body.m_nAbutmentSide = option;
    Model().SetBodyOption(body);
    AfterBodyChange(kClearMask, false);
}

// --- CFdataBFAbutForm ---

CFdataBFAbutForm::CFdataBFAbutForm(FormContext& context)
    : CPictureOptionForm(kFormId, context, kPicture, kCaption, kWallShapeDialog) {}

std::int32_t CFdataBFAbutForm::ReadOption() { return BodyOf(Model()).m_nWallThickness; }

void CFdataBFAbutForm::Store(std::int32_t option) {
    CTarvoBodyOption body = BodyOf(Model());
    body.m_nWallThickness = option;
    Model().SetBodyOption(body);
    // The widths after the model has taken the new shape: a constant thickness has no width
    // difference, so BW is the parapet and the bridge seat together.
    CTarvoStructWall wall;
    Model().GetStructWall(wall);
    const double s = wall.m_dBP + wall.m_dBS;
    if (BodyOf(Model()).m_nWallThickness == 0) {
        wall.m_dBW = s;
        wall.m_dThicknessDifference = 0.0;
    } else {
        wall.m_dBW = s - wall.m_dThicknessDifference;
    }
    Model().SetStructWall(wall);
    AfterBodyChange(kClearMask, false);
}

}  // namespace abutment::ui

/*
 * Runs the four forms that show a shape option as a picture and words and change it through a
 * picker dialog. Each form loads its members from the body options once, and Display reads those
 * members, not the model. A confirmed dialog updates the members first, then the model with its
 * derived data and calculation flags, and last the other views. Display runs after a cancelled
 * dialog too and then shows the old choice again.
 */
#include "pier/ui/forms/structure/shape_forms.h"

#include "common/model/text/name_tables.h"
#include "pier/calc/print/model_queries.h"
#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/dialogs/structure/body_option_store.h"
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"
#include "pier/ui/forms/structure/structure_blocks.h"

namespace pier::ui {

// The id goes in without padding: 189 gives pier_shape_189.bmp.
std::string ShapeBitmapName(int id) { return "pier_shape_" + std::to_string(id) + ".bmp"; }

namespace {

// The result is a local object, so changing it does not alter the model; the forms write through
// the Store functions instead.
CTarvoBodyOption BodyOptionsOf(const CTarvoPCalc& model) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    return options;
}

}  // namespace

// --- CFDataBodyDirect ---

int CFDataBodyDirect::BitmapOf(int direction) {
    // Values outside 0 to 2, negative ones included, take the default, so each value has a
    // picture. WordOf must split the values the same way, or picture and word would disagree.
    switch (direction) {
        case 0: return 189;
        case 1: return 187;
        case 2: return 188;
        default: return 186;
    }
}

const char* CFDataBodyDirect::WordOf(int direction) {
    switch (direction) {
        case 0: return "起点方向";
        case 1: return "左側方向";
        case 2: return "終点方向";
        default: return "右側方向";
    }
}

void CFDataBodyDirect::OnInitialUpdate() {
    // Loaded before the base update, so that a display made from there on shows the stored
    // direction and not the initial 0.
    m_direction = BodyOptionsOf(Model()).m_nStepPosition;
    CFormBase::OnInitialUpdate();
}

void CFDataBodyDirect::Display() {
    Out().SetText(kPicture, ShapeBitmapName(BitmapOf(m_direction)));
    Out().SetText(kDirectionText, WordOf(m_direction));
}

void CFDataBodyDirect::OnSettings() {
    // The dialog works on this local object, so Cancel leaves m_direction as it was. Direction has
    // no check box value, hence the 0.
    PickerValues picked{m_direction, 0};
    if (forms::OpenDialog(Opener(), kStepDirectionDialog, picked) == forms::kIdOk) {
        m_direction = picked.value;
        // With the pile drawings rebuilt and the soil's stretches dropped.
        StoreStepDirection(Model(), picked.value);
        MarkModified();
        // The mask has its fifteen low bits set. Clearing comes before UpdateAllViews so that the
        // views refresh against results already marked as not done.
        Model().ClearCalcDone(kShapeClearMask);
        calc::ResetPositionPrintFlags(Model());
        Context().UpdateAllViews();
    }
    Display();
}

// --- CFDataBfBeamForm ---

int CFDataBfBeamForm::BitmapOf(int topShape) {
    switch (topShape) {
        case 0: return 141;
        case 1: return 144;
        default: return 146;
    }
}

void CFDataBfBeamForm::OnInitialUpdate() {
    const CTarvoBodyOption options = BodyOptionsOf(Model());
    m_topShape = options.m_nTopShape;
    m_symmetric = options.m_bSymmetric;
    CFormBase::OnInitialUpdate();
}

void CFDataBfBeamForm::Display() {
    Out().SetText(kPicture, ShapeBitmapName(BitmapOf(m_topShape)));
    Out().SetText(kTopShapeText, GetTopShapeName(m_topShape));
    Out().SetText(kSymmetryText, GetSymmetryName(m_symmetric));
}

void CFDataBfBeamForm::OnSettings() {
    // Shape and symmetry travel together as value and check. Both are copied back on OK, because
    // Display takes its words from the two members.
    PickerValues picked{m_topShape, m_symmetric};
    if (forms::OpenDialog(Opener(), kBeamTopShapeDialog, picked) == forms::kIdOk) {
        m_topShape = picked.value;
        m_symmetric = picked.check;
        StoreBeamTopShape(Model(), picked.value, picked.check);
        MarkModified();
        Model().ClearCalcDone(kShapeClearMask);
        Context().UpdateAllViews();
    }
    Display();
}

// --- CFDataBfColumnForm ---

void CFDataBfColumnForm::OnInitialUpdate() {
    const CTarvoBodyOption options = BodyOptionsOf(Model());
    m_sectionShape = options.m_nColumnShape;
    m_hollow = options.m_bHollow;
    CFormBase::OnInitialUpdate();
}

void CFDataBfColumnForm::Display() {
    Out().SetText(kPicture, ShapeBitmapName(BitmapOf(m_sectionShape)));
    Out().SetText(kSectionText, GetSectionShapeName(m_sectionShape));
    Out().SetText(kHollowText, GetHollowSectionName(m_hollow));
}

void CFDataBfColumnForm::OnSettings() {
    PickerValues picked{m_sectionShape, m_hollow};
    if (forms::OpenDialog(Opener(), kColumnShapeDialog, picked) == forms::kIdOk) {
        m_sectionShape = picked.value;
        m_hollow = picked.check;
        // A circle has one diameter: the widths across the bridge axis follow those along it.
        StoreColumnShape(Model(), picked.value, picked.check);
        // This call takes no arguments, so the new section must already be stored in the model
        // when it runs.
        Model().UpdateFootingShape();
        MarkModified();
        Model().ClearCalcDone(kShapeClearMask);
        calc::ResetPositionPrintFlags(Model());
        Context().UpdateAllViews();
    }
    Display();
}

// --- CFDataTarvoForm ---

void CFDataTarvoForm::OnInitialUpdate() {
    m_stepCount = BodyOptionsOf(Model()).m_nStepCount;
    CFormBase::OnInitialUpdate();
}

void CFDataTarvoForm::Display() {
    // The member is not the number of steps itself: 0 stands for one step and gives picture 178,
    // while 1 stands for two and gives 181.
    Out().SetText(kPicture, ShapeBitmapName(BitmapOf(m_stepCount)));
    Out().SetText(kStepCountText, GetStepCountName(m_stepCount));
}

void CFDataTarvoForm::OnSettings() {
    PickerValues picked{m_stepCount, 0};
    if (forms::OpenDialog(Opener(), kStepShapeDialog, picked) == forms::kIdOk) {
        m_stepCount = picked.value;
        StoreStepCount(Model(), picked.value);
        // The elements are built from the model alone, so the build has to follow the store;
        // before it, the drawing would still have the old steps.
        calc::BuildPileDrawElements(Model());
        MarkModified();
        Model().ClearCalcDone(kShapeClearMask);
        // Cleared ahead of the view update, so that no view redraws with soil positions belonging
        // to the previous step shape.
        Model().ClearSoilPositions();
        Context().UpdateAllViews();
    }
    Display();
}

}  // namespace pier::ui

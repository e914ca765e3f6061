#include "pier/ui/forms/structure/shape_forms.h"

#include "common/model/text/name_tables.h"
#include "pier/calc/print/model_queries.h"
#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/structure/structure_blocks.h"

namespace pier::ui {

std::string ShapeBitmapName(int id) { return "pier_shape_" + std::to_string(id) + ".bmp"; }

namespace {

CTarvoBodyOption BodyOptionsOf(const CTarvoPCalc& model) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    return options;
}

}  // namespace

// --- CFDataBodyDirect ---

int CFDataBodyDirect::BitmapOf(int direction) {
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
    m_direction = BodyOptionsOf(Model()).m_nStepPosition;
    CFormBase::OnInitialUpdate();
}

void CFDataBodyDirect::Display() {
    Out().SetText(kPicture, ShapeBitmapName(BitmapOf(m_direction)));
    Out().SetText(kDirectionText, WordOf(m_direction));
}

void CFDataBodyDirect::OnSettings() {
    std::int32_t direction = m_direction;
    if (OpenDialog(Opener(), kStepDirectionDialog, direction) == kIdOk) {
        m_direction = direction;
        CTarvoBodyOption options = BodyOptionsOf(Model());
        options.m_nStepPosition = direction;
        Model().SetBodyOption(options);
        calc::BuildPileDrawElements(Model());
        MarkModified();
        Model().ClearCalcDone(kShapeClearMask);
        calc::ResetPositionPrintFlags(Model());
        Model().ClearSoilPositions();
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
    BeamTopShapeBlock block{m_topShape, m_symmetric};
    if (OpenDialog(Opener(), kBeamTopShapeDialog, block) == kIdOk) {
        m_topShape = block.topShape;
        m_symmetric = block.symmetric;
        CTarvoBodyOption options = BodyOptionsOf(Model());
        options.m_nTopShape = block.topShape;
        options.m_bSymmetric = block.symmetric;
        Model().SetBodyOption(options);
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
    ColumnShapeBlock block{m_sectionShape, m_hollow};
    if (OpenDialog(Opener(), kColumnShapeDialog, block) == kIdOk) {
        m_sectionShape = block.sectionShape;
        m_hollow = block.hollow;
        CTarvoBodyOption options = BodyOptionsOf(Model());
        options.m_nColumnShape = block.sectionShape;
        options.m_bHollow = block.hollow;
        Model().SetBodyOption(options);
        if (block.sectionShape == 1) {
            // A circle has one diameter: the widths across the bridge axis follow those along it.
            CTarvoStructPier& pier = Model().GetStructPierRecord();
            pier.m_dL3 = pier.m_dB3;
            pier.m_dLV = pier.m_dBV;
            pier.m_dLVA = pier.m_dBVA;
            pier.m_dLVB = pier.m_dBVB;
        }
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
    Out().SetText(kPicture, ShapeBitmapName(BitmapOf(m_stepCount)));
    Out().SetText(kStepCountText, GetStepCountName(m_stepCount));
}

void CFDataTarvoForm::OnSettings() {
    std::int32_t count = m_stepCount;
    if (OpenDialog(Opener(), kStepShapeDialog, count) == kIdOk) {
        m_stepCount = count;
        CTarvoBodyOption options = BodyOptionsOf(Model());
        options.m_nStepCount = count;
        Model().SetBodyOption(options);
        calc::BuildPileDrawElements(Model());
        MarkModified();
        Model().ClearCalcDone(kShapeClearMask);
        Model().ClearSoilPositions();
        Context().UpdateAllViews();
    }
    Display();
}

}  // namespace pier::ui

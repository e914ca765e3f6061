/*
 * Turns accepted input of the wall dialogs into model changes. The wall presenter ties each edit
 * to a member of values_, derives BW for a constant wall, merges the values into the model's
 * current wall record and has the views redrawn. The position presenter passes on its two offsets
 * in the same way. Neither touches a model before SetTarget has supplied one.
 */
#include "abutment/ui/dialogs/body/wall_dimension.h"

#include "common/ui/dialogs/structure/explanation_text.h"
#include "common/ui/fields/field_text.h"

namespace abutment::ui {

using structure_dialogs::DimensionField;

// Equality gives no line: with H = 5 and H1 = 2, H2 = 3 is silent and H2 = 3.5 adds the last one.
// The constant wall skips the checks on BW and the taper, since its BW is derived and H1 and H2
// are not edited.
std::vector<std::string> WallExplanationLines(const WallDimensionValues& v, bool varying) {
    std::vector<std::string> lines;
    if (v.h < v.hp) lines.emplace_back("竪壁全高(H)がﾊﾟﾗﾍﾟｯﾄ高(HP)より小さくなっています。");
    if (!varying) return lines;
    if (v.bp + v.bs < v.bw) lines.emplace_back("竪壁下端幅(BW)が(BP+BS)より大きくなっています。");
    if (v.h1 + v.h2 > v.h) lines.emplace_back("竪壁全高(H)が(H1+H2)より小さくなっています。");
    return lines;
}

WallDimensionPresenter::WallDimensionPresenter(bool varying) : varying_(varying) {
    for (const DimensionField& row : Rows()) {
        double* member = nullptr;
        switch (row.id) {
        case kIdH: member = &values_.h; break;
        case kIdHP: member = &values_.hp; break;
        case kIdH1: member = &values_.h1; break;
        case kIdH2: member = &values_.h2; break;
        case kIdBP: member = &values_.bp; break;
        case kIdBS: member = &values_.bs; break;
        case kIdBW: member = &values_.bw; break;
        // Stands for LW, the one id of Rows() without a case; a new row needs its own case or it
        // would be tied to lw.
        default: member = &values_.lw; break;
        }
        fields_.AddField(structure_dialogs::DimensionFieldSpec(row.id), *member);
    }
    fields_.SetOnAccepted([this](int) { OnAccepted(); });
}

std::vector<DimensionField> WallDimensionPresenter::Rows() const {
    if (varying_) {
        return {{kIdH, "H", 0},  {kIdHP, "HP", 0}, {kIdH1, "H1", 0}, {kIdH2, "H2", 0},
                {kIdBP, "BP", 1}, {kIdBS, "BS", 1}, {kIdBW, "BW", 1}, {kIdLW, "LW", 1}};
    }
    return {{kIdH, "H", 0}, {kIdHP, "HP", 0}, {kIdBP, "BP", 1}, {kIdBS, "BS", 1}, {kIdLW, "LW", 1}};
}

void WallDimensionPresenter::CopyIn(const CTarvoStructWall& w) {
    // Filled by position, so the order must match the declaration of WallDimensionValues.
    values_ = {w.m_dH, w.m_dHP, w.m_dH1, w.m_dH2, w.m_dBP, w.m_dBS, w.m_dBW, w.m_dLW};
    if (!varying_) values_.bw = values_.bp + values_.bs;
}

std::string WallDimensionPresenter::BwText() const {
    return fields::NumberText(structure_dialogs::kDimensionFormat, values_.bw);
}

std::string WallDimensionPresenter::ExplanationText() const {
    return structure_dialogs::JoinExplanation(ExplanationLines());
}

// Starts from the model's record, so a constant wall keeps the stored H1 and H2. For a varying
// wall with BP 0.5, BS 1.0 and BW 1.2 the offset is 0.3; it turns negative when BW exceeds BP +
// BS.
CTarvoStructWall WallDimensionPresenter::MergeInto(const CTarvoStructWall& model) const {
    CTarvoStructWall wall;
    wall.Copy(model);
    wall.m_dHP = values_.hp;
    wall.m_dBP = values_.bp;
    wall.m_dH = values_.h;
    wall.m_dBS = values_.bs;
    wall.m_dBW = values_.bw;
    wall.m_dLW = values_.lw;
    if (varying_) {
        wall.m_dH1 = values_.h1;
        wall.m_dH2 = values_.h2;
        wall.m_dThicknessDifference = values_.bp + values_.bs - values_.bw;
    } else {
        wall.m_dThicknessDifference = 0.0;
    }
    return wall;
}

void WallDimensionPresenter::OnAccepted() {
    // The constant wall's foot is as thick as parapet and seat together.
    if (!varying_) values_.bw = values_.bp + values_.bs;
    // While any field is out of range the model stays as it is, yet the listener below still runs
    // and refreshes the dialog's texts.
    if (target_.model != nullptr && fields_.AllInRange()) {
        CTarvoACalc& model = *target_.model;
        CTarvoStructWall wall;
        model.GetStructWall(wall);
        model.SetStructWall(MergeInto(wall));
        // HW and the calculation height Hw follow the new heights at once.
        model.UpdateFootingShape();
        model.SetSoilOutlineMode(0);
        target_.RedrawViews();
    }
    if (changed_) changed_();
}

WallPositionPresenter::WallPositionPresenter() : offsets_(kIdX, kIdY, [this] { OnAccepted(); }) {}

// Writes both offsets even when only one was edited, and redraws last so that the views show the
// new position.
void WallPositionPresenter::OnAccepted() {
    if (target_.model == nullptr) return;
    target_.model->SetWallOffsets({offsets_.X(), offsets_.Y()});
    target_.model->SetSoilOutlineMode(0);
    target_.RedrawViews();
}

}  // namespace abutment::ui

#include "pier/ui/dialogs/structure/footing_dimension_presenter.h"

#include "common/ui/fields/field_text.h"
#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/structure/explanation_text.h"

namespace pier::ui {

FootingDimensionPresenter::FootingDimensionPresenter(bool twoSteps) {
    values_.twoSteps = twoSteps;
    FootingSectionValues& v = values_;
    std::vector<std::pair<int, double*>> members{{kIdHA1, &v.ha1}, {kIdHA2, &v.ha2}};
    if (twoSteps) members.emplace_back(kIdHA3, &v.ha3);
    members.insert(members.end(), {{kIdBA1, &v.ba1}, {kIdBA2, &v.ba2}});
    if (twoSteps) members.emplace_back(kIdBA3, &v.ba3);
    members.emplace_back(kIdSA1, &v.sa1);
    if (twoSteps) members.emplace_back(kIdSA2, &v.sa2);
    members.emplace_back(kIdHB1, &v.hb1);
    if (twoSteps) members.emplace_back(kIdHB2, &v.hb2);
    members.emplace_back(kIdBB1, &v.bb1);
    if (twoSteps) members.emplace_back(kIdBB2, &v.bb2);
    members.emplace_back(kIdSB1, &v.sb1);
    if (twoSteps) members.emplace_back(kIdSB2, &v.sb2);
    members.emplace_back(kIdLF, &v.lf);
    for (const auto& [id, member] : members) {
        fields::FieldSpec setup = DimensionFieldSpec(id);
        // The footing's width must not be 0: the message says the bound is excluded.
        if (id == kIdLF) setup.range.flags = fields::kLowerOpen | fields::kUpperClosed | fields::kMarkExcludedLower;
        fields_.AddField(setup, *member);
    }
    fields_.SetOnAccepted([this](int) { ApplyToModel(); });
}

void FootingDimensionPresenter::CopyIn(const CTarvoFootingShape& shape) {
    values_ = ReadFootingSection(shape, values_.twoSteps);
}

std::vector<DimensionField> FootingDimensionPresenter::Rows() const {
    // The top's heights, lengths and slopes, the underside's, and LF, each a group.
    static const DimensionField kRows[] = {
        {kIdHA1, "HA1", 0}, {kIdHA2, "HA2", 0}, {kIdHA3, "HA3", 0}, {kIdBA1, "BA1", 1}, {kIdBA2, "BA2", 1},
        {kIdBA3, "BA3", 1}, {kIdSA1, "SA1", 2}, {kIdSA2, "SA2", 2}, {kIdHB1, "HB1", 3}, {kIdHB2, "HB2", 3},
        {kIdBB1, "BB1", 4}, {kIdBB2, "BB2", 4}, {kIdSB1, "SB1", 5}, {kIdSB2, "SB2", 5}, {kIdLF, "LF", 6},
    };
    std::vector<DimensionField> rows;
    for (const DimensionField& row : kRows) {
        if (fields_.HasField(row.id)) rows.push_back(row);
    }
    return rows;
}

std::string FootingDimensionPresenter::TotalHeightText() const {
    return fields::NumberText(kFormat, values_.TotalHeight());
}

std::string FootingDimensionPresenter::TotalLengthText() const {
    return fields::NumberText(kFormat, values_.TotalLength());
}

std::string FootingDimensionPresenter::ExplanationText() const { return JoinExplanation(ExplanationLines()); }

CTarvoFootingShape FootingDimensionPresenter::MergeInto(const CTarvoFootingShape& model) const {
    namespace P = StepProfile;
    const FootingSectionValues& v = values_;
    CTarvoFootingShape shape = model;
    shape.m_dThickness = v.TotalHeight();
    shape.m_dLength = v.TotalLength();
    shape.m_dWidth = v.lf;
    StepProfileValues& top = shape.m_dTop;
    StepProfileValues& bottom = shape.m_dBottom;
    top[P::H1] = v.ha1;
    top[P::H2] = v.ha2;
    top[P::B1] = v.ba1;
    top[P::B2] = v.ba2;
    top[P::S1] = v.sa1;
    bottom[P::H1] = v.hb1;
    bottom[P::B1] = v.bb1;
    bottom[P::S1] = v.sb1;
    if (v.twoSteps) {
        top[P::H3] = v.ha3;
        top[P::B3] = v.ba3;
        top[P::S2] = v.sa2;
        bottom[P::H2] = v.hb2;
        bottom[P::B2] = v.bb2;
        bottom[P::S2] = v.sb2;
    }
    return shape;
}

void FootingDimensionPresenter::ApplyToModel() {
    if (target_.model != nullptr && fields_.AllInRange()) {
        CTarvoPCalc& model = *target_.model;
        CTarvoFootingShape shape;
        model.GetFootingShape(shape);
        shape = MergeInto(shape);
        CTarvoStructPier& pier = model.GetStructPierRecord();
        pier.m_dTotalHeight = pier.m_dH + shape.m_dThickness;
        model.SetFootingShape(shape);
        model.ClearSoilPositions();
        calc::BuildPileDrawElements(model);
        target_.RedrawViews();
    }
    if (changed_) changed_();
}

}  // namespace pier::ui

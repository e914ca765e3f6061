/*
 * Binds the footing dialog's fields to one set of section values and carries them to and from the
 * model's shape. CopyIn loads the values, the field editor changes them in place, and each
 * accepted value runs ApplyToModel, whose hook can use MergeInto to build the new shape. The step
 * count given at construction decides which fields exist.
 */
#include "common/ui/dialogs/structure/footing_dimension_presenter.h"

#include "common/model/geometry/step_footing_shape.h"
#include "common/ui/dialogs/structure/explanation_text.h"
#include "common/ui/fields/field_text.h"

namespace structure_dialogs {

// The table is kept by reference and must outlive the presenter.
FootingDimensionPresenter::FootingDimensionPresenter(const FootingDimensionTable& table, bool twoSteps)
    : table_(table) {
    values_.twoSteps = twoSteps;
    FootingSectionValues& v = values_;
    const FootingDimensionTable& t = table;
    // The pointers lead into values_, which stays the same object for the presenter's whole life;
    // the second step's members are added only for two steps.
    std::vector<std::pair<int, double*>> members{{t.ha1, &v.ha1}, {t.ha2, &v.ha2}};
    if (twoSteps) members.emplace_back(t.ha3, &v.ha3);
    members.insert(members.end(), {{t.ba1, &v.ba1}, {t.ba2, &v.ba2}});
    if (twoSteps) members.emplace_back(t.ba3, &v.ba3);
    members.emplace_back(t.sa1, &v.sa1);
    if (twoSteps) members.emplace_back(t.sa2, &v.sa2);
    members.emplace_back(t.hb1, &v.hb1);
    if (twoSteps) members.emplace_back(t.hb2, &v.hb2);
    members.emplace_back(t.bb1, &v.bb1);
    if (twoSteps) members.emplace_back(t.bb2, &v.bb2);
    members.emplace_back(t.sb1, &v.sb1);
    if (twoSteps) members.emplace_back(t.sb2, &v.sb2);
    members.emplace_back(t.lf, &v.lf);
    for (const auto& [id, member] : members) {
        // LF alone leaves the common rule: 0.000 is refused, while 0.001 and 1000.000 pass.
        fields::FieldSpec setup = DimensionFieldSpec(id);
        // The footing's width must not be 0: the message says the bound is excluded.
        if (id == t.lf) setup.range.flags = fields::kLowerOpen | fields::kUpperClosed | fields::kMarkExcludedLower;
        fields_.AddField(setup, *member);
    }
    fields_.SetOnAccepted([this](int) { ApplyToModel(); });
}

void FootingDimensionPresenter::CopyIn(const CTarvoFootingShape& shape) {
    // Assigned in place, so the fields' bindings stay valid, and read with the step count the
    // fields were built for.
    values_ = ReadFootingSection(shape, values_.twoSteps);
}

std::vector<DimensionField> FootingDimensionPresenter::Rows() const {
    // The top's heights, lengths and slopes, the underside's, and LF, each a group.
    const FootingDimensionTable& t = table_;
    const DimensionField kRows[] = {
        {t.ha1, "HA1", 0}, {t.ha2, "HA2", 0}, {t.ha3, "HA3", 0}, {t.ba1, "BA1", 1}, {t.ba2, "BA2", 1},
        {t.ba3, "BA3", 1}, {t.sa1, "SA1", 2}, {t.sa2, "SA2", 2}, {t.hb1, "HB1", 3}, {t.hb2, "HB2", 3},
        {t.bb1, "BB1", 4}, {t.bb2, "BB2", 4}, {t.sb1, "SB1", 5}, {t.sb2, "SB2", 5}, {t.lf, "LF", 6},
    };
    std::vector<DimensionField> rows;
    for (const DimensionField& row : kRows) {
        // Fields not registered are dropped: two steps give all 15 rows, one step 9, without HA3,
        // BA3, SA2, HB2, BB2 and SB2.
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
    // Working on a copy leaves the caller's model untouched and carries over everything the dialog
    // does not edit.
    CTarvoFootingShape shape = model;
    // Thickness and length have no edits of their own; they are written from the totals so that
    // they agree with the slots below.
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
    // Only values that all passed their checks reach the document.
    if (apply_ && fields_.AllInRange()) apply_(*this);
    // Runs even when the hook was skipped: if BA1 is accepted while HA1 holds a refused value, the
    // document stays as it was but the view still refreshes.
    if (changed_) changed_();
}

}  // namespace structure_dialogs

#include "common/ui/dialogs/materials/steel_bar_allow_presenter.h"

#include "common/rc/materials/steel_bar_table.h"
#include "common/ui/dialogs/materials/material_fields.h"

#include <cstdio>

namespace {
// A stress as the dialog shows it: two values that show alike are the same to the engineer.
std::string Shown(double value, std::int32_t unitSystem) {
    char text[64];
    std::snprintf(text, sizeof text, materials::StressFormat(unitSystem), value);
    return text;
}
}  // namespace

SteelBarAllowPresenter::SteelBarAllowPresenter(const SteelBarAllowIds& ids) : ids_(ids) {
    for (int kind = 0; kind < CSteelBarAllowInfo::kKindCount; ++kind)
        fields_.AddField(materials::StressFieldSpec(ids_.kinds[static_cast<std::size_t>(kind)]),
                         values_[static_cast<std::size_t>(kind)]);
}

void SteelBarAllowPresenter::CopyIn(const CRcMaterial& material, std::int32_t unitSystem) {
    material_.Copy(material);
    unitSystem_ = unitSystem;
    fields_.SetDefaultFormat(materials::StressFormat(unitSystem_));
    LoadValues();
}

void SteelBarAllowPresenter::LoadValues() {
    for (int kind = 0; kind < CSteelBarAllowInfo::kKindCount; ++kind)
        values_[static_cast<std::size_t>(kind)] = material_.m_rebarAllow.GetValue(kind);
}

const CRcMaterial& SteelBarAllowPresenter::Result() {
    for (int kind = 0; kind < CSteelBarAllowInfo::kKindCount; ++kind)
        material_.m_rebarAllow.SetValue(kind, values_[static_cast<std::size_t>(kind)]);
    return material_;
}

void SteelBarAllowPresenter::FillGrades() {
    grades_.clear();
    for (SteelGradePosition position = SteelBarTableFirstGrade(); position;) {
        std::string name;
        SteelBarTableNextGradeName(position, name);
        grades_.push_back(name);
    }
    selected_ = -1;
    // Without a grade in the table there is nothing to select: the material keeps its grade.
    if (grades_.empty()) return;
    // A material whose grade was never chosen (a new document's) shows no grade: the table's first
    // one would stand above allowable stresses of 0.00 that are not that grade's. The check before
    // a calculation then names the missing grade, and picking one sets it.
    if (material_.m_strSteelGrade.empty()) return;
    selected_ = 0;
    for (std::size_t i = 0; i < grades_.size(); ++i) {
        if (grades_[i] == material_.m_strSteelGrade) {
            selected_ = static_cast<int>(i);
            break;
        }
    }
    material_.m_strSteelGrade = grades_[static_cast<std::size_t>(selected_)];
}

void SteelBarAllowPresenter::SelectGrade(int index) {
    if (index < 0 || index >= static_cast<int>(grades_.size())) return;
    const bool ownValues = HasOwnValues();
    selected_ = index;
    material_.m_strSteelGrade = grades_[static_cast<std::size_t>(index)];
    // The grade's allowables come with it, unless the engineer has set his own.
    if (!ownValues) AutoSet();
}

bool SteelBarAllowPresenter::HasOwnValues() const {
    // What the table gives the grade shown until now; a grade it lacks (none chosen yet) gives none.
    CSteelBarAllowInfo table;
    bool tableGrade = false;
    if (theSteelBarTable.IsReady() && !material_.m_strSteelGrade.empty()) {
        const materials::SettingsScope settings(unitSystem_, g_CodeEdition);
        tableGrade = SteelBarTableGetAllowInfo(material_.m_strSteelGrade, table) != 0;
    }
    const std::string unset = Shown(0.0, unitSystem_);
    for (int kind = 0; kind < CSteelBarAllowInfo::kKindCount; ++kind) {
        const std::string shown = Shown(values_[static_cast<std::size_t>(kind)], unitSystem_);
        if (shown == unset) continue;
        if (tableGrade && shown == Shown(table.GetValue(kind), unitSystem_)) continue;
        return true;
    }
    return false;
}

void SteelBarAllowPresenter::AutoSet() {
    // A table that is not there (its message is shown) or holds no grade sets nothing.
    if (!theSteelBarTable.IsReady() || theSteelBarTable.GetGrades().empty()) return;
    CSteelBarAllowInfo allowables;
    {
        const materials::SettingsScope settings(unitSystem_, g_CodeEdition);
        // For a grade the table lacks, the table answers with its first grade's values.
        SteelBarTableGetAllowInfo(material_.m_strSteelGrade, allowables);
    }
    for (int kind = 0; kind < CSteelBarAllowInfo::kKindCount; ++kind)
        values_[static_cast<std::size_t>(kind)] = allowables.GetValue(kind);
    for (const int id : fields_.FieldIds()) fields_.ExchangeField(id, false);
}

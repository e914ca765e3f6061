/*
 * Lets the user pick a load case by number and enter two khcG values, editing the block as each
 * field is accepted. The constructor registers three fields and one accepted handler, and Open
 * then shows the stored values. The case number goes straight into the record, while khcG passes
 * through the buffer khcG_.
 */
#include "abutment/ui/dialogs/earth/footing_level2_data_presenter.h"

#include "common/ui/fields/field_text.h"

namespace abutment::ui {

namespace {
// Every field of the dialog gives its stored value back when refused, with the message without a
// blank before "の範囲".
fields::FieldSpec FootingLevel2Field(int id, const fields::Range& range, const char* format) {
    fields::FieldSpec setup;
    setup.id = id;
    setup.range = range;
    setup.family = fields::RangeFamily::Held;
    setup.format = format;
    return setup;
}
}  // namespace

bool FootingLevel2AsksKhcG(std::int32_t level2EarthPressureOption) { return level2EarthPressureOption == 3; }

FootingLevel2DataPresenter::FootingLevel2DataPresenter(FootingLevel2DataBlock& block) : block_(block) {
    // The count itself is the upper bound because entries start at 1: with three cases, 0 to 3 may
    // be typed, stored as index -1 to 2.
    const double caseCount = static_cast<double>(block_.caseNames.size());
    fields::FieldSpec number = FootingLevel2Field(
        kCaseNumberId, {0.0, caseCount, fields::kBothClosed | fields::kIntegerBounds}, "%10.0f");
    number.oneBased = true;
    fields_.AddField(number, block_.data.m_nCaseIndex);
    // The record gives khcG out through GetValue and SetValue, so the fields edit these copies and
    // the accepted handler stores them.
    khcG_[0] = block_.data.GetValue(abutment::CHorizontEnduranceData::kKhcGRow, 0);
    khcG_[1] = block_.data.GetValue(abutment::CHorizontEnduranceData::kKhcGRow, 1);
    const fields::Range khcGRange{0.0, 100.0, fields::kBothOpen};
    fields_.AddField(FootingLevel2Field(kKhcGType1Id, khcGRange, "%10.2f"), khcG_[0]);
    fields_.AddField(FootingLevel2Field(kKhcGType2Id, khcGRange, "%10.2f"), khcG_[1]);
    fields_.SetOnAccepted([this](int id) {
        if (id == kCaseNumberId) {
            // Typing the number already shown is no change.
            if (block_.data.m_nCaseIndex != shownCase_) fields_.SetModified(true);
            shownCase_ = block_.data.m_nCaseIndex;
            fields_.WriteText(kCaseNameId, CaseName());
        } else if (id == kKhcGType1Id || id == kKhcGType2Id) {
            const int type = id == kKhcGType1Id ? 0 : 1;
            block_.data.SetValue(abutment::CHorizontEnduranceData::kKhcGRow, type, khcG_[type]);
        }
    });
}

bool FootingLevel2DataPresenter::IsEnabled(int id) const {
    switch (id) {
        case kKhcGLabelId:
        case kKhcGType1Id:
        case kKhcGType1LabelId:
        case kKhcGType2Id:
        case kKhcGType2LabelId: return KhcGAsked();
        default: return true;
    }
}

std::string FootingLevel2DataPresenter::CaseName() const {
    const std::int32_t index = block_.data.m_nCaseIndex;
    // An index past the end of the list also shows as no case.
    if (index < 0 || static_cast<std::size_t>(index) >= block_.caseNames.size()) return kNoCaseName;
    return block_.caseNames[static_cast<std::size_t>(index)];
}

void FootingLevel2DataPresenter::Open() {
    shownCase_ = block_.data.m_nCaseIndex;
    fields_.SetFieldInUse(kKhcGType1Id, KhcGAsked());
    fields_.SetFieldInUse(kKhcGType2Id, KhcGAsked());
    fields_.Open();
    fields_.WriteText(kCaseNameId, CaseName());
    // Blanks only the displayed text; the record keeps its khcG values.
    if (!KhcGAsked()) {
        fields_.WriteText(kKhcGType1Id, std::string());
        fields_.WriteText(kKhcGType2Id, std::string());
    }
    // Comes last, so that filling the fields does not count as a change.
    fields_.SetModified(false);
}

}  // namespace abutment::ui

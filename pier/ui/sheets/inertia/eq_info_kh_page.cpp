/*
 * Ties five numbers of one motion type to edit fields with a range and format each, working on the
 * presenter's own copy of the values. The host sets its flags first; Prepare() then marks the
 * fields in use before they open, and Redisplay() repeats that afterwards with the current values.
 * State() hands the same decisions to the view, which does the enabling.
 */
#include "pier/ui/sheets/inertia/eq_info_kh_page.h"

namespace pier {

namespace {

constexpr double kLimit = 1000000000.0;

fields::FieldSpec RangedField(int id, double lower, double upper, const char* format) {
    fields::FieldSpec setup;
    setup.id = id;
    setup.range = {lower, upper, fields::kBothClosed};
    setup.family = fields::RangeFamily::B;
    setup.format = format;
    // A refused value goes: the one from before the edit comes back.
    setup.holdTyped = true;
    return setup;
}

}  // namespace

EqInfoKhPagePresenter::EqInfoKhPagePresenter() {
    // The fields are tied to the members of values_, so SetValues() has to refill this same object
    // and never replace it.
    fields_.AddField(RangedField(kWeight, 0.0, kLimit, "%10.1f"), values_.weight);
    fields_.AddField(RangedField(kMoment, -kLimit, kLimit, "%10.1f"), values_.eccentricMoment);
    fields_.AddField(RangedField(kHeight, -kLimit, kLimit, "%10.3f"), values_.height);
    fields_.AddField(RangedField(kKhcF, 0.0, 10.0, "%10.2f"), values_.khcF);
    fields_.AddField(RangedField(kKhcG, 0.0, 10.0, "%10.2f"), values_.khcG);
}

bool EqInfoKhPagePresenter::Applies(int id) const {
    switch (id) {
        case kWeight:
        case kHeight: return WeightApplies();
        case kMoment: return WeightApplies() && m_bMeApplies;
        case kKhcF: return m_bDataApplies && m_bKhcFApplies;
        case kKhcG: return m_bDataApplies && m_bKhcGApplies;
        default: return false;
    }
}

void EqInfoKhPagePresenter::Prepare(int unitSystem) {
    // Any unit system other than 1 shows two decimals, overriding the format given in the
    // constructor.
    const char* force = unitSystem == 1 ? "%10.1f" : "%10.2f";
    fields_.SetFieldFormat(kWeight, force);
    fields_.SetFieldFormat(kMoment, force);
    for (const int id : fields_.FieldIds()) fields_.SetFieldInUse(id, Applies(id));
}

void EqInfoKhPagePresenter::Redisplay() {
    // A display page edits nothing: what the focus read back from a field when it left it is not
    // kept, the new values show.
    if (!m_bEditable) fields_.Open();
    for (const int id : fields_.FieldIds()) {
        const bool applies = Applies(id);
        if (applies && fields_.IsFieldInUse(id)) fields_.ExchangeField(id, false);
        // Has to follow the exchange above, which asks for the use flag as it stood before this
        // pass.
        fields_.SetFieldInUse(id, applies);
        if (!applies) fields_.WriteText(id, std::string());
    }
}

EqInfoKhState EqInfoKhPagePresenter::State() const {
    EqInfoKhState s;
    // These conditions repeat those of Applies(); a change to one belongs in the other, or a field
    // could be enabled yet empty.
    s.weightEnabled = WeightApplies();
    s.meEnabled = WeightApplies() && m_bMeApplies;
    s.khcFEnabled = m_bDataApplies && m_bKhcFApplies;
    s.khcGEnabled = m_bDataApplies && m_bKhcGApplies;
    s.readOnly = !m_bEditable;
    return s;
}

}  // namespace pier

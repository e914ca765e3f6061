/*
 * Spreads a direction's records over child presenters, one per motion type and side, and gathers
 * the edited values back into records. The modal path is CopyIn(), Prepare(), the open fields,
 * OnApply() and then Result(); a display page is refreshed with Redisplay() instead. The case
 * number is edited directly in the first record of inputs_, while the children work on their own
 * copies until Result() collects them.
 */
#include "pier/ui/sheets/inertia/inertia_host_page.h"

#include "common/model/text/name_tables.h"

namespace pier {

namespace {

InertiaValues ValuesOf(const CEqLV2SuperStructWeightInfo& record, int type) {
    const auto t = static_cast<std::size_t>(type);
    return {record.m_dWU[t], record.m_dMe[t], record.m_dHU[t], record.m_dKhcF[t], record.m_dKhcG[t]};
}

void StoreValues(CEqLV2SuperStructWeightInfo& record, int type, const InertiaValues& v) {
    const auto t = static_cast<std::size_t>(type);
    record.m_dWU[t] = v.weight;
    record.m_dMe[t] = v.eccentricMoment;
    record.m_dHU[t] = v.height;
    record.m_dKhcF[t] = v.khcF;
    record.m_dKhcG[t] = v.khcG;
}

// Type I is left out when only type II is checked, and the other way round.
bool TypeApplies(int typeChoice, int type) { return !(type == 0 ? typeChoice == 2 : typeChoice == 1); }

}  // namespace

InertiaHostPagePresenter::InertiaHostPagePresenter(InertiaHostKind kind, bool display, int direction)
    : kind_(kind), display_(display), direction_(direction) {
    // The children exist from the start, before any inputs, because the views bind to them while
    // they are being built.
    for (int i = 0; i < ChildCount(); ++i) children_.push_back(std::make_unique<EqInfoKhPagePresenter>());
    if (!display_) {
        fields::FieldSpec number;
        number.id = kCaseNumber;
        // Only 0 is accepted until CopyIn() knows how many cases there are.
        number.range = {0.0, 0.0, fields::kBothClosed};
        number.family = fields::RangeFamily::B;
        number.format = "%10.0f";
        number.oneBased = true;
        // A refused number gives the earlier case back.
        number.holdTyped = true;
        // The record holds a zero-based index: a typed 1 is stored as 0, and a typed 0 as -1,
        // meaning no case.
        fields_.AddField(number, inputs_.records[0].m_nDeadLoadCase);
        // The handler keeps this presenter's address, so the object must stay where it was
        // constructed.
        fields_.SetOnAccepted([this](int) { ShowCase(); });
    }
}

std::string InertiaHostPagePresenter::ChildCaption(int tab) const {
    if (kind_ == InertiaHostKind::Column) return GetSeismicTypeName(tab, 0);
    // Undoes ChildTab(): tab 3 gives type 3 / 2 = 1 and side 3 % 2 = 1, so type II of the second
    // side.
    return std::string(GetSeismicTypeName(tab / 2, 0)) + "(" + GetSideName(direction_, tab % 2) + ")";
}

void InertiaHostPagePresenter::CopyIn(const InertiaPageInputs& inputs) {
    // Assigning into the existing inputs_ keeps the case field tied to the right integer.
    inputs_ = inputs;
    if (!display_) {
        // Three names give the range 0 to 3, that is the indexes -1 to 2.
        const double cases = static_cast<double>(inputs_.caseNames.size());
        fields_.SetFieldRange(kCaseNumber, {0.0, cases, fields::kBothClosed});
    }
}

CEqLV2SuperStructWeightInfo InertiaHostPagePresenter::Result(int side) const {
    CEqLV2SuperStructWeightInfo record;
    // Starting from the incoming record carries over what the child pages do not edit.
    record.CopyFrom(inputs_.records.at(static_cast<std::size_t>(side)));
    for (int type = 0; type < 2; ++type) {
        StoreValues(record, type, children_.at(static_cast<std::size_t>(ChildTab(type, side)))->Values());
    }
    // Both sides of the footing take the case chosen on the page.
    if (side != 0) {
        record.m_nDeadLoadCase = inputs_.records[0].m_nDeadLoadCase;
        record.m_strCaseName = inputs_.records[0].m_strCaseName;
    }
    return record;
}

void InertiaHostPagePresenter::SetChildSettings(bool first) {
    for (int side = 0; side < SideCount(); ++side) {
        for (int type = 0; type < 2; ++type) {
            EqInfoKhPagePresenter& child = Child(ChildTab(type, side));
            child.SetValues(ValuesOf(inputs_.records.at(static_cast<std::size_t>(side)), type));
            // With type choice 2, type 0 is left out and type 1 applies; with -1 or 0 both apply.
            child.m_bDataApplies = TypeApplies(inputs_.typeChoice, type);
            child.m_bKhcFApplies = inputs_.khcFApplies;
            child.m_bMeApplies = inputs_.meApplies;
            child.m_bKhcGApplies = inputs_.khcGApplies[static_cast<std::size_t>(type)];
            if (!first) continue;
            // Kept as set the first time: the page index, editability and the weights' exclusion.
            child.m_nPageIndex = ChildTab(type, side);
            child.m_bEditable = !display_;
            child.m_bWeightsExcluded = inputs_.weightsExcluded;
        }
    }
}

void InertiaHostPagePresenter::Prepare(int unitSystem) {
    // The children are loaded once, so a later Prepare() does not overwrite what was typed into
    // them. CopyIn() therefore has to come before the first call.
    if (firstPrepare_) {
        SetChildSettings(true);
        for (auto& child : children_) child->Prepare(unitSystem);
        firstPrepare_ = false;
    }
    if (!display_) fields_.SetFieldInUse(kCaseNumber, CaseUsed());
}

InertiaCaseState InertiaHostPagePresenter::CaseState() const { return {CaseUsed(), CaseUsed()}; }

void InertiaHostPagePresenter::ShowCase() {
    const CEqLV2SuperStructWeightInfo& record = inputs_.records[0];
    const int index = record.m_nDeadLoadCase;
    if (display_) {
        if (!CaseUsed()) {
            caseNumberText_ = caseNameText_ = kStars;
        } else {
            // An index of -1 shows the number 0 beside the asterisks.
            caseNumberText_ = std::to_string(index + 1);
            caseNameText_ = index < 0 ? kStars : record.m_strCaseName;
        }
    } else {
        const int count = static_cast<int>(inputs_.caseNames.size());
        if (CaseUsed() && index >= 0 && index < count) {
            // The name goes into the record along with the number, so that Result() returns a
            // matching pair for both sides.
            Case().m_strCaseName = inputs_.caseNames[static_cast<std::size_t>(index)];
            caseNameText_ = Case().m_strCaseName;
        } else {
            caseNameText_ = kStars;
        }
        if (!CaseUsed()) fields_.WriteText(kCaseNumber, kStars);
    }
    if (onCaseShown_) onCaseShown_();
}

void InertiaHostPagePresenter::Redisplay(const InertiaPageInputs& inputs) {
    inputs_ = inputs;
    // The children need their new values and flags before their own Redisplay() decides what to
    // show.
    SetChildSettings(false);
    for (auto& child : children_) child->Redisplay();
    ShowCase();
}

bool InertiaHostPagePresenter::OnApply() {
    // The page's own case number is checked first, then the children in tab order; the first
    // refusal stops the OK.
    if (!PageLogic::OnApply()) return false;
    // The child pages take part in OK: a value still in its field is checked and kept.
    for (auto& child : children_) {
        if (!child->OnApply()) return false;
    }
    return true;
}

bool InertiaHostPagePresenter::OnQueryCancel() {
    if (!PageLogic::OnQueryCancel()) return false;
    // Reached only once the cancel is accepted, so a cancel that is turned down leaves the
    // children's open edits alone.
    for (auto& child : children_) child->ForgetPendingEdit();
    return true;
}

}  // namespace pier

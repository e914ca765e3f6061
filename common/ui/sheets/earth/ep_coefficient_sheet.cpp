/*
 * Builds an earth-pressure coefficient sheet around one working record that its pages edit by
 * reference. The constructor picks the pages from the sheet kind and the design-standard edition;
 * CopyIn then fills the record and passes on the opener's settings. Prepare follows before the
 * fields open, and RefreshPages once they are open. A new wall-friction rule on the common page
 * comes back through OnFrictionModeChanged, which redraws the condition pages in use.
 */
#include "common/ui/sheets/earth/ep_coefficient_sheet.h"

#include "common/model/text/name_tables.h"
#include "common/ui/sheets/sheet_layout.h"

namespace {

EpCommonVariant VariantOf(EpSheetKind kind) {
    return kind == EpSheetKind::ColumnLevel1 || kind == EpSheetKind::ColumnLevel2 ? EpCommonVariant::Column
                                                                                  : EpCommonVariant::Step;
}

// The bound is inclusive: edition 3 gets the plain condition page as its seismic page, edition 4
// and above the H14 page.
constexpr int kNewestEdition = 4;

}  // namespace

const char* EpSheetClassName(EpSheetKind kind) {
    switch (kind) {
        case EpSheetKind::ColumnLevel1: return "CPSheetColumnEpInfoCalcKA";
        case EpSheetKind::ColumnLevel2: return "CPSheetColumnLV2EpInfoCalcKA";
        case EpSheetKind::StepLevel1: return "CPSheetTarvoEpInfoCalcKA";
        case EpSheetKind::StepLevel2: return "CPSheetSafetyLV2EpInfoCalcKA";
    }
    return "";
}

// Members initialise in the header's order: kind_ comes first because IsLevel2() reads it, and
// record_ precedes the pages that bind to it. ids is kept by reference and must outlive the
// presenter.
EpCoefficientSheetPresenter::EpCoefficientSheetPresenter(EpSheetKind kind, int edition, const EpPageIds& ids)
    : kind_(kind),
      ids_(ids),
      h14_(edition >= kNewestEdition),
      common_(ids, VariantOf(kind), record_, 0),
      ordinary_(ids, record_, 0, 1),
      seismic_(ids, record_, 1, IsLevel2() ? 1 : 2),
      seismicH14_(ids, record_, IsLevel2() ? 1 : 2) {
    sheet_.AddPage(common_);
    // The order of these calls is the tab order SeismicIndex() and TabCaption() count on: without
    // the ordinary page the seismic one moves from index 2 to 1.
    if (!IsLevel2()) sheet_.AddPage(ordinary_);
    if (h14_) sheet_.AddPage(seismicH14_);
    else sheet_.AddPage(seismic_);
    common_.SetOnFrictionChanged([this] { OnFrictionModeChanged(); });
}

void EpCoefficientSheetPresenter::CopyIn(const CEarthPressInfo& record, const EpSheetInputs& inputs) {
    record_.CopyFrom(record);
    inputs_ = inputs;
    common_.SetEditable(inputs.editable);
    common_.SetInitialValues(inputs.initialAlpha, inputs.initialHeight);
    common_.SetKhShown(inputs.khShown);
    // Both states' surcharge is edited in the level-1 sheets; the level-2 sheets only show it.
    const bool surcharge = !IsLevel2();
    ordinary_.SetEditable(inputs.editable);
    ordinary_.SetSurchargeEditable(surcharge);
    seismic_.SetEditable(inputs.editable);
    seismic_.SetSurchargeEditable(surcharge);
    seismicH14_.SetEditable(inputs.editable);
    seismicH14_.SetSurchargeEditable(surcharge);
    ordinary_.SetMemberKind(inputs.memberKind);
    seismic_.SetMemberKind(inputs.memberKind);
    seismicH14_.SetMemberKind(inputs.memberKind);
}

std::string EpCoefficientSheetPresenter::TabCaption(int page) const {
    if (page == 0) return EpCommonPagePresenter::kTabCaption;
    if (page == SeismicIndex()) return GetLoadStateName(1, 1);
    return GetLoadStateName(0, 1);
}

std::string EpCoefficientSheetPresenter::Title() const {
    // CopyIn copied only the pointer, so the opener's string must stay alive as long as the title
    // is asked for.
    if (inputs_.ownTitle != nullptr) return inputs_.ownTitle;
    const bool step = VariantOf(kind_) == EpCommonVariant::Step;
    return step && inputs_.abutmentTitle ? kAbutmentCaption : kCaption;
}

void EpCoefficientSheetPresenter::Prepare(int unitSystem) {
    common_.Prepare(unitSystem);
    if (!IsLevel2()) ordinary_.Prepare(unitSystem);
    if (h14_) seismicH14_.Prepare(unitSystem);
    else seismic_.Prepare(unitSystem);
}

void EpCoefficientSheetPresenter::RefreshPages() {
    common_.ShowPlaceholders();
    OnFrictionModeChanged();
}

void EpCoefficientSheetPresenter::OnFrictionModeChanged() {
    // The ordinary presenter exists on level-2 sheets too, but has no tab there and is skipped.
    if (!IsLevel2()) ordinary_.RefreshFriction();
    if (h14_) seismicH14_.RefreshAll();
    else seismic_.RefreshFriction();
}

int EpCoefficientSheetPresenter::Placement() const {
    return inputs_.editable ? sheets::kSheetButtonsCentre : sheets::kSheetButtonsRight;
}

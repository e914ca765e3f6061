/*
 * Shows the six value slots of a load through five edit rows whose meaning depends on the current
 * form. load_ keeps the slots, rows_ holds the numbers behind the edit fields, and SlotOf maps one
 * to the other for form_. CopyIn must be followed by Open before Result is called, because CopyIn
 * leaves rows_ alone and Result writes rows_ into the slots. SwitchForm stores the rows under the
 * old form and lays them out again under the new one.
 */
#include "common/ui/dialogs/loads/anyload_form_presenter.h"

#include "common/model/loads/anyload_form_rows.h"
#include "common/model/text/unit_label.h"
#include "common/ui/dialogs/loads/anyload_ids.h"
#include "common/ui/dialogs/loads/anyload_words.h"

namespace load_dialogs {

namespace {
constexpr int kFormLengthKind = 12, kFormForceKind = 17, kFormMomentKind = 37, kFormLineLoadKind = 29, kFormAreaLoadKind = 30;
}  // namespace

AnyloadFormPresenter::AnyloadFormPresenter(std::int32_t unitSystem, int abutmentWords)
    : unitSystem_(unitSystem), abutmentWords_(abutmentWords) {
    // The five fields are registered once and stay; the range and format given here only hold
    // until LayOutRows sets those of the row's quantity.
    for (int row = 0; row < kRows; ++row) {
        fields_.AddField({AnyloadIdsOf(abutmentWords).form.edits[static_cast<std::size_t>(row)], {-1000.0, 1000.0, fields::kBothClosed},
                          fields::RangeFamily::B, "%10.3f"},
                         rows_[static_cast<std::size_t>(row)]);
    }
}

const AnyloadFormPresenter::Row& AnyloadFormPresenter::RowOf(int form, int row) { return anyload_rows::RowOf(form, row); }

int AnyloadFormPresenter::SlotOf(int form, int row) { return RowOf(form, row).slot; }

// Gravitational units get one decimal more than SI for loads: a line load of 12.5 reads 12.50 in
// SI and 12.500 otherwise. Lengths keep three decimals in both.
std::string AnyloadFormPresenter::FormatOf(Quantity quantity) const {
    const bool si = unitSystem_ != 0;
    switch (quantity) {
    case Quantity::Force:
    case Quantity::Moment:
        return si ? "%10.1f" : "%10.2f";
    case Quantity::LineLoad:
    case Quantity::AreaLoad:
        return si ? "%10.2f" : "%10.3f";
    default:
        return "%10.3f";
    }
}

void AnyloadFormPresenter::CopyIn(const CAnyloadInfo& load) {
    load_ = load;
    // An unknown form number becomes 0, since form_ later indexes tables such as kPictures without
    // another check.
    form_ = load.m_nLoadForm >= 0 && load.m_nLoadForm <= 5 ? load.m_nLoadForm : 0;
}

CAnyloadInfo AnyloadFormPresenter::Result() const {
    CAnyloadInfo load = load_;
    load.m_nLoadForm = form_;
    for (int row = 0; row < kRows; ++row) {
        const int slot = SlotOf(form_, row);
        // Only slots used by the current form are overwritten. In form 1 these are 4 and 0, so the
        // Ｘ in slot 3 survives and is back when the user returns to form 0.
        if (slot >= 0) load.m_dValues[static_cast<std::size_t>(slot)] = rows_[static_cast<std::size_t>(row)];
    }
    return load;
}

void AnyloadFormPresenter::StoreRows() { load_ = Result(); }

void AnyloadFormPresenter::LayOutRows() {
    for (int row = 0; row < kRows; ++row) {
        const Row& r = RowOf(form_, row);
        const int id = AnyloadIdsOf(abutmentWords_).form.edits[static_cast<std::size_t>(row)];
        const bool shown = r.slot >= 0;
        // A hidden row keeps its old number in rows_; this does no harm because Result skips rows
        // without a slot.
        if (shown) {
            rows_[static_cast<std::size_t>(row)] = load_.m_dValues[static_cast<std::size_t>(r.slot)];
            fields_.SetFieldRange(id, {anyload_rows::LowerOf(r.quantity), anyload_rows::UpperOf(r.quantity),
                                       fields::kBothClosed});
            fields_.SetFieldFormat(id, FormatOf(r.quantity));
        }
        fields_.SetFieldInUse(id, shown);
    }
    // Every row in use shows its value, nothing counting as typed.
    fields_.Open();
}

void AnyloadFormPresenter::Open() { LayOutRows(); }

bool AnyloadFormPresenter::SwitchForm(int form) {
    if (form < 0 || form > 5) return false;
    if (!fields_.OnOk()) return false;
    // Must come before form_ changes, as the slots are looked up by form_. Going from form 0 with
    // Ｘ 2.5 and Ｙ 4 to form 3, slots 3 and 4 receive them and Ｙ1 then shows 2.5, Ｙ2 shows 4.
    StoreRows();
    form_ = form;
    LayOutRows();
    return true;
}

bool AnyloadFormPresenter::RowShown(int row) const { return SlotOf(form_, row) >= 0; }

const char* AnyloadFormPresenter::RowCaption(int row) const { return RowOf(form_, row).caption; }

std::string AnyloadFormPresenter::RowUnit(int row) const {
    CUnitLabel units(unitSystem_);
    switch (RowOf(form_, row).quantity) {
    case Quantity::Position:
    case Quantity::Extent:
        return units.GetText(kFormLengthKind);
    case Quantity::Force:
        return units.GetText(kFormForceKind);
    case Quantity::Moment:
        return units.GetText(kFormMomentKind);
    case Quantity::LineLoad:
        return units.GetText(kFormLineLoadKind);
    case Quantity::AreaLoad:
        return units.GetText(kFormAreaLoadKind);
    default:
        return {};
    }
}

const char* AnyloadFormPresenter::Description() const { return AnyloadFormDescription(form_, abutmentWords_); }

int AnyloadFormPresenter::LargePictureId() const {
    static constexpr std::array<int, 6> kPictures{314, 310, 311, 312, 313, 309};
    // No range check is needed: CopyIn and SwitchForm keep form_ within 0 to 5.
    return kPictures[static_cast<std::size_t>(form_)];
}

}  // namespace load_dialogs

/*
 * Moves six coefficients per direction between the model's records and the two pages of the sheet.
 * The pages hold the edited numbers, while records_ keeps each record as handed in, so CopyIn must
 * precede Result for a direction.
 */
#include "common/ui/dialogs/kh_sheet_presenter.h"

namespace {
// CKhDirectionInfo's values in the order of the pier's rows.
constexpr std::array<double CKhDirectionInfo::*, 6> kKhMembers{
    &CKhDirectionInfo::m_dBeam,   &CKhDirectionInfo::m_dColumn,    &CKhDirectionInfo::m_dFooting,
    &CKhDirectionInfo::m_dGround, &CKhDirectionInfo::m_dSurcharge, &CKhDirectionInfo::m_dStepSoil};
}  // namespace

// Row i edits values_[i], and kKhMembers[i] names its member, so layout and table must keep one
// order: row 4, edit 1340, is m_dSurcharge.
KhPagePresenter::KhPagePresenter(const KhSheetLayout& layout) {
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        fields::FieldSpec setup;
        setup.id = layout.rows[i].editId;
        setup.range = kRange;
        setup.family = fields::RangeFamily::B;
        setup.format = kFormat;
        fields_.AddField(setup, values_[i]);
    }
}

// Only a reference to the layout is kept, so the layout must outlive the presenter.
KhSheetPresenter::KhSheetPresenter(const KhSheetLayout& layout)
    : layout_(layout), pages_{KhPagePresenter(layout), KhPagePresenter(layout)} {
    for (KhPagePresenter& page : pages_) sheet_.AddPage(page.Fields());
}

void KhSheetPresenter::CopyIn(int direction, const CKhDirectionInfo& record) {
    const int d = direction != 0 ? 1 : 0;
    records_[d].Copy(record);
    for (std::size_t i = 0; i < kKhMembers.size(); ++i) pages_[d].Values()[i] = record.*kKhMembers[i];
}

CKhDirectionInfo KhSheetPresenter::Result(int direction) const {
    const int d = direction != 0 ? 1 : 0;
    CKhDirectionInfo out;
    // The kept record goes in first and the six edited values over it; the other way round, the
    // old values would replace the edits.
    out.Copy(records_[d]);
    for (std::size_t i = 0; i < kKhMembers.size(); ++i) out.*kKhMembers[i] = pages_[d].Values()[i];
    return out;
}

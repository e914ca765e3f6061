/*
 * Shows the horizontal seismic coefficients of two directions and lets a sheet edit them. Display
 * reads the form's copy in m_values and not the model, so a confirmed edit has to be written to
 * both.
 */
#include "pier/ui/forms/conditions/f_data_hsc.h"

#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/conditions/condition_blocks.h"

namespace pier::ui {

// The order must match kFields, because Display pairs the two by index: for direction 1, entry 2
// is m_dFooting and goes to field 789.
std::array<double, 6> KhValues(const CKhDirectionInfo& r) {
    return {r.m_dBeam, r.m_dColumn, r.m_dFooting, r.m_dGround, r.m_dSurcharge, r.m_dStepSoil};
}

void CFDataHSC::OnInitialUpdate() {
    for (int direction = 0; direction < 2; ++direction) {
        // A direction without a record leaves its copy as it was.
        if (const CKhDirectionInfo* record = Model().GetKhInfo().GetDirection(direction))
            m_values[static_cast<std::size_t>(direction)].Copy(*record);
    }
    // Called after the copies are taken, so that anything the base class displays already uses
    // them.
    CFormBase::OnInitialUpdate();
}

void CFDataHSC::Display() {
    for (std::size_t direction = 0; direction < 2; ++direction) {
        const std::array<double, 6> values = KhValues(m_values[direction]);
        for (std::size_t i = 0; i < 6; ++i) Out().SetNumber(kFields[direction][i], "%10.2f", values[i], false);
    }
}

void CFDataHSC::OnSettings() {
    KhSheetBlock block{m_values};
    ExchangeSettings(kKhSheet, block,
                     [this](const KhSheetBlock& edited) {
                         for (int direction = 0; direction < 2; ++direction) {
                             const CKhDirectionInfo& page = edited.directions[static_cast<std::size_t>(direction)];
                             // A record holding the page's six values.
                             CKhDirectionInfo record;
                             // Only these six members come from the sheet; anything else in the
                             // record keeps its initial state.
                             record.m_dBeam = page.m_dBeam;
                             record.m_dColumn = page.m_dColumn;
                             record.m_dFooting = page.m_dFooting;
                             record.m_dGround = page.m_dGround;
                             record.m_dSurcharge = page.m_dSurcharge;
                             record.m_dStepSoil = page.m_dStepSoil;
                             m_values[static_cast<std::size_t>(direction)] = record;
                             Model().SetKhDirectionInfo(direction, record);
                         }
                     },
                     kClearMask, false);
}

}  // namespace pier::ui

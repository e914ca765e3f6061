/*
 * Carries both directions' depths, slope values and slope flags between the dialog's block and the
 * sheet's presenter. Two temporary slope records serve as the carrier, because the presenter
 * exchanges its values in that type.
 */
#include "common/ui/dialogs/ground/ground_pages.h"

namespace ground_dialogs {

void CopyGroundPagesIn(SafeGroundSheetPresenter& sheet, const GroundDataBlock& block) {
    std::array<CTarvoSafetySlopeBase, 2> records;
    std::array<std::int32_t, 2> slopes{};
    for (std::size_t i = 0; i < 2; ++i) {
        const GroundDataBlock::Direction& d = block.directions[i];
        records[i].m_dH1 = d.h1;
        records[i].m_dH2 = d.h2;
        records[i].m_dBeta = d.beta;
        records[i].m_dB = d.b;
        slopes[i] = d.slope;
    }
    sheet.CopyIn(records, slopes, true);
}

void StoreGroundPages(const SafeGroundSheetPresenter& sheet, GroundDataBlock& block) {
    std::array<CTarvoSafetySlopeBase, 2> records;
    for (std::size_t i = 0; i < 2; ++i) {
        // Seeding β and b from the block matters for a page without the slope: StoreInto leaves
        // them alone there, and the copy back below would otherwise overwrite the block with a
        // fresh record's values.
        records[i].m_dBeta = block.directions[i].beta;
        records[i].m_dB = block.directions[i].b;
    }
    sheet.StoreInto(records);
    for (std::size_t i = 0; i < 2; ++i) {
        GroundDataBlock::Direction& d = block.directions[i];
        d.h1 = records[i].m_dH1;
        d.h2 = records[i].m_dH2;
        d.beta = records[i].m_dBeta;
        d.b = records[i].m_dB;
    }
}

}  // namespace ground_dialogs

/*
 * Shows the zone, the ground type and, in the variant with importance, the importance class of the
 * column, and edits them with their factors. Display looks the factors up from zone and class,
 * while OnSettings passes the stored factors to the dialog. The flag m_withImportance decides
 * which fields are shown, which dialog opens and which values are written back.
 */
#include "pier/ui/forms/column/f_data_column_lv2_area.h"

#include "common/rc/level2/level2_factors.h"
#include "common/rc/level2/level2_names.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/column/column_blocks.h"

namespace pier::ui {

void CFDataColumnLV2AreaForm::Display() {
    const CColumnEqBasicInfo& basic = Model().GetColumnInfo().m_eqBasic;
    Out().SetText(kZone, SeismicZoneName(basic.m_nZone));
    Out().SetNumber(kCz, "%10.2f", ZoneFactor(basic.m_nZone), true);
    Out().SetText(kGround, GroundTypeName(basic.m_nGroundType));
    if (!m_withImportance) return;
    Out().SetText(kImportance, ImportanceClassName(basic.m_nImportance));
    // The factor lookup gets only 0 or 1, so class 2 would count as 1, while the name lookup above
    // gets the stored class unchanged.
    Out().SetNumber(kCi, "%10.2f", ImportanceFactor(basic.m_nImportance != 0 ? 1 : 0), true);
}

void CFDataColumnLV2AreaForm::OnSettings() {
    CColumnEqBasicInfo& basic = Model().GetColumnInfo().m_eqBasic;
    if (m_withImportance) {
        // The stored factors follow zone and class whatever the dialog's answer.
        basic.m_dZoneFactor = ZoneFactor(basic.m_nZone);
        basic.m_dImportanceFactor = ImportanceFactor(basic.m_nImportance != 0 ? 1 : 0);
    }
    ImportanceZoneBlock block{basic.m_nZone, basic.m_nGroundType, basic.m_nImportance, basic.m_dZoneFactor,
                              basic.m_dImportanceFactor};
    ExchangeSettings(m_withImportance ? kImportanceZoneOldDialog : kImportanceZoneDialog, block,
                     [this](const ImportanceZoneBlock& edited) {
                         CColumnEqBasicInfo& b = Model().GetColumnInfo().m_eqBasic;
                         b.m_nZone = edited.zone;
                         b.m_nGroundType = edited.groundType;
                         b.m_dZoneFactor = edited.cz;
                         // The block carries importance and cI in both variants. Without
                         // importance they are not written back, so the model keeps its own
                         // values.
                         if (m_withImportance) {
                             b.m_nImportance = edited.importance;
                             b.m_dImportanceFactor = edited.ci;
                         }
                     },
                     kClearMask, false);
}

}  // namespace pier::ui

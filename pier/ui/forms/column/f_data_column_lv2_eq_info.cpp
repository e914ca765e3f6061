/*
 * Shows the superstructure's level-2 inertia data per direction and ground-motion type, and edits
 * it in a sheet dialog. Display reads the values from member copies of the model's two records,
 * but works out from the model itself which fields apply. The copies are filled before the first
 * display and again after an accepted edit, so a change to the records made elsewhere does not
 * appear until then.
 */
#include "pier/ui/forms/column/f_data_column_lv2_eq_info.h"

#include <vector>

#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "pier/calc/checks/pier_inertia_bounds.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/column/column_blocks.h"

namespace pier::ui {

namespace {

constexpr int kEqInfoForceKind = 17, kEqInfoMomentKind = 37;

}  // namespace

// The three queries evaluate the model anew on each call and keep no state, so a change of
// foundation or footing options takes effect at the next display.
bool CFDataColumnLV2EqInfo::FlagA() { return calc::ColumnInertiaInUse(Model()).khcF; }

bool CFDataColumnLV2EqInfo::FlagB() { return calc::ColumnInertiaInUse(Model()).khcG; }

bool CFDataColumnLV2EqInfo::MeApplies() { return calc::ColumnInertiaInUse(Model()).me; }

void CFDataColumnLV2EqInfo::TakeCopies() {
    for (std::size_t d = 0; d < 2; ++d) m_copies[d].CopyFrom(Model().GetColumnInfo().m_superWeight[d]);
}

void CFDataColumnLV2EqInfo::OnInitialUpdate() {
    // Comes before the base class call, so that a Display reached from there finds filled copies.
    TakeCopies();
    CFormBase::OnInitialUpdate();
}

void CFDataColumnLV2EqInfo::Display() {
    const bool flagA = FlagA(), flagB = FlagB(), me = MeApplies();
    const char* force = g_UnitSystem == 1 ? "%10.1f" : "%10.2f";
    CUnitLabel units(g_UnitSystem, 1);
    for (std::size_t d = 0; d < 2; ++d) {
        const CEqLV2SuperStructWeightInfo& record = m_copies[d];
        FormDisplay& page = m_pages[d];
        page = FormDisplay();
        // The stored case index counts from 0 and a negative one means no case: index 2 shows as 3
        // with its name, index -1 as 0 with the row of stars.
        page.SetText(kCaseNumber, std::to_string(record.m_nDeadLoadCase + 1));
        page.SetText(kCaseName, record.m_nDeadLoadCase >= 0 ? record.m_strCaseName : std::string(kStars));
        for (std::size_t t = 0; t < 2; ++t) {
            FormDisplay& tab = m_typePages[d][t];
            tab = FormDisplay();
            // A value that does not apply is blanked and disabled together with its labels; the
            // record keeps its number.
            const auto value = [&tab](int field, std::initializer_list<int> labels, bool applies, const char* format,
                                      double v) {
                tab.SetText(field, applies ? FormatNumberTrimmed(format, v) : std::string());
                tab.Enable(field, applies);
                for (int label : labels) tab.Enable(label, applies);
            };
            value(kWU, {kWULabel, kForceUnit}, true, force, record.m_dWU[t]);
            value(kMe, {kMeLabel, kMomentUnit}, me, force, record.m_dMe[t]);
            value(kHU, {kHULabel, kHeightUnit}, true, "%10.3f", record.m_dHU[t]);
            value(kKhcF, {kKhcFLabel}, flagA, "%10.2f", record.m_dKhcF[t]);
            value(kKhcG, {kKhcGLabel}, flagB, "%10.2f", record.m_dKhcG[t]);
            tab.SetText(kForceUnit, units.GetPlainText(kEqInfoForceKind));
            tab.SetText(kMomentUnit, units.GetPlainText(kEqInfoMomentKind));
            tab.SetText(kHeightUnit, "m");
        }
    }
}

void CFDataColumnLV2EqInfo::OnSettings() {
    CTarvoPCalc& model = Model();
    SuperInertiaSheetBlock block;
    for (int d = 0; d < 2; ++d) {
        SuperInertiaSheetBlock::Page& page = block.pages[static_cast<std::size_t>(d)];
        // The dialog edits copies, so leaving it without OK needs no restoring.
        page.record.CopyFrom(model.GetColumnInfo().m_superWeight[static_cast<std::size_t>(d)]);
        page.direction = d;
        page.meApplies = MeApplies();
        page.khcFApplies = FlagA();
        page.khcGApplies = FlagB();
        for (std::size_t i = 0; i < model.GetCalcCaseCount(d); ++i) {
            if (const CTarvoCalcCaseBase* c = model.GetCalcCase(d, static_cast<std::ptrdiff_t>(i)))
                page.caseNames.push_back(c->m_strName);
        }
    }
    if (forms::OpenDialog(Opener(), kSuperInertiaSheet, block) != forms::kIdOk) return;
    // Both directions are written back, whichever page was edited.
    for (std::size_t d = 0; d < 2; ++d) model.GetColumnInfo().m_superWeight[d].CopyFrom(block.pages[d].record);
    // The footing option counts only for foundation type 0. The wider mask includes the column's
    // bit: 0x390 is 0x10 plus 0x380 for the footing.
    const bool footingRefers =
        model.GetFoundationType() == 0 && calc::FootingOptionsOf(model).Get(kFootColumnLevel2Data) != 0;
    // Refreshed before AcceptEdit, so that a redisplay it sets off shows the new records and not
    // the old copies.
    TakeCopies();
    AcceptEdit(footingRefers ? kColumnAndFootingMask : kColumnMask, false);
}

}  // namespace pier::ui

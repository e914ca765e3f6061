/*
 * Serves four ground-data forms with one implementation, steered by the Variant that each
 * constructor passes to the base. Display writes the common values, lets ShowExtras add those of
 * the variant, and then rebuilds one page per direction. OnSettings makes a block from the record,
 * hands it to the variant's dialog and takes the edits back into the same record. SlopeOnPage is
 * shared by both paths, so the form and its dialog agree on which direction the slope values apply
 * to.
 */
#include "pier/ui/forms/stability/f_data_safe_graund.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/ground/ground_data_record.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/stability/stability_blocks.h"
#include "pier/ui/forms/stability/stress_unit.h"

namespace pier::ui {

namespace {

constexpr std::int32_t kStabilityMask = CalcBit::StabilityAll;
// Used by the form with the size-effect values, whose edits clear a footing result as well as the
// stability ones.
constexpr std::int32_t kWithFootingMask = CalcBit::StabilityAll | CalcBit::Footing1;

// Ｃ and the values in its unit.
const char* StressFormat() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }

}  // namespace

// The braces fill Variant by position: form id, button, dialog, slope pages, extras, clear mask.
// The order must follow the struct, as two neighbouring integers swapped would still compile.
CFDataSafeGraund::CFDataSafeGraund(FormContext& context)
    : CFDataSafeGraundBase({kFormId, kSettingsButton, kGroundDataDialog, false, Extras::None, kStabilityMask},
                           context) {}
CFDataSafeGraund2::CFDataSafeGraund2(FormContext& context)
    : CFDataSafeGraundBase({kFormId, kSettingsButton, kGroundData373Dialog, true, Extras::None, kStabilityMask},
                           context) {}
CFDataSafeGraund3::CFDataSafeGraund3(FormContext& context)
    : CFDataSafeGraundBase({kFormId, kSettingsButton, kGroundData377Dialog, true, Extras::Slope377, kStabilityMask},
                           context) {}
CFDataSafeGraund4::CFDataSafeGraund4(FormContext& context)
    : CFDataSafeGraundBase(
          {kFormId, kSettingsButton, kGroundData638Dialog, false, Extras::SizeEffect638, kWithFootingMask}, context) {}

// With the step direction at 1 and the foundation option at 0, page 1 gives true and page 0 false;
// a non-zero option makes both true. A variant without slope pages gives false before the model is
// asked.
bool CFDataSafeGraundBase::SlopeOnPage(int direction) {
    if (!m_variant.slopePages) return false;
    const int stepDirection = Model().GetStepDirection() != 0 ? 1 : 0;
    return (direction != 0 ? 1 : 0) == stepDirection || Model().GetDirectFoundationOption() != 0;
}

// With Extras::None neither branch is taken and no extra control is touched, which matters because
// those control ids belong to the other forms.
void CFDataSafeGraundBase::ShowExtras() {
    const CTarvoSafetyDirectInfo& d = Model().GetSafetyDirectInfo();
    const std::string unit = StressUnitText();
    if (m_variant.extras == Extras::Slope377) {
        Out().SetNumber(CFDataSafeGraund3::kLambda, "%10.3f", d.m_dLambda, false);
        Out().SetNumber(kMu, "%10.3f", d.m_dMu, false);
        Out().SetText(kCoUnit, unit);
        // Ｃo is blanked and disabled while the size effect is fixed, but its stored value is not
        // changed and returns when the switch goes back to 0.
        const bool coUsed = d.m_nSizeEffectFixed == 0;
        if (coUsed)
            Out().SetNumber(kCo, StressFormat(), d.m_dCo, false);
        else
            Out().SetText(kCo, "");
        for (int id : {kCo, CFDataSafeGraund3::kCoLabel, CFDataSafeGraund3::kCoSymbol}) Out().Enable(id, coUsed);
        Out().SetNumber(kBo, StressFormat(), d.m_dBo, false);
    } else if (m_variant.extras == Extras::SizeEffect638) {
        const bool entered = d.GetSizeExponentsEntered() != 0;
        // Decides for all three exponents at once: either each shows its stored number or each
        // shows the fixed text -1/3. For instance, a stored -0.25 appears as -0.250 only while the
        // exponents are entered by hand.
        const auto exponent = [this, entered](int id, double value) {
            if (entered)
                Out().SetNumber(id, "%10.3f", value, true);
            else
                Out().SetText(id, "-1/3");
        };
        exponent(CFDataSafeGraund4::kLambda, d.m_dLambda);
        exponent(CFDataSafeGraund4::kNu, d.m_dNu);
        exponent(kMu, d.m_dMu);
        Out().SetText(kCoUnit, unit);
        Out().SetText(CFDataSafeGraund4::kQoUnit, unit);
        Out().SetNumber(kCo, StressFormat(), d.m_dCo, false);
        Out().SetNumber(CFDataSafeGraund4::kQo, StressFormat(), d.m_dQo, false);
        Out().SetNumber(kBo, StressFormat(), d.m_dBo, false);
    }
}

void CFDataSafeGraundBase::Display() {
    const CTarvoSafetyDirectInfo& d = Model().GetSafetyDirectInfo();
    const std::string unit = StressUnitText();
    Out().SetText(kCUnit, unit);
    Out().SetText(kCBUnit, unit);
    Out().SetNumber(kPhi, "%10.2f", d.m_dPhi, false);
    // StressFormat follows the unit system just as the caption does: 12.34 is shown as 12.3 when
    // g_UnitSystem is non-zero and as 12.34 when it is 0.
    Out().SetNumber(kC, StressFormat(), d.m_dC, false);
    Out().SetNumber(kTanPhiB, "%10.3f", d.m_dTanPhiB, false);
    Out().SetNumber(kCB, StressFormat(), d.m_dCB, false);
    ShowExtras();
    for (int direction = 0; direction < 2; ++direction) {
        const CTarvoSafetySlopeBase& slope = d.m_slopes[direction != 0 ? 1 : 0];
        FormDisplay& page = m_pages[direction != 0 ? 1 : 0];
        // Starting from an empty page removes whatever an earlier Display left there.
        page = FormDisplay();
        page.SetNumber(kH1, "%10.3f", slope.m_dH1, true);
        page.SetNumber(kH2, "%10.3f", slope.m_dH2, true);
        // The variants without slope pages stop here, with only the two depths on the page.
        if (!m_variant.slopePages) continue;
        page.SetNumber(kBeta, "%10.2f", slope.m_dBeta, true);
        page.SetNumber(kB, "%10.3f", slope.m_dB, true);
        const bool onSlope = SlopeOnPage(direction);
        // Only the enabled state depends on the slope. The values above are written either way, so
        // a disabled page still shows the stored β and b.
        for (int id : {kBeta, kB, kBetaLabels[0], kBetaLabels[1], kBLabels[0], kBLabels[1]}) page.Enable(id, onSlope);
    }
}

void CFDataSafeGraundBase::OnSettings() {
    // The slope flags are worked out when the dialog is opened and travel in the block, index 0
    // for direction 0 and index 1 for direction 1.
    ground_dialogs::GroundDataBlock block = ground_dialogs::GroundBlockOfRecord(
        Model().GetSafetyDirectInfo(), g_UnitSystem, {SlopeOnPage(0), SlopeOnPage(1)});
    // Translates the form's own kind of extras into the one the dialog code knows. The result also
    // goes to TakeGroundBlock, so that the values taken back match the variant.
    const ground_dialogs::GroundDataExtras extras = m_variant.extras == Extras::Slope377
                                                        ? ground_dialogs::GroundDataExtras::Reference
                                                    : m_variant.extras == Extras::SizeEffect638
                                                        ? ground_dialogs::GroundDataExtras::SizeEffect
                                                        : ground_dialogs::GroundDataExtras::None;
    // The callback captures extras by value and reads slopePages through this; both limit what is
    // written to the record.
    ExchangeSettings(m_variant.dialog, block,
                     [this, extras](const GroundDataBlock& edited) {
                         ground_dialogs::TakeGroundBlock(edited, extras, m_variant.slopePages,
                                                         Model().GetSafetyDirectInfo());
                     },
                     m_variant.clearMask, false);
}

}  // namespace pier::ui

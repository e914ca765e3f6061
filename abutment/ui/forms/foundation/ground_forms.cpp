/*
 * Turns the model's ground and pile data into what the forms show. Single values go straight to
 * controls by id through Out(), while the two direction pages and the two pile grids are first
 * stored in members, which the view reads afterwards through Page() and RowGrid(). One base class
 * serves the four ground forms, and the Variant given at construction decides which fields are
 * written. The settings handlers display again only after their dialog function returns true.
 */
#include "abutment/ui/forms/foundation/ground_forms.h"

#include <algorithm>
#include <string>

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/unit_label.h"
#include "abutment/ui/dialogs/piles/pile_openers.h"
#include "abutment/ui/dialogs/stability/stability_openers.h"
#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/ui/forms/stability/pile_row_grid.h"

namespace abutment::ui {

namespace {

constexpr int kForcePerAreaKind = 30;
constexpr const char* kNotEnteredExponent = "-1/3";

// Cohesions and reference values: one decimal in SI units, two in gravitational units.
const char* ForcePerAreaPattern() { return g_UnitSystem != 0 ? "%10.1f" : "%10.2f"; }

}  // namespace

// Filled ahead of the base class's step, so that anything it sets off reads model values from
// Page() instead of the zero defaults.
void CFDataSafeGraundBase::OnInitialUpdate() {
    FillPages();
    CFormBase::OnInitialUpdate();
}

void CFDataSafeGraundBase::FillPages() {
    const CTarvoACalc& model = Model();
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectRecord();
    const int stepDirection = model.GetStepDirection();
    for (int direction = 0; direction < 2; ++direction) {
        GroundPageValues& page = m_pages[static_cast<std::size_t>(direction)];
        const CTarvoSafetySlopeBase& slope = direct.m_slopes[static_cast<std::size_t>(direction)];
        page.caption = direction == 0 ? "橋軸方向" : "橋軸直角方向";
        page.editable = 0;
        page.h1 = slope.m_dH1;
        page.h2 = slope.m_dH2;
        // Without slope pages β, b and slopeGroup keep their defaults of 0.
        if (!m_variant.slopePages) continue;
        page.beta = slope.m_dBeta;
        page.b = slope.m_dB;
        // With step direction 1 and option 0, page 0 gets 0 and page 1 gets 1; a non-zero option
        // gives 1 on both.
        page.slopeGroup = direction == stepDirection || model.GetDirectFoundationOption() != 0 ? 1 : 0;
    }
}

void CFDataSafeGraundBase::Display() {
    const CTarvoSafetyDirectInfo& direct = Model().GetSafetyDirectRecord();
    CUnitLabel units(g_UnitSystem);
    const std::string unit = units.GetText(kForcePerAreaKind);
    // Zeros are only padding: {1516, 1515, 0, 0} writes the unit to two captions.
    for (int caption : m_variant.unitCaptions)
        if (caption != 0) Out().SetText(caption, unit);
    const char* pattern = ForcePerAreaPattern();
    Out().SetNumber(kPhi, "%10.2f", direct.m_dPhi, true);
    Out().SetNumber(kC, pattern, direct.m_dC, true);
    Out().SetNumber(kTanPhiB, "%10.3f", direct.m_dTanPhiB, true);
    Out().SetNumber(kCB, pattern, direct.m_dCB, true);
    if (m_variant.extras == Extras::Reference343) {
        Out().SetNumber(kLambda, "%10.3f", direct.m_dLambda, true);
        Out().SetNumber(kMu, "%10.3f", direct.m_dMu, true);
        // "1.0に固定": Co does not apply.
        const bool coApplies = direct.m_nSizeEffectFixed == 0;
        if (coApplies)
            Out().SetNumber(kCo, pattern, direct.m_dCo, true);
        else
            Out().SetText(kCo, "");
        // Set on every display in both senses, so the Co controls come back once the flag returns
        // to 0.
        for (int id : {kCo, kCoCaption, kCoSymbol}) Out().Enable(id, coApplies);
        Out().SetNumber(kBo, pattern, direct.m_dBo, true);
    }
    if (m_variant.extras == Extras::SizeEffect637) {
        Out().SetNumber(kCo, pattern, direct.m_dCo, true);
        Out().SetNumber(kQo, pattern, direct.m_dQo, true);
        Out().SetNumber(kBo, pattern, direct.m_dBo, true);
        // One flag covers all three exponents: λ, υ and μ show either their numbers or the fixed
        // text together, whatever the model holds in them.
        const bool entered = direct.GetSizeExponentsEntered() != 0;
        for (const auto& [id, value] : {std::pair{kLambda, direct.m_dLambda}, std::pair{kNu, direct.m_dNu},
                                        std::pair{kMu, direct.m_dMu}}) {
            if (entered)
                Out().SetNumber(id, "%10.3f", value, true);
            else
                Out().SetText(id, kNotEnteredExponent);
        }
    }
    // Display also runs after the dialog, so the pages are taken from the model again; otherwise
    // Page() would still return the earlier depths and slopes.
    FillPages();
}

void CFDataSafeGraundBase::OnSettings() {
    if (EditGroundData(Opener(), Document(), m_variant.dialogTemplate)) Display();
}

// --- Pile arrangement ---

void CFDataSafetyPileArrangement::Display() {
    const CPileArrangement& piles = Model().GetPileArrangement();
    Out().SetText(kTotalCount, std::to_string(piles.m_nPileCount));
    Out().SetText(kTitle, piles.m_strTitle);
    Out().SetText(kDiameter, FormatNumberTrimmed("%10.3f", piles.m_dDiameter));
    // The cells are only stored here; they reach the screen when the view copies them from
    // RowGrid().
    for (int axis = 0; axis < 2; ++axis) forms::FillPileRowGrid(piles, axis, forms::kAlignRight, m_grids[static_cast<std::size_t>(axis)]);
}

void CFDataSafetyPileArrangement::OnSettings() {
    if (!EditPileArrangement(Opener(), Document())) return;
    Context().UpdateAllViews();
    Display();
}

}  // namespace abutment::ui

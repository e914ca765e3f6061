/*
 * Moves the allowable values of a direct foundation between two model records and five pages of
 * two fields each. The tab number ties everything together: it indexes the texts, the record
 * members, the pictures and the pages. CopyIn loads the values and then sets the number format and
 * the switched-off pages; StoreInto takes the same path back through the same member table.
 */
#include "common/ui/option_sheets/stability/safe_allow_presenter.h"

namespace {

constexpr std::array<SafeAllowPagePresenter::Texts, SafeAllowPagePresenter::kTabCount> kTexts{{
    {356, "地盤反力度", ""},
    {358, "せん断抵抗の安全率", "※ Ha=Hu/n"},
    {360, "合力の偏心作用位置", "※ ea=B/n"},
    {362, "極限支持力の安全率", "※ Qa=Qu/n"},
    {364, "段切り面の安全率", "※ τa=C・L/n"},
}};

// The record's value that page `tab` edits.
constexpr std::array<double CTarvoSafetyDirectAllow::*, SafeAllowPagePresenter::kTabCount> kValues{
    &CTarvoSafetyDirectAllow::m_dQa, &CTarvoSafetyDirectAllow::m_dFs,
    &CTarvoSafetyDirectAllow::m_dEccentricityDivisor, &CTarvoSafetyDirectAllow::m_dFq,
    &CTarvoSafetyDirectAllow::m_dFc};

// Both values of a page: above 0 and below the upper bound, told with " から ".
fields::FieldSpec Open(int id, double upper) {
    return {.id = id, .range = {0.0, upper, fields::kBothOpen}, .family = fields::RangeFamily::B, .format = "%10.1f"};
}

}  // namespace

const SafeAllowPagePresenter::Texts& SafeAllowPagePresenter::TextsOf(int tab) {
    // The checked access throws for a tab outside 0 to 4; -1 becomes a huge index and throws as
    // well.
    return kTexts.at(static_cast<std::size_t>(tab));
}

SafeAllowPagePresenter::SafeAllowPagePresenter(int tab, const char* picture) : tab_(tab), picture_(picture) {
    // The same entry can pass on one tab and fail on another: 1500 is accepted on tab 0 and
    // refused on the rest.
    const double upper = tab == 0 ? 1000000.0 : 1000.0;
    fields_.AddField(Open(kOrdinaryId, upper), ordinary_);
    fields_.AddField(Open(kSeismicId, upper), seismic_);
}

void SafeAllowPagePresenter::SetUnitSystem(std::int32_t unitSystem) {
    if (tab_ != 0) return;
    // Only the value 1 drops the decimal: 294.2 shows as 294 with it and as 294.2 with any other
    // unit system.
    const char* format = unitSystem == 1 ? "%10.0f" : "%10.1f";
    fields_.SetFieldFormat(kOrdinaryId, format);
    fields_.SetFieldFormat(kSeismicId, format);
}

void SafeAllowPagePresenter::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Only the use of the fields changes; the two stored numbers are not touched here, so
    // StoreInto still has them to write.
    fields_.SetFieldInUse(kOrdinaryId, enabled);
    fields_.SetFieldInUse(kSeismicId, enabled);
}

SafeAllowSheetPresenter::SafeAllowSheetPresenter(const SafeAllowPictures& pictures)
    : pages_{SafeAllowPagePresenter(0, pictures[0]), SafeAllowPagePresenter(1, pictures[1]),
             SafeAllowPagePresenter(2, pictures[2]), SafeAllowPagePresenter(3, pictures[3]),
             SafeAllowPagePresenter(4, pictures[4])} {
    for (SafeAllowPagePresenter& page : pages_) sheet_.AddPage(page);
}

void SafeAllowSheetPresenter::CopyIn(std::int32_t unitSystem, const CTarvoSafetyDirectAllow& ordinary,
                                     const CTarvoSafetyDirectAllow& seismic, std::int32_t bearingCheck,
                                     std::int32_t stepFaceCheck) {
    for (int tab = 0; tab < SafeAllowPagePresenter::kTabCount; ++tab) {
        SafeAllowPagePresenter& page = Page(tab);
        // The member pointer selects the value by tab; tab 2, for example, reads
        // m_dEccentricityDivisor from both records.
        page.Ordinary() = ordinary.*kValues[static_cast<std::size_t>(tab)];
        page.Seismic() = seismic.*kValues[static_cast<std::size_t>(tab)];
    }
    Page(0).SetUnitSystem(unitSystem);
    // Set on every call, so a page switched off by an earlier CopyIn comes back when its switch is
    // on again.
    Page(3).SetEnabled(bearingCheck != 0);
    Page(4).SetEnabled(stepFaceCheck != 0);
}

// Needs a CopyIn first: the pages start at 0.0, and storing them unfilled would overwrite all ten
// values with zero.
void SafeAllowSheetPresenter::StoreInto(CTarvoSafetyDirectAllow& ordinary, CTarvoSafetyDirectAllow& seismic) const {
    for (int tab = 0; tab < SafeAllowPagePresenter::kTabCount; ++tab) {
        const SafeAllowPagePresenter& page = pages_[static_cast<std::size_t>(tab)];
        ordinary.*kValues[static_cast<std::size_t>(tab)] = page.Ordinary();
        seismic.*kValues[static_cast<std::size_t>(tab)] = page.Seismic();
    }
}

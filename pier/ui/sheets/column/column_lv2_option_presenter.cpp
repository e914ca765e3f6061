/*
 * Holds the rules of the five-page option sheet for level 2 column design: value ranges, which
 * choices the code edition allows, and which fields are in use. The pages share one set of option
 * values by reference, so a choice made on one page is at once visible to the others. When a
 * choice changes, it is stored and then the dependent fields are refreshed, with placeholder text
 * in those out of use.
 */
#include "pier/ui/sheets/column/column_lv2_option_presenter.h"

#include "common/model/globals.h"
#include "common/rc/level2/level2_names.h"
#include "pier/model/column/column_names.h"

namespace pier {

namespace {

using fields::FieldSpec;
using fields::RangeFamily;

// A refused value is told in family A and the field shows the value it had before.
FieldSpec Spec(int id, double lower, double upper, int flags, const char* format) {
    FieldSpec setup{id, {lower, upper, flags}, RangeFamily::A, format};
    setup.holdTyped = true;
    return setup;
}

// Takes the field in or out of use; out of use it shows the stars.
void UseField(fields::FieldEditor& fields, int id, bool inUse) {
    // The placeholder is written only when the field goes out of use; nothing is written here when
    // it comes back.
    fields.SetFieldInUse(id, inUse);
    if (!inUse) fields.WriteText(id, kOptionPlaceholder);
}

}  // namespace

// ---- 一般 ----

Lv2OptionCommonPage::Lv2OptionCommonPage(ColumnLv2OptionValues& values) : v_(values) {
    fields_.AddField(Spec(kIdDivisions, 10.0, 10000.0, fields::kLowerClosed | fields::kUpperOpen | fields::kIntegerBounds,
                          "%5.0f"),
                     v_.divisions);
    // The lower bound belongs to the range and the upper does not: 2.0 is accepted, 1000.0 is
    // refused.
    fields_.AddField(Spec(kIdMuLimit, 2.0, 1000.0, fields::kLowerClosed | fields::kUpperOpen, "%8.1f"), v_.muLimit);
}

// For editions above 2 the ductility limit is cleared in the shared values first, so a setting
// copied in from elsewhere cannot survive. The field's use is set before the editor opens, and the
// placeholder is written afterwards so that it is the last text put there.
void Lv2OptionCommonPage::Open() {
    if (g_CodeEdition > 2) v_.limitDuctility = 0;
    fields_.SetFieldInUse(kIdMuLimit, MuLimitEnabled());
    fields_.Open();
    ShowMuLimit();
}

// Editions up to 2 have no importance classes to choose from, so the list is empty, matching
// ImportanceEnabled.
std::vector<std::string> Lv2OptionCommonPage::ImportanceItems() const {
    if (g_CodeEdition <= 2) return {};
    return {ImportanceClassName(0), ImportanceClassName(1)};
}

std::vector<std::string> Lv2OptionCommonPage::HandlingItems() const {
    std::vector<std::string> items;
    for (int i = 0; i < 4; ++i) items.emplace_back(Level2InputOptionName(i));
    return items;
}

// The importance choice and the ductility limit exclude each other: edition 3 enables the first,
// edition 2 the second.
bool Lv2OptionCommonPage::ImportanceEnabled() const { return g_CodeEdition > 2; }
bool Lv2OptionCommonPage::DuctilityLimitEnabled() const { return g_CodeEdition <= 2; }
bool Lv2OptionCommonPage::MuLimitEnabled() const { return DuctilityLimitEnabled() && v_.limitDuctility != 0; }

bool Lv2OptionCommonPage::ResidualEnabled() const {
    // Needs importance 1 and at least one direction whose handling is not 1. Handling {1, 0}
    // enables it, {1, 1} does not.
    return g_CodeEdition > 2 && v_.importance == 1 && !(v_.khcHandling[0] == 1 && v_.khcHandling[1] == 1);
}

void Lv2OptionCommonPage::SelectImportance(int index) { v_.importance = index; }
void Lv2OptionCommonPage::SelectHandling(int direction, int index) { v_.khcHandling[direction != 0 ? 1 : 0] = index; }

void Lv2OptionCommonPage::SetLimitDuctility(bool on) {
    // A request to switch the limit on is stored as 0 where the edition does not offer it.
    v_.limitDuctility = on && DuctilityLimitEnabled() ? 1 : 0;
    ShowMuLimit();
}

void Lv2OptionCommonPage::ShowMuLimit() { UseField(fields_, kIdMuLimit, MuLimitEnabled()); }

// ---- 安全係数 ----

Lv2OptionSafetyPage::Lv2OptionSafetyPage(ColumnLv2OptionValues& values) : v_(values) {
    // The ids are arranged like safetyFactors, direction first and type second, so one pair of
    // indexes links each field to its value. Reordering one without the other would swap factors.
    const int ids[2][2] = {{kIdAxisTypeI, kIdAxisTypeII}, {kIdPerpTypeI, kIdPerpTypeII}};
    for (int d = 0; d < 2; ++d)
        for (int k = 0; k < 2; ++k)
            fields_.AddField(Spec(ids[d][k], 0.0, 100.0, fields::kBothOpen, "%10.2f"), v_.safetyFactors[d][k]);
}

// Type II factors need both input mode and edition 3 or later, so in earlier editions they show
// the placeholder in every mode.
bool Lv2OptionSafetyPage::TypeIIEnabled() const { return InputMode() && g_CodeEdition >= 3; }

void Lv2OptionSafetyPage::Open() {
    fields_.Open();
    UpdateFields();
}

void Lv2OptionSafetyPage::SetMode(int mode) {
    v_.safetyFactorHandling = mode;
    UpdateFields();
}

void Lv2OptionSafetyPage::UpdateFields() {
    for (const int id : {kIdAxisTypeI, kIdPerpTypeI}) UseField(fields_, id, TypeIEnabled());
    for (const int id : {kIdAxisTypeII, kIdPerpTypeII}) UseField(fields_, id, TypeIIEnabled());
}

// ---- 免震設計 ----

Lv2OptionIsolationPage::Lv2OptionIsolationPage(ColumnLv2OptionValues& values) : v_(values) {
    fields_.AddField(Spec(kIdAxisDamping, 0.0, 1000.0, fields::kLowerClosed | fields::kUpperOpen, "%10.3f"), v_.damping[0]);
    fields_.AddField(Spec(kIdPerpDamping, 0.0, 1000.0, fields::kLowerClosed | fields::kUpperOpen, "%10.3f"), v_.damping[1]);
}

void Lv2OptionIsolationPage::Open() {
    fields_.Open();
    UpdateFields();
}

void Lv2OptionIsolationPage::SetIsolation(bool on) {
    v_.isolation = on ? 1 : 0;
    UpdateFields();
}

// The two damping fields always switch together, as one isolation setting governs both directions.
void Lv2OptionIsolationPage::UpdateFields() {
    for (const int id : {kIdAxisDamping, kIdPerpDamping}) UseField(fields_, id, DampingEnabled());
}

// ---- the sheet ----

ColumnLv2OptionPresenter::ColumnLv2OptionPresenter()
    : common_(values_), beam_(values_), safety_(values_), isolation_(values_), force_(values_) {
    sheet_.AddPage(common_);
    sheet_.AddPage(beam_);
    sheet_.AddPage(safety_);
    sheet_.AddPage(isolation_);
    sheet_.AddPage(force_);
}

// The assignment overwrites the shared object in place, so the pages' references stay valid. Call
// it before the pages open, because opening adjusts and shows these values.
void ColumnLv2OptionPresenter::CopyIn(const ColumnLv2OptionValues& values) { values_ = values; }

}  // namespace pier

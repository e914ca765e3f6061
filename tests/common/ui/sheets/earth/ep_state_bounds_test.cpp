// The state pages' values that a document is read with (common/model/document/earth_state_bounds.h)
// are exactly those the coefficient sheet's pages edit, with the ranges those fields take: for every
// sheet, edition, wall-friction rule, active/passive rule, level-2 passive method and member kind,
// the set read equals the set of fields in use and editable on "常時" and "地震時", each value from its
// field's slot (the passive δ from −85: documents hold it with its sign).

#include "common/model/document/earth_state_bounds.h"
#include "common/model/soil/earth_press_info.h"
#include "common/ui/fields/range_check.h"
#include "common/ui/sheets/earth/ep_coefficient_sheet.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ep_state_bounds_test {
namespace {

using input_bounds::BoundedValue;

// Every slot of the state pages apart.
void SetApart(CEarthPressInfo& record) {
    // Seven different values, so comparing a value is enough to tell which slot it was read from;
    // with two equal ones a mix-up between the ordinary and seismic slots could go unnoticed.
    record.m_dDeltaActive = 11.0;
    record.m_dDeltaPassive = 12.0;
    record.m_dQ = 13.0;
    record.m_dDeltaActiveSeismic = 21.0;
    record.m_dDeltaPassiveSeismic = 22.0;
    record.m_dQSeismic = 23.0;
    record.m_dDeltaActiveSeismicPeak = 24.0;
}

// What one editable field stands for: the record's value behind it and the field's specification,
// from which the expected range is taken. The specification is only pointed to and stays with the
// page, so an entry must not outlive its sheet.
struct Edited {
    double value;
    const fields::FieldSpec* fieldSpec;
};

// "常時 壁面摩擦角δ(主働土圧)" → what the page edits there, from the sheet's own pages and record.
std::map<std::string, Edited> EditedBySheet(EpCoefficientSheetPresenter& sheet) {
    std::map<std::string, Edited> edited;
    const CEarthPressInfo& r = sheet.Result();
    const auto add = [&](fields::FieldEditor& page, int id, const std::string& name, double value, bool editable) {
        // A field that is out of use or read-only leaves no entry at all, so a missing name means
        // that the sheet does not edit that value.
        if (page.IsFieldInUse(id) && editable) edited[name] = {value, page.Spec(id)};
    };
    // These names are the keys by which the two sides are matched, so they must equal those of
    // AddStateInputs character for character, down to the full-width ｑ.
    const std::string active = "壁面摩擦角δ(主働土圧)", passive = "壁面摩擦角δ(受働土圧)", q = "過載荷重強度ｑ";
    // Each page is asked for by pointer because no sheet has all three: level 2 has no "常時" page,
    // and the edition decides which of the two seismic pages exists.
    if (EpConditionPagePresenter* page = sheet.Ordinary()) {
        const EpConditionPageIds& ids = page->Ids();
        const EpConditionState shown = page->ShownState();
        add(page->Fields(), ids.deltaActive, "常時 " + active, r.m_dDeltaActive, !shown.deltaActiveReadOnly);
        add(page->Fields(), ids.deltaPassive, "常時 " + passive, r.m_dDeltaPassive, !shown.deltaPassiveReadOnly);
        add(page->Fields(), ids.surcharge, "常時 " + q, r.m_dQ, !shown.surchargeReadOnly);
    }
    if (EpConditionPagePresenter* page = sheet.SeismicInfo()) {
        const EpConditionPageIds& ids = page->Ids();
        const EpConditionState shown = page->ShownState();
        add(page->Fields(), ids.deltaActive, "地震時 " + active, r.m_dDeltaActiveSeismic, !shown.deltaActiveReadOnly);
        add(page->Fields(), ids.deltaPassive, "地震時 " + passive, r.m_dDeltaPassiveSeismic, !shown.deltaPassiveReadOnly);
        add(page->Fields(), ids.surcharge, "地震時 " + q, r.m_dQSeismic, !shown.surchargeReadOnly);
    }
    if (EpH14PagePresenter* page = sheet.SeismicH14()) {
        const EpH14PageIds& ids = page->Ids();
        const EpH14State shown = page->ShownState();
        add(page->Fields(), ids.deltaPeak, "地震時 " + active + " φpeak", r.m_dDeltaActiveSeismicPeak,
            !shown.deltaActiveReadOnly);
        // One read-only flag governs both active angles of this page. The φres value lives in the
        // same slot as the single active δ of the other seismic page, so only the name tells them
        // apart.
        add(page->Fields(), ids.deltaRes, "地震時 " + active + " φres", r.m_dDeltaActiveSeismic, !shown.deltaActiveReadOnly);
        add(page->Fields(), ids.deltaPassive, "地震時 " + passive, r.m_dDeltaPassiveSeismic, !shown.deltaPassiveReadOnly);
        add(page->Fields(), ids.surcharge, "地震時 " + q, r.m_dQSeismic, !shown.surchargeReadOnly);
    }
    return edited;
}

TEST(EarthStateBounds, TheStatePagesValuesAreReadExactlyWhereTheirSheetEditsThemWithTheirFieldsRanges) {
    const EpSheetKind kinds[] = {EpSheetKind::ColumnLevel1, EpSheetKind::ColumnLevel2, EpSheetKind::StepLevel1,
                                 EpSheetKind::StepLevel2};
    // The last two counters guard against an empty success: if no sheet edited anything and
    // nothing were read, both comparisons below would pass without checking a value.
    int combinations = 0, withPassiveDelta = 0, withSurcharge = 0;
    for (const EpSheetKind kind : kinds)
        for (const int edition : {2, 3, 4})
            for (const int friction : {0, 1, 2})
                for (const int activePassive : {0, 1})
                    for (const int passiveMethod : {0, 1})
                        for (const int memberKind : {1, 2, 3}) {
                            EpCoefficientSheetPresenter sheet(kind, edition);
                            CEarthPressInfo record;
                            SetApart(record);
                            record.m_nWallFrictionRule = friction;
                            record.m_nActivePassiveRule = activePassive;
                            record.m_nLevel2PassiveMethod = passiveMethod;
                            EpSheetInputs inputs;
                            inputs.memberKind = memberKind;
                            sheet.CopyIn(record, inputs);
                            // No hosts are attached and no editor is opened: whether a field is in
                            // use, its read-only state and its specification are all available
                            // after CopyIn and Prepare.
                            sheet.Prepare(1);
                            const std::map<std::string, Edited> edited = EditedBySheet(sheet);

                            std::vector<BoundedValue> read;
                            // Gets the same record, level, member kind and edition as the sheet
                            // above. The two sides must be given equal conditions, or a difference
                            // between them would say nothing about the rules.
                            earth_state_bounds::AddStateInputs(record, !sheet.IsLevel2(), memberKind, edition, "土圧", 1,
                                                               read);
                            const std::string where = std::string(EpSheetClassName(kind)) + " edition " +
                                                      std::to_string(edition) + " friction " + std::to_string(friction) +
                                                      " active/passive " + std::to_string(activePassive) +
                                                      " passive method " + std::to_string(passiveMethod) +
                                                      " member kind " + std::to_string(memberKind);
                            std::map<std::string, const BoundedValue*> byName;
                            for (const BoundedValue& v : read) {
                                // Searching backwards from position 0 can only match at the start,
                                // so this tests for the prefix. It has to stop the test, because
                                // the next line cuts off that many bytes unseen.
                                ASSERT_EQ(v.name.rfind("土圧 ", 0), 0u) << v.name;
                                // Points into read, which is not added to after this, so the
                                // pointers stay valid through both loops.
                                byName[v.name.substr(std::string("土圧 ").size())] = &v;
                            }
                            // This loop finds values the sheet edits but the document check leaves
                            // out, and the one further down finds the reverse. Only both together
                            // show that the two sets are equal.
                            for (const auto& [name, field] : edited) {
                                const auto found = byName.find(name);
                                ASSERT_NE(found, byName.end()) << where << ": the sheet edits " << name << ", not read";
                                const BoundedValue& v = *found->second;
                                EXPECT_EQ(v.value, field.value) << where << ": " << name << " is read from another slot";
                                ASSERT_NE(field.fieldSpec, nullptr);
                                // The passive δ keeps a sign the field does not take (kPassiveFrictionAngle).
                                const bool passiveDelta = name.find("受働") != std::string::npos;
                                // For the passive δ the lower bound mirrors the upper: a field
                                // that takes values up to 85 gives −85 to 85 here, while other
                                // values keep the field's own lower bound.
                                EXPECT_EQ(v.range.lower, passiveDelta ? -field.fieldSpec->range.upper : field.fieldSpec->range.lower)
                                    << where << ": " << name;
                                EXPECT_EQ(v.range.upper, field.fieldSpec->range.upper) << where << ": " << name;
                                // The field packs its open ends as bits in flags, whereas the
                                // bound holds a bool for each end, so each bit is tested on its
                                // own.
                                EXPECT_EQ(v.range.lowerOpen, (field.fieldSpec->range.flags & fields::kLowerOpen) != 0) << name;
                                EXPECT_EQ(v.range.upperOpen, (field.fieldSpec->range.flags & fields::kUpperOpen) != 0) << name;
                                EXPECT_TRUE(v.range.namesBelow) << name << ": no calculation names it below";
                                if (name.find("受働") != std::string::npos) ++withPassiveDelta;
                                if (name.find("ｑ") != std::string::npos) ++withSurcharge;
                            }
                            for (const auto& [name, value] : byName)
                                EXPECT_EQ(edited.count(name), 1u) << where << ": " << name << " is read, the sheet does not edit it";
                            ++combinations;
                        }
    // 432 in all: sheet kinds, editions, friction rules, active/passive rules, passive methods and
    // member kinds. A value added to one of the loops has to be added to its factor here.
    EXPECT_EQ(combinations, 4 * 3 * 3 * 2 * 2 * 3);
    // The table reaches the cases that matter: passive δ entered and the surcharges of level-1 sheets.
    EXPECT_GT(withPassiveDelta, 0);
    EXPECT_GT(withSurcharge, 0);
}

TEST(EarthStateBounds, TheSurchargeIsNamedWithTheUnitOfTheDocumentsSystem) {
    CEarthPressInfo record;
    // Far above what the surcharge may be. The rest of the record keeps its initial values, so
    // this is the only one expected outside its range.
    record.m_dQ = 2e5;
    std::vector<BoundedValue> read;
    // The 0 selects the unit system in which q is given in tf/m2. Passing true includes the
    // ordinary page, without which m_dQ would not be read.
    earth_state_bounds::AddStateInputs(record, true, earth_state_bounds::kMemberDefault, 3, "段差背面土圧", 0, read);
    const std::vector<BoundedValue> outside = input_bounds::Outside(read);
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0].name, "段差背面土圧 常時 過載荷重強度ｑ");
    EXPECT_EQ(outside[0].unit, "tf/m2");
}

}  // namespace
}  // namespace ep_state_bounds_test

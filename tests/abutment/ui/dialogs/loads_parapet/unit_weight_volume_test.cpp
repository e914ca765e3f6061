// The abutment's unit-weight sheet and quantity data on the presenters both programs share: each
// field in its own slot of the model, the formats of the unit system, the ranges, and what the
// openers do to the model on OK and on Cancel.

#include "abutment/model/structure/volume.h"
#include "abutment/ui/dialogs/loads_parapet/unit_weight_volume_openers.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/message_service.h"

#include "loads_parapet_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using abutment::CTarvoACalc;
using abutment::CTarvoVolume;
using abutment::ui::AbutmentUnitWeightLayout;
using abutment::ui::AbutmentVolumeDataLayout;
using fields_test::FakeFieldHost;
using loads_parapet_test::AllDoneDocument;
using loads_parapet_test::DoneBits;
using loads_parapet_test::kToOk;

// Bundles the recorder with its scope so that a test can make a fresh pair for each case.
struct Messages {
    Messages() : scope(messages) {}
    std::string Last() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }
    // The recorder has to be declared before the scope. Members are built in the order of
    // declaration, and the scope's constructor is given the recorder.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

// Every edit of the sheet: its page, id and slot of CTarvoACalc's unit weights.
const struct {
    int page;
    int id;
    // The ids do not run in slot order on the third page: slot 3 is 1156, slot 4 is 1160 and slot
    // 5 is 1157. The slot therefore cannot be worked out from the id and has to be listed.
    int slot;
} kWeightFields[] = {
    {0, 1145, 0}, {0, 1146, 1}, {1, 1141, 2},                                  // wall, footing, water
    {2, 1156, 3}, {2, 1160, 4}, {2, 1157, 5},  {2, 1161, 6},                   // ground, surcharge
    {2, 1158, 7}, {2, 1162, 8}, {2, 1159, 9},  {2, 1163, 10},                  // backfill, step back
};

// From slot 2 on the weight is 10 plus the slot, so slot 7 holds 17 and a field showing another
// slot's value is recognised. The first two slots get values with a decimal part instead.
std::array<double, CTarvoACalc::kUnitWeightCount> DistinctWeights() {
    std::array<double, CTarvoACalc::kUnitWeightCount> w{};
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = 10.0 + static_cast<double>(i);
    w[0] = 24.5;
    w[1] = 2.5;
    return w;
}

// The test goes both ways for each unit system: the weights copied in must show in their fields,
// and new values typed there must come back in the same slots.
TEST(AbutmentUnitWeightSheet, EveryFieldShowsItsOwnSlotInTheUnitSystemsFormatAndWritesItBack) {
    const auto& pages = AbutmentUnitWeightLayout().pages;
    EXPECT_STREQ(pages[0].tab, "コンクリート");
    EXPECT_STREQ(pages[1].tab, "水");
    EXPECT_STREQ(pages[2].tab, "土");
    EXPECT_EQ(pages[0].templateId, 198);
    EXPECT_EQ(pages[2].templateId, 200);
    // An ASSERT, because the next line reads the fifth row.
    ASSERT_EQ(pages[2].rows.size(), 8u);
    EXPECT_STREQ(pages[2].rows[4].label, "裏込め土");
    EXPECT_EQ(AbutmentUnitWeightLayout().soilUnitId, 1149);

    const auto weights = DistinctWeights();
    for (const std::int32_t unit : {1, 0}) {
        UnitWeightSheetPresenter sheet(AbutmentUnitWeightLayout());
        sheet.CopyInValues(weights.data(), weights.size(), unit);
        // Each page has its own fields and so needs its own host. The hosts are attached before
        // the pages are opened, because opening is what fills in their texts.
        FakeFieldHost hosts[] = {FakeFieldHost(sheet.Page(0)), FakeFieldHost(sheet.Page(1)),
                                 FakeFieldHost(sheet.Page(2))};
        for (int p = 0; p < 3; ++p) sheet.Page(p).Open();
        // Unit system 1 shows one decimal and system 0 shows two. The number itself is not
        // converted between them.
        EXPECT_EQ(hosts[0].texts[1145], unit == 1 ? "24.5" : "24.50");
        EXPECT_EQ(hosts[0].texts[1146], unit == 1 ? "2.5" : "2.50");
        EXPECT_EQ(sheet.SoilUnitCaption(), unit == 1 ? "(単位：kN/@RU[m][3])" : "(単位：tf/@RU[m][3])");
        for (const auto& f : kWeightFields) {
            // The first two slots do not follow the rule of 10 plus the slot and were checked just
            // above.
            if (f.slot < 2) continue;
            EXPECT_EQ(hosts[f.page].texts[f.id], unit == 1 ? std::to_string(10 + f.slot) + ".0"
                                                           : std::to_string(10 + f.slot) + ".00")
                << f.id;
        }
        // A new value per field, 100 + slot; each must come back in its own slot.
        for (const auto& f : kWeightFields) {
            // Slot 10, for example, gets 110, which is within the range and differs from every
            // weight copied in. The slots are read only after all fields are filled, so two fields
            // sharing a slot would show up.
            hosts[f.page].Type(f.id, std::to_string(100 + f.slot));
            EXPECT_TRUE(hosts[f.page].Leave(f.id, kToOk)) << f.id;
        }
        EXPECT_TRUE(sheet.Sheet().OnOk());
        for (const auto& f : kWeightFields) EXPECT_EQ(sheet.Value(static_cast<std::size_t>(f.slot)), 100.0 + f.slot) << f.id;
    }
}

// Each case changes a single field and presses OK on the whole sheet, which has to check the pages
// and report the one that refused.
TEST(AbutmentUnitWeightSheet, EveryValueIsHeldToZeroToAThousandAndARefusalShowsItsPage) {
    const auto weights = DistinctWeights();
    struct Case {
        int page;
        int id;
        const char* typed;
        bool passes;
    };
    // Both ends of the range are accepted. 1000.05 has more decimals than the format shows and is
    // still refused.
    const Case cases[] = {
        {0, 1145, "0", true},      {0, 1146, "1000", true},   {1, 1141, "1000.1", false},
        {2, 1158, "-0.1", false},  {2, 1162, "1000", true},   {2, 1163, "1000.05", false},
    };
    for (const Case& c : cases) {
        Messages messages;
        UnitWeightSheetPresenter sheet(AbutmentUnitWeightLayout());
        sheet.CopyInValues(weights.data(), weights.size(), 1);
        FakeFieldHost hosts[] = {FakeFieldHost(sheet.Page(0)), FakeFieldHost(sheet.Page(1)),
                                 FakeFieldHost(sheet.Page(2))};
        for (int p = 0; p < 3; ++p) sheet.Page(p).Open();
        FakeFieldHost& host = hosts[c.page];
        host.Type(c.id, c.typed);
        // The field is not left first, so the typed text is still pending and OnOk has to check it
        // by itself.
        EXPECT_EQ(sheet.Sheet().OnOk(), c.passes) << c.id << " " << c.typed;
        if (c.passes) {
            EXPECT_TRUE(messages.messages.Shown().empty());
            continue;
        }
        EXPECT_EQ(messages.Last(), "0.0 から 1000.0 の範囲で入力してください") << c.id;
        // A refusal has to name the page as well as the field, since the field may be on a page
        // that is not in front.
        EXPECT_EQ(sheet.Sheet().FailedPage(), c.page) << c.id;
        // An ASSERT, because back() must not be called on an empty list.
        ASSERT_FALSE(host.focusedFields.empty());
        EXPECT_EQ(host.focusedFields.back(), c.id);
    }
}

// Cancel comes first, while the model still holds the known weights. OK follows on the same
// document.
TEST(AbutmentUnitWeightSheet, TheOpenerStoresTheWeightsIntoTheModelAndItsEarthPressuresOnOkOnly) {
    AllDoneDocument fixture;
    fixture.Model().SetUnitWeights(DistinctWeights());
    // Setting up the weights may count as a change, so the flag is cleared here. Only then does
    // the check after Cancel say something about the opener.
    fixture.document.SetModifiedFlag(false);
    const std::int32_t before = DoneBits(fixture.Model());

    forms::ScriptedOpener cancel;
    // The script alters one weight before it cancels, so writing back in spite of Cancel would be
    // seen in the comparison with the whole array.
    cancel.Answer<abutment::ui::UnitWeightBlock>("CDataUWPropSheet", [](abutment::ui::UnitWeightBlock& b) {
        b.weights[7] = 99.0;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(abutment::ui::EditUnitWeights(cancel, fixture.document));
    std::array<double, CTarvoACalc::kUnitWeightCount> stored{};
    fixture.Model().GetUnitWeights(stored);
    EXPECT_EQ(stored, DistinctWeights());
    EXPECT_EQ(DoneBits(fixture.Model()), before);
    EXPECT_FALSE(fixture.document.IsModified());

    abutment::ui::UnitWeightBlock seen;
    forms::ScriptedOpener ok;
    ok.Answer<abutment::ui::UnitWeightBlock>("CDataUWPropSheet", [&seen](abutment::ui::UnitWeightBlock& b) {
        // The block is copied before it is changed, so the checks below compare what the opener
        // handed over and not what the script returned.
        seen = b;
        b.weights[CTarvoACalc::kWeightBackfill] = 19.0;
        b.weights[CTarvoACalc::kWeightBackfill + 1] = 10.0;
        return forms::kIdOk;
    });
    EXPECT_TRUE(abutment::ui::EditUnitWeights(ok, fixture.document));
    EXPECT_EQ(ok.AskedFor().at(0).id, 124);
    EXPECT_EQ(seen.weights, DistinctWeights());
    EXPECT_EQ(seen.unitSystem, fixture.Model().GetOptionRecord().m_nUnitSystem);
    fixture.Model().GetUnitWeights(stored);
    EXPECT_EQ(stored[CTarvoACalc::kWeightBackfill], 19.0);
    // On OK the backfill weight and the one in the slot after it are also written to the parapet's
    // earth pressure record. The two copies have to agree, so both are checked here.
    EXPECT_EQ(fixture.Model().GetParapetInfo().m_earthPressure.m_dGamma, 19.0);
    EXPECT_EQ(fixture.Model().GetParapetInfo().m_earthPressure.m_dGammaSubmerged, 10.0);
    // 0x7EF covers bits 0 to 10 except bit 4 (0x10). That bit and those above bit 10 must keep
    // their state.
    EXPECT_EQ(DoneBits(fixture.Model()), before & ~0x7EF);
    EXPECT_TRUE(fixture.document.IsModified());
}

// Each case uses a new presenter and follows one field through typing, leaving, the stored result
// and, after a refusal, a second refusal on OK.
TEST(AbutmentVolumeData, TheSixFieldsAreCheckedAgainstTheirClosedRangesInTheirFormats) {
    const VolumeDataLayout& layout = AbutmentVolumeDataLayout();
    EXPECT_EQ(layout.templateId, 415);
    ASSERT_EQ(layout.fields.size(), 6u);
    // The ids must be consecutive in field order, because the cases below turn an id into an array
    // index by subtracting 1714.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(layout.fields[i].id, 1714 + static_cast<int>(i));
    EXPECT_FALSE(layout.totalPileLength);

    struct Case {
        int id;
        const char* typed;
        const char* message;  // empty: kept
        double stored;  // kept: the value; refused: what the field holds until it is mended
    };
    // The fields differ in upper bound and in decimals: 85.00 for the first, 10000.000 for the
    // next two. Both ends are accepted, and the refused values lie one step of the format beyond
    // them.
    const Case cases[] = {
        {1714, "85", "", 85.0},
        {1714, "85.01", "0.00 から 85.00 の範囲で入力してください", 85.01},
        {1715, "10000", "", 10000.0},
        {1715, "10000.001", "0.000 から 10000.000 の範囲で入力してください", 10000.001},
        {1716, "-0.01", "0.000 から 10000.000 の範囲で入力してください", -0.01},
        {1717, "1000", "", 1000.0},
        {1717, "1000.01", "0.00 から 1000.00 の範囲で入力してください", 1000.01},
        {1718, "0", "", 0.0},
        {1719, "1000.001", "0.000 から 1000.000 の範囲で入力してください", 1000.001},
    };
    for (const Case& c : cases) {
        Messages messages;
        VolumeDataPresenter presenter(AbutmentVolumeDataLayout());
        VolumeDataValues values;
        values.pileFoundation = 1;  // the abutment has no pile length whatever the foundation
        presenter.CopyIn(values);
        EXPECT_FALSE(presenter.PileControlsEnabled());
        FakeFieldHost host(presenter.Fields());
        presenter.Fields().Open();
        host.Type(c.id, c.typed);
        const bool passed = host.Leave(c.id, kToOk);
        EXPECT_EQ(passed, std::string(c.message).empty()) << c.id << " " << c.typed;
        EXPECT_EQ(messages.Last(), c.message) << c.id << " " << c.typed;
        // Leave keeps even a refused value: after 85.01 the result holds 85.01. The result can
        // therefore be used only once OnOk has returned true.
        const VolumeDataValues r = presenter.Result();
        // The order follows the ids, so 1718 gives index 4, the first of the two rebar values.
        const double got[] = {r.slopeAngle, r.excavationDepth, r.excavationMargin, r.excavationSlope,
                              r.rebarPerConcrete[0], r.rebarPerConcrete[1]};
        EXPECT_EQ(got[c.id - 1714], c.stored) << c.id << " " << c.typed;
        if (!passed) {
            // The focus goes back and OK refuses again until the value is mended.
            EXPECT_EQ(host.focusedFields.back(), c.id);
            EXPECT_FALSE(presenter.Fields().OnOk()) << c.id << " " << c.typed;
        }
    }
}

// The script replaces the whole block, so the test can tell the slots that the opener writes from
// those it has to leave alone.
TEST(AbutmentVolumeData, TheOpenerWritesTheSixValuesIntoTheirSlotsAndClearsQuantitiesAndCost) {
    AllDoneDocument fixture;
    CTarvoVolume& record = fixture.Model().GetVolume();
    // Slot i holds 1 + i, so each value tells which slot it came from: the fourth slot gives 4.0
    // for excavationSlope in the check below.
    for (int i = 0; i < CTarvoVolume::kValueCount; ++i) record.m_dValues[static_cast<std::size_t>(i)] = 1.0 + i;
    const std::int32_t before = DoneBits(fixture.Model());

    forms::ScriptedOpener cancel;
    cancel.Answer<VolumeDataValues>("CVolumeDataDlg", [](VolumeDataValues& v) {
        v.slopeAngle = 45.0;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(abutment::ui::EditVolumeData(cancel, fixture.document));
    // The record is a reference into the model, so this reads the stored value after the cancelled
    // dialog.
    EXPECT_EQ(record.m_dValues[0], 1.0);
    EXPECT_EQ(DoneBits(fixture.Model()), before);
    EXPECT_FALSE(fixture.document.IsModified());

    VolumeDataValues seen;
    forms::ScriptedOpener ok;
    ok.Answer<VolumeDataValues>("CVolumeDataDlg", [&seen](VolumeDataValues& v) {
        // The values are saved before the next line resets them, so the mapping from slots to
        // members can be checked after the call.
        seen = v;
        v = VolumeDataValues();
        v.slopeAngle = 30.0;
        v.excavationDepth = 2.5;
        v.excavationMargin = 0.5;
        v.excavationSlope = 0.3;
        v.rebarPerConcrete = {0.12, 0.09, 77.0};  // part 2 is no abutment member
        return forms::kIdOk;
    });
    EXPECT_TRUE(abutment::ui::EditVolumeData(ok, fixture.document));
    EXPECT_EQ(ok.AskedFor().at(0).id, 415);
    EXPECT_EQ(seen.slopeAngle, 1.0);
    EXPECT_EQ(seen.excavationSlope, 4.0);
    EXPECT_EQ(seen.rebarPerConcrete[0], 5.0);
    EXPECT_EQ(seen.rebarPerConcrete[1], 6.0);
    // The first six entries come from the dialog. The slots after them keep their starting values,
    // and the 7.0 shows that the third rebar value, 77.0, was not written.
    const double expected[] = {30.0, 2.5, 0.5, 0.3, 0.12, 0.09, 7.0, 8.0, 9.0, 10.0};
    for (int i = 0; i < CTarvoVolume::kValueCount; ++i) EXPECT_EQ(record.m_dValues[static_cast<std::size_t>(i)], expected[i]) << i;
    // 0x1800 is bits 11 and 12. They lie above the bits that the unit weights clear, so a change
    // of quantity data leaves the lower results done.
    EXPECT_EQ(DoneBits(fixture.Model()), before & ~0x1800);
    EXPECT_TRUE(fixture.document.IsModified());
}

}  // namespace

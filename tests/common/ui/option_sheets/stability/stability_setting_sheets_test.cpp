// The allowable-value, ground-data and option sheets of the stability check without their windows:
// ranges and messages, the unit system's format, pages and fields the switches take out of use (their
// values going back unchanged), the method lists of the bearing capacity with the stored H21 method,
// the captions and pictures by the footing's step position, and the click targets of the pictures.

#include "../../fields/fake_field_host.h"
#include "common/ui/option_sheets/stability/safe_allow_presenter.h"
#include "common/ui/option_sheets/stability/safe_ground_presenter.h"
#include "common/ui/option_sheets/stability/safe_option_presenter.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

using fields_test::FakeFieldHost;

// Drives the five pages through one fake host each. A test sets the two records if it needs other
// values, calls Open, types through Host, and reads the outcome with StoreInto after OK.
class SafeAllowSheet : public ::testing::Test {
protected:
    // The hosts are made in the body because each one needs the fields of a page in the finished
    // sheet. Holding them by pointer keeps their addresses fixed while the vector grows.
    SafeAllowSheet() : scope(messages) {
        for (int tab = 0; tab < SafeAllowPagePresenter::kTabCount; ++tab)
            hosts.push_back(std::make_unique<FakeFieldHost>(sheet.Page(tab).Fields()));
    }
    // CopyIn comes first, since opening the fields shows the values the pages hold at that moment.
    // Unit system 1 is SI and 0 gravitational; the last two arguments are the check switches that
    // govern tabs 3 and 4.
    void Open(std::int32_t unitSystem, std::int32_t bearing, std::int32_t stepFace) {
        sheet.CopyIn(unitSystem, ordinary, seismic, bearing, stepFace);
        for (int tab = 0; tab < SafeAllowPagePresenter::kTabCount; ++tab) sheet.Page(tab).Fields().Open();
    }
    FakeFieldHost& Host(int tab) { return *hosts[static_cast<std::size_t>(tab)]; }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    // The numbers run qa, Fs, eccentricity divisor, Fq, Fc, which is also the order of the tabs.
    CTarvoSafetyDirectAllow ordinary{600.0, 1.5, 6.0, 3.0, 3.0};
    CTarvoSafetyDirectAllow seismic{900.0, 1.2, 3.0, 2.0, 2.0};
    SafeAllowSheetPresenter sheet;
    std::vector<std::unique_ptr<FakeFieldHost>> hosts;
};

// The range is open at both ends: 0 and 1000000 are refused on tab 0, while 0.1 and 999999.9 pass.
// Both check switches are on, so tabs 3 and 4 take part.
TEST_F(SafeAllowSheet, BothBoundsAreRefusedAndTheValuesJustInsideTaken) {
    Open(1, 1, 1);
    const struct {
        int tab;
        const char* typed;
        bool passes;
        const char* message;
    } cases[] = {
        {0, "0", false, "0 から 1000000 の範囲で入力してください"},
        {0, "1000000", false, "0 から 1000000 の範囲で入力してください"},
        {0, "0.1", true, ""},
        {0, "999999.9", true, ""},
        {1, "0", false, "0.0 から 1000.0 の範囲で入力してください"},
        {2, "1000", false, "0.0 から 1000.0 の範囲で入力してください"},
        {3, "0.1", true, ""},
        {4, "999.9", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " on tab " + std::to_string(c.tab));
        // Cleared for each case, so a refusal must give exactly one message of its own.
        messages.Clear();
        Host(c.tab).Type(SafeAllowPagePresenter::kSeismicId, c.typed);
        EXPECT_EQ(Host(c.tab).LeaveTo(SafeAllowPagePresenter::kSeismicId, SafeAllowPagePresenter::kOrdinaryId), c.passes);
        if (c.passes) {
            EXPECT_TRUE(messages.Shown().empty());
        } else {
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].text, c.message);
            // A refused value stays waiting in its field and would block OK later, so a valid 2
            // replaces it before the next case.
            Host(c.tab).Type(SafeAllowPagePresenter::kSeismicId, "2");
            EXPECT_TRUE(Host(c.tab).LeaveTo(SafeAllowPagePresenter::kSeismicId, SafeAllowPagePresenter::kOrdinaryId));
        }
    }
    // A refused value left waiting on tab 2 keeps the sheet open on that tab.
    Host(2).Type(SafeAllowPagePresenter::kOrdinaryId, "-1");
    EXPECT_FALSE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Sheet().FailedPage(), 2);
    Host(2).Type(SafeAllowPagePresenter::kOrdinaryId, "4.5");
    EXPECT_TRUE(sheet.Sheet().OnOk());
    // The last accepted entry of each tab is what comes back: 999999.9 from tab 0, and on tab 1
    // the 2 typed after the refused 0.
    CTarvoSafetyDirectAllow o, s;
    sheet.StoreInto(o, s);
    EXPECT_EQ(o.m_dEccentricityDivisor, 4.5);
    EXPECT_EQ(s.m_dQa, 999999.9);
    EXPECT_EQ(s.m_dFq, 0.1);
    EXPECT_EQ(s.m_dFc, 999.9);
    EXPECT_EQ(s.m_dFs, 2.0);
}

TEST_F(SafeAllowSheet, TheGroundReactionShowsWithoutDecimalsInSiAndWithOneInGravitationalUnits) {
    Open(1, 1, 0);
    EXPECT_EQ(Host(0).texts[SafeAllowPagePresenter::kOrdinaryId], "600");
    EXPECT_EQ(Host(0).texts[SafeAllowPagePresenter::kSeismicId], "900");
    EXPECT_EQ(Host(1).texts[SafeAllowPagePresenter::kOrdinaryId], "1.5");
    // A second sheet with a host on page 0 alone is enough, as the ground reaction is the value
    // whose format changes: 600 becomes "600.0".
    SafeAllowSheetPresenter gravitational;
    FakeFieldHost host(gravitational.Page(0).Fields());
    gravitational.CopyIn(0, ordinary, seismic, 1, 0);
    gravitational.Page(0).Fields().Open();
    EXPECT_EQ(host.texts[SafeAllowPagePresenter::kOrdinaryId], "600.0");
}

// Each program's pages show its own pictures; the bitmaps run 326, 327, 329, 328, 330 (the
// abutment's) and 355, 357, 361, 359, 363 (the pier's) over the five tabs, not in tab order.
// The allowable values as a document holds them, with halves where the SI ground reaction shows
// no decimals: the sheet shows them as stored, and OK with nothing typed hands back the same ten
// numbers (the field once showed 12.5 as "12" and OK stored 12).
TEST_F(SafeAllowSheet, OkWithNothingTypedHandsBackEveryValueAsStored) {
    // Several values need more decimals than their field normally shows, such as 1.55 and 0.05 on
    // the Fs page. All lie inside the ranges, so stepping through the fields raises no message.
    ordinary = CTarvoSafetyDirectAllow{12.5, 1.55, 6.25, 3.125, 2.999};
    seismic = CTarvoSafetyDirectAllow{999999.5, 0.05, 2.5, 0.123456, 612.5};
    Open(1, 1, 1);
    // The usual format has no decimals here, but a value that it would round is shown with the
    // digits it needs.
    EXPECT_EQ(Host(0).texts[SafeAllowPagePresenter::kOrdinaryId], "12.5");
    EXPECT_EQ(Host(0).texts[SafeAllowPagePresenter::kSeismicId], "999999.5");
    EXPECT_EQ(Host(2).texts[SafeAllowPagePresenter::kOrdinaryId], "6.25");
    // The user steps through every field of every page without typing.
    for (int tab = 0; tab < SafeAllowPagePresenter::kTabCount; ++tab) {
        // Leaving a field runs its check and takes its value, which is where a rounded text could
        // replace the stored number.
        EXPECT_TRUE(Host(tab).LeaveTo(SafeAllowPagePresenter::kOrdinaryId, SafeAllowPagePresenter::kSeismicId));
        EXPECT_TRUE(Host(tab).LeaveTo(SafeAllowPagePresenter::kSeismicId, SafeAllowPagePresenter::kOrdinaryId));
    }
    ASSERT_TRUE(sheet.Sheet().OnOk());
    CTarvoSafetyDirectAllow o, s;
    sheet.StoreInto(o, s);
    const struct {
        const char* what;
        double stored, before;
    } values[] = {
        {"ordinary qa", o.m_dQa, 12.5},         {"seismic qa", s.m_dQa, 999999.5},
        {"ordinary Fs", o.m_dFs, 1.55},         {"seismic Fs", s.m_dFs, 0.05},
        {"ordinary n of B/n", o.m_dEccentricityDivisor, 6.25}, {"seismic n of B/n", s.m_dEccentricityDivisor, 2.5},
        {"ordinary Fq", o.m_dFq, 3.125},        {"seismic Fq", s.m_dFq, 0.123456},
        {"ordinary Fc", o.m_dFc, 2.999},        {"seismic Fc", s.m_dFc, 612.5},
    };
    // Compared exactly and without a tolerance: 0.123456 must return as the same double.
    for (const auto& v : values)
        EXPECT_EQ(v.stored, v.before) << v.what << " changed by OK though nobody edited it";
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(SafeAllowSheetPictures, EachProgramsTabsShowItsOwnBitmaps) {
    const struct {
        const SafeAllowPictures* table;
        std::array<const char*, 5> files;
    } cases[] = {
        {&kPierSafeAllowPictures,
         {"bitmaps/safe_allow_355.png", "bitmaps/safe_allow_357.png", "bitmaps/safe_allow_361.png",
          "bitmaps/safe_allow_359.png", "bitmaps/safe_allow_363.png"}},
        {&kAbutmentSafeAllowPictures,
         {"bitmaps/tamsolo_safe_allow_326.png", "bitmaps/tamsolo_safe_allow_327.png",
          "bitmaps/tamsolo_safe_allow_329.png", "bitmaps/tamsolo_safe_allow_328.png",
          "bitmaps/tamsolo_safe_allow_330.png"}},
    };
    // The table given to the constructor decides the pictures, and the tab index picks one from
    // it. The third and fourth files are out of numeric order, so a page that counted upwards
    // would fail.
    for (const auto& c : cases) {
        SafeAllowSheetPresenter sheet(*c.table);
        for (int tab = 0; tab < SafeAllowPagePresenter::kTabCount; ++tab)
            EXPECT_STREQ(sheet.Page(tab).Picture(),
                         c.files[static_cast<std::size_t>(tab)])
                << "tab " << tab;
    }
    EXPECT_STREQ(SafeAllowSheetPresenter().Page(0).Picture(), "bitmaps/safe_allow_355.png");  // the pier's by default
}

// The two check switches off: tabs 3 and 4 show nothing, check nothing, and their stored values go
// back as they came, also values out of range.
TEST_F(SafeAllowSheet, SwitchedOffChecksLeaveTheirPagesEmptyAndTheirValuesUnchanged) {
    // Above the upper limit of 1000, so this would block OK if tab 3 were still checked; the
    // negative Fc does the same for tab 4.
    ordinary.m_dFq = 5000.0;
    seismic.m_dFc = -2.0;
    Open(1, 0, 0);
    EXPECT_FALSE(sheet.Page(3).IsEnabled());
    EXPECT_FALSE(sheet.Page(4).IsEnabled());
    EXPECT_TRUE(sheet.Page(2).IsEnabled());
    // Asked with count because the index operator would itself add an empty entry; 0 means that
    // the field never received a text.
    EXPECT_EQ(Host(3).texts.count(SafeAllowPagePresenter::kOrdinaryId), 0u);
    EXPECT_EQ(Host(4).texts.count(SafeAllowPagePresenter::kSeismicId), 0u);
    EXPECT_TRUE(sheet.Sheet().OnOk());
    CTarvoSafetyDirectAllow o, s;
    // The targets start as new records, so finding 5000.0 and -2.0 in them shows that StoreInto
    // writes the values of switched-off pages too.
    sheet.StoreInto(o, s);
    EXPECT_EQ(o.m_dFq, 5000.0);
    EXPECT_EQ(s.m_dFc, -2.0);
    EXPECT_EQ(o.m_dQa, 600.0);
    EXPECT_TRUE(messages.Shown().empty());
}

// Two slope records, one for each page, with a fake host on both. Page 0 is the one the tests open
// with a slope, while page 1 holds values that must stay hidden.
class SafeGroundSheet : public ::testing::Test {
protected:
    SafeGroundSheet() : scope(messages), axis(sheet.Page(0).Fields()), across(sheet.Page(1).Fields()) {
        records[0].m_dH1 = 1.5;
        records[0].m_dH2 = 0.5;
        records[0].m_dBeta = 30.0;
        records[0].m_dB = 2.0;
        records[1].m_dBeta = 12.0;
        records[1].m_dB = 99999.0;  // out of range, but not shown: kept
    }
    // One flag per page: a non-zero flag brings β and B into use on that page, and the two depths
    // are shown either way.
    void Open(std::array<std::int32_t, 2> slopes, bool editable = true) {
        sheet.CopyIn(records, slopes, editable);
        sheet.Page(0).Fields().Open();
        sheet.Page(1).Fields().Open();
    }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    std::array<CTarvoSafetySlopeBase, 2> records;
    // True builds the pages with β and B as well as the depths; the sheet built with false further
    // down has the depths alone.
    SafeGroundSheetPresenter sheet{true};
    FakeFieldHost axis, across;
};

// These ranges include their ends: 85, 0 and 10000 are taken, 85.01 and 10000.001 refused. The
// angle's message has two decimals and that of the lengths three, as their fields do.
TEST_F(SafeGroundSheet, TheSlopeAngleUpToEightyFiveAndDepthsUpToTenThousandAreTaken) {
    Open({1, 0});
    EXPECT_EQ(axis.texts[SafeGroundPagePresenter::kH1Id], "1.500");
    EXPECT_EQ(axis.texts[SafeGroundPagePresenter::kBetaId], "30.00");
    const struct {
        int id;
        const char* typed;
        bool passes;
    } cases[] = {{SafeGroundPagePresenter::kBetaId, "85.01", false},
                 {SafeGroundPagePresenter::kBetaId, "85", true},
                 {SafeGroundPagePresenter::kH1Id, "0", true},
                 {SafeGroundPagePresenter::kH2Id, "10000", true},
                 {SafeGroundPagePresenter::kBId, "10000.001", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        axis.Type(c.id, c.typed);
        EXPECT_EQ(axis.LeaveTo(c.id, 1), c.passes);
        if (!c.passes) {
            // Clears the refused entry so that OK can pass. For B this 1 is the final value; for β
            // the next case overwrites it with 85.
            axis.Type(c.id, "1");
            EXPECT_TRUE(axis.LeaveTo(c.id, 1));
        }
    }
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, "0.00 から 85.00 の範囲で入力してください");
    EXPECT_EQ(messages.Shown()[1].text, "0.000 から 10000.000 の範囲で入力してください");
    EXPECT_TRUE(sheet.Sheet().OnOk());
    std::array<CTarvoSafetySlopeBase, 2> back = records;
    sheet.StoreInto(back);
    EXPECT_EQ(back[0].m_dBeta, 85.0);
    EXPECT_EQ(back[0].m_dH1, 0.0);
    EXPECT_EQ(back[0].m_dH2, 10000.0);
    EXPECT_EQ(back[0].m_dB, 1.0);
}

TEST_F(SafeGroundSheet, WithoutTheSlopeBetaAndBAreEmptyUncheckedAndGoBackUnchanged) {
    Open({1, 0});
    EXPECT_TRUE(sheet.Page(0).HasSlope());
    EXPECT_FALSE(sheet.Page(1).HasSlope());
    EXPECT_EQ(across.texts.count(SafeGroundPagePresenter::kBetaId), 0u);
    EXPECT_EQ(across.texts.count(SafeGroundPagePresenter::kBId), 0u);
    EXPECT_EQ(across.texts[SafeGroundPagePresenter::kH2Id], "0.000");
    // Typed without leaving the field, so OK itself has to take the waiting value.
    across.Type(SafeGroundPagePresenter::kH1Id, "3");
    EXPECT_TRUE(sheet.Sheet().OnOk());
    // A new array and not a copy of the records: if StoreInto wrote the hidden values, 12.0 and
    // 99999.0 would appear here instead of zeros.
    std::array<CTarvoSafetySlopeBase, 2> back;
    sheet.StoreInto(back);
    EXPECT_EQ(back[1].m_dH1, 3.0);
    EXPECT_EQ(back[1].m_dBeta, 0.0);  // the target's own values stay
    EXPECT_EQ(back[1].m_dB, 0.0);
    EXPECT_TRUE(messages.Shown().empty());
}

// The first argument selects the page that has the slope, 0 giving {1, 0} and 1 giving {0, 1}. A
// non-zero second argument adds the slope to the other page, so (0, 2) gives {1, 1}.
TEST(SafeGroundSlopeFlags, TheStepDirectionAlwaysAndTheOtherWithASlopeAcrossTheStep) {
    using Flags = std::array<std::int32_t, 2>;
    EXPECT_EQ(SafeGroundSheetPresenter::SlopeFlags(0, 0), (Flags{1, 0}));
    EXPECT_EQ(SafeGroundSheetPresenter::SlopeFlags(1, 0), (Flags{0, 1}));
    EXPECT_EQ(SafeGroundSheetPresenter::SlopeFlags(0, 2), (Flags{1, 1}));
}

TEST(SafeGroundFirstSheet, HoldsTheTwoDepthsOnly) {
    SafeGroundSheetPresenter sheet(false);
    // The list must match exactly, so a β or B field left on this sheet would fail the test.
    EXPECT_EQ(sheet.Page(0).Fields().FieldIds(),
              (std::vector<int>{SafeGroundPagePresenter::kH1Id, SafeGroundPagePresenter::kH2Id}));
    EXPECT_EQ(sheet.Page(1).TemplateId(), 368);
    EXPECT_EQ(sheet.Page(1).OwnIndex(), 1);
}

// ---- the option sheet ----

const char* TestSideName(int stepPosition, int index) {
    // Static, so the returned pointers stay valid after the call. The index must be 0 to 2, as
    // nothing checks it.
    static const char* const across[] = {"斜面なし", "左側", "右側"};
    static const char* const along[] = {"斜面なし", "起点側", "終点側"};
    // Steps 1 and 3 take the names along the bridge and all others those across: step 3 with index
    // 2 gives "終点側", step 2 with index 1 gives "左側".
    return (stepPosition == 1 || stepPosition == 3 ? along : across)[index];
}
const char* TestMethodName(int index) {
    // Five names, though the sheet's list offers the first four; index 4 is the H21 method that
    // only a stored document can bring in.
    static const char* const names[] = {"道路橋示方書", "S55", "H2", "H9", "H21"};
    return names[index];
}
const SafeOptionWords kWords{&TestSideName, &TestMethodName};

// A host is attached to page 2 alone, the page with the γ field. The remaining options are set
// through the presenter's own calls and need no host.
class SafeOptionSheet : public ::testing::Test {
protected:
    SafeOptionSheet() : scope(messages), methods(sheet.Page(2).Fields()) {}
    // Reads the options when called, so a test must set them beforehand; a second call starts the
    // sheet again from the same options.
    void Open(std::int32_t stepPosition = 0) {
        sheet.CopyIn(options, stepPosition);
        for (int tab = 0; tab < SafeOptionSheetPresenter::kTabCount; ++tab) sheet.Page(tab).Fields().Open();
    }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    CTarvoSafetyDirectInfo options;
    SafeOptionSheetPresenter sheet{kWords};
    FakeFieldHost methods;
};

TEST_F(SafeOptionSheet, TheSpecificationsMethodForcesBothHorizontalListsToItAndStoresZero) {
    // Method 0 is the specification's and overrides both horizontal methods: the stored 2 and 3
    // are read back as 0 although nobody touched the lists.
    options.m_nSlopeCapacityMethod = 0;
    options.m_nLevelCapacityMethod = 2;
    options.m_nLevelOnSlopeMethod = 3;
    Open();
    EXPECT_FALSE(sheet.AreMethodsEnabled());
    EXPECT_EQ(sheet.LevelMethodSelection(), 0);
    EXPECT_EQ(sheet.LevelOnSlopeMethodSelection(), 0);
    EXPECT_EQ(sheet.Result().m_nLevelCapacityMethod, 0);
    EXPECT_EQ(sheet.Result().m_nLevelOnSlopeMethod, 0);
    EXPECT_FALSE(sheet.IsGammaEnabled());
    EXPECT_EQ(methods.texts.count(SafeOptionSheetPresenter::kGammaId), 0u);
}

TEST_F(SafeOptionSheet, TheHorizontalListFollowsTheSlopeMethodOnceItsSecondItemIsChosen) {
    options.m_nSlopeCapacityMethod = 2;
    Open();
    EXPECT_TRUE(sheet.AreMethodsEnabled());
    EXPECT_EQ(sheet.LevelMethodSelection(), 0);
    // A horizontal list has two items, the first storing 0 and the second storing whatever the
    // slope method is. So 2 is stored now, and 3 as soon as the slope method changes to 3.
    sheet.ChooseLevelMethod(1);
    EXPECT_EQ(sheet.Result().m_nLevelCapacityMethod, 2);
    sheet.ChooseSlopeMethod(3);
    EXPECT_EQ(sheet.Result().m_nLevelCapacityMethod, 3);
    EXPECT_EQ(sheet.Result().m_nLevelOnSlopeMethod, 0);
    sheet.ChooseLevelMethod(0);
    EXPECT_EQ(sheet.Result().m_nLevelCapacityMethod, 0);
    // Back to the specification: both stored 0; the lists stay on their first item afterwards.
    sheet.ChooseLevelOnSlopeMethod(1);
    // Method 0 also puts the lists back on their first item, so choosing method 1 afterwards does
    // not revive the earlier choice.
    sheet.ChooseSlopeMethod(0);
    EXPECT_EQ(sheet.Result().m_nLevelOnSlopeMethod, 0);
    sheet.ChooseSlopeMethod(1);
    EXPECT_EQ(sheet.LevelOnSlopeMethodSelection(), 0);
    EXPECT_EQ(sheet.Result().m_nLevelOnSlopeMethod, 0);
    // With the list as offered γ is never editable.
    for (int m = 0; m < 4; ++m) {
        sheet.ChooseSlopeMethod(m);
        EXPECT_FALSE(sheet.IsGammaEnabled());
    }
}

// A stored non-zero horizontal method opens on the second item and takes the slope method.
TEST_F(SafeOptionSheet, AStoredHorizontalMethodOpensOnTheSecondItem) {
    options.m_nSlopeCapacityMethod = 3;
    // The stored 1 differs from the slope method 3. It merely selects the second item, and the
    // result then takes 3.
    options.m_nLevelOnSlopeMethod = 1;
    Open();
    EXPECT_EQ(sheet.LevelOnSlopeMethodSelection(), 1);
    EXPECT_EQ(sheet.Result().m_nLevelOnSlopeMethod, 3);
}

// The H21 method of a document is not in the list: it stays 4 (the list shows no entry) and γ is
// editable, until the user picks an entry.
TEST_F(SafeOptionSheet, AStoredH21MethodStaysWithGammaEditableUntilAnotherIsPicked) {
    options.m_nSlopeCapacityMethod = 4;
    // Any non-zero value selects the second item, so this 1 comes back as 4, the stored slope
    // method.
    options.m_nLevelCapacityMethod = 1;
    options.m_dGamma = 1.5;
    Open();
    EXPECT_EQ(sheet.SlopeMethodSelection(), -1);
    EXPECT_EQ(sheet.Result().m_nSlopeCapacityMethod, 4);
    EXPECT_EQ(sheet.Result().m_nLevelCapacityMethod, 4);
    EXPECT_TRUE(sheet.IsGammaEnabled());
    EXPECT_EQ(methods.texts[SafeOptionSheetPresenter::kGammaId], "1.5");
    // γ's range is open at both ends: 0 and 10 are each refused with one message, and 9.9 is
    // taken.
    for (const char* refused : {"0", "10"}) {
        methods.Type(SafeOptionSheetPresenter::kGammaId, refused);
        EXPECT_FALSE(methods.LeaveTo(SafeOptionSheetPresenter::kGammaId, 1193));
    }
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, "0.0 から 10.0 の範囲で入力してください");
    methods.Type(SafeOptionSheetPresenter::kGammaId, "9.9");
    EXPECT_TRUE(methods.LeaveTo(SafeOptionSheetPresenter::kGammaId, 1193));
    EXPECT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Result().m_nSlopeCapacityMethod, 4);
    EXPECT_EQ(sheet.Result().m_dGamma, 9.9);
    // Picking a listed entry gives up H21 for good: the list has no item that leads back to 4, and
    // γ is locked again.
    sheet.ChooseSlopeMethod(1);
    EXPECT_EQ(sheet.Result().m_nSlopeCapacityMethod, 1);
    EXPECT_FALSE(sheet.IsGammaEnabled());
}

TEST_F(SafeOptionSheet, TheSlopeSidesAndPicturesFollowTheStepPosition) {
    // The group of the slope sides is the first of the table, and the test depends on that
    // position.
    const SafeOptionRadioGroup& sides = SafeOptionSheetPresenter::RadioGroups().front();
    for (int step : {1, 3}) {
        Open(step);
        // The names come from the word functions without a shortcut key; the sheet appends "(&N)",
        // "(&L)" or "(&R)" by the position of the button.
        EXPECT_EQ(sheet.RadioCaption(sides, 0), "斜面なし(&N)");
        EXPECT_EQ(sheet.RadioCaption(sides, 1), "起点側(&L)");
        EXPECT_EQ(sheet.RadioCaption(sides, 2), "終点側(&R)");
        EXPECT_STREQ(sheet.SlopePictures()[1], "bitmaps/safe_option_384.png");
        EXPECT_STREQ(sheet.SlopePictures()[2], "bitmaps/safe_option_385.png");
    }
    Open(2);
    EXPECT_EQ(sheet.RadioCaption(sides, 1), "左側(&L)");
    EXPECT_STREQ(sheet.SlopePictures()[2], "bitmaps/safe_option_201.png");
    EXPECT_STREQ(sheet.SlopePictures()[0], "bitmaps/safe_option_197.png");
}

TEST(SafeOptionPictures, AClickInsideATargetChecksItsRadio) {
    const struct {
        int tab, x, y, radio;
    } cases[] = {{1, 12, 0, 0},  {1, 86, 174, 0}, {1, 87, 100, -1}, {1, 95, 179, 1}, {1, 247, 189, 2},
                 {1, 175, 190, -1}, {4, 20, 20, 0}, {4, 239, 114, 1}, {4, 300, 60, 2}, {4, 444, 114, 3},
                 {4, 120, 60, -1}, {0, 30, 30, -1}};
    // A result of -1 means that no target was hit. On tab 1, x = 86 still belongs to radio 0 and x
    // = 87 no longer does; a point between two targets, or on tab 0, also gives -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tab << ": " << c.x << "," << c.y);
        EXPECT_EQ(SafeOptionSheetPresenter::HitRadio(c.tab, c.x, c.y), c.radio);
    }
}

TEST_F(SafeOptionSheet, OkHandsBackTheEditedOptionsAndKeepsTheGroundValues) {
    options.m_dPhi = 35.0;
    Open();
    // The option is named by a pointer to its member, so one call serves all the integer options
    // of the record.
    sheet.SetValue(&CTarvoSafetyDirectInfo::m_nBaseShape, 0);
    sheet.SetValue(&CTarvoSafetyDirectInfo::m_bStepSurfaceCheck, 1);
    EXPECT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Result().m_nBaseShape, 0);
    EXPECT_EQ(sheet.Result().m_bStepSurfaceCheck, 1);
    EXPECT_EQ(sheet.Result().m_dPhi, 35.0);
    // Every option of the table is one of the record's, each edited by one control.
    std::vector<int> ids;
    for (const auto& group : SafeOptionSheetPresenter::RadioGroups())
        for (const auto& radio : group.radios) ids.push_back(radio.first);
    for (const auto& check : SafeOptionSheetPresenter::Checks()) ids.push_back(check.id);
    // The number of radio buttons and check boxes together; it has to change when a control is
    // added to either table.
    EXPECT_EQ(ids.size(), 31u);
    std::sort(ids.begin(), ids.end());
    // Sorting brings equal ids next to each other, so finding no equal neighbours proves that no
    // control id is used twice.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

}  // namespace

// What the shared input dialogs decide, without their windows: the title's byte limit, the column
// calculation range and its Hc, the seismic coefficient and unit-weight sheets, the zone dialogs.

#include "../fields/fake_field_host.h"
#include "common/model/globals.h"
#include "common/ui/dialogs/calc_range_presenter.h"
#include "common/ui/dialogs/importance_zone_presenter.h"
#include "common/ui/dialogs/kh_sheet_presenter.h"
#include "common/ui/dialogs/title_presenter.h"
#include "common/ui/dialogs/unit_weight_presenter.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace {

using fields::FocusPlace;
using fields_test::FakeFieldHost;

class Presenters : public ::testing::Test {
protected:
    Presenters() : scope(messages) {}
    std::string LastText() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

TEST_F(Presenters, TheTitleTakesFiftyBytesAndAnEmptyText) {
    TitlePresenter title;
    title.CopyIn("旧表題");
    std::string full;
    for (int i = 0; i < 25; ++i) full += "橋";
    EXPECT_EQ(TitlePresenter::Limit(full + "x"), full);
    EXPECT_TRUE(title.OnOk(full));
    EXPECT_EQ(title.Result(), full);
    EXPECT_TRUE(title.OnOk(""));
    EXPECT_EQ(title.Result(), "");
    // A longer title (from a document) is refused on OK and kept as it was.
    title.CopyIn("旧表題");
    EXPECT_FALSE(title.OnOk(full + "x"));
    EXPECT_EQ(title.Result(), "旧表題");
    EXPECT_EQ(LastText(), "50 文字以内で入力してください。");
}

// A title with characters that Shift-JIS cannot hold would be saved with '?' in their place: OK
// refuses it with a message that names each of them once, and the title stays as it was.
TEST_F(Presenters, TitleRefusesCharactersTheDocumentCannotStoreAndNamesThem) {
    const struct {
        const char* typed;
        const char* named;
    } cases[] = {
        {"é𠮷🍣—橋台", "「é」「𠮷」「🍣」"},
        {"橋台🍣🍣", "「🍣」"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TitlePresenter title;
        title.CopyIn("旧表題");
        messages.Clear();
        EXPECT_FALSE(title.OnOk(c.typed));
        EXPECT_EQ(title.Result(), "旧表題");
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(LastText(), std::string("次の文字は保存できないため入力できません: ") + c.named);
    }
    TitlePresenter title;
    EXPECT_TRUE(title.OnOk("〜橋台—A"));  // held as the code page's ～ and ―
}

// The calculation range dialog as it opens: mode and Hc copied in, shown, the input state set.
struct OpenCalcRange {
    OpenCalcRange(std::int32_t mode, double hc) : host(range.Fields()) {
        range.CopyIn(mode, hc);
        range.Fields().Open();
        range.UpdateInputState();
    }
    CalcRangePresenter range;
    FakeFieldHost host;
};

TEST_F(Presenters, HcPassesStrictlyBetweenZeroAndTenThousand) {
    OpenCalcRange open(3, 12.0);
    FakeFieldHost& host = open.host;
    struct Case {
        const char* typed;
        bool passes;
    };
    for (const Case c : {Case{"0.001", true}, Case{"9999.999", true}, Case{"0", false}, Case{"10000", false}}) {
        host.Type(CalcRangePresenter::kIdHeight, c.typed);
        EXPECT_EQ(host.LeaveTo(CalcRangePresenter::kIdHeight, CalcRangePresenter::kIdCentre), c.passes) << c.typed;
    }
    EXPECT_EQ(LastText(), "0.000 から 10000.000 の範囲で入力してください");
    EXPECT_EQ(messages.Shown().size(), 2u);
}

TEST_F(Presenters, OutsideEnteredModeHcShowsAsterisksAndKeepsItsValue) {
    OpenCalcRange open(0, 7.25);
    CalcRangePresenter& range = open.range;
    FakeFieldHost& host = open.host;
    EXPECT_FALSE(range.HeightEnabled());
    EXPECT_EQ(host.texts[CalcRangePresenter::kIdHeight], "*************");
    range.SelectMode(3);
    EXPECT_TRUE(range.HeightEnabled());
    EXPECT_EQ(host.texts[CalcRangePresenter::kIdHeight], "7.250");
    range.SelectMode(0);
    EXPECT_EQ(host.texts[CalcRangePresenter::kIdHeight], "*************");
    // OK in modes 0 to 2 checks nothing and hands Hc back unchanged.
    EXPECT_TRUE(range.Fields().OnOk());
    EXPECT_EQ(range.Mode(), 0);
    EXPECT_EQ(range.Hc(), 7.25);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(Presenters, AnHcRefusedInEnteredModeNeverReachesOkThroughAnotherMode) {
    OpenCalcRange open(3, 7.25);
    CalcRangePresenter& range = open.range;
    FakeFieldHost& host = open.host;
    host.Type(CalcRangePresenter::kIdHeight, "0");
    EXPECT_FALSE(host.LeaveTo(CalcRangePresenter::kIdHeight, CalcRangePresenter::kIdCentre));
    EXPECT_EQ(range.Hc(), 0.0);  // the refused value sits in the member while the field is in use
    range.SelectMode(1);
    EXPECT_TRUE(range.Fields().OnOk());
    EXPECT_EQ(range.Hc(), 7.25);  // back to the last accepted value
    // Back in mode 3 the field shows it and has nothing pending.
    range.SelectMode(3);
    EXPECT_EQ(host.texts[CalcRangePresenter::kIdHeight], "7.250");
    EXPECT_TRUE(range.Fields().OnOk());
}

TEST_F(Presenters, SeismicCoefficientsShowAsStoredAndRefuseOutsideZeroToHundred) {
    KhSheetPresenter sheet;
    CKhDirectionInfo fresh;  // a new document's coefficients
    sheet.CopyIn(0, fresh);
    sheet.CopyIn(1, fresh);
    FakeFieldHost axis(sheet.Page(0).Fields()), perpendicular(sheet.Page(1).Fields());
    sheet.Page(0).Fields().Open();
    sheet.Page(1).Fields().Open();
    const auto& rows = kPierKhSheetLayout.rows;
    for (const KhFieldRow& row : rows) {
        EXPECT_EQ(perpendicular.texts[row.editId], row.editId == 1340 ? "0.00" : "0.20") << row.label;
    }
    for (const char* good : {"0", "100"}) {
        axis.Type(1332, good);
        EXPECT_TRUE(axis.LeaveTo(1332, 1334)) << good;
    }
    for (const char* bad : {"-0.01", "100.01"}) {
        perpendicular.Type(1342, bad);
        EXPECT_FALSE(perpendicular.LeaveTo(1342, 1340)) << bad;
        EXPECT_EQ(LastText(), "0.00 から 100.00 の範囲で入力してください");
    }
    EXPECT_EQ(perpendicular.focusedFields, (std::vector<int>{1342, 1342}));
    // OK of the sheet stays on the failing page.
    EXPECT_FALSE(sheet.Sheet().OnOk());
    perpendicular.Type(1342, "0.35");
    EXPECT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Result(0).m_dBeam, 100.0);
    EXPECT_EQ(sheet.Result(1).m_dStepSoil, 0.35);
    EXPECT_EQ(sheet.Result(1).m_dSurcharge, 0.0);
    // No question on Cancel.
    const std::size_t shown = messages.Shown().size();
    EXPECT_TRUE(sheet.Sheet().OnCancel(1));
    EXPECT_EQ(messages.Shown().size(), shown);
}

TEST_F(Presenters, UnitWeightsShowInTheFormatOfTheUnitSystem) {
    CUnitWeight weights;  // a new model's: 24.5 concrete
    for (const std::int32_t unit : {1, 0}) {
        UnitWeightSheetPresenter sheet;
        sheet.CopyIn(weights, unit);
        FakeFieldHost concrete(sheet.Page(0));
        sheet.Page(0).Open();
        EXPECT_EQ(concrete.texts[1312], unit == 1 ? "24.5" : "24.50");
        concrete.Type(1317, "-0.1");
        EXPECT_FALSE(concrete.LeaveTo(1317, 1313));
        EXPECT_EQ(LastText(), unit == 1 ? "0.0 から 1000.0 の範囲で入力してください"
                                        : "0.00 から 1000.00 の範囲で入力してください");
        EXPECT_EQ(sheet.UnitMarkup(), unit == 1 ? "kN/@RU[m][3]" : "tf/@RU[m][3]");
    }
    UnitWeightSheetPresenter sheet;
    sheet.CopyIn(weights, 1);
    FakeFieldHost soil(sheet.Page(2));
    sheet.Page(2).Open();
    EXPECT_EQ(sheet.SoilUnitCaption(), "(単位：kN/@RU[m][3])");
    for (const char* good : {"0", "1000"}) {
        soil.Type(1338, good);
        EXPECT_TRUE(soil.LeaveTo(1338, 1325)) << good;
    }
    soil.Type(1326, "1000.1");
    EXPECT_FALSE(sheet.Sheet().OnOk());
    EXPECT_EQ(soil.focusedFields, std::vector<int>{1326});
    soil.Type(1326, "10.5");
    EXPECT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Result().m_dGroundSubmerged, 10.5);
    EXPECT_EQ(sheet.Result().m_dStepSoilSubmerged, 1000.0);
    EXPECT_EQ(sheet.Result().m_dBeamConcrete, 24.5);
}

TEST_F(Presenters, ChoosingAZoneOrClassShowsItsFactorAtOnce) {
    const std::int32_t edition = g_CodeEdition;
    ImportanceZonePresenter zone(false);
    zone.CopyIn(0, 0.9, 2);  // a stored cZ that does not match zone Ａ shows as it is
    EXPECT_EQ(zone.CzText(), "0.90");
    zone.SelectZone(1);
    EXPECT_EQ(zone.CzText(), "0.85");
    zone.SelectZone(0);
    EXPECT_EQ(zone.CzText(), "1.00");
    zone.SelectZone(2);
    EXPECT_EQ(zone.Cz(), 0.7);
    EXPECT_EQ(ImportanceZonePresenter::ZoneItems(), (std::vector<std::string>{"Ａ", "Ｂ", "Ｃ"}));
    EXPECT_EQ(ImportanceZonePresenter::GroundItems(), (std::vector<std::string>{"Ⅰ種", "Ⅱ種", "Ⅲ種"}));

    ImportanceZonePresenter old(true);
    old.CopyIn(0, 1.0, 0, 0, 1.0);
    old.SelectImportance(1);
    EXPECT_EQ(old.CiText(), "0.80");
    g_CodeEdition = 2;
    EXPECT_EQ(ImportanceZonePresenter::ImportanceItems(), (std::vector<std::string>{"１級", "２級"}));
    g_CodeEdition = 3;
    EXPECT_EQ(ImportanceZonePresenter::ImportanceItems(), (std::vector<std::string>{"Ａ種", "Ｂ種"}));
    g_CodeEdition = edition;
}

}  // namespace

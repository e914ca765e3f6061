// The member-section dialogs of a footing check position (468 bending, 469 shear) headless: the
// bounds of every field with their " から " messages, the read-only and disabled fields by the
// dimension option, the level and the shear-span correction, d against H as it stands, OK's d > H,
// and "初期設定" keeping the increase factor.

#include "../../../../common/ui/fields/fake_field_host.h"
#include "pier/ui/dialogs/footing/member_section_presenter.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pier {
namespace {

using fields_test::FakeFieldHost;
using P = MemberSectionPresenter;

calc::CheckSectionData Data(int shear, int option) {
    calc::CheckSectionData data;
    data.section = 2;
    data.side = 1;
    data.shear = shear;
    data.level1 = 1;
    data.offset = 0.5;
    data.distance = 2.0;
    data.unitSystem = 1;
    data.reactionsFlag = 1;
    data.dimensionOption = option;
    data.h = 1200.0;
    data.b = 6000.0;
    data.y = 0.6;
    data.d = 1000.0;
    data.tanGamma = 0.1;
    data.tanBeta = 0.0;
    data.increase = 1.2;
    return data;
}

class MemberSection : public ::testing::Test {
protected:
    // Types text into the field and leaves it for the OK button's neighbour; true when accepted.
    bool Enter(P& /*presenter*/, FakeFieldHost& host, int id, const std::string& text) {
        messages.Clear();
        host.Type(id, text);
        return host.LeaveTo(id, P::kIdDefaults);
    }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
};

TEST_F(MemberSection, TheBoundsOfEveryFieldAreCheckedWithTheirMessages) {
    struct Case {
        int shear, option, id;
        const char* typed;
        const char* refusal;  // null: accepted
    };
    const Case cases[] = {
        {0, 1, P::kIdH, "100000", "0.0 から 100000.0 の範囲で入力してください"},
        {0, 1, P::kIdH, "0", "0.0 から 100000.0 の範囲で入力してください"},
        {0, 2, P::kIdB, "99999.9", nullptr},
        {0, 1, P::kIdYBending, "0", "0.000 から 100000.000 の範囲で入力してください"},  // Y = 0 refused in 468
        {1, 1, P::kIdYShear, "0", nullptr},                                        // and accepted in 469
        {1, 1, P::kIdYShear, "100000", "0.000 から 100000.000 の範囲で入力してください"},
        {1, 1, P::kIdTanGamma, "-10000", "-10000.000 から 10000.000 の範囲で入力してください"},
        {1, 1, P::kIdTanGamma, "-9999.999", nullptr},
        {1, 1, P::kIdFactor, "0", "0.000 から 10000.000 の範囲で入力してください"},
        {1, 0, P::kIdD, "0", "0.00 から 1000000.00 の範囲で入力してください"},
        {1, 0, P::kIdD, "5000", nullptr},  // option 0: d is not bound by H
        {1, 1, P::kIdD, "0", nullptr},     // options 1, 2: 0 <= d < H
        {1, 2, P::kIdD, "1200", "0.00 から 1200.00 の範囲で入力してください"},
        {1, 2, P::kIdD, "1199.99", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.id));
        P presenter(c.shear);
        presenter.CopyIn(Data(c.shear, c.option), {});
        FakeFieldHost host(presenter.Fields());
        presenter.Fields().Open();
        const bool accepted = Enter(presenter, host, c.id, c.typed);
        EXPECT_EQ(accepted, c.refusal == nullptr);
        if (c.refusal != nullptr) {
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].text, c.refusal);
            EXPECT_EQ(messages.Shown()[0].caption, "部材断面の設定");
            EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
        } else {
            EXPECT_TRUE(messages.Shown().empty());
        }
    }
}

TEST_F(MemberSection, WhatTheDimensionOptionLeavesEditable) {
    struct Case {
        int shear, option;
        bool hReadOnly, bReadOnly;
    };
    const Case cases[] = {
        {0, 1, false, true}, {0, 2, false, false}, {1, 0, true, true}, {1, 1, false, true}, {1, 2, false, false},
    };
    for (const Case& c : cases) {
        P presenter(c.shear);
        presenter.CopyIn(Data(c.shear, c.option), {});
        EXPECT_EQ(presenter.IsReadOnly(P::kIdH), c.hReadOnly);
        EXPECT_EQ(presenter.IsReadOnly(P::kIdB), c.bReadOnly);
        // Read-only, B still shows its value.
        FakeFieldHost host(presenter.Fields());
        presenter.Fields().Open();
        EXPECT_EQ(host.texts[P::kIdB], c.shear != 0 ? "6000.00" : "6000.0");
    }
    // Y where it may be entered only; the factor at level 1 only; the lower bars' slopes without the
    // shear-span correction only.
    calc::CheckSectionData data = Data(1, 1);
    data.reactionsFlag = 0;
    data.level1 = 0;
    data.shearSpanCorrection = 1;
    P shear(1);
    shear.CopyIn(data, {});
    EXPECT_FALSE(shear.YEnabled());
    EXPECT_EQ(shear.PictureId(), 453);
    EXPECT_FALSE(shear.Fields().IsFieldInUse(P::kIdYShear));
    EXPECT_FALSE(shear.FactorEnabled());
    EXPECT_FALSE(shear.SlopesEnabled());
    data.side = 0;
    shear.CopyIn(data, {});
    EXPECT_TRUE(shear.SlopesEnabled());
    EXPECT_EQ(shear.TitleText(), "C-C断面:上側鉄筋");
    EXPECT_EQ(shear.FromCentreText(), "2.000 m");
    EXPECT_EQ(shear.FromFaceText(), "0.500 m");
}

TEST_F(MemberSection, DFollowsHAndOkRefusesOnlyADepthAboveTheHeight) {
    P presenter(1);
    presenter.CopyIn(Data(1, 1), {});
    FakeFieldHost host(presenter.Fields());
    presenter.Fields().Open();
    // H lowered to 900: d = 1000 now lies above it, and d = 950 is refused against the new H.
    EXPECT_TRUE(Enter(presenter, host, P::kIdH, "900"));
    EXPECT_FALSE(Enter(presenter, host, P::kIdD, "950"));
    EXPECT_EQ(messages.Shown().at(0).text, "0.00 から 900.00 の範囲で入力してください");
    host.Type(P::kIdD, "1000");
    messages.Clear();
    EXPECT_FALSE(presenter.CheckOnOk());
    EXPECT_EQ(messages.Shown().at(0).text, "有効高は部材高以下に設定してください");
    // d equal to H passes OK.
    EXPECT_TRUE(Enter(presenter, host, P::kIdD, "800"));
    EXPECT_TRUE(Enter(presenter, host, P::kIdH, "800"));
    messages.Clear();
    EXPECT_TRUE(presenter.CheckOnOk());
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_DOUBLE_EQ(presenter.Result().d, 800.0);
}

TEST_F(MemberSection, DefaultsComeBackButTheIncreaseFactorStays) {
    P presenter(1);
    int asked = 0;
    presenter.CopyIn(Data(1, 2), [&asked](calc::CheckSectionData& data) {
        ++asked;
        data.h = 1500.0;
        data.b = 8000.0;
        data.d = 1400.0;
        data.y = 0.75;
        data.tanGamma = 0.2;
        data.tanBeta = 0.05;
        data.increase = 1.0;
    });
    FakeFieldHost host(presenter.Fields());
    presenter.Fields().Open();
    EXPECT_TRUE(Enter(presenter, host, P::kIdFactor, "1.5"));
    presenter.TakeDefaults();
    EXPECT_EQ(asked, 1);
    const calc::CheckSectionData& r = presenter.Result();
    EXPECT_DOUBLE_EQ(r.h, 1500.0);
    EXPECT_DOUBLE_EQ(r.d, 1400.0);
    EXPECT_DOUBLE_EQ(r.tanBeta, 0.05);
    EXPECT_DOUBLE_EQ(r.increase, 1.5);
    EXPECT_EQ(host.texts[P::kIdH], "1500.00");
    EXPECT_EQ(host.texts[P::kIdFactor], "1.500");
    // d now checks against the new H.
    EXPECT_FALSE(Enter(presenter, host, P::kIdD, "1500"));
}

}  // namespace
}  // namespace pier

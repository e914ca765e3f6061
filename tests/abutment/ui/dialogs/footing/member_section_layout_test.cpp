// The member-section dialogs on the abutment's templates 468/469: every field answers under the
// abutment's id with the pier's bounds and " から " messages, the distances are named from the wall,
// OK of 469 refuses d above H, and the pictures are the abutment's (454 for 468).

#include "../../../../common/ui/fields/fake_field_host.h"
#include "common/ui/dialogs/footing/member_section_presenter.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fields_test::FakeFieldHost;

// Baseline input shared by both tests, which change only what they need. Section 1 with side 0 is
// what the title below shows as "B-B断面:上側鉄筋". Height 1000 together with dimensionOption 2 makes H
// the upper limit for a typed d, so changing either moves the d rows of the table.
CheckSectionData AbutmentSectionData(int shear) {
    CheckSectionData data;
    data.section = 1;
    data.side = 0;
    data.shear = shear;
    data.offset = 0.0;
    data.distance = 0.75;
    data.unitSystem = 1;
    data.reactionsFlag = 1;
    data.dimensionOption = 2;
    data.h = 1000.0;
    data.b = 7000.0;
    data.y = 0.5;
    data.d = 900.0;
    return data;
}

TEST(AbutmentMemberSection, EveryFieldIsCheckedUnderTheAbutmentsIdWithThePiersBounds) {
    const MemberSectionLayout& l = kAbutmentMemberSection;
    // A null refusal means two things at once: leaving the field must succeed, and no message may
    // appear.
    struct Case {
        int shear, id;
        const char* typed;
        const char* refusal;  // null: accepted
    };
    // The refusal texts name both ends of a range, but these rows show the ends are excluded: 0
    // and 100000 are refused although the text reads 0.0 から 100000.0. For d, 1000 is refused and
    // 999.99 passes. A y of 0 is refused for bending yet accepted for shear.
    const Case cases[] = {
        {0, l.h, "100000", "0.0 から 100000.0 の範囲で入力してください"},
        {0, l.b, "0", "0.0 から 100000.0 の範囲で入力してください"},
        {0, l.yBending, "0", "0.000 から 100000.000 の範囲で入力してください"},
        {1, l.yShear, "0", nullptr},
        {1, l.tanGamma, "10000", "-10000.000 から 10000.000 の範囲で入力してください"},
        {1, l.tanBeta, "-0.5", nullptr},
        {1, l.factor, "0", "0.000 から 10000.000 の範囲で入力してください"},
        {1, l.d, "1000", "0.00 から 1000.00 の範囲で入力してください"},  // below H = 1000 only
        {1, l.d, "999.99", nullptr},
    };
    // Declared before the scope that uses it, so it is destroyed after that scope ends.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.id));
        // A new presenter for each row keeps a refused entry from carrying over into the next one.
        MemberSectionPresenter presenter(c.shear, l);
        presenter.CopyIn(AbutmentSectionData(c.shear), {});
        FakeFieldHost host(presenter.Fields());
        presenter.Fields().Open();
        // Emptied here so that the count of one below covers this row's entry alone.
        messages.Clear();
        host.Type(c.id, c.typed);
        EXPECT_EQ(host.LeaveTo(c.id, l.defaults), c.refusal == nullptr);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(messages.Shown().empty());
            continue;
        }
        // ASSERT rather than EXPECT, because the next lines index the first message.
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, c.refusal);
        EXPECT_EQ(messages.Shown()[0].caption, "部材断面の設定");
    }
}

TEST(AbutmentMemberSection, ThePositionIsNamedFromTheWallAndOkRefusesADepthAboveTheHeight) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    MemberSectionPresenter shear(1, kAbutmentMemberSection);
    CheckSectionData data = AbutmentSectionData(1);
    data.dimensionOption = 0;  // d not bound by H while typed
    data.d = 1200.0;
    shear.CopyIn(data, {});
    EXPECT_EQ(shear.TitleText(), "B-B断面:上側鉄筋");
    EXPECT_EQ(shear.FromCentreText(), "0.750 m");
    EXPECT_EQ(shear.FromFaceText(), "0.000 m");
    EXPECT_STREQ(shear.PictureFile(), "bitmaps/tamsolo_member_section_469.png");
    EXPECT_FALSE(shear.CheckOnOk());
    // Nothing clears the recorder in this test, so a count of one also shows that CopyIn and the
    // text getters raised no message.
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "有効高は部材高以下に設定してください");

    MemberSectionPresenter bending(0, kAbutmentMemberSection);
    bending.CopyIn(AbutmentSectionData(0), {});
    EXPECT_STREQ(bending.PictureFile(), "bitmaps/tamsolo_member_section_454.png");
    EXPECT_STREQ(kAbutmentMemberSection.centreLabel, "壁中心から");
    EXPECT_STREQ(kAbutmentMemberSection.faceLabel, "壁端から");
    // The pier's own table keeps its column words.
    EXPECT_STREQ(kPierMemberSection.centreLabel, "柱中心から");
}

}  // namespace

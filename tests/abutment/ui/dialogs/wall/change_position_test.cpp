// The wall's section-change position dialogs (333, 800, 801) without a window: the dialog by change
// kind and method, the values and labels shown for the governing face, the lower limit of hx by the
// handling mode with both bounds refused, the confirmation's Cancel staying and "配筋設定に戻る".

#include "abutment/model/wall/wall_moment_roots.h"
#include "abutment/ui/dialogs/wall/change_position_presenter.h"
#include "common/ui/dialogs/anchorage/anchor_position_presenter.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace wall_change_position_test {

using abutment::CWallChangeInfo;
using Pos = abutment::ui::WallChangePositionPresenter;

// A change whose face 1 governs; face 0 carries other values so that a mix-up shows.
void BackFaceGoverns(CWallChangeInfo& c) {
    c.m_nWords[1] = 1;
    c.m_dAdoptedHo = 2.0;
    for (int face = 0; face < 2; ++face) {
        auto& f = c.m_faces[static_cast<std::size_t>(face)];
        // Face 1 gets the type shown as "定着" and face 0 the one shown as "圧接", so the wrong face
        // would show in the heading too.
        f.changeType = face == 1 ? 1 : 2;
        // Face 0 runs 0.0, 0.25, 0.5 and on, face 1 runs 10.0, 10.25, 10.5. Steps of 0.25 are
        // exact in binary, so the three-decimal texts involve no rounding.
        for (int k = 0; k < CWallChangeInfo::kFaceValueCount; ++k) f.values[static_cast<std::size_t>(k)] = face * 10.0 + k * 0.25;
    }
    // After the loop, which would overwrite it. This lap length is part of the lower limit of hx
    // in mode 1.
    c.m_faces[1].values[CWallChangeInfo::kLapLength] = 0.75;
    c.m_dDecidedAnchorage = 4.0;
}

// The previous cut-off and the previous anchorage differ, so that the two handling modes give
// different lower limits: 0.75 + 1.5 = 2.25 against 1.2.
Pos::Input Inputs(int mode) {
    Pos::Input in;
    in.handlingMode = mode;
    in.lapFactor = 30.0;
    in.alpha = 0.8;
    in.previousCutoff = 1.5;
    in.previousAnchorage = 1.2;
    in.seatHeight = 6.0;
    return in;
}

// Kinds 1 and 3 share their dialogs, and the method chooses between 333 and 800. Kind 2 gives 801
// with either method, and a kind outside 1 to 3 gives 0.
TEST(WallChangePosition, TheDialogFollowsTheChangeKindAndTheMethod) {
    EXPECT_EQ(Pos::DialogFor(1, 0), 333);
    EXPECT_EQ(Pos::DialogFor(3, 0), 333);
    EXPECT_EQ(Pos::DialogFor(1, 1), 800);
    EXPECT_EQ(Pos::DialogFor(3, 1), 800);
    EXPECT_EQ(Pos::DialogFor(2, 0), 801);
    EXPECT_EQ(Pos::DialogFor(2, 1), 801);
    EXPECT_EQ(Pos::DialogFor(0, 0), 0);
    EXPECT_EQ(Pos::DialogFor(4, 1), 0);
}

TEST(WallChangePosition, ShowsTheGoverningFacesValuesAndTheLabelsOfEachTemplate) {
    CWallChangeInfo change;
    BackFaceGoverns(change);
    Pos dialog;
    dialog.CopyIn(800, Inputs(0), change);
    std::map<int, std::string> shown;
    for (const auto& [id, text] : dialog.Statics()) shown[id] = text;
    EXPECT_EQ(shown[Pos::kIdKind], "定着");
    EXPECT_EQ(shown[Pos::kIdHo], "2.000");
    EXPECT_EQ(shown[Pos::kIdHo1], "10.000");      // face 1's ho1
    EXPECT_EQ(shown[Pos::kIdLapLength], "0.750");
    EXPECT_EQ(shown[Pos::kIdHoSecondSum], "12.000");
    EXPECT_EQ(shown[Pos::kIdLapLabel], "継手長(30.0φ)");
    // Absence is tested with count, since reading a missing id with [] would insert an empty text.
    // The id must therefore not have been read that way before.
    EXPECT_EQ(shown.count(Pos::kIdSigmaLabel), 0u);
    EXPECT_EQ(dialog.RemainingText(), "2.000");  // 6.0 − 4.0

    Pos plain;
    plain.CopyIn(333, Inputs(0), change);
    std::map<int, std::string> a;
    for (const auto& [id, text] : plain.Statics()) a[id] = text;
    EXPECT_EQ(a.count(Pos::kIdHo2), 0u) << "333 has no method-B rows";

    // Turns the governing face into the other kind on the same change, so the heading must switch
    // to "圧接" when 801 copies it in.
    change.m_faces[1].changeType = 2;
    Pos weld;
    Pos::Input in = Inputs(0);
    in.alpha = 0.8;
    weld.CopyIn(801, in, change);
    std::map<int, std::string> w;
    for (const auto& [id, text] : weld.Statics()) w[id] = text;
    EXPECT_EQ(w[Pos::kIdKind], "圧接");
    EXPECT_EQ(w[Pos::kIdSigmaLabel], "σs=0.80σsaとなる位置");
    EXPECT_EQ(w.count(Pos::kIdHo1), 0u);
}

// Both bounds are themselves refused: in mode 1 neither 2.25 nor 6 is accepted, while 3.5 is.
TEST(WallChangePosition, HxMustLieStrictlyBetweenItsLowerLimitAndTheBridgeSeat) {
    platform::RecordingMessageService recorder;
    platform::ScopedMessageService scoped(recorder);
    const struct {
        int mode;
        double lower;  // mode 1: la 0.75 + previous cut-off 1.5; mode 0: the previous anchorage
    } modes[] = {{1, 2.25}, {0, 1.2}};
    for (const auto& m : modes) {
        // A fresh change for each mode, because a refused entry is still written into it. The
        // dialog works on this object directly, so it has to outlive the dialog.
        CWallChangeInfo change;
        BackFaceGoverns(change);
        Pos dialog;
        dialog.CopyIn(333, Inputs(m.mode), change);
        fields_test::FakeFieldHost host(dialog.Fields());
        dialog.Fields().Open();
        EXPECT_DOUBLE_EQ(dialog.LowerLimit(), m.lower);
        const std::string message = (m.mode == 1 ? std::string("2.250") : std::string("1.200")) +
                                    "より大6.000より小 の範囲で入力してください";
        for (const char* bad : {m.mode == 1 ? "2.25" : "1.2", "6"}) {
            // Makes the count below cover this one attempt to leave the field.
            recorder.Clear();
            host.Type(Pos::kIdHx, bad);
            EXPECT_FALSE(host.LeaveTo(Pos::kIdHx, 1));
            ASSERT_EQ(recorder.Shown().size(), 1u) << bad;
            EXPECT_EQ(recorder.Shown()[0].text, message);
            EXPECT_EQ(recorder.Shown()[0].icon, platform::MessageIcon::Warning);
            // The refused value already stands in the record.
            EXPECT_DOUBLE_EQ(change.m_dDecidedAnchorage, std::atof(bad));
            // The bad value is still in the field, so OK must refuse as well. This comes after the
            // message checks, where a further message cannot upset the count.
            EXPECT_FALSE(dialog.OnOk());
        }
        // Lies inside the limits of both modes, and 6.0 − 3.5 leaves 2.500.
        host.Type(Pos::kIdHx, "3.5");
        EXPECT_TRUE(host.LeaveTo(Pos::kIdHx, 1));
        EXPECT_EQ(dialog.RemainingText(), "2.500");
    }
}

TEST(WallChangePosition, OkAsksTheAnchorageConfirmationWhoseCancelStaysInTheDialog) {
    CWallChangeInfo change;
    BackFaceGoverns(change);
    Pos dialog;
    dialog.CopyIn(333, Inputs(0), change);
    fields_test::FakeFieldHost host(dialog.Fields());
    dialog.Fields().Open();
    std::vector<std::pair<std::string, std::string>> asked;
    bool answer = false;
    // answer is captured by reference, so one runner can refuse the first OK and accept the
    // second. The texts are copied out while the confirmation is at hand.
    dialog.SetConfirmRunner([&](anchorage::AnchorPositionPresenter& confirm) {
        EXPECT_EQ(confirm.Ids().templateId, 336);
        asked.emplace_back(confirm.PositionText(), confirm.RemainingText());
        return answer;
    });
    // The field is not left before OK, yet the record must hold 4.25 once OnOk returns, even with
    // the confirmation refused.
    host.Type(Pos::kIdHx, "4.25");
    EXPECT_FALSE(dialog.OnOk());  // the confirmation cancelled: the dialog stays with hx
    EXPECT_DOUBLE_EQ(change.m_dDecidedAnchorage, 4.25);
    answer = true;
    EXPECT_TRUE(dialog.OnOk());
    // Each OK asks anew; the first refusal is not remembered.
    ASSERT_EQ(asked.size(), 2u);
    // The remaining length is the seat height less hx: 6.0 − 4.25 = 1.750.
    EXPECT_EQ(asked[1], (std::pair<std::string, std::string>{"4.250", "1.750"}));
    // An accepted OK does not set this flag; it takes the separate command below, so a caller can
    // tell the two ways out apart.
    EXPECT_FALSE(dialog.BackToRebar());
    dialog.OnBackToRebar();
    EXPECT_TRUE(dialog.BackToRebar());
}

}  // namespace wall_change_position_test

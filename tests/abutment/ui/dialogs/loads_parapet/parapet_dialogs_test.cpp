// What the parapet's seat, T-load and fall-prevention device dialogs decide, without their windows,
// and what their openers write back.

#include "abutment/model/structure/struct_wall.h"
#include "abutment/ui/dialogs/loads_parapet/loads_parapet_openers.h"
#include "abutment/ui/dialogs/loads_parapet/parapet_presenters.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include "loads_parapet_fixture.h"

#include "common/model/globals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using abutment::ui::FallingBridgeUnitPresenter;
using abutment::ui::ParapetSeatPresenter;
using abutment::ui::ParapetTLoadPresenter;
using fields_test::FakeFieldHost;
using loads_parapet_test::AllDoneDocument;
using loads_parapet_test::DoneBits;

using loads_parapet_test::kToOk;

// An empty string stands for "nothing was shown", so a table row can give "" for an accepted value
// and one comparison checks both outcomes. The emptiness test also keeps back() from being called
// on an empty list.
std::string LastMessage(const platform::RecordingMessageService& messages) {
    return messages.Shown().empty() ? std::string() : messages.Shown().back().text;
}

// The first half needs no host: CopyIn and Explanation work on the values alone. The second half
// opens the fields and edits them, to show when the explanation is renewed and that it is separate
// from the range checks.
TEST(ParapetSeatDialog, TheExplanationWarnsOfASeatHigherThanTheWallAndOfNoProjection) {
    const std::string tooHigh = ParapetSeatPresenter::kTooHigh;
    const std::string noProjection = ParapetSeatPresenter::kNoProjection;
    // The second row guards against rounding: in binary doubles 1.1 + 2.2 already differs from 3.3
    // in the last digit, and that difference must not bring up the height warning. With 3.301 the
    // sum is 6.601 against 6.6 and it must. When both warnings apply, the height comes first and a
    // CR LF joins them.
    const struct {
        double hw, hr1, hr2, hr3, br;
        std::string expected;
    } cases[] = {
        {0.0, 0.0, 0.0, 0.0, 0.0, noProjection},  // a new document
        {6.6, 1.1, 2.2, 3.3, 0.4, ""},             // the heights add up to HW exactly
        {6.6, 1.1, 2.2, 3.301, 0.4, tooHigh},      // one millimetre more
        {6.6, 1.1, 2.2, 3.301, 0.0, tooHigh + "\r\n" + noProjection},
        {6.6, 0.0, 0.0, 0.0, 0.001, ""},
    };
    for (const auto& c : cases) {
        ParapetSeatPresenter dialog;
        // The values are positional and must follow the order of the members. The second to fourth
        // are the same for each row, so a different explanation can only come from hw, the three
        // hr heights or br.
        dialog.CopyIn({c.hw, 1.2, 0.8, 0.4, c.hr1, c.hr2, c.hr3, c.br});
        EXPECT_EQ(dialog.Explanation(), c.expected) << c.hr3 << " " << c.br;
    }

    // The scope takes the recorder, so the recorder is declared first and is destroyed last.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    ParapetSeatPresenter dialog;
    dialog.CopyIn({6.6, 1.2, 0.8, 0.4, 1.0, 1.0, 1.0, 0.5});
    int checked = 0;
    // The callback is set before Open, so the count of 1 further down also shows that opening the
    // fields does not call it. The count has to stay at 1 through OnOk and through the refused
    // entry after it.
    dialog.SetOnChecked([&] { ++checked; });
    FakeFieldHost host(dialog.Fields());
    dialog.Fields().Open();
    EXPECT_EQ(host.texts[ParapetSeatPresenter::kIdBR], "0.500");
    // The heights become 1.0 + 1.0 + 4.601 = 6.601, one millimetre above 6.6. br is still 0.5, so
    // only the height warning is expected, without the second line.
    host.Type(ParapetSeatPresenter::kIdHR3, "4.601");
    ASSERT_TRUE(host.Leave(ParapetSeatPresenter::kIdHR3, kToOk));
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(dialog.Explanation(), tooHigh);
    EXPECT_TRUE(dialog.Fields().OnOk()) << "the warnings never block OK";
    // This is one step of the three-decimal format above the upper bound. Unlike the height
    // warning, the range check makes Leave fail and shows a message.
    host.Type(ParapetSeatPresenter::kIdBR, "1000.001");
    EXPECT_FALSE(host.Leave(ParapetSeatPresenter::kIdBR, kToOk));
    EXPECT_EQ(LastMessage(messages), "0.000 から 1000.000 の範囲で入力してください");
    EXPECT_EQ(checked, 1) << "a refused value rebuilds no explanation";
}

// The three parts share one block: the ranges with the fields open, then the fields that the
// approach slab closes in different editions, then AutoSet in both unit systems. Each part copies
// the block into presenters of its own, so edits made in one do not reach the next.
TEST(ParapetTLoadDialog, RangesTheApproachSlabAndTheAutomaticSetting) {
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    // The five stored values are all different and none equals what AutoSet gives later, so a
    // value that was mixed up or left unchanged shows in the assertions.
    abutment::ui::TLoadBlock block;
    block.tLoad.m_dT = 50.0;
    block.tLoad.m_dA = 0.3;
    block.tLoad.m_dB = 0.6;
    block.tLoad.m_dW = 3.0;
    block.tLoad.m_dFactorSeismic = 1.25;

    ParapetTLoadPresenter open;
    open.CopyIn(block);
    FakeFieldHost host(open.Fields());
    open.Fields().Open();
    // UpdateAbw settles which of a, b and W can be entered. Each presenter in this test calls it
    // after Open, once the host has received the texts that it may have to blank.
    open.UpdateAbw();
    EXPECT_EQ(host.texts[ParapetTLoadPresenter::kIdT], "50.0");
    // The rows separate closed from open bounds. T takes 0 itself, while a refuses 0 because its
    // lower bound is open. W takes its upper bound 100000, and T refuses 100000.1, the next value
    // its one-decimal format can show.
    const struct {
        int id;
        const char* typed;
        const char* message;
    } cases[] = {
        {ParapetTLoadPresenter::kIdT, "0", ""},
        {ParapetTLoadPresenter::kIdT, "100000.1", "0.0以上100000.0以下 の範囲で入力してください"},
        {ParapetTLoadPresenter::kIdA, "0", "0.000より大100000.000以下 の範囲で入力してください"},
        {ParapetTLoadPresenter::kIdW, "100000", ""},
    };
    // The presenter and host are shared by the rows, so the messages are cleared and the fields
    // opened again each time. Without the clearing, an accepted row would find the message of the
    // refused row before it.
    for (const auto& c : cases) {
        messages.Clear();
        open.Fields().Open();
        host.Type(c.id, c.typed);
        EXPECT_EQ(host.Leave(c.id, kToOk), std::string(c.message).empty()) << c.typed;
        EXPECT_EQ(LastMessage(messages), c.message) << c.typed;
    }

    // With an approach slab a and b are out of use; W too in the editions that add T itself to the
    // slab's reaction, but from the edition index 3 on the seat takes R = Rf + T/(W/2): W stays in use.
    block.approachSlab = 1;
    // The edition is a global that the loop overwrites. It is put back after the loop so that the
    // AutoSet part runs under the edition the test began with.
    const int savedEdition = g_CodeEdition;
    // Editions 2 and 3 lie on either side of the change. Edition 4 shows that the rule holds from
    // 3 upwards and not for 3 alone.
    for (const auto& [edition, widthInUse] : {std::pair{2, false}, std::pair{3, true}, std::pair{4, true}}) {
        SCOPED_TRACE(testing::Message() << "edition " << edition);
        g_CodeEdition = edition;
        ParapetTLoadPresenter slab;
        slab.CopyIn(block);
        FakeFieldHost slabHost(slab.Fields());
        slab.Fields().Open();
        slab.UpdateAbw();
        // A field out of use shows an empty text, but its stored value stays: the results below
        // still give 0.3 and 0.6.
        for (int id : {ParapetTLoadPresenter::kIdA, ParapetTLoadPresenter::kIdB}) {
            EXPECT_EQ(slabHost.texts[id], "") << id;
            EXPECT_FALSE(slab.Fields().IsFieldInUse(id)) << id;
        }
        EXPECT_EQ(slab.Fields().IsFieldInUse(ParapetTLoadPresenter::kIdW), widthInUse)
            << "W, which the slab's seat divides T by (W/2), cannot be entered";
        EXPECT_EQ(slabHost.texts[ParapetTLoadPresenter::kIdW], widthInUse ? "3.000" : "");
        slabHost.Type(ParapetTLoadPresenter::kIdT, "60");
        // With W open, T has to be left before W is typed, and LeaveTo runs T's check on the way.
        // With W closed, T is never left, so the 60.0 expected below shows that OnOk takes over a
        // pending edit by itself.
        if (widthInUse) {
            ASSERT_TRUE(slabHost.LeaveTo(ParapetTLoadPresenter::kIdT, ParapetTLoadPresenter::kIdW));
            slabHost.Type(ParapetTLoadPresenter::kIdW, "2.5");
        }
        ASSERT_TRUE(slab.Fields().OnOk());
        EXPECT_DOUBLE_EQ(slab.Result().m_dT, 60.0);
        EXPECT_DOUBLE_EQ(slab.Result().m_dA, 0.3);
        EXPECT_DOUBLE_EQ(slab.Result().m_dB, 0.6);
        // W gives the typed 2.5 where it was open and the 3.0 copied in where it was closed.
        EXPECT_DOUBLE_EQ(slab.Result().m_dW, widthInUse ? 2.5 : 3.0);
    }
    g_CodeEdition = savedEdition;

    // Only T depends on the unit system: 100 in system 1 and 10 in system 0. The other automatic
    // values are the same in both. The block still has the approach slab set, so a and b are
    // closed here.
    for (const auto& [unit, t] : {std::pair{1, 100.0}, std::pair{0, 10.0}}) {
        block.unitSystem = unit;
        ParapetTLoadPresenter dialog;
        dialog.CopyIn(block);
        FakeFieldHost autoHost(dialog.Fields());
        dialog.Fields().Open();
        dialog.UpdateAbw();
        // -5 is below T's range. If AutoSet left it pending, the OnOk at the end of the loop would
        // check it and fail.
        autoHost.Type(ParapetTLoadPresenter::kIdT, "-5");
        dialog.AutoSet();
        EXPECT_EQ(dialog.Fields().PendingEdit(), -1) << "the typed value is forgotten";
        EXPECT_DOUBLE_EQ(dialog.Result().m_dT, t);
        // AutoSet also replaces values whose fields are closed. a goes from 0.3 to 0.2 in the
        // result while its text stays empty, so the screen alone does not show the change.
        EXPECT_DOUBLE_EQ(dialog.Result().m_dA, 0.2);
        EXPECT_DOUBLE_EQ(dialog.Result().m_dB, 0.5);
        EXPECT_DOUBLE_EQ(dialog.Result().m_dW, 2.75);
        EXPECT_DOUBLE_EQ(dialog.Result().m_dFactorSeismic, 1.5);
        EXPECT_EQ(autoHost.texts[ParapetTLoadPresenter::kIdA], "") << "still out of use with the approach slab";
        EXPECT_TRUE(dialog.Fields().OnOk());
    }
}

// The loop checks which fields each option opens and that the closed ones keep their values. The
// part after it works on default values and checks how N is converted and how the range messages
// are formatted.
TEST(FallingBridgeDialog, TheOpenFieldsFollowTheOptionsAndNReadsAsACount) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    // A shape other than 0 opens B, and a force mode other than 0 opens HF. Punching mode 0 opens
    // N and mode 1 opens Sp, so exactly one of these two is open in each row. The third row has
    // shape 1 with force mode 0, which shows that B and HF follow different options.
    const struct {
        std::int32_t shape, force, punching;
        bool b, hf, n, sp;
    } options[] = {
        {0, 0, 0, false, false, true, false},
        {1, 1, 1, true, true, false, true},
        {1, 0, 1, true, false, false, true},
    };
    for (const auto& o : options) {
        abutment::ui::FallingBridgeValues values;
        values.bufferShape = o.shape;
        values.deviceForceMode = o.force;
        values.punchingMode = o.punching;
        // The stored values are all nonzero, so an empty text can only mean that the field is
        // closed.
        values.h = 0.3;
        values.b = 0.5;
        values.hf = 1200.0;
        values.n = 4;
        values.sp = 800.0;
        FallingBridgeUnitPresenter dialog;
        dialog.CopyIn(values);
        FakeFieldHost host(dialog.Fields());
        dialog.Fields().Open();
        // This has to follow the options copied in by CopyIn and the opening of the fields, since
        // the loop below reads both the in-use state and the texts it leaves.
        dialog.UpdateOpenFields();
        const std::pair<int, bool> open[] = {{FallingBridgeUnitPresenter::kIdB, o.b},
                                             {FallingBridgeUnitPresenter::kIdHF, o.hf},
                                             {FallingBridgeUnitPresenter::kIdN, o.n},
                                             {FallingBridgeUnitPresenter::kIdSp, o.sp}};
        for (const auto& [id, isOpen] : open) {
            EXPECT_EQ(dialog.Fields().IsFieldInUse(id), isOpen) << id;
            EXPECT_EQ(host.texts[id].empty(), !isOpen) << id;
        }
        // A closed field keeps its stored value on OK.
        ASSERT_TRUE(dialog.Fields().OnOk());
        const abutment::ui::FallingBridgeValues result = dialog.Result();
        // In the first row B is closed and stays 0.5 although H is 0.3. The presenter does not
        // derive B from H; in the opener test below, B already holds H's value when the dialog
        // receives it.
        EXPECT_DOUBLE_EQ(result.b, 0.5);
        EXPECT_DOUBLE_EQ(result.hf, 1200.0);
        EXPECT_EQ(result.n, 4);
        EXPECT_DOUBLE_EQ(result.sp, 800.0);
        // The symbol is a full-width letter that depends on the shape alone.
        EXPECT_STREQ(dialog.BufferSymbol(), o.shape == 0 ? "Ｄ" : "Ｈ");
    }

    // Nothing is set here, so the defaults themselves have to leave N open with a count of 1.
    abutment::ui::FallingBridgeValues values;
    FallingBridgeUnitPresenter dialog;
    dialog.CopyIn(values);
    FakeFieldHost host(dialog.Fields());
    dialog.Fields().Open();
    dialog.UpdateOpenFields();
    EXPECT_EQ(host.texts[FallingBridgeUnitPresenter::kIdN], "1");
    // The text is converted to the nearest count. Cutting off the decimals would give 2 instead of
    // 3.
    host.Type(FallingBridgeUnitPresenter::kIdN, "2.9999999");
    ASSERT_TRUE(host.Leave(FallingBridgeUnitPresenter::kIdN, kToOk));
    EXPECT_EQ(dialog.Result().n, 3);
    // The lower bound of the count is 1, so 0 is refused, and the message gives its bounds without
    // decimals. The next message, for Y, gives them with three.
    host.Type(FallingBridgeUnitPresenter::kIdN, "0");
    EXPECT_FALSE(host.Leave(FallingBridgeUnitPresenter::kIdN, kToOk));
    EXPECT_EQ(LastMessage(messages), "1以上10000以下 の範囲で入力してください");
    host.Type(FallingBridgeUnitPresenter::kIdY, "1000.001");
    EXPECT_FALSE(host.Leave(FallingBridgeUnitPresenter::kIdY, kToOk));
    EXPECT_EQ(LastMessage(messages), "0.000以上1000.000以下 の範囲で入力してください");
}

// Each opener copies model values into a block, hands it to the scripted dialog and writes back
// only on OK. The scripts check what they receive and then change it, so both directions are
// covered.
TEST(ParapetDialogOpeners, OkWritesTheDialogsValuesAndClearsTheParapetResultsCancelNothing) {
    AllDoneDocument fixture;
    // Everything counts as done in this fixture, so a result that is cleared shows as a bit
    // missing from this value.
    const std::int32_t before = DoneBits(fixture.Model());
    abutment::CTarvoStructWall wall;
    fixture.Model().GetStructWall(wall);
    wall.m_dHW = 6.5;
    fixture.Model().SetStructWall(wall);
    // This refers to the model's own record, so the assertions below read what the openers wrote
    // without fetching it again.
    abutment::CParapetInfo& parapet = fixture.Model().GetParapetInfo();
    parapet.m_nBufferShape = 0;
    // H and B differ on purpose. With shape 0 the dialog must receive 0.35 for B, and the stored
    // 0.9 shows whether that replacement was made.
    parapet.m_dBufferH = 0.35;
    parapet.m_dBufferB = 0.9;
    parapet.m_tLoad.m_dFactorSeismic = 1.25;

    // The script changes br before it cancels, so an opener that wrote the block back regardless
    // of the answer would leave 0.7 in the model.
    forms::ScriptedOpener cancel;
    cancel.Answer<abutment::ui::ParapetSeatValues>("CParapetSeatDlg", [](abutment::ui::ParapetSeatValues& v) {
        v.br = 0.7;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(abutment::ui::EditParapetSeat(cancel, fixture.document));
    EXPECT_DOUBLE_EQ(parapet.m_dBR, 0.0);
    EXPECT_EQ(DoneBits(fixture.Model()), before);

    // One opener holds the answers for three dialogs and finds them by class name. The
    // expectations inside the lambdas run while the opener is waiting for its dialog, before
    // anything is written back.
    forms::ScriptedOpener ok;
    ok.Answer<abutment::ui::ParapetSeatValues>("CParapetSeatDlg", [](abutment::ui::ParapetSeatValues& v) {
        EXPECT_DOUBLE_EQ(v.hw, 6.5);
        v.hw = 1.0;  // shown only: never written
        v.hr1 = 0.3;
        v.hr2 = 0.2;
        v.hr3 = 0.1;
        v.br = 0.7;
        return forms::kIdOk;
    });
    ok.Answer<abutment::ui::TLoadBlock>("CParapetTLoadDlg", [](abutment::ui::TLoadBlock& b) {
        EXPECT_DOUBLE_EQ(b.tLoad.m_dFactorSeismic, 1.25);
        b.tLoad.m_dT = 75.0;
        return forms::kIdOk;
    });
    ok.Answer<abutment::ui::FallingBridgeValues>("CFallingBridgeUnitDlg", [](abutment::ui::FallingBridgeValues& v) {
        EXPECT_DOUBLE_EQ(v.b, 0.35) << "a circular buffer's B is its diameter";
        v.h = 0.4;  // the diameter changed: B keeps what it was given
        v.n = 3;
        return forms::kIdOk;
    });
    EXPECT_TRUE(abutment::ui::EditParapetSeat(ok, fixture.document));
    // Exactly the two lowest bits are cleared, and the other results stay done. The later openers
    // may clear no further bit, which the last assertion of the test checks.
    EXPECT_EQ(DoneBits(fixture.Model()), before & ~0x3);
    EXPECT_DOUBLE_EQ(fixture.Model().GetStructWallRecord().m_dHW, 6.5);
    EXPECT_DOUBLE_EQ(parapet.m_dHR1, 0.3);
    EXPECT_DOUBLE_EQ(parapet.m_dHR2, 0.2);
    EXPECT_DOUBLE_EQ(parapet.m_dHR3, 0.1);
    EXPECT_DOUBLE_EQ(parapet.m_dBR, 0.7);
    EXPECT_TRUE(abutment::ui::EditParapetTLoad(ok, fixture.document));
    EXPECT_DOUBLE_EQ(parapet.m_tLoad.m_dT, 75.0);
    // The dialog changed only T. The factor has to come back from the block unchanged and not be
    // reset to a default.
    EXPECT_DOUBLE_EQ(parapet.m_tLoad.m_dFactorSeismic, 1.25);
    EXPECT_TRUE(abutment::ui::EditFallingBridgeUnit(ok, fixture.document));
    EXPECT_DOUBLE_EQ(parapet.m_dBufferH, 0.4);
    // B becomes the 0.35 handed to the dialog. It is neither the 0.9 stored before nor the new H
    // of 0.4, because the opener sets B before the dialog and does not set it again afterwards.
    EXPECT_DOUBLE_EQ(parapet.m_dBufferB, 0.35);
    EXPECT_EQ(parapet.m_nDeviceCount, 3);
    EXPECT_EQ(DoneBits(fixture.Model()), before & ~0x3);
}

}  // namespace

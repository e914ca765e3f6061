// What the overload and approach-slab dialogs decide, without their windows, and what their openers
// do to the model on OK and on Cancel.

#include "abutment/ui/dialogs/loads_parapet/approach_slab_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/loads_parapet_openers.h"
#include "abutment/ui/dialogs/loads_parapet/overload_presenters.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/message_service.h"

#include "loads_parapet_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using abutment::ui::CushionForceInputPresenter;
using abutment::ui::CushionSlabForcePresenter;
using abutment::ui::OverloadPresenter;
using abutment::ui::OverloadWidthPresenter;
using fields_test::FakeFieldHost;
using loads_parapet_test::AllDoneDocument;
using loads_parapet_test::DoneBits;

using loads_parapet_test::kToOk;

// Exercises the presenters through a fake host that types a text and leaves the field, and the
// openers through a scripted one that edits the dialog's block and answers OK or Cancel. The first
// way shows ranges, messages and formats; the second shows what reaches the model, its done bits
// and the document's modified flag. A presenter gets its values and unit system by CopyIn before
// its fields are opened, because the shown decimals depend on the unit system. Messages are
// recorded by a service object instead of being shown.
struct MessageScope {
    MessageScope() : scope(messages) {}
    // Gives an empty text when nothing was shown, which is also how FieldCase marks an accepted
    // value, so one comparison serves both outcomes.
    std::string Last() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }
    // Must stay declared ahead of the scope: members are built in this order and destroyed in
    // reverse, so the recorder exists before the scope takes it and outlives it.
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

// One typed value left for another control: passes, or the range message.
struct FieldCase {
    int id;
    const char* typed;
    const char* message;  // empty: accepted
    double stored;        // the member after an accepted value
};

// Runs the cases in order on one presenter, so an accepted value is still held when the next case
// opens the fields. The callback reads the member behind a field id, as each presenter names its
// results differently.
template <class Presenter>
void CheckFieldCases(Presenter& presenter, const FieldCase* begin, const FieldCase* end,
                     double (*member)(const Presenter&, int)) {
    for (const FieldCase* c = begin; c != end; ++c) {
        // Made anew for each case, so that an accepted value meets an empty record and not the
        // message of an earlier refusal.
        MessageScope messages;
        FakeFieldHost host(presenter.Fields());
        presenter.Fields().Open();
        host.Type(c->id, c->typed);
        const bool passed = host.Leave(c->id, kToOk);
        EXPECT_EQ(passed, std::string(c->message).empty()) << c->id << " " << c->typed;
        EXPECT_EQ(messages.Last(), c->message) << c->id << " " << c->typed;
        if (passed) {
            EXPECT_DOUBLE_EQ(member(presenter, c->id), c->stored) << c->id << " " << c->typed;
        } else {
            // A refusal must send the focus back to the field that was left.
            EXPECT_EQ(host.focusedFields.back(), c->id);
            // OK reads the field again as it shows the refused value: "-0.001" shows "0.00" in SI (a
            // value that rounds to zero shows no sign), which is 0 and passes; any other refused value
            // is refused again.
            const std::string shown = host.texts[c->id];
            // For example "-1" in tf shows as "-1.000" and the width's "-0.001" keeps its three
            // decimals, so OK refuses both again; only a text of exactly "0.00" passes.
            EXPECT_EQ(presenter.Fields().OnOk(), shown == "0.00") << c->id << " " << c->typed << " shown " << shown;
        }
    }
}

// Any id other than the ordinary intensity's reads the seismic one, so only the dialog's two field
// ids may be passed.
double OverloadMember(const OverloadPresenter& p, int id) {
    return id == OverloadPresenter::kIdOrdinary ? p.Result().m_dQ : p.Result().m_dQE;
}
double WidthMember(const OverloadWidthPresenter& p, int id) {
    return id == OverloadWidthPresenter::kIdWidth ? p.Width() : p.Centre();
}

TEST(OverloadDialogs, TheIntensitiesWidthAndCentreAreCheckedAgainstTheirClosedRanges) {
    abutment::ui::OverloadBlock block;
    block.unitSystem = 1;
    OverloadPresenter si;
    si.CopyIn(block);
    // Both ends belong to the range: 0 and 100000 pass, while -0.001 and 100000.01 do not. The
    // stored value given for a refused case is not looked at.
    const FieldCase siCases[] = {
        {OverloadPresenter::kIdOrdinary, "100000", "", 100000.0},
        {OverloadPresenter::kIdSeismic, "0", "", 0.0},
        {OverloadPresenter::kIdOrdinary, "-0.001", "0.00 から 100000.00 の範囲で入力してください", 0.0},
        {OverloadPresenter::kIdSeismic, "100000.01", "0.00 から 100000.00 の範囲で入力してください", 0.0},
    };
    CheckFieldCases<OverloadPresenter>(si, std::begin(siCases), std::end(siCases), OverloadMember);

    // A text that is no number is refused with the range message (it is not read as 0), and the
    // field shows the value it held again.
    {
        MessageScope messages;
        OverloadPresenter typedText;
        typedText.CopyIn(block);
        FakeFieldHost host(typedText.Fields());
        typedText.Fields().Open();
        host.Type(OverloadPresenter::kIdSeismic, "abc");
        EXPECT_FALSE(host.Leave(OverloadPresenter::kIdSeismic, kToOk));
        EXPECT_EQ(messages.Last(), "0.00 から 100000.00 の範囲で入力してください");
        EXPECT_EQ(host.texts[OverloadPresenter::kIdSeismic], "0.00");
    }

    // The limits stay the same in this unit system; the message names them with three decimals
    // instead of two.
    block.unitSystem = 0;
    OverloadPresenter gravitational;
    gravitational.CopyIn(block);
    const FieldCase gravCases[] = {
        {OverloadPresenter::kIdOrdinary, "-1", "0.000 から 100000.000 の範囲で入力してください", 0.0},
    };
    CheckFieldCases<OverloadPresenter>(gravitational, std::begin(gravCases), std::end(gravCases), OverloadMember);

    OverloadWidthPresenter width;
    width.CopyIn(5.0, 1.0);
    // The width begins at 0, while the centre runs equally far to both sides, so -10000 is
    // accepted and stored with its sign. 10000.001 is above the limit by the last decimal the
    // field shows.
    const FieldCase widthCases[] = {
        {OverloadWidthPresenter::kIdWidth, "0", "", 0.0},
        {OverloadWidthPresenter::kIdWidth, "100000", "", 100000.0},
        {OverloadWidthPresenter::kIdWidth, "-0.001", "0.000 から 100000.000 の範囲で入力してください", 0.0},
        {OverloadWidthPresenter::kIdCentre, "-10000", "", -10000.0},
        {OverloadWidthPresenter::kIdCentre, "-10000.5", "-10000.000 から 10000.000 の範囲で入力してください", 0.0},
        {OverloadWidthPresenter::kIdCentre, "10000.001", "-10000.000 から 10000.000 の範囲で入力してください", 0.0},
    };
    CheckFieldCases<OverloadWidthPresenter>(width, std::begin(widthCases), std::end(widthCases), WidthMember);
}

TEST(OverloadDialogs, OpenShowsTheUnitFormatsAndTheWidthButtonFollowsTheRule) {
    abutment::ui::OverloadBlock block;
    block.overload.m_dQ = 10.0;
    block.overload.m_dQE = 5.0;
    block.overload.m_dL = 3.25;
    block.overload.m_dX = -1.5;
    // The same 10.0 is shown in both systems and only the decimals differ, so opening the dialog
    // converts nothing.
    for (const auto& [unit, q] : {std::pair{1, "10.00"}, std::pair{0, "10.000"}}) {
        block.unitSystem = unit;
        OverloadPresenter dialog;
        dialog.CopyIn(block);
        FakeFieldHost host(dialog.Fields());
        dialog.Fields().Open();
        EXPECT_EQ(host.texts[OverloadPresenter::kIdOrdinary], q);
        // -1 stands for no field with an unfinished edit; filling the fields on opening must not
        // look like typing.
        EXPECT_EQ(dialog.Fields().PendingEdit(), -1) << "opening types nothing";
    }
    OverloadPresenter dialog;
    dialog.CopyIn(block);
    EXPECT_FALSE(dialog.WidthButtonEnabled());
    dialog.SelectWidthRule(OverloadPresenter::kWidthEntered);
    EXPECT_TRUE(dialog.WidthButtonEnabled());
    dialog.SelectWidthRule(0);
    EXPECT_FALSE(dialog.WidthButtonEnabled());
    EXPECT_DOUBLE_EQ(dialog.Result().m_dL, 3.25) << "the width is kept whatever the rule";

    OverloadWidthPresenter width;
    // Hands the overload's L and X to the width dialog, which then works on its own copies.
    // TakeWidth is the only way back.
    dialog.CopyInWidth(width);
    FakeFieldHost host(width.Fields());
    width.Fields().Open();
    EXPECT_EQ(host.texts[OverloadWidthPresenter::kIdWidth], "3.250");
    EXPECT_EQ(host.texts[OverloadWidthPresenter::kIdCentre], "-1.500");
    host.Type(OverloadWidthPresenter::kIdWidth, "8");
    // Leaving the field stores 8 in the width presenter alone; the overload's own L must still be
    // 3.25 just after this.
    ASSERT_TRUE(host.Leave(OverloadWidthPresenter::kIdWidth, kToOk));
    // The width dialog cancelled: L and X stay.
    EXPECT_DOUBLE_EQ(dialog.Result().m_dL, 3.25);
    EXPECT_DOUBLE_EQ(dialog.Result().m_dX, -1.5);
    ASSERT_TRUE(width.Fields().OnOk());
    // Called only after the width dialog's OK has passed. It brings back L and X together, so X
    // returns as the -1.5 it was given.
    dialog.TakeWidth(width);
    EXPECT_DOUBLE_EQ(dialog.Result().m_dL, 8.0);
    EXPECT_DOUBLE_EQ(dialog.Result().m_dX, -1.5);
}

TEST(OverloadDialogs, OkStoresTheRecordAndTheFirstEarthPressureIntensitiesAndClearsTheLoadedResults) {
    AllDoneDocument fixture;
    const std::int32_t before = DoneBits(fixture.Model());
    // 0x1FEF is the thirteen bits up to 0x1000 without 0x10, which is no group. If some bit were
    // not set beforehand, the later check that OK clears it would prove nothing.
    ASSERT_EQ(before & 0x1FEF, 0x1FEF) << "the fixture marks every group done";

    abutment::COverloadInfo opened;
    fixture.Model().GetOverload(opened);
    forms::ScriptedOpener cancel;
    // The answer changes the block before it cancels, so the opener must keep those changes away
    // from the model by the returned id alone.
    cancel.Answer<abutment::ui::OverloadBlock>("COverloadDlg", [](abutment::ui::OverloadBlock& b) {
        b.overload.m_dQ = 12.5;  // the width dialog accepted, then the overload dialog cancelled
        b.overload.m_dL = 4.0;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(abutment::ui::EditOverload(cancel, fixture.document));
    abutment::COverloadInfo stored;
    fixture.Model().GetOverload(stored);
    EXPECT_DOUBLE_EQ(stored.m_dQ, opened.m_dQ);
    EXPECT_DOUBLE_EQ(stored.m_dL, opened.m_dL);
    EXPECT_EQ(DoneBits(fixture.Model()), before);
    EXPECT_FALSE(fixture.document.IsModified());

    forms::ScriptedOpener ok;
    ok.Answer<abutment::ui::OverloadBlock>("COverloadDlg", [](abutment::ui::OverloadBlock& b) {
        // The opener has to fill in the unit system itself, since the dialog chooses its formats
        // by it.
        EXPECT_EQ(b.unitSystem, 1);
        b.overload.m_nLoadLink = 1;
        b.overload.m_nParapetLoading = 1;
        b.overload.m_nWidthRule = 1;
        b.overload.m_dL = 4.0;
        b.overload.m_dX = -0.5;
        b.overload.m_dQ = 12.5;
        b.overload.m_dQE = 6.25;
        return forms::kIdOk;
    });
    EXPECT_TRUE(abutment::ui::EditOverload(ok, fixture.document));
    ASSERT_EQ(ok.AskedFor().size(), 1u);
    EXPECT_EQ(ok.AskedFor()[0].id, 433);
    fixture.Model().GetOverload(stored);
    EXPECT_EQ(stored.m_nLoadLink, 1);
    EXPECT_EQ(stored.m_nParapetLoading, 1);
    EXPECT_EQ(stored.m_nWidthRule, 1);
    EXPECT_DOUBLE_EQ(stored.m_dL, 4.0);
    EXPECT_DOUBLE_EQ(stored.m_dX, -0.5);
    EXPECT_DOUBLE_EQ(stored.m_dQE, 6.25);
    // OK writes the two intensities to the first earth pressure record as well as to the overload,
    // so that both places hold the same q.
    EXPECT_DOUBLE_EQ(fixture.Model().GetEarthPressRecord(0)->m_dQ, 12.5);
    EXPECT_DOUBLE_EQ(fixture.Model().GetEarthPressRecord(0)->m_dQSeismic, 6.25);
    EXPECT_TRUE(fixture.document.IsModified());
    // From 0x1FEF this leaves 0x1800, the two bits named in the message.
    EXPECT_EQ(DoneBits(fixture.Model()), before & ~0x7EF) << "quantities 0x800 and cost 0x1000 stay done";
}

TEST(ApproachSlabDialogs, LeavingLoShowsTheSpanAndOkStoresBoth) {
    MessageScope messages;
    CushionSlabForcePresenter dialog;
    // The values stand in the order Lo, w1, w2, l, kh and unit system; l is the span derived from
    // Lo, here 0 for a length of 0.
    dialog.CopyIn({0.0, 1.0, 2.0, 0.0, 0.1, 1});
    int shown = 0;
    // The span is worked out by the presenter and not typed, so the dialog learns through this
    // callback when to show it again. One changed Lo must call it once.
    dialog.SetOnSpanChanged([&] { ++shown; });
    FakeFieldHost host(dialog.Fields());
    dialog.Fields().Open();
    EXPECT_EQ(host.texts[CushionSlabForcePresenter::kIdW1], "1.00") << "SI: kN/m², two decimals";
    host.Type(CushionSlabForcePresenter::kIdLo, "10");
    ASSERT_TRUE(host.LeaveTo(CushionSlabForcePresenter::kIdLo, CushionSlabForcePresenter::kIdW1));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dialog.SpanText(), "7.000");  // 0.7 × 10
    // OK puts both the typed Lo and the derived l into the result, so the stored pair agrees.
    ASSERT_TRUE(dialog.OnOk());
    EXPECT_DOUBLE_EQ(dialog.Result().lo, 10.0);
    EXPECT_DOUBLE_EQ(dialog.Result().l, 7.0);

    // 0 is the closed lower end of the range, so it is accepted and gives a span of 0.
    host.Type(CushionSlabForcePresenter::kIdLo, "0");
    ASSERT_TRUE(host.LeaveTo(CushionSlabForcePresenter::kIdLo, CushionSlabForcePresenter::kIdW1));
    EXPECT_EQ(dialog.SpanText(), "0.000");

    const struct {
        int id;
        const char* typed;
        const char* message;
    } refused[] = {
        {CushionSlabForcePresenter::kIdLo, "-1", "0.000 から 100000.000 の範囲で入力してください"},
        {CushionSlabForcePresenter::kIdW1, "-0.01", "0.00 から 100000.00 の範囲で入力してください"},
        {CushionSlabForcePresenter::kIdKh, "100000.01", "0.00 から 100000.00 の範囲で入力してください"},
    };
    // Each refusal gets its own presenter, since a field left with a refused value would hold up
    // OK for the next case too.
    for (const auto& c : refused) {
        CushionSlabForcePresenter fresh;
        fresh.CopyIn({5.0, 1.0, 2.0, 3.5, 0.1, 1});
        FakeFieldHost freshHost(fresh.Fields());
        fresh.Fields().Open();
        freshHost.Type(c.id, c.typed);
        EXPECT_FALSE(freshHost.Leave(c.id, kToOk)) << c.typed;
        EXPECT_EQ(messages.Last(), c.message);
        // OK refuses again because the shown text is still out of range: "-0.01" keeps its value
        // at two decimals, where "-0.001" would have rounded to zero.
        EXPECT_FALSE(fresh.OnOk()) << "the refused value must be corrected before OK";
    }

    CushionSlabForcePresenter gravitational;
    gravitational.CopyIn({5.0, 1.0, 2.0, 3.5, 0.1, 0});
    FakeFieldHost gravHost(gravitational.Fields());
    gravitational.Fields().Open();
    EXPECT_EQ(gravHost.texts[CushionSlabForcePresenter::kIdW2], "2.000") << "tf/m², three decimals";
    // kh has no unit, so it keeps two decimals here while the weights go to three.
    EXPECT_EQ(gravHost.texts[CushionSlabForcePresenter::kIdKh], "0.10");

    CushionForceInputPresenter forces;
    forces.CopyIn({1.0, 2.0, 1});
    FakeFieldHost forceHost(forces.Fields());
    forces.Fields().Open();
    EXPECT_EQ(forceHost.texts[CushionForceInputPresenter::kIdRv], "1.0");
    // One step of the single shown decimal above the upper bound, the smallest excess the field
    // can display.
    forceHost.Type(CushionForceInputPresenter::kIdRh, "10000000.1");
    EXPECT_FALSE(forceHost.Leave(CushionForceInputPresenter::kIdRh, kToOk));
    EXPECT_EQ(messages.Last(), "0.0 から 10000000.0 の範囲で入力してください");
}

TEST(ApproachSlabDialogs, OkClearsBothParapetResultsEvenUnchangedAndCancelWritesNothing) {
    AllDoneDocument fixture;
    const std::int32_t before = DoneBits(fixture.Model());
    fixture.Model().GetParapetInfo().m_dLo = 5.0;
    // Marks the parapet's two results as done after Lo was written, so the model should match the
    // bits noted above before Cancel is tried.
    fixture.Model().SetCalcDone(0x3, 1);

    forms::ScriptedOpener cancel;
    cancel.Answer<abutment::ui::CushionSlabValues>("CCushionSlabForceDlg", [](abutment::ui::CushionSlabValues& v) {
        v.lo = 10.0;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(abutment::ui::EditCushionSlabForce(cancel, fixture.document));
    EXPECT_DOUBLE_EQ(fixture.Model().GetParapetInfo().m_dLo, 5.0);
    EXPECT_EQ(DoneBits(fixture.Model()), before);

    forms::ScriptedOpener ok;
    ok.Answer<abutment::ui::CushionSlabValues>("CCushionSlabForceDlg", [](abutment::ui::CushionSlabValues& v) {
        // The block must arrive with the model's Lo of 5, which shows that the opener fills it
        // from the parapet before it asks.
        EXPECT_DOUBLE_EQ(v.lo, 5.0);
        v.lo = 10.0;
        v.l = 7.0;
        v.w1 = 1.5;
        v.w2 = 4.5;
        v.kh = 0.2;
        return forms::kIdOk;
    });
    EXPECT_TRUE(abutment::ui::EditCushionSlabForce(ok, fixture.document));
    const abutment::CParapetInfo& parapet = fixture.Model().GetParapetInfo();
    EXPECT_DOUBLE_EQ(parapet.m_dLo, 10.0);
    EXPECT_DOUBLE_EQ(parapet.m_dL, 7.0);
    EXPECT_DOUBLE_EQ(parapet.m_dW1, 1.5);
    EXPECT_DOUBLE_EQ(parapet.m_dW2, 4.5);
    EXPECT_DOUBLE_EQ(parapet.m_dKh, 0.2);
    // Only the parapet's bits 0x1 and 0x2 go: 0x1FEF becomes 0x1FEC.
    EXPECT_EQ(DoneBits(fixture.Model()), before & ~0x3);
    EXPECT_TRUE(fixture.document.IsModified());

    // A second document is needed because the first has already lost the two bits that this OK
    // must clear.
    AllDoneDocument unchanged;
    forms::ScriptedOpener same;
    // Answers OK and leaves the block as it came, so the clearing cannot depend on a changed
    // value.
    same.AnswerOk<abutment::ui::CushionForceValues>("CCushionForceInputDlg");
    EXPECT_TRUE(abutment::ui::EditCushionForceInput(same, unchanged.document));
    EXPECT_EQ(same.AskedFor().at(0).id, 265);
    // The expected bits come from one more new document, which lives until the end of this
    // statement, long enough to be read.
    EXPECT_EQ(DoneBits(unchanged.Model()), DoneBits(AllDoneDocument().Model()) & ~0x3);
}

}  // namespace

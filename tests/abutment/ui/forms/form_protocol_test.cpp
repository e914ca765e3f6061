// The input form protocol as the abutment's forms follow it: the settings exchange through the
// dialog opener, the calculation preconditions, and the two forms every program has.

#include <gtest/gtest.h>

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_body_option.h"
#include "abutment/ui/forms/form_base.h"
#include "common/ui/forms/dummy_frame.h"
#include "common/ui/forms/f_data_nothing.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

namespace abutment::ui {
namespace {

class TamsoloFakeContext : public FormContext {
public:
    TamsoloFakeContext() : m_messages(recorder) {}
    CTamsoloDoc& Document() override { return doc; }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override { ++viewUpdates; }

    test_support::GlobalsScope globals;
    CTamsoloDoc doc;
    forms::ScriptedOpener opener;
    platform::RecordingMessageService recorder;
    int viewUpdates = 0;

private:
    platform::ScopedMessageService m_messages;
};

// A settings form and a calculation form in the pattern the abutment's forms follow.
class BodyOptionForm : public CFormBase {
public:
    explicit BodyOptionForm(FormContext& context) : CFormBase(146, context) {}
    void Display() override {
        ++displays;
        CTarvoBodyOption body;
        Model().GetBodyOption(body);
        Out().SetText(1000, body.m_nStepCount == 0 ? "１段段差" : "２段段差");
    }
    bool OnSettings() {
        CTarvoBodyOption copy;
        Model().GetBodyOption(copy);
        return ExchangeSettings(
            {"CDataBodyDirectDlg", 146}, copy,
            [this](const CTarvoBodyOption& edited) { Model().SetBodyOption(edited); }, 0x7EF, true);
    }
    // The wall calculation's first two preconditions.
    bool OnCalculate(bool wallSized) {
        if (!RequireCalcDone(0x200, 0, kNoStabilityMessage)) return false;
        if (!RequireInput(wallSized, kNoWallSizeMessage)) return false;
        ++calculations;
        return true;
    }
    int displays = 0;
    int calculations = 0;
};

TEST(TamsoloFormProtocol, SettingsExchangeCopiesBackOnlyOnOk) {
    TamsoloFakeContext context;
    BodyOptionForm form(context);
    form.OnInitialUpdate();
    EXPECT_FALSE(form.IsFirstDisplay());
    EXPECT_EQ(form.Shown().Text(1000), "１段段差");

    // Cancel after editing the copy: nothing changes, nothing is cleared or displayed.
    context.doc.GetModel().SetCalcDone(0x7EF | 0x1800, 1);
    context.opener.Answer<CTarvoBodyOption>("CDataBodyDirectDlg", [](CTarvoBodyOption& b) {
        b.m_nStepCount = 1;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(form.OnSettings());
    CTarvoBodyOption body;
    context.doc.GetModel().GetBodyOption(body);
    EXPECT_EQ(body.m_nStepCount, 0);
    EXPECT_FALSE(context.doc.IsModified());
    EXPECT_NE(context.doc.GetModel().IsCalcDone(0x1, 0), 0);
    EXPECT_EQ(context.viewUpdates, 0);
    EXPECT_EQ(form.displays, 1);

    // OK: the copy goes back, the document is modified, the mask is cleared (quantities and cost
    // kept), the other views are updated and the form shows the new value.
    context.opener.Answer<CTarvoBodyOption>("CDataBodyDirectDlg", [](CTarvoBodyOption& b) {
        b.m_nStepCount = 1;
        return forms::kIdOk;
    });
    EXPECT_TRUE(form.OnSettings());
    context.doc.GetModel().GetBodyOption(body);
    EXPECT_EQ(body.m_nStepCount, 1);
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_EQ(context.doc.GetModel().IsCalcDone(0x1, 0), 0);
    EXPECT_EQ(context.doc.GetModel().IsCalcDone(0x200, 0), 0);
    EXPECT_NE(context.doc.GetModel().IsCalcDone(0x800, 0), 0);
    EXPECT_NE(context.doc.GetModel().IsCalcDone(0x1000, 0), 0);
    EXPECT_EQ(context.viewUpdates, 1);
    EXPECT_EQ(form.Shown().Text(1000), "２段段差");

    // OK with nothing changed still marks modified and clears.
    context.doc.SetModifiedFlag(false);
    context.doc.GetModel().SetCalcDone(0x1, 1);
    context.opener.AnswerOk<CTarvoBodyOption>("CDataBodyDirectDlg");
    EXPECT_TRUE(form.OnSettings());
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_EQ(context.doc.GetModel().IsCalcDone(0x1, 0), 0);
}

TEST(TamsoloFormProtocol, FailedPreconditionShowsItsMessageAndChangesNothing) {
    TamsoloFakeContext context;
    BodyOptionForm form(context);
    EXPECT_FALSE(form.OnCalculate(true));
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "安定計算を行っていません\n先に安定計算を行ってください");
    EXPECT_EQ(context.recorder.Shown()[0].caption, "");
    EXPECT_EQ(context.recorder.Shown()[0].icon, platform::MessageIcon::Warning);

    context.doc.GetModel().SetCalcDone(0x200, 1);
    EXPECT_FALSE(form.OnCalculate(false));
    ASSERT_EQ(context.recorder.Shown().size(), 2u);
    EXPECT_EQ(context.recorder.Shown()[1].text, "竪壁高または竪壁幅が設定されていません");
    EXPECT_EQ(form.calculations, 0);
    EXPECT_FALSE(context.doc.IsModified());

    EXPECT_TRUE(form.OnCalculate(true));
    EXPECT_EQ(form.calculations, 1);
}

TEST(TamsoloFormProtocol, EmptyAndNothingFormsTakeTheProgramsIds) {
    TamsoloFakeContext context;
    forms::CDummyFrame dummy(142, context);
    forms::CFDataNothing nothing(497, context);
    dummy.OnInitialUpdate();
    nothing.OnInitialUpdate();
    EXPECT_EQ(dummy.FormId(), 142);
    EXPECT_TRUE(dummy.Shown().Texts().empty());
    EXPECT_EQ(nothing.FormId(), 497);
    EXPECT_EQ(nothing.Shown().Text(forms::CFDataNothing::kMessageControl), "※入力項目はありません");
}

}  // namespace
}  // namespace abutment::ui

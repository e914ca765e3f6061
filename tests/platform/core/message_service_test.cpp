/*
 * Puts a recording message service in place for one block, asks it four questions and then checks
 * the answers given and what was recorded of each box.
 */
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RecordingMessageService, AnswersFromTheScriptThenWithTheFirstButtonAndKeepsEveryText) {
    const std::string previousCaption = DefaultCaption();
    SetDefaultCaption("Velquin");
    RecordingMessageService recorder;
    recorder.Script(MessageAnswer::No);
    recorder.Script(MessageAnswer::Cancel);
    {
        ScopedMessageService scope(recorder);
        EXPECT_EQ(ShowMessage("杭反力を計算しますか？", MessageIcon::Question, MessageButtons::YesNo), MessageAnswer::No);
        EXPECT_EQ(Messages().Show("保存しますか？", "ﾀｲﾌﾟⅠ", MessageIcon::Warning, MessageButtons::YesNoCancel),
                  MessageAnswer::Cancel);
        // Script used up: the answer of a user who presses Enter.
        EXPECT_EQ(ShowMessage("再試行", MessageIcon::Error, MessageButtons::RetryCancel), MessageAnswer::Retry);
        EXPECT_EQ(ShowMessage("完了"), MessageAnswer::Ok);
    }
    EXPECT_NE(&Messages(), &recorder);
    // Put back before the ASSERT below, which leaves the test at once when it fails and would let
    // the changed caption reach later tests.
    SetDefaultCaption(previousCaption);

    const auto& shown = recorder.Shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, "杭反力を計算しますか？");
    // ShowMessage was given no caption, so the default set above is recorded.
    EXPECT_EQ(shown[0].caption, "Velquin");
    EXPECT_EQ(shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(shown[1].caption, "ﾀｲﾌﾟⅠ");
    EXPECT_EQ(shown[1].buttons, MessageButtons::YesNoCancel);
    // The fourth call passed only its text, so this icon and the Ok button are ShowMessage's
    // defaults.
    EXPECT_EQ(shown[3].icon, MessageIcon::Warning);
    EXPECT_EQ(shown[3].buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace platform

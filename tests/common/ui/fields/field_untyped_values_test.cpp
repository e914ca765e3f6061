// What a number field does with a value nobody typed: its text keeps every stored digit however
// large the number, and a field the program wrote and the engineer only passed through stores
// nothing back into its member.

#include "common/ui/fields/field_editor.h"
#include "common/ui/fields/field_text.h"
#include "fake_field_host.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fields::FieldEditor;
using fields::FieldSpec;
using fields::RangeFamily;
using fields_test::FakeFieldHost;

// A field's text is not cut to the format's width: "%10.2f" of 1234567.891 is eleven characters.
TEST(FieldValueTextOfLargeValues, KeepsTheLastDigitBeyondTheFormatsWidth) {
    const struct {
        const char* format;
        double value;
        std::string shown;
    } cases[] = {
        {"%10.2f", 1234567.891, "1234567.891"},
        {"%10.2f", 1234567.89, "1234567.89"},
        {"%10.2f", 12345678.5, "12345678.50"},
        {"%10.0f", 1000000.0, "1000000"},
        {"%10.1f", -9876543.25, "-9876543.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " of " + c.shown);
        EXPECT_EQ(fields::FieldValueText(c.format, c.value), c.shown) << "the field's text drops a stored digit";
    }
}

// A held field (its typed value kept apart until it passes) showing a value the program wrote in
// fewer decimals than the member holds: the engineer tabs through it, then OK. The member keeps
// its value to the last bit; the three decimals the text shows are not read back into it.
TEST(HeldFieldTheProgramWrote, LeftWithoutTypingStoresNothing) {
    constexpr int kIdHeld = 1004;  // 0..100, "%10.3f"
    constexpr int kIdOther = 1001;
    double held = 1.0 / 3.0, other = 5.0;
    FieldEditor editor;
    FakeFieldHost host(editor);
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    editor.AddField(FieldSpec{kIdOther, {0, 1000, 0x05}, RangeFamily::A, "%10.2f"}, other);
    editor.AddField(FieldSpec{kIdHeld, {0, 100, 0x0A}, RangeFamily::Held, "%10.3f"}, held);
    editor.Open();

    held = 2.0 / 3.0;  // a value the program works out (a default button)
    editor.WriteText(kIdHeld, fields::NumberText("%10.3f", held));
    ASSERT_EQ(host.texts[kIdHeld], "0.667");
    EXPECT_TRUE(host.LeaveTo(kIdOther, kIdHeld));
    EXPECT_TRUE(host.LeaveTo(kIdHeld, kIdOther));
    EXPECT_TRUE(editor.OnOk());
    EXPECT_EQ(held, 2.0 / 3.0) << "the field stored its text 0.667 over the value the program wrote";
    EXPECT_EQ(other, 5.0);
    EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace

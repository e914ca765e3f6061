// The field core of the input dialogs: range messages of every family, reading typed text, and the
// protocol of leaving a field, OK and Cancel, driven through a stand-in for the controls.

#include "common/model/text/text_format.h"
#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "common/ui/fields/field_text.h"
#include "common/ui/fields/range_check.h"
#include "fake_field_host.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>
#include <string>

namespace {

using fields::FieldEditor;
using fields::FieldSpec;
using fields::FocusPlace;
using fields::Range;
using fields::RangeFamily;
using fields_test::FakeFieldHost;

// ---- messages ----

struct MessageCase {
    const char* what;
    std::string message;
    const char* expected;
};

TEST(RangeMessage, EachFamilyWritesTheBoundsInTheFieldsFormatWithItsWords) {
    const MessageCase cases[] = {
        {"A, both open", fields::RangeMessageA({0, 1000, 0x05}, "%10.2f"),
         "0.00より大1000.00より小 の範囲で入力してください"},
        {"A, integer bounds", fields::RangeMessageA({1, 30, 0x1A}, "%10.2f"), "1以上30以下 の範囲で入力してください"},
        {"A, integer bounds truncated", fields::RangeMessageA({1.9, 30.7, 0x1A}, "%10.2f"),
         "1以上30以下 の範囲で入力してください"},
        {"A, lower closed upper open", fields::RangeMessageA({0, 5, 0x09}, "%10.3f"),
         "0.000以上5.000より小 の範囲で入力してください"},
        {"A, comma-joined", fields::RangeMessageCommaJoined({0, 5, 0x05}, "%10.3f"),
         "0.000より大 , 5.000より小 の範囲で入力してください"},
        {"B, open bounds", fields::RangeMessageB({0, 100, 0x05}, "%10.2f"), "0.00 から 100.00 の範囲で入力してください"},
        {"B, closed bounds", fields::RangeMessageB({0, 10000, 0x0A}, "%10.3f"),
         "0.000 から 10000.000 の範囲で入力してください"},
        {"B, excluded lower bound marked", fields::RangeMessageB({0, 1000, 0x26}, "%10.3f"),
         "0.000(含まず) から 1000.000 の範囲で入力してください"},
        {"B, the mark only on an open lower bound", fields::RangeMessageB({0, 1000, 0x2A}, "%10.3f"),
         "0.000 から 1000.000 の範囲で入力してください"},
        {"A-held", fields::RangeMessageHeld({0, 100, 0x0A}, "%10.3f"), "0.000以上100.000以下の範囲で入力してください"},
        {"A-spaced, closed", fields::RangeMessageSpaced({0, 100, 0x03}, "%10.2f"),
         "0.00 以上 100.00 以下の範囲で入力してください"},
        {"A-spaced, open", fields::RangeMessageSpaced({0, 100, 0x00}, "%10.2f"),
         "0.00 より大きく 100.00 より小の範囲で入力してください"},
    };
    for (const MessageCase& c : cases) EXPECT_EQ(c.message, c.expected) << c.what;
}

TEST(RangeCheck, AnOpenBoundRefusesItsOwnValueAClosedOneAcceptsIt) {
    struct Case {
        double value;
        int flags;
        bool passes;
    };
    // Bounds 0 and 10.
    const Case cases[] = {
        {10.0, 0x01, false}, {10.0, 0x02, true}, {10.0, 0x00, true},   // upper open / closed / default closed
        {0.0, 0x04, false},  {0.0, 0x08, true},  {0.0, 0x00, true},    // lower
        {10.000001, 0x0A, false}, {-0.000001, 0x0A, false}, {5.0, 0x05, true},
        {NAN, 0x0A, false},  {INFINITY, 0x0A, false}, {-INFINITY, 0x0A, false},  // "nan", "inf" typed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fields::InRange(c.value, {0.0, 10.0, c.flags}), c.passes) << c.value << " flags " << c.flags;
    }
    // A-spaced: 0x01 lower closed, 0x02 upper closed.
    EXPECT_TRUE(fields::InSpacedRange(0.0, {0, 10, 0x01}));
    EXPECT_FALSE(fields::InSpacedRange(0.0, {0, 10, 0x02}));
    EXPECT_TRUE(fields::InSpacedRange(10.0, {0, 10, 0x02}));
    EXPECT_FALSE(fields::InSpacedRange(10.0, {0, 10, 0x01}));
}

// The kinds of text a user or an input method puts into a number field, and what each reads as
// (nothing: the text is refused).
struct TextKind {
    const char* what;
    const char* text;
    std::optional<double> value;
};
const TextKind kTextKinds[] = {
    {"plain", "12.5", 12.5},
    {"blanks around", "  -2.5\t ", -2.5},
    {"exponent", "-1e1", -10.0},
    {"full-width digits", "１２３", 123.0},
    {"full-width sign and point", "－１．５", -1.5},
    {"full-width plus, blank and exponent", "　＋１Ｅ１", 10.0},
    {"minus sign", "−３０", -30.0},
    {"point first", ".5", 0.5},
    {"point last", "５．", 5.0},
    {"minus zero", "-0", 0.0},
    {"tiny but held", "1e-300", 1e-300},
    {"empty", "", std::nullopt},
    {"blanks only", "   ", std::nullopt},
    {"decimal comma", "1,5", std::nullopt},
    {"hex", "0x1p4", std::nullopt},
    {"trailing letters", "12abc", std::nullopt},
    {"full-width trailing letter", "１２ａ", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"inf", "inf", std::nullopt},
    {"nan", "nan", std::nullopt},
    {"two points", "1.2.3", std::nullopt},
    {"point alone", ".", std::nullopt},
    {"sign alone", "-", std::nullopt},
    {"exponent without digits", "1e", std::nullopt},
    {"digits apart", "1 2", std::nullopt},
    {"underflows to 0", "1e-400", std::nullopt},
    {"loses its digits", "1e-310", std::nullopt},
    {"too large", "1e400", std::nullopt},
};

TEST(FieldText, ATextReadsOnlyWhenItIsWhollyOneNumber) {
    for (const TextKind& k : kTextKinds) {
        SCOPED_TRACE(k.what);
        const std::optional<double> read = fields::ParseNumberText(k.text);
        ASSERT_EQ(read.has_value(), k.value.has_value());
        if (!read) {
            EXPECT_TRUE(std::isnan(fields::ReadNumberText(k.text)));  // refused by every range check
            EXPECT_EQ(fields::ReadIntegerText(k.text), INT32_MIN);
            continue;
        }
        EXPECT_EQ(*read, *k.value);
        EXPECT_FALSE(std::signbit(*read) && *read == 0.0);  // "-0" is 0
    }
    EXPECT_EQ(fields::ReadIntegerText("12.9"), 12);
    EXPECT_EQ(fields::ReadIntegerText("－２．７"), -2);
    EXPECT_EQ(fields::ReadIntegerText("99999999999"), INT32_MAX);
}

// The program runs under a Japanese locale whose decimal sign may be a comma: the fields read a
// point all the same.
TEST(FieldText, AFieldReadsAPointWhateverTheProgramsLocale) {
    const char* const previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) == nullptr) continue;
        EXPECT_EQ(fields::ParseNumberText("1.5"), 1.5) << name;
        EXPECT_EQ(fields::ParseNumberText("1,5"), std::nullopt) << name;
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(FieldText, TextLimitsCountTheBytesOfTheShiftJisForm) {
    std::string full;
    for (int i = 0; i < 25; ++i) full += "あ";
    EXPECT_TRUE(fields::FitsByteLimit(full, 50));  // 25 full-width characters fill 50 bytes
    EXPECT_FALSE(fields::FitsByteLimit(full + "a", 50));
    EXPECT_EQ(fields::ClipToByteLimit(full + "a", 50), full);  // the 51st byte is refused
    // A full-width character that would straddle the limit is refused whole.
    EXPECT_EQ(fields::ClipToByteLimit("a" + full, 50), "a" + full.substr(0, 24 * 3));
    // Half-width katakana count one byte each.
    std::string kana;
    for (int i = 0; i < 50; ++i) kana += "ｱ";
    EXPECT_TRUE(fields::FitsByteLimit(kana, 50));
    EXPECT_EQ(fields::ClipToByteLimit(kana + "ｲ", 50), kana);
    EXPECT_TRUE(fields::FitsByteLimit("", 50));
}

// ---- the protocol ----

constexpr int kIdA = 1001;   // family A, 0 < x < 1000, "%10.2f"
constexpr int kIdB = 1002;   // family B, 0 <= x <= 100
constexpr int kIdNo = 1003;  // 1-based number, 1..30 as integers
constexpr int kIdHeld = 1004;  // family Held, 0..100, "%10.3f"

class FieldProtocol : public ::testing::Test {
protected:
    FieldProtocol() : host(editor), scope(messages) {
        editor.AddField(FieldSpec{kIdA, {0, 1000, 0x05}, RangeFamily::A, "%10.2f"}, a);
        editor.AddField(FieldSpec{kIdB, {0, 100, 0x0A}, RangeFamily::B, "%10.2f"}, b);
        FieldSpec number{kIdNo, {1, 30, 0x1A}, RangeFamily::A, "%10.0f"};
        number.oneBased = true;
        editor.AddField(number, index);
        editor.AddField(FieldSpec{kIdHeld, {0, 100, 0x0A}, RangeFamily::Held, "%10.3f"}, held);
        platform::SetDefaultCaption("Velquin");
        editor.Open();
    }
    std::size_t Shown() const { return messages.Shown().size(); }
    std::string LastText() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }

    double a = 12.5, b = 0.2, held = 7.0;
    std::int32_t index = 0;
    FieldEditor editor;
    FakeFieldHost host;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

TEST_F(FieldProtocol, OpeningShowsEveryFieldInItsFormatAndLeavesNothingPending) {
    EXPECT_EQ(host.texts[kIdA], "12.50");
    EXPECT_EQ(host.texts[kIdB], "0.20");
    EXPECT_EQ(host.texts[kIdNo], "1");  // index 0 shows as 1
    EXPECT_EQ(host.texts[kIdHeld], "7.000");
    EXPECT_EQ(editor.PendingEdit(), -1);
    EXPECT_FALSE(editor.IsWriting());
    EXPECT_FALSE(editor.IsChecking());
}

TEST_F(FieldProtocol, AFieldNeverTypedInIsNotCheckedButIsReformatted) {
    host.texts[kIdB] = "   0.2000";  // as if the control still held such text
    EXPECT_TRUE(host.LeaveTo(kIdB, kIdA));
    EXPECT_EQ(host.texts[kIdB], "0.20");
    EXPECT_EQ(Shown(), 0u);
}

// What was typed is stored as typed, and the field shows what is stored: the blanks and the zeros
// at the end go, the decimals that carry the value stay (a field of two decimals does not hide the
// third of a value that has one).
TEST_F(FieldProtocol, LeadingBlanksAndTrailingZerosDisappearWhenTheFieldIsLeftTypedDecimalsStay) {
    host.Type(kIdA, "   3.14159");
    EXPECT_TRUE(host.LeaveTo(kIdA, kIdB));
    EXPECT_EQ(a, 3.14159);
    EXPECT_EQ(host.texts[kIdA], "3.14159");
    EXPECT_EQ(editor.PendingEdit(), -1);
    host.Type(kIdA, "  3.1000000");
    EXPECT_TRUE(host.LeaveTo(kIdA, kIdB));
    EXPECT_EQ(a, 3.1);
    EXPECT_EQ(host.texts[kIdA], "3.10");
}

// ---- a value nobody edited ----

// The field's text for a stored value: its format's decimals, widened until the text gives the value
// back (at most six), so that no stored digit is hidden. The halves are where printf's rounding to
// even shows a different number: 0.5 in "%10.0f" prints "0", 2.5 prints "2", 999999.5 "1000000".
TEST(FieldValueText, AFieldShowsTheDecimalsOfItsFormatAndMoreWhereTheStoredValueHasMore) {
    const struct {
        const char* format;
        double value;
        std::string shown;
    } cases[] = {
        {"%10.0f", 600.0, "600"},
        {"%10.0f", 12.5, "12.5"},
        {"%10.0f", 0.5, "0.5"},
        {"%10.0f", 2.5, "2.5"},
        {"%10.0f", 612.5, "612.5"},
        {"%10.0f", 999999.5, "999999.5"},
        {"%10.0f", -7.25, "-7.25"},
        {"%10.1f", 1.5, "1.5"},
        {"%10.2f", 12.5, "12.50"},                 // never fewer decimals than the format's
        {"%10.2f", 0.1 + 0.2, "0.30"},             // 0.30000000000000004: the same double to 15 digits
        {"%10.3f", 600.0 + 0.123456, "600.123456"},
        {"%10.3f", 1.0 / 1024.0, "0.000977"},      // 0.0009765625: six decimals at most
        {"%10.1f", 25.0 / 3.0, "8.333333"},        // a ratio no decimal ends
        {"%10.2f", 1e-9, "0.00"},                  // six zeros say nothing: the format's own
        {"%10.0f", 1e-9, "0"},
        {"%10.2e", 200000.0, "2.00e+005"},
        {"%10.2e", 123456.0, "1.23456e+005"},
        {"%20.1f", 1e300, FormatNumberTrimmed("%20.1f", 1e300)},  // a double that large is whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " of " + std::to_string(c.value));
        EXPECT_EQ(fields::FieldValueText(c.format, c.value), c.shown);
    }
}

// The allowable ground reaction's field ("%10.0f") holding 12.5, left without a key pressed, and OK:
// the value stays 12.5, not the 12 that the format alone would show. A value no text gives back
// exactly (25/3) stays to its last bit too; typed back as it showed, it is no edit either. Only a
// text the engineer changed is read.
TEST(FieldProtocolUntouched, AFieldTheEngineerDidNotEditKeepsItsStoredValueToTheLastBit) {
    constexpr int kQa = 1, kRatio = 2, kHeld = 3, kOther = 9;
    FieldEditor editor;
    FakeFieldHost host(editor);
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    double qa = 12.5, ratio = 25.0 / 3.0, held = 0.5;
    editor.AddField(FieldSpec{kQa, {0, 1000000, 0x05}, RangeFamily::B, "%10.0f"}, qa);
    editor.AddField(FieldSpec{kRatio, {0, 1000, 0x05}, RangeFamily::A, "%10.1f"}, ratio);
    editor.AddField(FieldSpec{kHeld, {0, 100, 0x0A}, RangeFamily::Held, "%10.0f"}, held);
    editor.Open();
    EXPECT_EQ(host.texts[kQa], "12.5") << "the field hides the half that is stored";
    EXPECT_EQ(host.texts[kHeld], "0.5");
    for (const int id : {kQa, kRatio, kHeld}) EXPECT_TRUE(host.LeaveTo(id, kOther));
    ASSERT_TRUE(editor.OnOk());
    EXPECT_EQ(qa, 12.5) << "a field nobody edited stored the number it showed";
    EXPECT_EQ(ratio, 25.0 / 3.0) << "a field nobody edited stored the number it showed";
    EXPECT_EQ(held, 0.5) << "a held field nobody edited stored the number it showed";

    // Typed over and typed back as it was: no edit.
    host.Type(kRatio, "9");
    host.Type(kRatio, "8.333333");
    EXPECT_TRUE(host.LeaveTo(kRatio, kOther));
    EXPECT_EQ(ratio, 25.0 / 3.0);
    // A text the engineer changed is read as typed, even to the same number in other words.
    host.Type(kQa, "12");
    EXPECT_TRUE(host.LeaveTo(kQa, kOther));
    EXPECT_EQ(qa, 12.0);
    host.Type(kRatio, "8.3333330");
    EXPECT_TRUE(host.LeaveTo(kRatio, kOther));
    EXPECT_EQ(ratio, 8.333333);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(FieldProtocol, ARefusedValueStaysInTheMemberAndTheFieldStaysPendingUntilCorrected) {
    host.Type(kIdA, "1000");  // equal to the open upper bound
    EXPECT_FALSE(host.LeaveTo(kIdA, kIdB));
    ASSERT_EQ(Shown(), 1u);
    EXPECT_EQ(LastText(), "0.00より大1000.00より小 の範囲で入力してください");
    EXPECT_EQ(messages.Shown()[0].caption, "Velquin");
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
    EXPECT_EQ(host.focusedFields, std::vector<int>{kIdA});
    EXPECT_EQ(a, 1000.0);
    EXPECT_EQ(editor.PendingEdit(), kIdA);

    // OK checks it again and refuses; corrected, OK passes.
    EXPECT_FALSE(editor.OnOk());
    EXPECT_EQ(Shown(), 2u);
    host.Type(kIdA, "999.99");
    EXPECT_TRUE(editor.OnOk());
    EXPECT_EQ(a, 999.99);
    EXPECT_EQ(Shown(), 2u);
}

TEST_F(FieldProtocol, LeavingForCancelTheDialogOrNowhereChecksNothing) {
    for (const FocusPlace::Kind place : {FocusPlace::CancelButton, FocusPlace::Self, FocusPlace::Nowhere,
                                         FocusPlace::SheetOwner}) {
        host.Type(kIdB, "-5");
        EXPECT_TRUE(host.Leave(kIdB, {place, -1}));
        EXPECT_EQ(b, -5.0);  // read back all the same
        EXPECT_EQ(editor.PendingEdit(), kIdB);
    }
    EXPECT_EQ(Shown(), 0u);
    // Cancel closes without a message: the dialog has no modified flag.
    EXPECT_TRUE(editor.OnCancel());
    EXPECT_EQ(Shown(), 0u);
}

TEST_F(FieldProtocol, TheCheckIsOfThePendingFieldNotOfTheFieldLeft) {
    host.Type(kIdB, "101");
    EXPECT_TRUE(host.Leave(kIdB, {FocusPlace::CancelButton, -1}));  // no check yet
    // The user then goes from A to another control: B, still pending, is checked.
    EXPECT_FALSE(host.LeaveTo(kIdA, kIdNo));
    EXPECT_EQ(LastText(), "0.00 から 100.00 の範囲で入力してください");
    EXPECT_EQ(host.focusedFields, std::vector<int>{kIdB});
}

TEST_F(FieldProtocol, FocusComingBackIntoThePendingFieldChecksNothing) {
    host.Type(kIdB, "101");
    EXPECT_FALSE(host.LeaveTo(kIdB, kIdA));
    // The toolkit reports another control's focus loss late, the focus already back in B.
    EXPECT_TRUE(host.LeaveTo(kIdA, kIdB));
    EXPECT_EQ(Shown(), 1u);
}

TEST_F(FieldProtocol, AFocusChangeWhileTheMessageShowsChecksNothingMore) {
    // The message box takes the focus: the control loses it again while the first check runs.
    class Reentering : public platform::MessageService {
    public:
        explicit Reentering(FakeFieldHost& host) : host_(host) {}
        platform::MessageAnswer Show(const std::string&, const std::string&, platform::MessageIcon,
                                     platform::MessageButtons) override {
            ++count;
            host_.Leave(kIdB, {FocusPlace::Elsewhere, -1});
            return platform::MessageAnswer::Ok;
        }
        int count = 0;

    private:
        FakeFieldHost& host_;
    } reentering(host);
    platform::ScopedMessageService use(reentering);
    host.Type(kIdB, "200");
    EXPECT_FALSE(host.LeaveTo(kIdB, kIdA));
    EXPECT_EQ(reentering.count, 1);
}

TEST_F(FieldProtocol, AOneBasedFieldStoresTheTruncatedNumberLessOne) {
    host.Type(kIdNo, "2.7");
    EXPECT_TRUE(host.LeaveTo(kIdNo, kIdA));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(host.texts[kIdNo], "2");
    host.Type(kIdNo, "31");
    EXPECT_FALSE(host.LeaveTo(kIdNo, kIdA));
    EXPECT_EQ(LastText(), "1以上30以下 の範囲で入力してください");
    host.Type(kIdNo, "0");  // number 0 is below 1
    EXPECT_FALSE(editor.OnOk());
    EXPECT_EQ(index, -1);
}

TEST_F(FieldProtocol, AHeldValueReachesTheMemberOnlyOnceItPasses) {
    host.Type(kIdHeld, "100.5");
    EXPECT_FALSE(host.LeaveTo(kIdHeld, kIdA));
    EXPECT_EQ(LastText(), "0.000以上100.000以下の範囲で入力してください");
    EXPECT_EQ(held, 7.0);                   // never changed by a failed check
    EXPECT_EQ(host.texts[kIdHeld], "7.000");  // the refused text disappears
    EXPECT_EQ(host.focusedFields, std::vector<int>{kIdHeld});
    host.Type(kIdHeld, "100");
    EXPECT_TRUE(host.LeaveTo(kIdHeld, kIdA));
    EXPECT_EQ(held, 100.0);
    EXPECT_EQ(host.texts[kIdHeld], "100.000");
}

// Each kind of text in each kind of field: a number within the range is taken as it shows; a text
// that is no number is refused with the field's own range message, the value it had is kept and
// shown again, and OK then passes with that value.
TEST(FieldTextKinds, EachFieldTypeTakesANumberAndRefusesTheRest) {
    constexpr int kIdReal = 11, kIdCount = 12, kIdHeldReal = 13, kIdOneBased = 14, kIdOther = 20;
    struct FieldType {
        const char* what;
        int id;
        const char* message;
        const char* keptText;
    };
    const FieldType types[] = {
        {"family B real", kIdReal, "-1000.00 から 1000.00 の範囲で入力してください", "5.00"},
        {"family A integer count", kIdCount, "-1000以上1000以下 の範囲で入力してください", "7"},
        {"family Held real", kIdHeldReal, "-1000.000以上1000.000以下の範囲で入力してください", "-3.250"},
        {"1-based number", kIdOneBased, "-1000以上1000以下 の範囲で入力してください", "3"},
    };
    for (const FieldType& type : types) {
        for (const TextKind& k : kTextKinds) {
            SCOPED_TRACE(std::string(type.what) + ", " + k.what);
            platform::RecordingMessageService messages;
            platform::ScopedMessageService scope(messages);
            double real = 5.0, heldReal = -3.25;
            std::int32_t count = 7, index = 2;
            FieldEditor editor;
            FakeFieldHost host(editor);
            editor.AddField(FieldSpec{kIdReal, {-1000, 1000, 0x0A}, RangeFamily::B, "%10.2f"}, real);
            editor.AddField(FieldSpec{kIdCount, {-1000, 1000, 0x1A}, RangeFamily::A, "%10.0f"}, count);
            editor.AddField(FieldSpec{kIdHeldReal, {-1000, 1000, 0x0A}, RangeFamily::Held, "%10.3f"}, heldReal);
            FieldSpec oneBased{kIdOneBased, {-1000, 1000, 0x1A}, RangeFamily::A, "%10.0f"};
            oneBased.oneBased = true;
            editor.AddField(oneBased, index);
            editor.Open();
            const auto value = [&]() -> double {
                switch (type.id) {
                case kIdReal: return real;
                case kIdCount: return count;
                case kIdHeldReal: return heldReal;
                default: return index + 1.0;
                }
            };
            const double before = value();
            const bool integer = type.id == kIdCount || type.id == kIdOneBased;
            host.Type(type.id, k.text);
            const bool passed = host.LeaveTo(type.id, kIdOther);
            if (k.value) {
                EXPECT_TRUE(passed);
                EXPECT_TRUE(messages.Shown().empty());
                EXPECT_EQ(value(), integer ? std::trunc(*k.value) : *k.value);
                EXPECT_EQ(host.texts[type.id].find('-'), *k.value < 0 ? 0u : std::string::npos);
            } else {
                EXPECT_FALSE(passed);
                ASSERT_EQ(messages.Shown().size(), 1u);
                EXPECT_EQ(messages.Shown()[0].text, type.message);
                EXPECT_EQ(value(), before);
                EXPECT_EQ(host.texts[type.id], type.keptText);
                EXPECT_EQ(host.focusedFields, std::vector<int>{type.id});
                EXPECT_TRUE(editor.OnOk());  // the kept value stands
                EXPECT_EQ(value(), before);
                EXPECT_EQ(messages.Shown().size(), 1u);
            }
        }
    }
}

// A one-cell grid of a titled dialog, committing its cell through the shared step of value cells.
class OneCellGrid : public editgrid::GridLogic {
public:
    editgrid::Layout BuildLayout() const override { return {}; }
    bool CanEdit(int row, int col) const override { return row == 1 && col == 1; }
    void ValidateEdit(editgrid::Edit& edit, const FocusPlace& focus) override {
        const std::string shown = fields::NumberText("%10.3f", value);
        double typed = 0.0;
        if (!TakeValue(edit, focus, {-1000, 1000, 0x0A}, "%10.3f", "配筋の設定", shown, true, typed)) return;
        value = typed;
        edit.text = fields::NumberText("%10.3f", value);
    }
    double value = 2.5;
};

TEST(FieldTextKinds, AGridCellTakesANumberAndRefusesTheRestKeepingItsValue) {
    for (const TextKind& k : kTextKinds) {
        SCOPED_TRACE(k.what);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scope(messages);
        OneCellGrid grid;
        editgrid::Edit edit{1, 1, k.text, false};
        grid.ValidateEdit(edit, {FocusPlace::Control, 1525});
        if (k.value) {
            EXPECT_FALSE(edit.cancel);
            EXPECT_EQ(grid.value, *k.value);
            EXPECT_TRUE(messages.Shown().empty());
            EXPECT_EQ(edit.text.find('-'), *k.value < 0 ? 0u : std::string::npos);
        } else {
            EXPECT_TRUE(edit.cancel);
            EXPECT_EQ(grid.value, 2.5);
            EXPECT_EQ(edit.text, "2.500");
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].text, "-1000.000以上1000.000以下 の範囲で入力してください");
            EXPECT_EQ(messages.Shown()[0].caption, "配筋の設定");
        }
    }
}

TEST_F(FieldProtocol, ATextThatIsNoNumberWaitsForItsCheckWhereverTheFocusWent) {
    host.Type(kIdA, "12abc");
    EXPECT_TRUE(host.Leave(kIdA, {FocusPlace::Nowhere, -1}));  // another program took the focus
    EXPECT_EQ(host.texts[kIdA], "12abc");                        // nothing read, nothing reformatted
    EXPECT_EQ(a, 12.5);
    EXPECT_FALSE(editor.OnOk());
    EXPECT_EQ(LastText(), "0.00より大1000.00より小 の範囲で入力してください");
    EXPECT_EQ(a, 12.5);
    EXPECT_EQ(host.texts[kIdA], "12.50");
    // Taken out of use meanwhile, the field keeps its value.
    host.Type(kIdA, "abc");
    editor.OnFieldLeft(kIdA);
    editor.SetFieldInUse(kIdA, false);
    EXPECT_EQ(a, 12.5);
    EXPECT_EQ(editor.PendingEdit(), -1);
}

TEST_F(FieldProtocol, ARefusedHugeValueKeepsItsTypedTextNotHundredsOfDigits) {
    for (const char* typed : {"1e300", "-1e308", "１ｅ３００"}) {
        SCOPED_TRACE(typed);
        host.Type(kIdA, typed);
        EXPECT_FALSE(host.LeaveTo(kIdA, kIdB));
        EXPECT_EQ(host.texts[kIdA], typed);
        EXPECT_FALSE(editor.OnOk());
        EXPECT_LE(host.texts[kIdA].size(), fields::kLongestShownNumber);
        host.Type(kIdHeld, typed);  // a held field shows its stored value again
        EXPECT_FALSE(host.LeaveTo(kIdHeld, kIdB));
        EXPECT_EQ(host.texts[kIdHeld], "7.000");
        EXPECT_EQ(held, 7.0);
        host.Type(kIdA, "12.5");
        EXPECT_TRUE(editor.OnOk());
    }
}

// The column section range tells its two open bounds apart with " , ", and otherwise behaves as
// family A: the refused value stays in the member and the field stays pending.
TEST(FieldProtocolCommaJoined, ARefusedValueIsToldWithTheBoundsApartAndStaysPending) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    FieldEditor editor;
    FakeFieldHost host(editor);
    double bottom = 1.0;
    editor.AddField(FieldSpec{kIdA, {0.5, 2.5, 0x05}, RangeFamily::CommaJoined, "%10.3f"}, bottom);
    editor.Open();
    host.Type(kIdA, "2.5");
    EXPECT_FALSE(host.LeaveTo(kIdA, kIdB));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "0.500より大 , 2.500より小 の範囲で入力してください");
    EXPECT_EQ(bottom, 2.5);
    EXPECT_EQ(editor.PendingEdit(), kIdA);
    host.Type(kIdA, "2.499");
    EXPECT_TRUE(host.LeaveTo(kIdA, kIdB));
    EXPECT_EQ(editor.PendingEdit(), -1);
}

TEST_F(FieldProtocol, CancelWithChangesAsksAndNoKeepsTheDialogWithItsEdits) {
    editor.SetModified(true);
    host.Type(kIdB, "50");
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(editor.OnCancel());
    ASSERT_EQ(Shown(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "変更を無効にしてよろしいですか");
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Question);
    EXPECT_EQ(messages.Shown()[0].caption, "Velquin");
    EXPECT_FALSE(editor.IsClosing());
    EXPECT_EQ(host.texts[kIdB], "50");
    messages.Script(platform::MessageAnswer::Yes);
    EXPECT_TRUE(editor.OnCancel());
    EXPECT_TRUE(editor.IsClosing());
}

TEST_F(FieldProtocol, APageAnsweringNoToItsCancelQuestionChecksItsPendingFieldAgain) {
    editor.SetModified(true);
    host.Type(kIdB, "150");
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(editor.OnQueryCancel());
    ASSERT_EQ(Shown(), 2u);
    EXPECT_EQ(LastText(), "0.00 から 100.00 の範囲で入力してください");
}

TEST_F(FieldProtocol, AFieldTakenOutOfUseDropsARefusedValueAndKeepsAGoodOne) {
    // Refused, then taken out of use: back to the value it opened with.
    host.Type(kIdB, "150");
    EXPECT_FALSE(host.LeaveTo(kIdB, kIdA));
    editor.SetFieldInUse(kIdB, false);
    EXPECT_EQ(b, 0.2);
    EXPECT_EQ(editor.PendingEdit(), -1);
    EXPECT_TRUE(editor.OnOk());
    // Typed but not yet checked when it went out of use: kept when it would pass.
    editor.SetFieldInUse(kIdB, true);
    EXPECT_EQ(host.texts[kIdB], "0.20");
    host.Type(kIdB, "30");
    editor.OnFieldLeft(kIdB);
    editor.SetFieldInUse(kIdB, false);
    EXPECT_EQ(b, 30.0);
    // A passed value stays the accepted one.
    editor.SetFieldInUse(kIdB, true);
    host.Type(kIdB, "-1");
    editor.OnFieldLeft(kIdB);
    editor.SetFieldInUse(kIdB, false);
    EXPECT_EQ(b, 30.0);
    // Out of use, leaving the control reads nothing from the placeholder it shows.
    editor.WriteText(kIdB, "*****");
    editor.OnFieldLeft(kIdB);
    EXPECT_EQ(b, 30.0);
}

TEST_F(FieldProtocol, TheAcceptedHandlerHearsOfEachPendingFieldThatPassesAndOfNoOther) {
    std::vector<int> accepted;
    editor.SetOnAccepted([&](int id) { accepted.push_back(id); });
    host.Type(kIdB, "101");
    EXPECT_FALSE(host.LeaveTo(kIdB, kIdA));  // refused: not told
    host.Type(kIdB, "100");
    EXPECT_TRUE(host.LeaveTo(kIdB, kIdA));
    host.texts[kIdA] = "3";  // not typed: read back, never pending
    EXPECT_TRUE(host.LeaveTo(kIdA, kIdB));
    host.Type(kIdA, "4");
    EXPECT_TRUE(host.Leave(kIdA, {FocusPlace::CancelButton, -1}));  // not checked yet
    EXPECT_TRUE(editor.OnOk());
    EXPECT_EQ(accepted, (std::vector<int>{kIdB, kIdA}));
}

TEST_F(FieldProtocol, CheckRangeTellsWithTheCallersCaptionAndMovesNoFocus) {
    EXPECT_TRUE(editor.CheckRange(5.0, {0, 5, 0x0A}, "%10.2f", "配筋の設定"));
    EXPECT_FALSE(editor.CheckRange(5.0, {0, 5, 0x09}, "%10.2f", "配筋の設定"));
    ASSERT_EQ(Shown(), 1u);
    EXPECT_EQ(messages.Shown()[0].caption, "配筋の設定");
    EXPECT_EQ(LastText(), "0.00以上5.00より小 の範囲で入力してください");
    EXPECT_FALSE(editor.CheckSpacedRange(-1.0, {0, 100, 0x03}, "%10.2f"));
    EXPECT_EQ(messages.Shown()[1].caption, "Velquin");
    EXPECT_TRUE(host.focusedFields.empty());
}

// ---- a sheet of pages ----

TEST(EditSheetProtocol, OkAppliesEveryPageAndTheFailingOneTakesTheFocus) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    double v0 = 1, v1 = 2;
    FieldEditor page0, page1;
    page0.AddField(FieldSpec{10, {0, 10, 0x0A}, RangeFamily::B, "%10.1f"}, v0);
    page1.AddField(FieldSpec{20, {0, 10, 0x0A}, RangeFamily::B, "%10.1f"}, v1);
    FakeFieldHost host0(page0), host1(page1);
    fields::EditSheet sheet;
    sheet.AddPage(page0);
    sheet.AddPage(page1);
    page0.Open();
    page1.Open();

    // A value typed on the second page, the user then on the first page's tab.
    host1.Type(20, "11");
    EXPECT_TRUE(host1.Leave(20, {FocusPlace::SheetOwner, -1}));
    EXPECT_FALSE(sheet.OnOk());
    EXPECT_EQ(host1.focusedFields, std::vector<int>{20});
    EXPECT_TRUE(host0.focusedFields.empty());
    EXPECT_EQ(messages.Shown().size(), 1u);

    // Cancel asks only once a page told the sheet that data changed.
    EXPECT_TRUE(sheet.OnCancel(0));
    EXPECT_EQ(messages.Shown().size(), 1u);
    page0.SetClosing(false);
    page1.SetClosing(false);
    sheet.NotifyModified();
    messages.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(sheet.OnCancel(0));
    EXPECT_EQ(messages.Shown().back().text, "変更を無効にしてよろしいですか");

    host1.Type(20, "10");
    EXPECT_TRUE(sheet.OnOk());
    EXPECT_EQ(v1, 10.0);
}

}  // namespace

namespace {
TEST(FieldText, ALimitedEditTakesOnlyWhatFitsOfAnInsertion) {
    std::string full;
    for (int i = 0; i < 24; ++i) full += "あ";  // 48 bytes
    EXPECT_EQ(fields::LimitTypedText(full, full + "い", 50), full + "い");
    EXPECT_EQ(fields::LimitTypedText(full + "い", full + "いう", 50), full + "い");  // the 51st and 52nd bytes
    EXPECT_EQ(fields::LimitTypedText(full, full + "ab", 50), full + "ab");
    // Typed in the middle, the text after the caret stays.
    EXPECT_EQ(fields::LimitTypedText("x" + full + "y", "xう" + full + "y", 50), "x" + full + "y");
    EXPECT_EQ(fields::LimitTypedText("x" + full, "xz" + full, 50), "xz" + full);
    // A paste is cut to the room left.
    EXPECT_EQ(fields::LimitTypedText("", full + full, 50), full + "あ");
}

// An insertion with a character that Shift-JIS cannot hold is not taken at all: the edit keeps the
// text it had (the view then names the character).
TEST(FieldText, ALimitedEditTakesNoCharacterTheDocumentCannotStore) {
    EXPECT_EQ(fields::LimitTypedText("橋台", "橋台é", 50), "橋台");
    EXPECT_EQ(fields::LimitTypedText("", "𠮷野家", 50), "");
    EXPECT_EQ(fields::LimitTypedText("橋台", "橋台〜", 50), "橋台〜");
    EXPECT_EQ(fields::UnstorableCharactersMessage("橋台〜"), "");
}
}  // namespace

namespace {

// A dialog recomputes what follows from a value once the value has passed: never for a refused one,
// and for a held value only once it stands in the member.
TEST_F(FieldProtocol, OnlyAValueThatPassedIsReportedAccepted) {
    std::vector<std::pair<int, double>> accepted;
    editor.SetOnAccepted([&](int id) { accepted.emplace_back(id, id == kIdHeld ? held : a); });
    host.Type(kIdA, "0");
    EXPECT_FALSE(host.LeaveTo(kIdA, kIdB));
    host.Type(kIdHeld, "200");
    EXPECT_FALSE(host.LeaveTo(kIdHeld, kIdA));
    EXPECT_TRUE(accepted.empty());
    host.Type(kIdHeld, "50");
    EXPECT_TRUE(host.LeaveTo(kIdHeld, kIdA));
    host.Type(kIdA, "25");
    EXPECT_TRUE(editor.OnOk());  // OK checks the pending field and reports it too
    const std::vector<std::pair<int, double>> expected{{kIdHeld, 50.0}, {kIdA, 25.0}};
    EXPECT_EQ(accepted, expected);
}

// A family-B field that holds the typed value apart: the message keeps the family's " から ", but
// the member never takes a refused value and the field shows the stored one again, so that OK at
// once passes with it.
TEST_F(FieldProtocol, AFamilyBFieldHoldingItsTypedValueStoresItOnlyOncePassed) {
    constexpr int kIdHeldB = 1005;
    double coordinate = -1.25;
    FieldSpec setup{kIdHeldB, {-2.5, 2.5, 0x0A}, RangeFamily::B, "%10.3f"};
    setup.holdTyped = true;
    editor.AddField(setup, coordinate);
    editor.Open();
    host.Type(kIdHeldB, "2.6");
    EXPECT_FALSE(host.LeaveTo(kIdHeldB, kIdA));
    EXPECT_EQ(LastText(), "-2.500 から 2.500 の範囲で入力してください");
    EXPECT_EQ(coordinate, -1.25);
    EXPECT_EQ(host.texts[kIdHeldB], "-1.250");
    EXPECT_TRUE(editor.OnOk());
    EXPECT_EQ(coordinate, -1.25);
    host.Type(kIdHeldB, "2.5");
    EXPECT_TRUE(host.LeaveTo(kIdHeldB, kIdA));
    EXPECT_EQ(coordinate, 2.5);
}

}  // namespace

namespace {

// A field that holds its typed value apart must never write a held copy back over a value that the
// program set since (a "規定値" button), when a mode change then takes the field out of use: neither
// a copy of an unchanged text read when the field was left, nor a typed value the program's text
// replaced before it was checked.
TEST_F(FieldProtocol, AHeldCopyNeverComesBackOverAValueTheProgramSetSince) {
    constexpr int kIdHeldB = 1005;
    double coordinate = 1.0;
    FieldSpec setup{kIdHeldB, {-2.5, 2.5, 0x0A}, RangeFamily::B, "%10.3f"};
    setup.holdTyped = true;
    editor.AddField(setup, coordinate);
    editor.Open();
    struct Field {
        int id;
        double& member;
        double programValue;
    };
    for (const Field& f : {Field{kIdHeld, held, 42.0}, Field{kIdHeldB, coordinate, -2.0}}) {
        SCOPED_TRACE(f.id);
        // Left without a change of its text.
        EXPECT_TRUE(host.LeaveTo(f.id, kIdA));
        f.member = f.programValue;
        editor.WriteText(f.id, fields::NumberText("%10.3f", f.member));
        editor.SetFieldInUse(f.id, false);
        EXPECT_EQ(f.member, f.programValue);
        editor.SetFieldInUse(f.id, true);
        EXPECT_EQ(host.texts[f.id], fields::NumberText("%10.3f", f.programValue));

        // Typed and left for Cancel (not checked), then the program sets its value.
        host.Type(f.id, "1.5");
        EXPECT_TRUE(host.Leave(f.id, {FocusPlace::CancelButton, -1}));
        f.member = f.programValue / 2.0;
        editor.WriteText(f.id, fields::NumberText("%10.3f", f.member));
        editor.SetFieldInUse(f.id, false);
        EXPECT_EQ(f.member, f.programValue / 2.0);
        editor.SetFieldInUse(f.id, true);
        EXPECT_TRUE(editor.OnOk());
        EXPECT_EQ(f.member, f.programValue / 2.0);
    }
    EXPECT_EQ(Shown(), 0u);
}

}  // namespace

// A field left while no window has the focus (a drop-down list's popup has it) is checked later:
// the engineer then typing into another field does not make it forgotten. Each family: a value that
// passes reaches the member by OK, one that is refused keeps OK from closing, with its own message
// and the focus back in it.
TEST_F(FieldProtocol, AFieldLeftUncheckedIsCheckedBeforeTheNextOneTypedInto) {
    struct Case {
        int id;
        const char* typed;
        bool passes;
        double* member;  // nullptr: the 1-based index
        double stored;   // the member after OK
    };
    const Case cases[] = {
        {kIdA, "500", true, &a, 500.0},
        {kIdA, "1000", false, &a, 1000.0},  // family A keeps the refused value, pending
        {kIdB, "50", true, &b, 50.0},
        {kIdHeld, "55", true, &held, 55.0},
        {kIdHeld, "101", false, &held, 7.0},  // never stored
        {kIdNo, "5", true, nullptr, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " typed " + c.typed);
        a = 12.5, b = 0.2, held = 7.0, index = 0;
        messages.Clear();
        host.focusedFields.clear();
        editor.Open();
        host.Type(c.id, c.typed);
        // The list opens: the field is read back, its check waits.
        EXPECT_TRUE(host.Leave(c.id, {FocusPlace::Nowhere, -1}));
        // The list is closed, another field is typed into, OK.
        const int other = c.id == kIdB ? kIdA : kIdB;
        host.Type(other, c.id == kIdB ? "20" : "30");
        EXPECT_EQ(editor.OnOk(), c.passes) << "OK passed over a refused value, or refused a good one";
        const double member = c.member != nullptr ? *c.member : static_cast<double>(index);
        EXPECT_EQ(member, c.stored) << "the value typed before the other field was lost";
        if (c.passes) {
            EXPECT_EQ(Shown(), 0u) << LastText();
            EXPECT_FALSE(editor.HasEditToCheck());
        } else {
            EXPECT_EQ(Shown(), 1u);
            EXPECT_EQ(host.focusedFields, std::vector<int>{c.id}) << "the focus did not go back to the refused field";
        }
    }
}

// A field taken out of use while it waits for its check drops its refused value, and the check
// passes over it.
TEST_F(FieldProtocol, AWaitingFieldTakenOutOfUseIsNotCheckedAndDropsItsRefusedValue) {
    host.Type(kIdB, "101");
    EXPECT_TRUE(host.Leave(kIdB, {FocusPlace::Nowhere, -1}));
    host.Type(kIdA, "30");
    editor.SetFieldInUse(kIdB, false);
    EXPECT_TRUE(editor.OnOk());
    EXPECT_EQ(b, 0.2);
    EXPECT_EQ(a, 30.0);
    EXPECT_EQ(Shown(), 0u);
}

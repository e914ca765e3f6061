#include "platform/core/cp932.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

std::string TwoBytes(unsigned code) {
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// The one code point of a UTF-8 text of one BMP character, else nothing.
std::optional<char32_t> SingleCharacter(const std::string& s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.size() == 1 && b(0) < 0x80) return b(0);
    if (s.size() == 2 && (b(0) & 0xE0) == 0xC0) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    if (s.size() == 3 && (b(0) & 0xF0) == 0xE0) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    return std::nullopt;
}

bool IsRawByte(char32_t c) { return c >= 0xF700 && c <= 0xF7FF; }

bool IsLead(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrail(unsigned b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// Codes that CP932 holds twice and Windows never writes: the NEC-selected IBM extensions (ED40-EEEC,
// EEEF-EEFC), the NEC row 13 copies of JIS X 0208 symbols (≒≡∫ √⊥∠ ∵∩∪), and the IBM copies of
// row 13 and JIS symbols (Ⅰ-Ⅹ ￢ ㈱ № ℡ ∵).
const std::set<unsigned>& SecondaryCodes() {
    static const std::set<unsigned> codes = [] {
        std::set<unsigned> s;
        const std::pair<unsigned, unsigned> ranges[] = {{0xED40, 0xEEEC}, {0xEEEF, 0xEEFC}, {0x8790, 0x8792},
                                                        {0x8795, 0x8797}, {0x879A, 0x879C}, {0xFA4A, 0xFA54},
                                                        {0xFA58, 0xFA5B}};
        for (const auto& [first, last] : ranges)
            for (unsigned code = first; code <= last; ++code)
                if (IsTrail(code & 0xFF)) s.insert(code);
        return s;
    }();
    return codes;
}

// The character the C library's "CP932" converter makes of `bytes`, as UTF-8; nothing when it makes
// no one character of them.
std::optional<std::string> ConverterCharacter(const std::string& bytes) {
    const iconv_t converter = iconv_open("UTF-8", "CP932");
    std::string in = bytes;
    char out[16];
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out;
    std::size_t outLeft = sizeof out;
    const std::size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
    const std::string character(out, outPtr);
    if (!SingleCharacter(character)) return std::nullopt;
    return character;
}

// The compiled table (tools/generate_cp932_table.py) is the C library's: every code the converter
// decodes reads as the converter's character, and every code it refuses keeps its bytes.
TEST(Cp932Codes, TheCompiledTableIsTheConvertersTable) {
    int differ = 0;
    const auto check = [&](const std::string& bytes, unsigned code) {
        const std::optional<std::string> expected = ConverterCharacter(bytes);
        const std::string read = Cp932ToUtf8(bytes);
        const std::optional<char32_t> c = SingleCharacter(read);
        const bool kept = !c || IsRawByte(*c);
        // The decoder keeps as bytes what the converter refuses, and a code that decodes to the
        // stand-in of a kept byte.
        const bool character = expected && !IsRawByte(*SingleCharacter(*expected));
        const bool same = character ? read == *expected : kept;
        if (!same && ++differ <= 10)
            ADD_FAILURE() << std::hex << "code " << code << " reads as " << read << ", the converter's is "
                          << expected.value_or("nothing") << ": run tools/generate_cp932_table.py";
    };
    for (unsigned b = 0; b < 0x100; ++b)
        if (!IsLead(b)) check(std::string(1, static_cast<char>(b)), b);
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLead(lead)) continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
            if (IsTrail(trail)) check(TwoBytes(lead << 8 | trail), lead << 8 | trail);
    }
    EXPECT_EQ(differ, 0);
}

TEST(Cp932Codes, EveryDoubleByteCodeDecodesAndWindowsFormsComeBackUnchanged) {
    int decoded = 0;
    std::set<unsigned> changedByRoundTrip;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLead(lead)) continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (!IsTrail(trail)) continue;
            const unsigned code = lead << 8 | trail;
            const std::string text = Cp932ToUtf8(TwoBytes(code));
            const std::optional<char32_t> c = SingleCharacter(text);
            if (!c || IsRawByte(*c)) continue;
            ++decoded;
            const std::string back = Utf8ToCp932(text);
            if (back == TwoBytes(code)) continue;
            changedByRoundTrip.insert(code);
            // The other code must hold the same character and be stable itself.
            ASSERT_EQ(back.size(), 2u) << std::hex << code;
            EXPECT_EQ(Cp932ToUtf8(back), text) << std::hex << code;
            EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(back)), back) << std::hex << code;
        }
    }
    // JIS X 0208 6879 + NEC row 13 83 + NEC-selected IBM 374 + IBM 388 + user-defined 1880.
    EXPECT_EQ(decoded, 9604);

    EXPECT_EQ(SecondaryCodes().size(), 398u);
    EXPECT_EQ(changedByRoundTrip, SecondaryCodes());
}

TEST(Cp932Codes, DuplicateCharactersEncodeToTheCodeWindowsWrites) {
    struct Case {
        unsigned stored;
        unsigned written;
    };
    const Case cases[] = {
        {0x8754, 0x8754}, {0xFA4A, 0x8754},                    // Ⅰ: NEC row 13 over IBM
        {0xFA59, 0x8782}, {0xFA58, 0x878A},                    // № ㈱
        {0xEEEF, 0xFA40}, {0xFA40, 0xFA40},                    // ⅰ: IBM over NEC-selected
        {0xEEF9, 0x81CA}, {0xFA54, 0x81CA},                    // ￢: JIS over both
        {0x879A, 0x81E6}, {0xFA5B, 0x81E6},                    // ∵
        {0x8790, 0x81E0}, {0x8791, 0x81DF}, {0x879C, 0x81BE},  // ≒ ≡ ∪: JIS over row 13
        {0xEEFA, 0xFA55}, {0xEEFB, 0xFA56}, {0xEEFC, 0xFA57},  // ￤ ＇ ＂
        {0xED40, 0xFA5C}, {0xEEEC, 0xFC4B},                    // 纊 ... 黑: first and last kanji
        {0x8793, 0x8793}, {0x8798, 0x8798}, {0x8799, 0x8799},  // ∮ ∟ ⊿ exist only in row 13
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(TwoBytes(c.stored))), TwoBytes(c.written)) << std::hex << c.stored;
}

TEST(Cp932Codes, UserDefinedAreaMapsToPrivateUseFromE000) {
    char32_t expected = 0xE000;
    for (unsigned lead = 0xF0; lead <= 0xF9; ++lead)
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (!IsTrail(trail)) continue;
            const std::string text = Cp932ToUtf8(TwoBytes(lead << 8 | trail));
            ASSERT_EQ(text, Utf8(expected)) << std::hex << (lead << 8 | trail);
            EXPECT_EQ(Utf8ToCp932(text), TwoBytes(lead << 8 | trail));
            ++expected;
        }
    EXPECT_EQ(expected, char32_t{0xE758});
}

TEST(Cp932Codes, SingleBytesAreAsciiAndHalfWidthKatakana) {
    for (unsigned b = 0; b < 0x80; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Cp932ToUtf8(byte), byte) << b;
        EXPECT_EQ(Utf8ToCp932(byte), byte) << b;
        // Beside a two-byte character the byte goes through the code tables, as in a Japanese text.
        EXPECT_EQ(Cp932ToUtf8(byte + "\x82\xA0"), byte + "あ") << b << " reads otherwise beside あ";
    }
    for (unsigned b = 0xA1; b <= 0xDF; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string kana = Utf8(0xFF61 + (b - 0xA1));
        EXPECT_EQ(Cp932ToUtf8(byte), kana) << b;
        EXPECT_EQ(Utf8ToCp932(kana), byte) << b;
    }
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(Cp932ToUtf8(withNul), withNul);
}

// Texts of the programs and the bytes Windows writes for them.
TEST(Cp932Texts, RoundTripThroughTheWindowsBytes) {
    struct Case {
        const char* utf8;
        std::string cp932;
    };
    const Case cases[] = {
        {"ﾀｲﾌﾟⅠ", "\xC0\xB2\xCC\xDF\x87\x54"},
        {"ﾀｲﾌﾟⅡ", "\xC0\xB2\xCC\xDF\x87\x55"},
        {"杭反力", "\x8D\x59\x94\xBD\x97\xCD"},
        {"上部工反力", "\x8F\xE3\x95\x94\x8D\x48\x94\xBD\x97\xCD"},
        {"①", "\x87\x40"},
        {"～", "\x81\x60"},  // U+FF5E
        {"－", "\x81\x7C"},  // U+FF0D
        {"∥", "\x81\x61"},   // U+2225
        {"￢", "\x81\xCA"},
        {"＼", "\x81\x5F"},
        {"㎡", "\x87\x75"},
        {"フーチング", "\x83\x74\x81\x5B\x83\x60\x83\x93\x83\x4F"},
        {"橋脚 P1 (kN)", "\x8B\xB4\x8B\x72 P1 (kN)"},
        {"\\~", "\\~"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
        EXPECT_EQ(Cp932Length(c.utf8), c.cp932.size()) << c.utf8;
    }
}

// Bytes that are no CP932 character read as U+F700 + byte and are written back unchanged, so a
// damaged or cut text survives a save.
TEST(Cp932Texts, BytesOutsideTheCodePageSurviveUnchanged) {
    struct Case {
        std::string cp932;
        const char* utf8;
    };
    const Case cases[] = {
        {"\x80", "\uF780"},
        {"\xA0", "\uF7A0"},
        {"\xFD\xFE\xFF", "\uF7FD\uF7FE\uF7FF"},
        {"\x82", "\uF782"},                  // lead byte at the end
        {"\x82 ", "\uF782 "},                // lead byte before a byte that cannot follow it
        {"\x85\x40", "\uF785@"},             // unassigned row
        {"\xFC\x4C", "\uF7FCL"},             // past the last IBM extension
        {"\x85\x82\xA0", "\uF785あ"},         // a lead byte of an empty row, then a whole character
        {"a\x80\xE0", "a\uF780\uF7E0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8);
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932);
    }
}

TEST(Cp932Texts, EveryTwoByteSequenceSurvivesExceptSecondaryCodes) {
    for (unsigned first = 0; first < 0x100; ++first)
        for (unsigned second = 0; second < 0x100; ++second) {
            const unsigned code = first << 8 | second;
            if (SecondaryCodes().contains(code)) continue;
            const std::string bytes = TwoBytes(code);
            ASSERT_EQ(Utf8ToCp932(Cp932ToUtf8(bytes)), bytes) << std::hex << code;
        }
}

TEST(Cp932Texts, TextCutAtAnyByteSurvives) {
    const std::string whole = Utf8ToCp932("上部工反力 ﾀｲﾌﾟⅡ ①～㎡");
    for (std::size_t n = 0; n <= whole.size(); ++n) {
        const std::string cut = whole.substr(0, n);
        EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(cut)), cut) << n;
    }
}

TEST(Cp932Texts, CharactersOutsideTheCodePage) {
    struct Case {
        std::string utf8;
        std::string cp932;
    };
    const Case cases[] = {
        {"€", "?"},
        {"a한b", "a?b"},
        {"\U0001F600", "?"},
        {"\u301C", "\x81\x60"},  // WAVE DASH as Linux input methods type it: the ～ of CP932
        {"\u2212", "\x81\x7C"},  // MINUS SIGN: the － of CP932
        {"\uF780", "\x80"},
        {"\xC3", "?"},            // UTF-8 cut inside a character
        {"a\xFF" "b", "a?b"},
        {"\xED\xA0\x80", "???"},  // a surrogate is no character
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(Cp932Length("€uro"), 4u);
}

TEST(Cp932Texts, IsLeadByteAtTheRangeEdges) {
    const std::pair<unsigned, bool> cases[] = {{0x40, false}, {0x80, false}, {0x81, true}, {0x9F, true},
                                               {0xA0, false}, {0xA1, false}, {0xDF, false}, {0xE0, true},
                                               {0xFC, true},  {0xFD, false}, {0xFF, false}};
    for (const auto& [byte, lead] : cases) EXPECT_EQ(IsCp932LeadByte(static_cast<unsigned char>(byte)), lead) << byte;
}

// A document's text is read and written again on every save: after the first save the bytes, and
// the text read from them, must stay as they are, whatever bytes the document held. Checked on
// bytes of every kind drawn at random, weighted towards lead bytes and the rows where one character
// has several codes.
void ExpectStableAfterOneSave(const std::string& bytes) {
    const std::string text = Cp932ToUtf8(bytes);
    const std::string saved = Utf8ToCp932(text);
    ASSERT_EQ(Cp932ToUtf8(saved), text) << testing::PrintToString(bytes);
    ASSERT_EQ(Utf8ToCp932(Cp932ToUtf8(saved)), saved) << testing::PrintToString(bytes);
}

TEST(Cp932Texts, StableAfterOneSaveForRandomBytes) {
    std::mt19937 random(932);
    std::vector<unsigned char> pool;
    for (unsigned b = 0; b < 0x100; ++b) pool.push_back(static_cast<unsigned char>(b));
    for (unsigned b : {0x81u, 0x87u, 0xEDu, 0xEEu, 0xFAu, 0xFBu, 0xFCu})
        for (int k = 0; k < 12; ++k) pool.push_back(static_cast<unsigned char>(b));
    for (unsigned b = 0x40; b <= 0x5C; ++b) pool.push_back(static_cast<unsigned char>(b));
    for (unsigned b = 0xE0; b <= 0xFC; ++b) pool.push_back(static_cast<unsigned char>(b));
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::uniform_int_distribution<int> length(0, 16);
    for (int i = 0; i < 200000; ++i) {
        std::string bytes(static_cast<std::size_t>(length(random)), '\0');
        for (char& b : bytes) b = static_cast<char>(pool[pick(random)]);
        ExpectStableAfterOneSave(bytes);
    }
}

// The fault this guards: a lead byte without a valid partner (kept as U+F700 + byte) before a
// character with several codes, whose preferred code starts with a byte that could be that lead
// byte's partner. EE EE is no character, EE EC is 黑, whose preferred code is FC 4B; written as
// EE FC 4B the text would read back as ＂K. Every lead byte before every code of every character
// with several codes, and before the codes that follow another stray lead byte.
TEST(Cp932Texts, StrayLeadByteBeforeACharacterWithSeveralCodesIsStable) {
    EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8("\xEE\xEE\xEC")), "\xEE\xEE\xEC");
    EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(Cp932ToUtf8("\xEE\xEE\xEC"))), "\uF7EE黑");

    std::set<unsigned> severalCodes = SecondaryCodes();
    for (const unsigned code : SecondaryCodes()) {
        const std::string preferred = Utf8ToCp932(Cp932ToUtf8(TwoBytes(code)));
        severalCodes.insert(static_cast<unsigned char>(preferred[0]) << 8 | static_cast<unsigned char>(preferred[1]));
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLead(lead)) continue;
        for (const unsigned code : severalCodes) {
            const std::string stray(1, static_cast<char>(lead));
            ExpectStableAfterOneSave(stray + TwoBytes(code));
            ExpectStableAfterOneSave(stray + stray + TwoBytes(code) + "K");
        }
    }
}

TEST(Cp932Texts, ConvertsOnSeveralThreadsAtOnce) {
    const std::string utf8 = "上部工反力 ﾀｲﾌﾟⅠ \u301C€";
    const std::string expected = Utf8ToCp932(utf8);
    const std::string decoded = Cp932ToUtf8(expected);
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i)
                if (Utf8ToCp932(utf8) != expected || Cp932ToUtf8(expected) != decoded) ++failures[t];
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// What a text field refuses before a document would store it as '?': each such character once, in
// the order typed; characters with a code (kanji, kana, half-width katakana, the JIS twins of the
// same shape that input methods type) are held.
TEST(Cp932Texts, NamesTheCharactersItCannotHoldOnce) {
    const struct {
        const char* typed;
        std::vector<std::string> refused;
    } cases[] = {
        {"é𠮷🍣—橋台", {"é", "𠮷", "🍣"}},
        {"橋台 A-1 ﾀｲﾌﾟⅠ ①", {}},
        {"〜−—", {}},  // stored as the code page's ～－―
        {"?", {}},
        {"éaé😀", {"é", "😀"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(CharactersCp932CannotHold(c.typed), c.refused);
        // Whatever is not named is stored as something other than '?'.
        if (c.refused.empty()) EXPECT_EQ(Utf8ToCp932(c.typed).find('?'), std::string(c.typed).find('?'));
    }
}

}  // namespace
}  // namespace platform

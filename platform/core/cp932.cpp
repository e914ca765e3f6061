#include "platform/core/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

// The code tables are glibc's "CP932" converter's, compiled in (cp932_decode_table.inc, written by
// tools/generate_cp932_table.py: asking the converter for each code took a fortieth of a start).
// Decoding reads the compiled table itself; the encoding map of every character that CP932 can hold
// is set up in memory on first use, which a start that only reads Japanese texts never pays. Both are
// table look-ups, so the converter's state is never shared between threads.
//
// Several characters have two or three CP932 codes: JIS X 0208 row 2 and NEC row 13 share ≒ ≡ ∫ √ ⊥
// ∠ ∵ ∩ ∪; NEC row 13 and the IBM extensions share Ⅰ-Ⅹ № ℡ ㈱ (and ∵); the NEC-selected IBM
// extensions (ED40-EEFC) repeat the kanji, ⅰ-ⅹ and ￢ ￤ ＇ ＂ of the IBM extensions (FA40-FC4B); ￢ also
// sits at 81CA. Decoding keeps each code's character; encoding picks one code per character as Windows
// does, so a document written here holds the bytes an engineer's Windows copy writes:
//   JIS X 0208 first, then NEC row 13, then the IBM extensions; the NEC-selected IBM extensions never.
// So Ⅰ → 8754, ⅰ → FA40, ∵ → 81E6, ￢ → 81CA, 纊 → FA5C.

namespace platform {

namespace {

constexpr char32_t kNone = 0xFFFFFFFF;     // table hole: not a code point
constexpr char32_t kRawByteBase = 0xF700;  // U+F700 + byte keeps a byte that is not CP932

#include "platform/core/cp932_decode_table.inc"

constexpr bool IsLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
constexpr bool IsTrail(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// The character of a two-byte code, kNone where the pair is none. kTwoByte runs through the leads
// (0x81-0x9F, then 0xE0-0xFC) and, within each, the 188 trails (0x40-0xFC without 0x7F). A code that
// decodes to a raw-byte stand-in is none: it could not be told apart from the byte.
char32_t TwoByteChar(unsigned char lead, unsigned char trail) {
    if (!IsLead(lead) || !IsTrail(trail)) return kNone;
    const unsigned leadIndex = lead <= 0x9F ? lead - 0x81u : lead - 0xE0u + 31u;
    const unsigned trailIndex = trail < 0x7F ? trail - 0x40u : trail - 0x41u;
    const char32_t c = kTwoByte[leadIndex * 188u + trailIndex];
    return c >= kRawByteBase && c <= kRawByteBase + 0xFF ? kNone : c;
}

// True when the decoder takes `lead` and `next` as one two-byte character.
bool Pairs(unsigned char lead, unsigned char next) { return TwoByteChar(lead, next) != kNone; }

// Lower is preferred when one character has several codes.
int EncodingRank(std::uint16_t code) {
    const unsigned lead = code >> 8;
    if (lead == 0x87) return 1;                     // NEC special characters (row 13)
    if (lead >= 0xFA && lead <= 0xFC) return 2;     // IBM extensions
    if (lead == 0xED || lead == 0xEE) return 3;     // NEC-selected IBM extensions
    if (lead >= 0xF0 && lead <= 0xF9) return 4;     // user-defined area
    return 0;                                        // single bytes and JIS X 0208
}

class IconvHandle {
public:
    IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~IconvHandle() { iconv_close(handle_); }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    // Converts one complete input; nothing when the converter refuses any of it.
    std::optional<std::string> Convert(std::string_view input) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::string in(input);
        char out[16];
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        char* outPtr = out;
        std::size_t outLeft = sizeof out;
        if (iconv(handle_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
            return std::nullopt;
        return std::string(out, outPtr);
    }

private:
    iconv_t handle_;
};

std::string Utf32Le(char32_t c) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((c >> (8 * i)) & 0xFF);
    return s;
}

// The codes of one character, the one Windows writes first; unused places hold 0.
using CodeChoices = std::array<std::uint16_t, 3>;

// The codes of every character, built from the decoding table on first use.
std::unordered_map<char32_t, CodeChoices> MakeEncodeTable() {
    std::vector<std::pair<std::uint16_t, char32_t>> codes;
    for (unsigned b = 0; b < 0x100; ++b)
        if (kSingleByte[b] != kNone) codes.emplace_back(static_cast<std::uint16_t>(b), kSingleByte[b]);
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead)
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
            if (const char32_t c = TwoByteChar(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
                c != kNone)
                codes.emplace_back(static_cast<std::uint16_t>(lead << 8 | trail), c);
    std::unordered_map<char32_t, CodeChoices> encode;
    for (const auto& [code, c] : codes) {
        CodeChoices& choices = encode[c];
        // Stable by rank: of equal ranks the code met first stays in front.
        std::size_t at = 0;
        while (at < choices.size() && choices[at] != 0 && EncodingRank(choices[at]) <= EncodingRank(code)) ++at;
        if (at == choices.size()) continue;
        std::copy_backward(choices.begin() + static_cast<std::ptrdiff_t>(at), choices.end() - 1, choices.end());
        choices[at] = code;
    }
    return encode;
}

const std::unordered_map<char32_t, CodeChoices>& EncodeTable() {
    static const std::unordered_map<char32_t, CodeChoices> encode = MakeEncodeTable();
    return encode;
}

// Characters outside the tables that glibc still encodes, one way: the JIS forms of the symbols that
// Microsoft's table maps otherwise (〜 U+301C → 8160, ‖ U+2016 → 8161, − U+2212 → 817C, — U+2014 → 815C,
// ¢ £ ¬ → 8191 8192 81CA, ¥ → 5C, ‾ → 7E). Linux input methods and pasted text often carry these, and
// they read back as the CP932 character. Accepted only when the result is one CP932 character.
std::optional<std::string> EncodeByConverter(char32_t c) {
    thread_local IconvHandle encoder("CP932", "UTF-32LE");
    std::optional<std::string> out = encoder.Convert(Utf32Le(c));
    if (!out) return std::nullopt;
    const auto first = static_cast<unsigned char>(out->empty() ? 0 : (*out)[0]);
    if (out->size() == 1 && !IsLead(first)) return out;
    if (out->size() == 2 && IsLead(first) && IsTrail(static_cast<unsigned char>((*out)[1]))) return out;
    return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Next code point of UTF-8 text, advancing `pos`; nothing for a malformed sequence (one byte skipped).
std::optional<char32_t> NextUtf8(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    int extra;
    char32_t c;
    char32_t minimum;
    if (lead < 0x80) { ++pos; return lead; }
    if (lead >= 0xC2 && lead <= 0xDF) { extra = 1; c = lead & 0x1F; minimum = 0x80; }
    else if (lead >= 0xE0 && lead <= 0xEF) { extra = 2; c = lead & 0x0F; minimum = 0x800; }
    else if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; c = lead & 0x07; minimum = 0x10000; }
    else { ++pos; return std::nullopt; }
    if (pos + extra >= s.size()) { ++pos; return std::nullopt; }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) { ++pos; return std::nullopt; }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) { ++pos; return std::nullopt; }
    pos += extra + 1;
    return c;
}

// The code of a character for the bytes written so far. A stray lead byte kept by the decoder
// (U+F700 + byte) must not take the first byte of the next character as its partner, or the text
// would read back as another character, and change again with every save. So after such a byte the
// character takes the first of its codes that the byte cannot pair with; the code it was read
// from is always one.
std::uint16_t ChooseCode(const CodeChoices& choices, std::optional<unsigned char> strayLead) {
    if (strayLead) {
        for (const std::uint16_t code : choices) {
            if (code == 0) break;
            const auto first = static_cast<unsigned char>(code > 0xFF ? code >> 8 : code);
            if (!Pairs(*strayLead, first)) return code;
        }
    }
    return choices[0];
}

}  // namespace

bool IsCp932LeadByte(unsigned char byte) { return IsLead(byte); }

std::string Cp932ToUtf8(std::string_view cp932) {
    // CP932's bytes below 0x80 are ASCII: a text of them alone (a table's number line, a new
    // document's names) reads as itself.
    if (std::all_of(cp932.begin(), cp932.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; }))
        return std::string(cp932);
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    for (std::size_t i = 0; i < cp932.size();) {
        const auto b = static_cast<unsigned char>(cp932[i]);
        if (IsLead(b) && i + 1 < cp932.size()) {
            if (const char32_t c = TwoByteChar(b, static_cast<unsigned char>(cp932[i + 1])); c != kNone) {
                AppendUtf8(out, c);
                i += 2;
                continue;
            }
        }
        // A single byte; a lead byte without a valid second byte stands for itself.
        const char32_t c = kSingleByte[b];
        AppendUtf8(out, c != kNone ? c : kRawByteBase + b);
        ++i;
    }
    return out;
}

std::string Utf8ToCp932(std::string_view utf8) {
    const auto& encode = EncodeTable();
    std::string out;
    out.reserve(utf8.size());
    std::optional<unsigned char> strayLead;  // the last byte written, when it is a kept lead byte
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::optional<char32_t> c = NextUtf8(utf8, pos);
        const std::optional<unsigned char> previousStray = strayLead;
        strayLead.reset();
        if (!c) { out += '?'; continue; }
        if (*c >= kRawByteBase && *c <= kRawByteBase + 0xFF) {
            const auto byte = static_cast<unsigned char>(*c - kRawByteBase);
            out += static_cast<char>(byte);
            if (IsLead(byte)) strayLead = byte;
        } else if (auto it = encode.find(*c); it != encode.end()) {
            const std::uint16_t code = ChooseCode(it->second, previousStray);
            if (code > 0xFF) out += static_cast<char>(code >> 8);
            out += static_cast<char>(code & 0xFF);
        } else if (std::optional<std::string> bytes = EncodeByConverter(*c)) {
            out += *bytes;
        } else {
            out += '?';
        }
    }
    return out;
}

std::size_t Cp932Length(std::string_view utf8) { return Utf8ToCp932(utf8).size(); }

std::vector<std::string> CharactersCp932CannotHold(std::string_view utf8) {
    std::vector<std::string> refused;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const std::optional<char32_t> c = NextUtf8(utf8, pos);
        if (pos <= start) pos = start + 1;  // never stand still on a broken sequence
        const std::string character(utf8.substr(start, pos - start));
        // Held when the code page has a code for it. The few characters that have a code of the
        // same shape under another number ("〜" U+301C, "−" U+2212, "—" U+2014) are held as that
        // code, as a Japanese input method types either form; only what would be stored as '?' is not.
        if (c && (*c == '?' || Utf8ToCp932(character) != "?")) continue;
        bool seen = false;
        for (const std::string& r : refused) seen = seen || r == character;
        if (!seen) refused.push_back(character);
    }
    return refused;
}

}  // namespace platform

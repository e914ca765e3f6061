#include "common/model/text/text_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <locale.h>
#include <stdexcept>
#include <string_view>

namespace {

// Makes the calling thread format numbers in the "C" locale while it lives; other threads and the
// process locale are untouched.
class ScopedCLocale {
public:
    ScopedCLocale() : previous_(uselocale(CLocale())) {}
    ~ScopedCLocale() { uselocale(previous_); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    static locale_t CLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return c;
    }
    locale_t previous_;
};

// One printf conversion of a double, split into what snprintf formats and what is done here.
struct Conversion {
    std::string flags;      // of "-+ #0"
    int width = 0;          // 0: none
    std::string precision;  // ".N" as written, or empty
    char type = 'f';
};

constexpr std::string_view kFlagChars = "-+ #0";
constexpr std::string_view kFloatingTypes = "fFeEgGaA";

[[noreturn]] void RejectFormat(const char* format, const char* why) {
    throw std::invalid_argument(std::string("number format \"") + format + "\": " + why);
}

// Parses the conversion that starts after the '%' at pos; returns the position after it.
std::size_t ParseConversion(const char* format, std::string_view text, std::size_t pos, Conversion& c) {
    while (pos < text.size() && kFlagChars.find(text[pos]) != std::string_view::npos) c.flags += text[pos++];
    const auto readDigits = [&](int& number) {
        const std::size_t start = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
        number = 0;
        if (pos > start) {
            const auto [end, ec] = std::from_chars(text.data() + start, text.data() + pos, number);
            if (ec != std::errc()) RejectFormat(format, "width or precision too large");
        }
    };
    readDigits(c.width);
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t start = pos++;
        int ignored = 0;
        readDigits(ignored);
        c.precision = std::string(text.substr(start, pos - start));
    }
    if (pos < text.size() && text[pos] == 'l') ++pos;
    if (pos >= text.size() || kFloatingTypes.find(text[pos]) == std::string_view::npos)
        RejectFormat(format, "not a conversion of a double");
    c.type = text[pos];
    return pos + 1;
}

std::string PrintInCLocale(const std::string& conversion, double value) {
    ScopedCLocale cLocale;
    const int size = std::snprintf(nullptr, 0, conversion.c_str(), value);
    if (size < 0) return {};
    std::string out(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), conversion.c_str(), value);
    out.resize(static_cast<std::size_t>(size));
    return out;
}

// "2.00e+05" -> "2.00e+005": the exponent has at least three digits.
void WidenExponent(std::string& text) {
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string::npos || e + 1 >= text.size()) return;
    const std::size_t digits = text.size() - (e + 2);
    if (digits < 3) text.insert(e + 2, 3 - digits, '0');
}

// A printed negative number all of whose digits are zeros ("-0.0", "-0", "-0.00e+00", "-0x0p+0"):
// the value rounded to zero at the printed precision.
bool RoundsToZero(std::string_view printed) {
    if (printed.empty() || printed.front() != '-') return false;
    std::string_view mantissa = printed.substr(1);
    if (mantissa.starts_with("0x") || mantissa.starts_with("0X")) mantissa.remove_prefix(2);
    const std::size_t exponent = mantissa.find_first_of("eEpP");
    if (exponent != std::string_view::npos) mantissa = mantissa.substr(0, exponent);
    bool digit = false;
    for (const char ch : mantissa) {
        if (ch == '0') digit = true;
        else if (ch != '.') return false;
    }
    return digit;
}

// Pads to the field width as printf does: blanks on the left, blanks on the right with '-', zeros
// after the sign (and after "0x") with '0' for a finite value.
void PadToWidth(std::string& text, const Conversion& c, double value) {
    if (text.size() >= static_cast<std::size_t>(c.width)) return;
    const std::size_t fill = static_cast<std::size_t>(c.width) - text.size();
    if (c.flags.find('-') != std::string::npos) {
        text.append(fill, ' ');
    } else if (c.flags.find('0') != std::string::npos && std::isfinite(value)) {
        std::size_t at = (!text.empty() && (text[0] == '-' || text[0] == '+' || text[0] == ' ')) ? 1 : 0;
        if (text.compare(at, 2, "0x") == 0 || text.compare(at, 2, "0X") == 0) at += 2;
        text.insert(at, fill, '0');
    } else {
        text.insert(0, fill, ' ');
    }
}

// A number no field can hold: not finite, or in fixed notation beyond 1e15, with more whole digits
// than a double carries (its last digits would be noise, and it is wider than any column of a form
// or a page). Only a value no dialog accepts gets there; the calculations, the print and the panes
// refuse such a document, and this is the last guard before a text.
constexpr double kWidestFixed = 1e15;

bool Printable(const Conversion& c, double value) {
    if (!std::isfinite(value)) return false;
    const bool fixed = c.type == 'f' || c.type == 'F';
    return !fixed || std::fabs(value) <= kWidestFixed;
}

// What stands in the field instead: asterisks over its width (three without one).
std::string Overflowed(int width) { return std::string(static_cast<std::size_t>(width > 0 ? width : 3), '*'); }

}  // namespace

std::string FormatNumber(const char* printfFormat, double value) {
    if (printfFormat == nullptr) throw std::invalid_argument("number format missing");
    const std::string_view text(printfFormat);
    std::string out;
    bool converted = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t percent = text.find('%', pos);
        out.append(text.substr(pos, percent == std::string_view::npos ? std::string_view::npos : percent - pos));
        if (percent == std::string_view::npos) break;
        if (percent + 1 < text.size() && text[percent + 1] == '%') {
            out += '%';
            pos = percent + 2;
            continue;
        }
        if (converted) RejectFormat(printfFormat, "more than one conversion");
        Conversion c;
        pos = ParseConversion(printfFormat, text, percent + 1, c);
        if (!Printable(c, value)) {
            out += Overflowed(c.width);
        } else {
            const std::string conversion = "%" + c.flags + c.precision + c.type;
            std::string number = PrintInCLocale(conversion, value);
            // A value that rounds to zero at the precision (a negative zero, or −0.04 printed "%.1f")
            // is printed as zero, without a sign that says nothing: "0.0", never "-0.0".
            if (RoundsToZero(number)) number = PrintInCLocale(conversion, 0.0);
            if (c.type != 'a' && c.type != 'A') WidenExponent(number);
            PadToWidth(number, c, value);
            out += number;
        }
        converted = true;
    }
    if (!converted) RejectFormat(printfFormat, "no conversion");
    return out;
}

bool FormatsAsNumber(const char* printfFormat, double value) {
    if (printfFormat == nullptr) throw std::invalid_argument("number format missing");
    const std::string_view text(printfFormat);
    for (std::size_t pos = text.find('%'); pos != std::string_view::npos; pos = text.find('%', pos)) {
        if (pos + 1 < text.size() && text[pos + 1] == '%') {
            pos += 2;
            continue;
        }
        Conversion c;
        ParseConversion(printfFormat, text, pos + 1, c);
        return Printable(c, value);
    }
    RejectFormat(printfFormat, "no conversion");
}

std::string FormatNumberTrimmed(const char* printfFormat, double value) {
    std::string text = FormatNumber(printfFormat, value);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string FormatWithThousands(double amount) {
    if (!std::isfinite(amount) || std::fabs(amount) > kWidestFixed) return Overflowed(10);  // the "%10.0f" field
    char buffer[32];  // up to kWidestFixed: at most 16 digits and a sign
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, 0);
    const std::string_view number(buffer, ec == std::errc() ? static_cast<std::size_t>(end - buffer) : 0);

    const bool negative = !number.empty() && number.front() == '-';
    const std::string_view digits = negative ? number.substr(1) : number;
    if (digits.find_first_not_of('0') == std::string_view::npos) return "0";

    std::string out = negative ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

namespace {

// Full-width forms of the half-width katakana U+FF61..U+FF9F, in code order.
constexpr char32_t kFullWidthKana[] =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
static_assert(std::size(kFullWidthKana) == 0xFF9F - 0xFF61 + 2);

// Full-width form of a printable ASCII character. The quotation marks take the JIS forms ” and ’
// (＂ and ＇ exist in the code page only among the IBM extensions, which not every Shift-JIS
// reader knows); all others take their fullwidth forms U+FF01..U+FF5E, which the code page holds.
char32_t FullWidthAscii(unsigned char c) {
    if (c == ' ') return U'\u3000';
    if (c == '"') return U'\u201D';
    if (c == '\'') return U'\u2019';
    return U'\uFF01' + (c - '!');
}

void AppendUtf8(std::string& out, char32_t c) {
    // Only characters of the Basic Multilingual Plane above U+07FF reach here: three bytes.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
}

// U+FF61..U+FF9F encoded in UTF-8: EF BD A1..BF and EF BE 80..9F. Returns the code point, or 0.
char32_t HalfWidthKanaAt(std::string_view text, std::size_t i) {
    if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != 0xEF) return 0;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    const auto third = static_cast<unsigned char>(text[i + 2]);
    const bool kana = (second == 0xBD && third >= 0xA1 && third <= 0xBF) ||
                      (second == 0xBE && third >= 0x80 && third <= 0x9F);
    if (!kana) return 0;
    return 0xF000 | ((second & 0x3F) << 6) | (third & 0x3F);
}

}  // namespace

std::string ToFullWidthText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() * 3);
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c <= 0x7E) {
            AppendUtf8(out, FullWidthAscii(c));
            ++i;
        } else if (const char32_t kana = HalfWidthKanaAt(utf8, i); kana != 0) {
            AppendUtf8(out, kFullWidthKana[kana - 0xFF61]);
            i += 3;
        } else {
            out += utf8[i++];  // control characters, other characters and stray bytes as they are
        }
    }
    return out;
}

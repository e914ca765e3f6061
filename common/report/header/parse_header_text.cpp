// The $-codes of header and footer texts, turned into runs of plain text (CPrintFormInfo).

#include "common/report/format/print_form_info.h"
#include "common/report/header/print_element.h"
#include "common/model/text/text_format.h"
#include "common/report/text/report_text.h"

#include <ctime>

namespace {

std::string DateText(const std::optional<std::tm>& now) {
    // Ten characters, as many as a real date with a four-digit year.
    if (!now) return "    -  -  ";
    // tm_year counts from 1900 and tm_mon from 0: 124, 2 and 5 give "2024/03/05".
    return report::FormatText("%4d/%2.2d/%2.2d", now->tm_year + 1900, now->tm_mon + 1, now->tm_mday);
}

std::string TimeText(const std::optional<std::tm>& now) {
    if (!now) return "  :  :  ";
    return report::FormatText("%2.2d:%2.2d:%2.2d", now->tm_hour, now->tm_min, now->tm_sec);
}

}  // namespace

std::optional<std::tm> LocalClockNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // time reports failure as -1. localtime_r writes into the caller's struct, so no shared static
    // buffer is involved.
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) return std::nullopt;
    return local;
}

// One clock reading serves the whole text, so a date and a time in it cannot fall on different
// sides of midnight.
void CPrintFormInfo::ParseHeaderText(std::string_view text, CPrintElementRoot& root) const {
    ParseHeaderText(text, root, LocalClockNow());
}

void CPrintFormInfo::ParseHeaderText(std::string_view text, CPrintElementRoot& root,
                                     const std::optional<std::tm>& now) const {
    // Only the runs are dropped; fonts already created in the root stay usable.
    root.RemoveAll();
    std::string current;
    bool underline = false;
    const auto chapterNumber = [&](bool fullWidth) {
        if (m_run.chapterNumber <= 0 || !m_bChapterNumbering) return std::string("  ");
        const std::string digits = std::to_string(m_run.chapterNumber);
        return fullWidth ? ToFullWidthText(digits) : digits;
    };
    for (std::size_t i = 0; i < text.size();) {
        // Stepping by whole characters keeps a multi-byte character together in its run.
        const std::size_t length = report::CharLength(text, i);
        if (text[i] != '$') {
            current.append(text.substr(i, length));
            i += length;
            continue;
        }
        if (i + 1 >= text.size()) break;  // a lone '$' at the end
        const char code = text[i + 1];
        const std::size_t codeLength = report::CharLength(text, i + 1);
        // Replacements go to the output and are not scanned again, so a '$' in a document path is
        // printed as it is.
        switch (code) {
        case '$': current += '$'; break;
        case 'D': case 'd': current += DateText(now); break;
        case 'T': case 't': current += TimeText(now); break;
        case 'F': current += m_run.documentPath; break;
        case 'f': current += m_run.documentTitle; break;
        case 'N': current += chapterNumber(true); break;
        case 'n': current += chapterNumber(false); break;
        case 'S': case 's': current += m_run.chapterName; break;
        case 'U': case 'u':
            // The text so far is closed with the old underline state before the switch:
            // "ab$Ucd$Uef" gives "ab" plain, "cd" underlined, "ef" plain. An empty stretch adds no
            // run, so "$U$U" leaves nothing.
            if (!current.empty()) {
                root.Add(CPrintElement(std::move(current), underline));
                // A moved-from string has an unspecified value, so it is cleared before reuse.
                current.clear();
            }
            underline = !underline;
            break;
        default: break;  // an unknown code vanishes with its character
        }
        i += 1 + codeLength;
    }
    // The last run has no code after it to close it.
    if (!current.empty()) root.Add(CPrintElement(std::move(current), underline));
}

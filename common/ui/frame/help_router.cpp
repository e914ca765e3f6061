/*
 * Turns a help command into one viewer call, or a warning box when no topic can be shown.
 * RunHelpCommand tests for the book before it looks at the command, so a missing book is reported
 * even for an unknown command. The parser and the text builders keep no state and open no window.
 */
#include "common/ui/frame/help_router.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include "platform/core/message_service.h"

namespace mainframe {

namespace {
void ShowHelpMessage(const std::string& text) {
    platform::ShowMessage(text, platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}
}  // namespace

std::map<std::uint32_t, std::string> ParseContextMap(const std::string& text) {
    std::map<std::uint32_t, std::string> pages;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string id, page;
        if (!(fields >> id >> page) || id[0] == '#') continue;
        char* end = nullptr;
        errno = 0;
        const unsigned long value = std::strtoul(id.c_str(), &end, 0);
        // errno is cleared first because strtoul sets it only on failure. Base 0 reads 0x0096 as
        // 150, but also 010 as octal 8.
        if (end == id.c_str() || *end != '\0' || errno != 0 || value > 0xFFFFFFFFul) continue;
        // A later line with the same id replaces the earlier page.
        pages[static_cast<std::uint32_t>(value)] = page;
    }
    return pages;
}

std::string MissingHelpFileMessage(const std::filesystem::path& book) {
    return "Not Exist Html Help File\n\n   File Path [ " + book.string() + " ]";
}

std::string UnknownContextMessage(const std::filesystem::path& book, std::uint32_t data) {
    // For data 0x20096 the text is 0x20000 + 0x0096(150).
    const unsigned high = data & 0xFFFF0000u, low = data & 0xFFFFu;
    char ids[64];
    std::snprintf(ids, sizeof ids, "0x%x + 0x%04x(%d)", high, low, static_cast<int>(low));
    return "Error Context ID\n\n   File Path [ " + book.string() + " ]\n  ContextID [" + ids + "]";
}

std::uint32_t FormHelpContext(int formId, int frameResourceId) {
    return kHelpResourceBase + static_cast<std::uint32_t>(formId >= 0 ? formId : frameResourceId);
}

void RunHelpCommand(std::uint32_t data, int command, const std::filesystem::path& book, HelpViewer& viewer,
                    std::span<const int> parentIds) {
    // With an error code the check does not throw; a path that cannot be queried counts as
    // missing.
    std::error_code error;
    if (!std::filesystem::exists(book, error)) {
        ShowHelpMessage(MissingHelpFileMessage(book));
        return;
    }
    switch (command) {
    case kHelpContext: {
        const std::uint32_t id = data & 0xFFFFu;
        if (id != 0) {
            if (viewer.DisplayContext(book, id)) return;
            // The mask keeps a negative id's sign bits out of the high half: 1001 becomes 0x503E9,
            // and -1 becomes 0x5FFFF.
            for (int parent : parentIds)
                if (viewer.DisplayContext(book, (static_cast<std::uint32_t>(parent) & 0xFFFFu) | kHelpControlBase))
                    return;
        }
        ShowHelpMessage(UnknownContextMessage(book, data));
        return;
    }
    case kHelpIndex: viewer.DisplayContents(book); return;
    case kHelpOnHelp: viewer.DisplaySearch(book); return;
    case kHelpFinder: viewer.DisplayIndex(book); return;
    default: return;
    }
}

}  // namespace mainframe

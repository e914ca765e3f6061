#pragma once
// The main window's help routine, without the toolkit: which topic of the help book beside the
// program (its path with the extension chm) each help command shows, and the two messages of the
// routine. The help viewer is an interface: the wx view opens the book in the toolkit's HTML help
// viewer; tests answer with a recorder.
//
// Context ids are those of the framework: a command's id + 0x10000, a window's resource id +
// 0x20000 (the form in the form pane), a control's id + 0x50000. The book maps the low 16 bits
// of a form's id, and the form's id + 0x50000, to the form's page.

#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>

namespace mainframe {

inline constexpr std::uint32_t kHelpCommandBase = 0x10000;
inline constexpr std::uint32_t kHelpResourceBase = 0x20000;
inline constexpr std::uint32_t kHelpControlBase = 0x50000;

// The commands of the help routine.
inline constexpr int kHelpContext = 1;    // a context id
inline constexpr int kHelpIndex = 3;      // the table of contents
inline constexpr int kHelpOnHelp = 4;     // the full-text search
inline constexpr int kHelpFinder = 11;    // the index

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Shows the topic of the context id; false when the book has none.
    virtual bool DisplayContext(const std::filesystem::path& book, std::uint32_t contextId) = 0;
    virtual void DisplayContents(const std::filesystem::path& book) = 0;
    virtual void DisplayIndex(const std::filesystem::path& book) = 0;
    virtual void DisplaySearch(const std::filesystem::path& book) = 0;
};

// The context-id map of the help book (its file context.map): each line "<id> <page>", the id in C
// notation (0x... or decimal); blank lines and lines starting with '#' are skipped, as are lines
// that do not parse.
std::map<std::uint32_t, std::string> ParseContextMap(const std::string& text);

// "Not Exist Html Help File\n\n   File Path [ %s ]".
std::string MissingHelpFileMessage(const std::filesystem::path& book);
// "Error Context ID\n\n   File Path [ %s ]\n  ContextID [0x%x + 0x%04x(%d)]": the high 16 bits of
// data (as 0x...0000), the low 16 bits twice.
std::string UnknownContextMessage(const std::filesystem::path& book, std::uint32_t data);

// F1's context: the form in the form pane (its id + 0x20000), or the frame's resource id when the
// pane has no form (formId < 0).
std::uint32_t FormHelpContext(int formId, int frameResourceId);

// The help routine (CMainFrame::WinHelp) after the window has left help mode: the book must exist
// (else its message); command 1 shows the topic of the low 16 bits of data, or else the topic of the
// first of `parentIds` (the control ids of the parents of the window under the mouse pointer,
// innermost first) whose id + 0x50000 the book knows, or else the context-id message; an id of 0
// goes straight to that message. Commands 3, 4 and 11 show the contents, the search and the index;
// any other command nothing.
void RunHelpCommand(std::uint32_t data, int command, const std::filesystem::path& book, HelpViewer& viewer,
                    std::span<const int> parentIds);

}  // namespace mainframe

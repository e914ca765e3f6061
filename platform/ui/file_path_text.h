#pragma once
// File names are bytes. The toolkit keeps paths as text, so a path whose bytes are not UTF-8 (a
// name written in CP932, say) is carried through the toolkit's strings losslessly: every byte that
// is not part of valid UTF-8 stands as a private-use character (U+100000 + the byte), and the file's
// path is given back byte for byte where the file is opened or saved.

#include <filesystem>
#include <string>
#include <string_view>

#include <wx/string.h>

namespace platform {

// The path's bytes, as the system gave them, as toolkit text.
wxString FilePathText(std::string_view bytes);

// The bytes of the path that FilePathText (or the user's typing) gave as text.
std::filesystem::path FilePathOf(const wxString& text);

// The path as the user reads it in a message: UTF-8 as it stands, a name of CP932 bytes decoded
// as CP932, any other byte that is no text as U+FFFD.
std::string PathForMessage(const wxString& text);

}  // namespace platform

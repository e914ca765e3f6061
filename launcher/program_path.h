#pragma once
// The program that the machine settings name for a format. The value is a program path, never a
// command line: it may be enclosed in double quotes, and whatever follows the closing quote (a
// switch, say) is dropped, not passed to the program.

#include <string>
#include <string_view>

namespace launcher {

// A value that begins with a double quote: the text after it up to the next double quote (to the
// end when there is none). Any other value: the value unchanged, blanks included.
std::string ProgramPathFromSetting(std::string_view value);

// Only an absolute path is started: a relative one would run whatever program of that name lies
// in the folder the launcher happens to be started from.
bool IsStartableProgramPath(std::string_view path);

}  // namespace launcher

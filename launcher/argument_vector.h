#pragma once
// The argument vector of the started program: its own path first, as every program expects, then
// the document, one argument whatever characters it holds.

#include <string>
#include <vector>

namespace launcher {

// The document path goes on unchanged (after the print verb's switch and printer, when the launcher
// was asked to print), except that one beginning with '-' gets "./" in front: the
// same file, but the started program cannot take it for a switch. Nothing else is passed: any
// further argument of the launcher could be taken by the program's toolkit as one of its options.
// `verb` (the print verbs' switch and printer, empty to open) goes before the document.
std::vector<std::string> BuildArgumentVector(const std::string& program, const std::string& document,
                                             const std::vector<std::string>& verb = {});

}  // namespace launcher

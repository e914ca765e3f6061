#pragma once
// The argument vector of the started program: its own path first, as every program expects, then
// the document, one argument whatever characters it holds.

#include <string>
#include <vector>

namespace launcher {

// The document path goes on unchanged, except that one beginning with '-' gets "./" in front: the
// same file, but the started program cannot take it for a switch. Nothing else is passed: any
// further argument of the launcher could be taken by the program's toolkit as one of its options.
std::vector<std::string> BuildArgumentVector(const std::string& program, const std::string& document);

}  // namespace launcher

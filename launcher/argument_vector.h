#pragma once
// The argument vector of the started program: its own path first, as every program expects, then
// the launcher's arguments, each one argument whatever characters it holds.

#include <span>
#include <string>
#include <vector>

namespace launcher {

// The document path (the launcher's first argument) goes on unchanged, except that one beginning
// with '-' gets "./" in front: the same file, but the started program cannot take it for a switch.
// Any further arguments follow unchanged.
std::vector<std::string> BuildArgumentVector(const std::string& program,
                                             std::span<const std::string> launcher_arguments);

}  // namespace launcher

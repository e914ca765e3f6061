#pragma once
// The text of a message box made fit for the screen. A box is as wide as its longest line, and a
// line without blanks (a path of some thousand characters) is never wrapped by the toolkit: the box
// then grows past what can be drawn and shows nothing while it waits for an OK nobody can see.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The widest line a box gets, in half-width cells (a full-width character takes two): about the
// width at which GTK wraps a message of its own accord.
inline constexpr std::size_t kMessageLineCells = 50;
// A line of up to this many cells is left as it stands (the toolkit wraps it at its blanks and
// between Japanese characters): the system's messages keep their own lines.
inline constexpr std::size_t kMessageKeptLineCells = 2 * kMessageLineCells;
// A line longer than this many cells keeps its beginning and end, with "…" in place of the middle.
inline constexpr std::size_t kMessageLongestLineCells = 8 * kMessageLineCells;

// Each line of the UTF-8 text longer than kMessageKeptLineCells: shortened in the middle when longer
// than kMessageLongestLineCells, then broken into lines of at most kMessageLineCells (after a '/' or a
// blank in the second half of a line where there is one). A text whose lines all fit comes back
// unchanged; a character is never split.
std::string FitMessageText(std::string_view text);

}  // namespace platform

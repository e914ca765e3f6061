#pragma once
// The range check of every input field, and the message that tells the user the allowed range.
//
// Bounds come with a bit set of flags (family A; the checks of the other families use the same bits
// to say which bound is open):
//   kUpperOpen    0x01  the value must stay below the upper bound        "より小"
//   kUpperClosed  0x02  it may equal it (any value without 0x01 is)       "以下"
//   kLowerOpen    0x04  the value must stay above the lower bound        "より大"
//   kLowerClosed  0x08  it may equal it (any value without 0x04 is)       "以上"
//   kIntegerBounds 0x10 the message prints the bounds as integers (truncated toward zero)
//   kMarkExcludedLower 0x20 family B: an open lower bound is followed by "(含まず)" in the message
// Typical sets: 0x0A both closed, 0x05 both open, 0x09 lower closed and upper open, 0x1A both
// closed and printed as integers.
//
// The messages, for bounds 0 and 1000 in "%10.2f" (every bound is formatted with the field's
// display format and its leading blanks trimmed):
//   family A          0.00より大1000.00より小 の範囲で入力してください      (flags 0x05)
//   A, comma-joined   0.000より大 , 5.000より小 の範囲で入力してください   (the column section range)
//   A-held            0.000以上100.000以下の範囲で入力してください          (no blank before の)
//   A-spaced          0.00 以上 100.00 以下の範囲で入力してください        (flags of their own, below)
//   family B          0.00 から 100.00 の範囲で入力してください            (open or closed alike)
//   B, lower marked   0.000(含まず) から 1000.000 の範囲で入力してください (flags 0x26)

#include <string>

namespace fields {

inline constexpr int kUpperOpen = 0x01;
inline constexpr int kUpperClosed = 0x02;
inline constexpr int kLowerOpen = 0x04;
inline constexpr int kLowerClosed = 0x08;
inline constexpr int kIntegerBounds = 0x10;
inline constexpr int kMarkExcludedLower = 0x20;
inline constexpr int kBothClosed = kUpperClosed | kLowerClosed;  // 0x0A
inline constexpr int kBothOpen = kUpperOpen | kLowerOpen;        // 0x05

// The A-spaced checks of grid cells read their flags the other way round.
inline constexpr int kSpacedLowerClosed = 0x01;  // " 以上 ", else " より大きく "
inline constexpr int kSpacedUpperClosed = 0x02;  // " 以下", else " より小"

// The copies of the bounds check in the option and setting pages say it the other way round: their
// flag 1 closes the lower bound and 2 the upper one, and both bounds are open without flags.
inline constexpr int kPageLowerClosed = 0x01;
inline constexpr int kPageUpperClosed = 0x02;

// How a field's range is checked and told.
enum class RangeFamily {
    A,       // words per bound; the member keeps a refused value until it is corrected
    Held,    // family A's test, but the typed value is held apart and reaches the member only once it passes
    B,       // " から " between the bounds, open or closed as the field says
    CommaJoined,  // family A's test and behaviour, the two bounds told apart by " , " (the column section range)
};

// The bounds of one check.
struct Range {
    double lower = 0.0;
    double upper = 0.0;
    int flags = kBothClosed;
};

// The family-A range of a page's check (kPage... flags): 0 to 100 with no flags reads
// "0.00より大100.00より小 の範囲で入力してください" in "%10.2f".
Range PageRange(double lower, double upper, int pageFlags);

// Family A's test: an open bound refuses a value equal to it, a closed one accepts it. A value that
// is not a finite number (a typed "inf" or "nan") never passes.
bool InRange(double value, const Range& range);
// A-spaced test (kSpaced... flags).
bool InSpacedRange(double value, const Range& range);

// A bound as the message prints it: with kIntegerBounds truncated and written with integerFormat
// (one %d conversion), else with the display format; leading blanks trimmed.
std::string BoundText(double bound, int flags, const std::string& format, const std::string& integerFormat = "%d");

std::string RangeMessageA(const Range& range, const std::string& format, const std::string& integerFormat = "%d");
std::string RangeMessageCommaJoined(const Range& range, const std::string& format);
std::string RangeMessageHeld(const Range& range, const std::string& format, const std::string& integerFormat = "%d");
std::string RangeMessageSpaced(const Range& range, const std::string& format);
std::string RangeMessageB(const Range& range, const std::string& format);

// The message of a field's family.
std::string RangeMessage(RangeFamily family, const Range& range, const std::string& format,
                         const std::string& integerFormat = "%d");

}  // namespace fields

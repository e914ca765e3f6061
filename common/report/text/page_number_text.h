#pragma once
// The page or chapter number put into its pattern ("PAGE ?", "§?.").

#include <string>
#include <string_view>

namespace report {

// The pattern with its first "?" replaced by the number (full-width digits when fullWidth is set)
// when show is set and the number is above 0, else by two blanks; a pattern without "?" gives the
// number text followed by the whole pattern.
std::string FormatPageNumber(int number, std::string_view pattern, bool show, bool fullWidth);

}  // namespace report

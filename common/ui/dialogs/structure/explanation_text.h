#pragma once
// The explanation box of the structure dialogs: notes on inconsistent input, one a line, joined by
// CR LF as the box holds them (an empty list clears it).

#include <string>
#include <vector>

namespace structure_dialogs {

inline std::string JoinExplanation(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += "\r\n";
        text += line;
    }
    return text;
}

}  // namespace structure_dialogs

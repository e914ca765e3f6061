#pragma once
// The lines of a text file read whole: one line at a time in UTF-8, its line end (LF or CRLF)
// removed, empty lines included, as the pile-reaction exchange files are read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class TextLineReader {
public:
    explicit TextLineReader(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    // The next line into `line`; false at the end of the file.
    bool Next(std::string& line);

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

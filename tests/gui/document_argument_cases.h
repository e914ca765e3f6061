#pragma once
// A design program run as a process of its own with a document on its command line: the named file
// is the one opened, whatever bytes its name holds, whatever the locale and whatever its first
// character; a FIFO named like a document is refused at once with the open-failure message. The
// print verbs (--print, --print-to) print the document's report without a window and end with a
// status that says whether it was printed. The
// cases (document_argument_cases.cpp) are the same for both programs; each program's GUI suite runs
// them on its own program with a new document of its own.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gui/program_process.h"

namespace guitest {

struct DocumentProgram {
    const char* name;         // the executable
    const char* titleSuffix;  // what the window's title shows after the document's name
    std::function<std::vector<std::uint8_t>()> newDocument;  // a new document as the program saves it
    // A document with a report to print, and its report's PDF export (A4, 600 dpi, to the sheet's
    // edges) as the program makes it with the document opened as on its command line.
    std::filesystem::path reportDocument;
    std::function<bool(const std::filesystem::path& document, const std::filesystem::path& pdf)> exportReport;
};

class DocumentArgument : public ::testing::TestWithParam<DocumentProgram> {
protected:
    void SetUp() override;
    // A new document of the program written to file.
    void Write(const std::filesystem::path& file);
    static void ExpectEnded(ProgramProcess& program, int exitCode);

    ScratchFolder scratch_;
    std::vector<ProgramProcess::EnvironmentChange> environment_;
};

inline std::string DocumentProgramName(const ::testing::TestParamInfo<DocumentProgram>& info) {
    return info.param.name;
}

}  // namespace guitest

// Every pier document of the test folders that an engineer made opens without naming a value: the
// ranges read at opening refuse what no dialog accepts, above or below, and never a value the file
// format stores for "not set" (a −1 of a record not used, a 0 of a value not entered yet). The
// documents that hold a refused value on purpose (tests/fixtures/cases) are listed with the lines
// that name it; every other document must open with no range message at all.

#include "common/model/document/input_bounds.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/gzip_file.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pier_documents_open_unnamed_test {
namespace {

// The documents that hold a value no dialog accepts, and a line of the message that names it.
const std::map<std::string, std::string> kRefused = {
    {"pier_cost_prices_1e308.zwd", "単価 ｺﾝｸﾘｰﾄ 梁部 = 1.798e+308 円 (0 以上 10000000 以下)"},
    {"pier_pile_diameter_1e300.zwd", "杭径 D = 1.000e+300 m (0 以上 100 以下)"},
    {"pier_column_height_1e300.zwd", "柱高 H = 1.000e+300 m"},
    {"pier_footing_width_1e300.zwd", "段差直角方向底版幅 LF = 1.000e+300 m"},
    {"pier_allowable_qa_1e300.zwd", "許容値 常時 許容地盤反力度 qa = 1.000e+300 tf/m2 (0 より大きく 1000000 より小)"},
    {"pier_column_width_minus_1e300.zwd", "直角方向柱幅 L3 = -1.000e+300 m"},
};

std::vector<std::filesystem::path> PierDocuments() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"report", "report/documents", "cases"})
        for (const auto& entry : std::filesystem::directory_iterator(test_support::FixtureFolder() / folder)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("abutment_") || !(name.ends_with(".zwd") || name.ends_with(".zwd.gz"))) continue;
            files.push_back(entry.path());
        }
    std::sort(files.begin(), files.end());
    return files;
}

bool OpenDocument(const std::filesystem::path& path, pier::CVelquinDoc& doc) {
    if (path.extension() == ".gz") {
        std::vector<std::uint8_t> bytes;
        return test_support::ReadGzipFile(path, bytes) && report_fixtures::OpenBytes(bytes, doc);
    }
    return report_fixtures::OpenFile(path, doc);
}

TEST(PierDocumentsOpened, OnlyTheValuesNoDialogAcceptsAreNamedAboveOrBelowTheirRanges) {
    const std::vector<std::filesystem::path> files = PierDocuments();
    ASSERT_GE(files.size(), 17u) << "the test folders hold fewer pier documents than they did";
    for (const std::filesystem::path& path : files) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        test_support::GlobalsScope globals;
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        pier::CVelquinDoc doc;
        ASSERT_TRUE(OpenDocument(path, doc));
        messages.Clear();
        pier::calc::CheckPierInput(doc.GetModel(), input_bounds::When::Opening);
        const auto refused = kRefused.find(name);
        if (refused == kRefused.end()) {
            EXPECT_TRUE(messages.Shown().empty())
                << "a document an engineer made opens with a range message:\n" << messages.Shown().front().text;
            continue;
        }
        ASSERT_EQ(messages.Shown().size(), 1u) << "the refused value is not named as the document opens";
        EXPECT_NE(messages.Shown()[0].text.find(refused->second + "\n"), std::string::npos)
            << "the message does not name " << refused->second << ":\n" << messages.Shown()[0].text;
    }
}

}  // namespace
}  // namespace pier_documents_open_unnamed_test

// Every abutment document of the test folders that an engineer made opens without naming a value:
// the ranges read at opening refuse what no dialog accepts, above or below, and never a value the
// file format stores for "not set" (a −1 of a record not used, a 0 of a value not entered yet). The
// documents that hold a refused value on purpose (tests/fixtures/cases) are listed with the line that
// names it; every other document must open with no range message at all.

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/footing/footing_shear_recheck.h"
#include "abutment/calc/stability/post_load_steps.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace abutment_documents_open_unnamed_test {
namespace {

// The documents that hold a value no dialog accepts, and a line of the message that names it.
const std::map<std::string, std::string> kRefused = {
    {"abutment_cost_prices_1e308.zwd", "単価 ｺﾝｸﾘｰﾄ 竪壁部 = 1.798e+308 円 (0 以上 10000000 以下)\n"},
    {"abutment_footing_width_1e300.zwd", "段差直角方向底版幅 LF = 1.000e+300 m\n"},
    {"abutment_allowable_Fs_0.zwd", "許容値 常時 せん断抵抗の安全率 Fs = 0.000e+000 (0 より大きく 1000 より小)\n"},
};

std::vector<std::filesystem::path> AbutmentDocuments() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"report", "cases"})
        for (const auto& entry : std::filesystem::directory_iterator(test_support::FixtureFolder() / folder)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("abutment_") && name.ends_with(".zwd")) files.push_back(entry.path());
        }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(AbutmentDocumentsOpened, OnlyTheValuesNoDialogAcceptsAreNamedAboveOrBelowTheirRanges) {
    const std::vector<std::filesystem::path> files = AbutmentDocuments();
    ASSERT_GE(files.size(), 13u) << "the test folders hold fewer abutment documents than they did";
    for (const std::filesystem::path& path : files) {
        const std::string name = path.filename().string();
        SCOPED_TRACE(name);
        test_support::GlobalsScope globals;
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        abutment::calc::StabilityPostLoad postLoad;
        abutment::calc::FootingShearRecheckRun recheck{
            abutment::calc::MakeDocumentShearRecheckSteps([](const auto&) { return 1; })};
        auto doc = std::make_unique<abutment::CTamsoloDoc>();
        g_AbutmentProgram = 1;
        ASSERT_EQ(LoadSteelBarTable(), 1);
        std::vector<std::uint8_t> file;
        ASSERT_FALSE(platform::ReadWholeFile(path, file));
        doc->SetPostLoadCalculations(&postLoad);
        doc->SetFootingShearRecheck(&recheck);
        platform::Archive in(file);
        doc->Serialize(in);
        messages.Clear();
        abutment::calc::CheckAbutmentInput(doc->GetModel(), input_bounds::When::Opening);
        const auto refused = kRefused.find(name);
        if (refused == kRefused.end()) {
            EXPECT_TRUE(messages.Shown().empty())
                << "a document an engineer made opens with a range message:\n" << messages.Shown().front().text;
            continue;
        }
        ASSERT_EQ(messages.Shown().size(), 1u) << "the refused value is not named as the document opens";
        EXPECT_NE(messages.Shown()[0].text.find(refused->second), std::string::npos)
            << "the message does not name " << refused->second << ":\n" << messages.Shown()[0].text;
    }
}

}  // namespace
}  // namespace abutment_documents_open_unnamed_test

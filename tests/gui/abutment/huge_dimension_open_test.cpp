// An abutment document whose wall is 1e300 m high (a damaged file: no dialog takes more than 1000 m)
// opens with one message that names the height, and its input saves even when a derived number is not
// finite: the file holds the results as not calculated (none can be trusted then), a message names
// them, and the open document keeps them.

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abutment/app/main_frame.h"
#include "abutment/app/tamsolo_document.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "gui/abutment/support/running_tamsolo.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

namespace {

namespace fs = std::filesystem;

class AbutmentHugeDimension : public abutment_gui_test::RunningTamsolo {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zw-abut-huge-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        RunningTamsolo::SetUp();
    }
    void TearDown() override {
        if (auto* manager = wxDocManager::GetDocumentManager())
            while (manager->GetHistoryFilesCount() > 0) manager->RemoveFileFromHistory(0);
        CloseTamsolo();
        fs::remove_all(folder_);
    }
    abutment::TamsoloDocument* Document() {
        auto* manager = wxDocManager::GetDocumentManager();
        return manager != nullptr ? dynamic_cast<abutment::TamsoloDocument*>(manager->GetCurrentDocument()) : nullptr;
    }
    fs::path folder_;
};

TEST_F(AbutmentHugeDimension, TheHeightIsNamedOnOpenAndTheInputSavesPastAResultThatIsNoNumber) {
    std::vector<std::uint8_t> bytes;
    {
        test_support::GlobalsScope keep;
        abutment::CTamsoloDoc doc;
        doc.OnNewDocument();
        abutment::CTarvoStructWall wall;
        doc.GetModel().GetStructWall(wall);
        wall.m_dH = 1e300;
        doc.GetModel().SetStructWall(wall);
        platform::Archive ar;
        doc.Serialize(ar);
        bytes = ar.Bytes();
    }
    const fs::path file = folder_ / "huge.zwd";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    platform::RecordingMessageService messages;
    platform::ScopedMessageService use(messages);
    ASSERT_NE(wxDocManager::GetDocumentManager()->CreateDocument(wxString::FromUTF8(file.string()), wxDOC_SILENT),
              nullptr);
    guitest::PumpEvents();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "次の寸法が入力できる範囲(0.000 以上 1000.000 以下)の外にあります。\n"
              "竪壁全高 H = 1.000e+300 m\n寸法を修正するまで計算はできません。");
    ASSERT_NE(Document(), nullptr);

    // A derived number that is not finite (as an overflow would leave it) beside a result.
    abutment::CTarvoACalc& model = Document()->Abutment().GetModel();
    abutment::CTarvoStructWall wall;
    model.GetStructWall(wall);
    EXPECT_EQ(wall.m_dH, 1e300);
    model.SetCalcDone(abutment::CTarvoACalc::kQuantities, 1);
    wall.m_dHw = std::numeric_limits<double>::infinity();  // a derived value the program computes
    model.SetStructWall(wall);
    messages.Clear();
    EXPECT_TRUE(Document()->OnSaveDocument(wxString::FromUTF8(file.string())));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].text.find("ﾌｧｲﾙには未計算として保存しました。\n  数量計算\n"), std::string::npos)
        << messages.Shown()[0].text;
    EXPECT_NE(model.IsCalcDone(abutment::CTarvoACalc::kQuantities, 0), 0) << "saving took the result from the open document";

    test_support::GlobalsScope keep;
    abutment::CTamsoloDoc reread;
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> saved{std::istreambuf_iterator<char>(in), {}};
    platform::Archive ar(saved);
    reread.Serialize(ar);
    EXPECT_EQ(reread.GetModel().IsCalcDone(abutment::CTarvoACalc::kQuantities, 0), 0) << "the file holds the result";
}

}  // namespace

// The pier program reads its pile and steel catalogue when it starts; a table it cannot read shows
// its message box and the program starts all the same.

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include "common/pile/catalogue/pile_product_table.h"
#include "common/rc/materials/steel_bar_table.h"
#include "gui/gui_test_support.h"
#include "pier/app/velquin_program.h"
#include "platform/core/program_folder.h"
#include "platform/ui/documents/sdi_frame.h"
#include "platform/ui/wx_text.h"
#include "support/test_paths.h"

namespace {

class PileCatalogueAtStart : public ::testing::Test {
protected:
    void SetUp() override {
        thePileProductTable = CPileProductTable{};
        // The steel-bar table is read once per process, by the first model root: read from the
        // program's own folder before a test moves the folder, only the pile table meets the
        // missing one, whichever test the process runs first.
        ASSERT_EQ(LoadSteelBarTable(), 1);
    }
    void TearDown() override {
        if (frame_) frame_->Close(true);
        guitest::PumpEvents();
        platform::OverrideProgramDataFolder({});
        thePileProductTable = CPileProductTable{};
    }
    void Start() {
        wxArrayString args;
        args.push_back("velquin");
        frame_ = pier::StartProgram(args);
        guitest::PumpEvents();
    }
    wxWeakRef<platform::SdiFrame> frame_;
};

TEST_F(PileCatalogueAtStart, ThePierProgramReadsBothTables) {
    Start();
    ASSERT_TRUE(frame_);
    EXPECT_EQ(thePileProductTable.GetPhcPiles().size(), 36u);
    EXPECT_EQ(thePileProductTable.GetMetals().size(), 2u);
}

TEST_F(PileCatalogueAtStart, AMissingTableShowsItsMessageAndTheProgramStarts) {
    platform::OverrideProgramDataFolder(test_support::FixtureFolder() / "pile" / "no_such_folder");
    guitest::ModalDialogScript dialogs;
    guitest::MessageBoxSeen seen;
    dialogs.Then([&](wxDialog& box) {
        seen = guitest::Inspect(box);
        return wxID_OK;
    });
    Start();
    ASSERT_TRUE(frame_);
    EXPECT_EQ(dialogs.Shown(), 1);
    EXPECT_EQ(seen.message, U("PILE.TBLのｵｰﾌﾟﾝに失敗しました"));
    EXPECT_EQ(seen.caption, U("杭データテーブルの作成"));
    EXPECT_TRUE(thePileProductTable.GetPhcPiles().empty());
}

}  // namespace

// The abutment program's main window: the cases both programs' windows pass (main_window_cases.h),
// the document-argument cases (document_argument_cases.h), and a document saved and opened again.

#include <gtest/gtest.h>
#include <wx/filedlg.h>

#include <filesystem>
#include <fstream>

#include "abutment/app/tamsolo_document.h"
#include "abutment/app/tamsolo_program.h"
#include "common/model/globals.h"
#include "gui/document_argument_cases.h"
#include "gui/gui_test_support.h"
#include "gui/main_window_cases.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "platform/ui/sdi_frame.h"

namespace guitest {
namespace {

const Program kTamsolo{"tamsolo",
                       [](const wxArrayString& args) { return abutment::StartProgram(args); },
                       "Tamsolo for Windows Ver.4",
                       "Tamsolo for Windows Ver.4",
                       wxCLASSINFO(abutment::TamsoloDocument),
                       {"ﾌｧｲﾙ(&F)"},
                       {{wxID_NEW, "新規作成(&N)\tCtrl+N", true},
                        {wxID_OPEN, "開く(&O)...\tCtrl+O", true},
                        {wxID_SAVE, "上書き保存(&S)\tCtrl+S", true},
                        {wxID_SAVEAS, "名前を付けて保存(&A)...", true},
                        {platform::kExitCommandId, "終了(&X)", true}}};

INSTANTIATE_TEST_SUITE_P(Abutment, MainWindow, ::testing::Values(kTamsolo), ProgramName);

class TamsoloWindow : public MainWindow {
protected:
    abutment::TamsoloDocument* Abutment() { return dynamic_cast<abutment::TamsoloDocument*>(Document()); }

    // The user picks the path in the next file dialog and presses its button.
    void PickNext(guitest::ModalDialogScript& dialogs, const std::filesystem::path& file) {
        dialogs.Then([file](wxDialog& dialog) {
            auto* chooser = dynamic_cast<wxFileDialog*>(&dialog);
            if (chooser == nullptr) return wxID_CANCEL;
            guitest::PickInFileDialog(*chooser, wxString::FromUTF8(file.string()));
            return wxID_NONE;
        });
    }
};

// An edited document saved under a new name, a new document, then the saved one opened: it comes
// back with its title, its options and the globals they set, unmodified, under its file's name.
TEST_P(TamsoloWindow, SaveAsWritesTheDocumentAndOpenReadsItBack) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "橋台 save-test.zwd";
    std::filesystem::remove(file);
    test_support::GlobalsScope keepGlobals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService useRecorder(messages);
    guitest::ModalDialogScript dialogs;

    ASSERT_NE(Abutment(), nullptr);
    abutment::CTamsoloDoc& edited = Abutment()->Abutment();
    edited.GetHeader().SetText("○○橋 A1橋台");
    abutment::CTarvoOptionInfo options;
    options.m_nCodeEdition = 2;
    options.m_nUnitSystem = 0;
    edited.GetModel().SetOptionInfo(options);
    Abutment()->Modify(true);
    PickNext(dialogs, file);
    ASSERT_TRUE(Choose(wxID_SAVEAS));
    guitest::PumpEvents();
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(Document()->IsModified());
    // The file begins with the abutment header of version 4.06.
    std::ifstream in(file, std::ios::binary);
    char head[40] = {};
    in.read(head, sizeof head);
    EXPECT_STREQ(head, "FT_ZWTARVOABUT");
    EXPECT_EQ(head[24], 4);
    EXPECT_EQ(head[28], 6);

    ASSERT_TRUE(Choose(wxID_NEW));
    guitest::PumpEvents();
    EXPECT_EQ(g_CodeEdition, 4);
    PickNext(dialogs, file);
    ASSERT_TRUE(Choose(wxID_OPEN));
    guitest::PumpEvents();
    EXPECT_EQ(dialogs.Shown(), 2);
    EXPECT_TRUE(messages.Shown().empty());
    ASSERT_NE(Abutment(), nullptr);
    EXPECT_EQ(Abutment()->Abutment().GetHeader().GetText(), "○○橋 A1橋台");
    EXPECT_EQ(Abutment()->Abutment().GetModel().GetOptionRecord().m_nCodeEdition, 2);
    EXPECT_EQ(g_CodeEdition, 2);
    EXPECT_EQ(g_UnitSystem, 0);
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(frame_->GetTitle(), wxString::FromUTF8("橋台 save-test.zwd - Tamsolo for Windows Ver.4"));
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Abutment, TamsoloWindow, ::testing::Values(kTamsolo), ProgramName);

// A new abutment document as the program saves it.
std::vector<std::uint8_t> NewAbutmentDocument() {
    test_support::GlobalsScope keep;
    g_AbutmentProgram = 1;  // the records in the abutment program's layouts
    abutment::CTamsoloDoc document;
    document.OnNewDocument();
    platform::Archive ar;
    document.Serialize(ar);
    return ar.Bytes();
}

INSTANTIATE_TEST_SUITE_P(Abutment, DocumentArgument,
                         ::testing::Values(DocumentProgram{"tamsolo", " - Tamsolo for Windows Ver.4", NewAbutmentDocument}),
                         DocumentProgramName);

}  // namespace
}  // namespace guitest

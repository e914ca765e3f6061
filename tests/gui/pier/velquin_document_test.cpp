// The pier program's documents as a user meets them: New, Save As, Save and Open through the
// toolkit's file dialogs, the question when a changed document would be closed, the recent-file
// list in the File menu, a document named on the command line or dropped on the window, what a
// damaged or foreign document shows, and the about box.

#include <algorithm>
#include <chrono>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/weakref.h>

#include "common/model/globals.h"
#include "platform/core/document_file.h"
#include "common/model/loads/calc_case_base.h"
#include "common/pile/stability/safety_results.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "pier/ui/frame/view/main_frame_view.h"
#include "pier/ui/frame/view/tab_frame_view.h"
#include "pier/app/velquin_document.h"
#include "pier/app/velquin_program.h"
#include "pier/ui/frame/view/version_info_dlg.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/documents/document_drop_target.h"
#include "platform/ui/documents/recent_files.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

namespace {

namespace fs = std::filesystem;

const wxString kWindowTitle = U("Velquin for Windows Ver.4");

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// A pier document file with chapter 8 in the print order and, when asked, gravitational units.
std::vector<std::uint8_t> PierDocumentBytes(bool gravitational = false) {
    test_support::GlobalsScope keep;
    pier::CVelquinDoc doc;
    doc.GetModel().GetPrintOrder().Select(8);
    if (gravitational) {
        pier::CTarvoOptionInfo options;
        options.m_nUnitSystem = 0;
        options.m_nCodeEdition = 2;
        doc.GetModel().SetOptionInfo(options);
    }
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// The pier document that a file holds.
std::vector<int> PrintOrderInFile(const fs::path& file) {
    test_support::GlobalsScope keep;
    pier::CVelquinDoc doc;
    const auto bytes = ReadBytes(file);
    platform::Archive ar(bytes);
    doc.Serialize(ar);
    return doc.GetModel().GetPrintOrder().Chapters();
}

class VelquinDocuments : public ::testing::Test {
protected:
    void SetUp() override {
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        char pattern[] = "/tmp/zw-velquin-documents-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        Start({});
    }
    void TearDown() override {
        // A document left changed would ask to be saved as the window closes.
        if (Document() != nullptr) Document()->Modify(false);
        // The recent-file list is left empty, as the next test of the process expects it.
        while (frame_ && Manager().GetHistoryFilesCount() > 0) Manager().RemoveFileFromHistory(0);
        if (frame_) frame_->Close(true);
        guitest::PumpEvents();
        fs::remove_all(folder_);
    }

    void Start(const std::vector<wxString>& documents) {
        if (frame_) {
            frame_->Close(true);
            guitest::PumpEvents();
        }
        wxArrayString args;
        args.push_back("velquin");
        for (const wxString& document : documents) args.push_back(document);
        frame_ = static_cast<pier::CMainFrame*>(pier::StartProgram(args));
        ASSERT_TRUE(frame_);
        // Each test starts from an empty recent-file list (the list lives in the user's settings).
        while (Manager().GetHistoryFilesCount() > 0) Manager().RemoveFileFromHistory(0);
        guitest::PumpEvents();
    }

    platform::SdiDocManager& Manager() { return frame_->DocManager(); }
    pier::VelquinDocument* Document() {
        return frame_ ? dynamic_cast<pier::VelquinDocument*>(Manager().GetCurrentDocument()) : nullptr;
    }
    bool Choose(int command) { return frame_->ProcessCommand(command); }
    wxString Path(const fs::path& file) const { return U(file.string()); }

    // The next file dialog is answered as a user who picks `file` and presses its button.
    void PickInFileDialog(guitest::ModalDialogScript& dialogs, const fs::path& file, wxString* caption = nullptr,
                          wxString* wildcard = nullptr, wxString* offeredName = nullptr) {
        const wxString path = Path(file);
        dialogs.Then([=](wxDialog& dialog) {
            auto* chooser = dynamic_cast<wxFileDialog*>(&dialog);
            if (chooser == nullptr) return wxID_CANCEL;
            if (caption) *caption = chooser->GetMessage();
            if (wildcard) *wildcard = chooser->GetWildcard();
            if (offeredName) *offeredName = chooser->GetFilename();
            guitest::PickInFileDialog(*chooser, path);
            return wxID_NONE;
        });
    }

    // The labels of the recent-file entries in the File menu, in menu order.
    std::vector<wxString> RecentFileLabels() {
        std::vector<wxString> labels;
        for (wxMenuItem* item : frame_->FileMenu()->GetMenuItems()) {
            const int id = item->GetId();
            if (id >= wxID_FILE1 && id <= wxID_FILE9) labels.push_back(item->GetItemLabel());
        }
        return labels;
    }

    fs::path folder_;
    wxWeakRef<pier::CMainFrame> frame_;
};

TEST_F(VelquinDocuments, ANewDocumentIsSavedAsANamedFileAndOpensAgain) {
    Document()->Pier().GetModel().GetPrintOrder().Select(8);
    Document()->Pier().SetModified();
    EXPECT_TRUE(Document()->IsModified());

    const fs::path file = folder_ / "P1 橋脚.zwd";
    {
        guitest::ModalDialogScript dialogs;
        wxString caption, wildcard, offered;
        PickInFileDialog(dialogs, file, &caption, &wildcard, &offered);
        ASSERT_TRUE(Choose(wxID_SAVE));  // never saved: Save asks for a name
        guitest::PumpEvents();
        EXPECT_EQ(dialogs.Shown(), 1);
        EXPECT_EQ(caption, U("名前を付けて保存"));
        EXPECT_EQ(wildcard, U("ZelkamWorksﾌｧｲﾙ (*.zwd)|*.zwd|すべてのﾌｧｲﾙ (*.*)|*"));
        EXPECT_EQ(offered, U("無題.zwd"));
    }
    ASSERT_TRUE(fs::exists(file));
    const auto saved = ReadBytes(file);
    ASSERT_GE(saved.size(), 41u);
    EXPECT_EQ(std::string(saved.begin(), saved.begin() + 15), std::string("FT_ZWTARVOPIER\0", 15));
    EXPECT_EQ(saved[24], 4);   // major version
    EXPECT_EQ(saved[28], 11);  // minor version
    EXPECT_EQ(PrintOrderInFile(file), std::vector<int>{8});
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(frame_->GetTitle(), U("P1 橋脚.zwd - ") + kWindowTitle);
    EXPECT_EQ(RecentFileLabels(), std::vector<wxString>{U("&1 ") + Path(file)});

    // Saving again writes the same bytes in place, with no dialog.
    Document()->Pier().SetModified();
    {
        guitest::ModalDialogScript none;
        ASSERT_TRUE(Choose(wxID_SAVE));
    }
    EXPECT_EQ(ReadBytes(file), saved);

    ASSERT_TRUE(Choose(wxID_NEW));  // not changed since: no question
    guitest::PumpEvents();
    EXPECT_TRUE(Document()->Pier().GetModel().GetPrintOrder().Chapters().empty());
    EXPECT_EQ(frame_->GetTitle(), U("無題 - ") + kWindowTitle);

    {
        guitest::ModalDialogScript dialogs;
        PickInFileDialog(dialogs, file);
        ASSERT_TRUE(Choose(wxID_OPEN));
        guitest::PumpEvents();
        EXPECT_EQ(dialogs.Shown(), 1);
    }
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Document()->Pier().GetModel().GetPrintOrder().Chapters(), std::vector<int>{8});
    EXPECT_EQ(frame_->GetTitle(), U("P1 橋脚.zwd - ") + kWindowTitle);
    EXPECT_FALSE(Document()->IsModified());
}

TEST_F(VelquinDocuments, ClosingAChangedDocumentAsksWhetherToSaveIt) {
    const fs::path file = folder_ / "pier.zwd";
    WriteBytes(file, PierDocumentBytes());
    Start({Path(file)});
    ASSERT_EQ(frame_->GetTitle(), U("pier.zwd - ") + kWindowTitle);

    struct Case {
        const char* what;
        int answer;
        bool replaced;       // New went ahead
        bool savedChange;    // the change reached the file
    };
    const Case cases[] = {
        {"cancel", wxID_CANCEL, false, false},
        {"no", wxID_NO, true, false},
        {"yes", wxID_YES, true, true},
    };
    for (const Case& c : cases) {
        WriteBytes(file, PierDocumentBytes());
        if (Document()->GetFilename() != Path(file)) Start({Path(file)});
        Document()->Pier().GetModel().GetPrintOrder().Select(2);
        Document()->Pier().SetModified();

        guitest::ModalDialogScript dialogs;
        guitest::MessageBoxSeen seen;
        dialogs.Then([&](wxDialog& box) {
            seen = guitest::Inspect(box);
            return c.answer;
        });
        wxWeakRef<wxDocument> before = Document();
        ASSERT_TRUE(Choose(wxID_NEW));
        guitest::PumpEvents();
        EXPECT_EQ(dialogs.Shown(), 1) << c.what;
        EXPECT_EQ(seen.message, U("pier.zwd への変更を保存しますか?")) << c.what;
        EXPECT_EQ(seen.caption, kWindowTitle);
        EXPECT_EQ(seen.style & wxICON_MASK, wxICON_NONE) << "no icon";
        EXPECT_EQ(seen.style & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL);
        EXPECT_EQ(seen.yesLabel, U("はい(_Y)"));  // GTK's mnemonic mark
        EXPECT_EQ(seen.noLabel, U("いいえ(_N)"));
        EXPECT_EQ(seen.cancelLabel, U("キャンセル"));
        EXPECT_EQ(!before, c.replaced) << c.what;
        if (!c.replaced) {
            EXPECT_TRUE(Document()->IsModified()) << c.what;
            Document()->Modify(false);
        }
        EXPECT_EQ(PrintOrderInFile(file), c.savedChange ? (std::vector<int>{8, 2}) : std::vector<int>{8}) << c.what;
    }
}

TEST_F(VelquinDocuments, ADamagedDocumentShowsTheArchivesMessageAndLeavesACleanNewDocument) {
    test_support::GlobalsScope keep;
    // The document is cut just after its options, which set gravitational units and edition 2.
    const auto whole = PierDocumentBytes(true);
    const fs::path file = folder_ / "damaged.zwd";
    WriteBytes(file, std::vector<std::uint8_t>(whole.begin(), whole.begin() + 120));
    Document()->Pier().GetModel().GetPrintOrder().Select(3);

    platform::RecordingMessageService messages;
    platform::ScopedMessageService use(messages);
    {
        guitest::ModalDialogScript dialogs;
        PickInFileDialog(dialogs, file);
        ASSERT_TRUE(Choose(wxID_OPEN));
        guitest::PumpEvents();
    }
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              file.string() + "\nﾃﾞｰﾀﾌｧｲﾙの読み込みに失敗しました\nﾃﾞｰﾀが途中で終わっています");
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Manager().GetDocuments().size(), 1u);
    EXPECT_TRUE(Document()->Pier().GetModel().GetPrintOrder().Chapters().empty());
    EXPECT_EQ(frame_->GetTitle(), U("無題 - ") + kWindowTitle);
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_EQ(g_CodeEdition, 4);
    EXPECT_TRUE(RecentFileLabels().empty()) << "a document that did not open is not listed";
}

TEST_F(VelquinDocuments, AForeignDocumentShowsItsOwnMessageOnly) {
    auto bytes = PierDocumentBytes();
    bytes[36] = 251;  // the abutment program's sub code, 251 in place of 151 (low byte)
    const fs::path file = folder_ / "abutment.zwd";
    WriteBytes(file, bytes);
    platform::RecordingMessageService messages;
    platform::ScopedMessageService use(messages);
    EXPECT_EQ(Manager().CreateDocument(Path(file), wxDOC_SILENT), nullptr);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "本製品のﾃﾞｰﾀﾌｧｲﾙではありません");
    EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::None);
}

// A file beyond the size the programs open is refused before it is read, in the program's own words
// with both sizes (never the system's English "File too large"); the window is left with a new
// document, as after a damaged one.
TEST_F(VelquinDocuments, AFileTooLargeToOpenNamesItsSizeAndTheLimit) {
    test_support::GlobalsScope keep;
    const fs::path file = folder_ / "huge.zwd";
    std::ofstream(file).put('x');
    fs::resize_file(file, platform::kMaxDocumentBytes + 1);  // sparse: no room taken on the disk
    platform::RecordingMessageService messages;
    platform::ScopedMessageService use(messages);
    {
        guitest::ModalDialogScript dialogs;
        PickInFileDialog(dialogs, file);
        ASSERT_TRUE(Choose(wxID_OPEN));
        guitest::PumpEvents();
    }
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, file.string() +
                                            "\nﾌｧｲﾙを開けませんでした\n"
                                            "ﾌｧｲﾙの大きさ(512.1 MB)が開くことのできる大きさ(512.0 MBまで)を超えています");
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Manager().GetDocuments().size(), 1u);
    EXPECT_EQ(frame_->GetTitle(), U("無題 - ") + kWindowTitle);
    EXPECT_TRUE(RecentFileLabels().empty()) << "a document that did not open is not listed";
    fs::remove(file);
}

// Another program saved the same file after this one opened it: saving asks before replacing that
// work; No keeps the other's file and this document changed, Yes replaces it. Once this program has
// saved, saving again asks nothing.
TEST_F(VelquinDocuments, SavingOverAFileChangedOnDiskAsksFirst) {
    const fs::path file = folder_ / "shared.zwd";
    WriteBytes(file, PierDocumentBytes());
    Start({Path(file)});
    ASSERT_EQ(Document()->GetFilename(), Path(file));
    Document()->Pier().GetModel().GetPrintOrder().Select(2);
    Document()->Pier().SetModified();
    // The other program's save: the same bytes, written later.
    WriteBytes(file, PierDocumentBytes());
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));

    for (const int answer : {wxID_NO, wxID_YES}) {
        guitest::ModalDialogScript dialogs;
        guitest::MessageBoxSeen seen;
        dialogs.Then([&](wxDialog& box) {
            seen = guitest::Inspect(box);
            return answer;
        });
        Choose(wxID_SAVE);
        guitest::PumpEvents();
        EXPECT_EQ(dialogs.Shown(), 1) << answer;
        EXPECT_NE(seen.message.utf8_string().find("他で変更されています"), std::string::npos) << seen.message;
        EXPECT_NE(seen.message.utf8_string().find("上書きしますか?"), std::string::npos) << seen.message;
        EXPECT_EQ(seen.style & (wxYES_NO | wxCANCEL), wxYES_NO);
        if (answer == wxID_NO) {
            EXPECT_EQ(PrintOrderInFile(file), std::vector<int>{8});
            EXPECT_TRUE(Document()->IsModified());
        } else {
            EXPECT_EQ(PrintOrderInFile(file), (std::vector<int>{8, 2}));
            EXPECT_FALSE(Document()->IsModified());
        }
    }
    Document()->Pier().SetModified();
    guitest::ModalDialogScript none;
    ASSERT_TRUE(Choose(wxID_SAVE));
    guitest::PumpEvents();
    EXPECT_EQ(none.Shown(), 0);
}

TEST_F(VelquinDocuments, ASaveThatFailsSaysWhyAndKeepsTheDocumentChanged) {
    fs::create_directory(folder_ / "taken.zwd");  // a folder stands where the file would go
    Document()->Pier().SetModified();
    platform::RecordingMessageService messages;
    platform::ScopedMessageService use(messages);
    EXPECT_FALSE(Document()->OnSaveDocument(Path(folder_ / "taken.zwd")));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text.rfind((folder_ / "taken.zwd").string() + "\nﾌｧｲﾙの保存に失敗しました\n", 0), 0u)
        << messages.Shown()[0].text;
    EXPECT_TRUE(Document()->IsModified());
    EXPECT_TRUE(fs::is_directory(folder_ / "taken.zwd"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1) << "no file left behind";
}

// A document whose footing is 1e300 m wide (a damaged file: no dialog takes more than 1000 m) opens
// with one message that names the width; a result that is not a number (planted here) never keeps
// the input from being saved: the file holds that result as not calculated, a message names it, and
// the open document keeps it.
TEST_F(VelquinDocuments, AHugeDimensionIsNamedOnOpenAndAResultThatIsNoNumberNeverStopsTheSaving) {
    std::vector<std::uint8_t> bytes;
    {
        test_support::GlobalsScope keep;
        pier::CVelquinDoc doc;
        CTarvoFootingShape shape;
        doc.GetModel().GetFootingShape(shape);
        shape.m_dWidth = 1e300;
        doc.GetModel().SetFootingShape(shape);
        platform::Archive ar;
        doc.Serialize(ar);
        bytes = ar.Bytes();
    }
    const fs::path file = folder_ / "huge.zwd";
    WriteBytes(file, bytes);
    platform::RecordingMessageService messages;
    platform::ScopedMessageService use(messages);
    ASSERT_NE(Manager().CreateDocument(Path(file), wxDOC_SILENT), nullptr);
    guitest::PumpEvents();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "次の寸法が入力できる範囲(0.000 以上 1000.000 以下)の外にあります。\n"
              "段差直角方向底版幅 LF = 1.000e+300 m\n寸法を修正するまで計算はできません。");
    ASSERT_NE(Document(), nullptr);

    pier::CTarvoPCalc& model = Document()->Pier().GetModel();
    model.AddCalcCase(0, std::make_unique<pier::CTarvoCalcCaseInfo>());
    pier::calc::InitSafetyBasicInfo(model, 0);
    auto* result = dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(0, 0));
    ASSERT_NE(result, nullptr);
    result->m_caseRecord.m_dV = std::numeric_limits<double>::infinity();
    model.SetCalcDone(pier::CalcBit::Stability, 1);
    messages.Clear();
    EXPECT_TRUE(Document()->OnSaveDocument(Path(file)));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].text.find("ﾌｧｲﾙには未計算として保存しました。\n  安定計算\n"), std::string::npos)
        << messages.Shown()[0].text;
    EXPECT_NE(model.IsCalcDone(pier::CalcBit::Stability, 0), 0) << "saving took the result from the open document";

    test_support::GlobalsScope keep;
    pier::CVelquinDoc reread;
    const auto saved = ReadBytes(file);
    platform::Archive in(saved);
    reread.Serialize(in);
    CTarvoFootingShape shape;
    reread.GetModel().GetFootingShape(shape);
    EXPECT_EQ(shape.m_dWidth, 1e300) << "the input was not saved as it stood";
    EXPECT_EQ(reread.GetModel().IsCalcDone(pier::CalcBit::Stability, 0), 0) << "a dropped result was saved as valid";
}

std::int32_t DoneBits(const pier::CTarvoPCalc& model) {
    std::int32_t done = 0;
    for (std::int32_t bit = 1; bit <= pier::CalcBit::All; bit <<= 1)
        if (model.IsCalcDone(bit, 0) != 0) done |= bit;
    return done;
}

// A save that fails — into a folder nobody may write, into a folder that is not there — keeps every
// result of the open document, also when one of them holds a number that is not finite (a cost
// amount that overflowed, planted here); the save that succeeds writes that one result as not
// calculated, names it, writes every other result as it stands, and the open document keeps all.
TEST_F(VelquinDocuments, AFailedSaveKeepsEveryResultAndASavedOneNamesTheOneItLeftOut) {
    const fs::path file = folder_ / "P1.zwd";
    fs::copy_file(test_support::FixtureFolder() / "report" / "direct_si_ed4.zwd", file);
    platform::RecordingMessageService messages;
    platform::ScopedMessageService use(messages);
    ASSERT_NE(Manager().CreateDocument(Path(file), wxDOC_SILENT), nullptr);
    guitest::PumpEvents();
    ASSERT_TRUE(messages.Shown().empty()) << messages.Shown().front().text;
    pier::CTarvoPCalc& model = Document()->Pier().GetModel();
    const std::int32_t done = DoneBits(model);
    ASSERT_NE(done & pier::CalcBit::Cost, 0);
    model.GetVolume().m_dAmount[0] = std::numeric_limits<double>::infinity();

    for (const fs::path& target : {fs::path("/sys/zw-read-only.zwd"), folder_ / "gone" / "P1.zwd"}) {
        SCOPED_TRACE(target.string());
        messages.Clear();
        EXPECT_FALSE(Document()->OnSaveDocument(Path(target)));
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_NE(messages.Shown()[0].text.find("\nﾌｧｲﾙの保存に失敗しました\n"), std::string::npos)
            << messages.Shown()[0].text;
        EXPECT_EQ(DoneBits(model), done) << "the failed save took results from the open document";
        EXPECT_EQ(model.GetVolume().m_dAmount[0], std::numeric_limits<double>::infinity());
        EXPECT_FALSE(fs::exists(target));
    }

    messages.Clear();
    EXPECT_TRUE(Document()->OnSaveDocument(Path(file)));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_NE(messages.Shown()[0].text.find("次の計算結果に数値でない値(NaN または無限大)が含まれていたため、\n"
                                            "ﾌｧｲﾙには未計算として保存しました。\n  概算工費\n"
                                            "開いているﾃﾞｰﾀの計算結果はそのままです。"),
              std::string::npos)
        << messages.Shown()[0].text;
    EXPECT_EQ(DoneBits(model), done) << "the save took results from the open document";

    test_support::GlobalsScope keep;
    pier::CVelquinDoc reread;
    const auto saved = ReadBytes(file);
    platform::Archive in(saved);
    reread.Serialize(in);
    EXPECT_EQ(DoneBits(reread.GetModel()), done & ~pier::CalcBit::Cost)
        << "the file holds other results as not calculated than the cost";
}

// A document that holds a value no dialog accepts, opened in the program: one message names the
// value (the footing 1e300 m wide once showed eight messages on "ML" before the window, and three at
// every click of a result item), and picking result items shows no further message.
TEST_F(VelquinDocuments, AValueNoDialogAcceptsIsNamedOnceAndTheResultItemsShowNoMessage) {
    for (const char* name : {"pier_footing_width_1e300", "pier_pile_diameter_1e300", "pier_cost_prices_1e308"}) {
        SCOPED_TRACE(name);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService use(messages);
        const fs::path file = test_support::FixtureFolder() / "cases" / (std::string(name) + ".zwd");
        ASSERT_NE(Manager().CreateDocument(Path(file), wxDOC_SILENT), nullptr);
        guitest::PumpEvents();
        ASSERT_EQ(messages.Shown().size(), 1u) << "opening showed more than the message naming the value";
        EXPECT_NE(messages.Shown()[0].text.find("を修正するまで計算はできません。"), std::string::npos)
            << messages.Shown()[0].text;
        messages.Clear();
        pier::ui::CMainTabFrame* tabs = frame_->FindTabFrame();
        ASSERT_NE(tabs, nullptr);
        tabs->Tabs()->SetSelection(1);
        for (int item : {0, 2, 11, 18, 25, 29, 32, 43, 55, 59}) {
            tabs->ResultTree()->SelectItem(tabs->ResultItem(item));
            guitest::PumpEvents();
        }
        EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().size() << " messages, the first "
                                              << messages.Shown().front().text;
        tabs->Tabs()->SetSelection(0);
        guitest::PumpEvents();
    }
}

TEST_F(VelquinDocuments, ADocumentOnTheCommandLineOrDroppedOnTheWindowOpens) {
    const fs::path first = folder_ / "first.zwd";
    const fs::path second = folder_ / "second.zwd";
    WriteBytes(first, PierDocumentBytes());
    WriteBytes(second, PierDocumentBytes());
    Start({Path(first)});
    EXPECT_EQ(frame_->GetTitle(), U("first.zwd - ") + kWindowTitle);
    EXPECT_EQ(Document()->Pier().GetModel().GetPrintOrder().Chapters(), std::vector<int>{8});

    auto* target = dynamic_cast<platform::DocumentDropTarget*>(frame_->GetDropTarget());
    ASSERT_NE(target, nullptr);
    Document()->Pier().SetModified();
    guitest::ModalDialogScript dialogs;
    dialogs.ThenReturn(wxID_NO);  // the changed document is not saved
    wxArrayString dropped;
    dropped.push_back(Path(second));
    dropped.push_back(Path(first));
    EXPECT_TRUE(target->OnDropFiles(10, 10, dropped));
    guitest::PumpEvents();
    EXPECT_EQ(dialogs.Shown(), 1);
    EXPECT_EQ(frame_->GetTitle(), U("second.zwd - ") + kWindowTitle);
    EXPECT_EQ(Document()->GetFilename(), Path(second));
}

TEST_F(VelquinDocuments, TheFileMenuListsRecentDocumentsAndOpensThem) {
    const fs::path older = folder_ / "older.zwd";
    const fs::path newer = folder_ / "newer & co.zwd";
    WriteBytes(older, PierDocumentBytes());
    WriteBytes(newer, PierDocumentBytes());
    EXPECT_TRUE(RecentFileLabels().empty());
    EXPECT_NE(frame_->FileMenu()->FindItem(platform::kRecentFilesPlaceholderId), nullptr);
    for (const fs::path& file : {older, newer, older, newer}) ASSERT_NE(Manager().CreateDocument(Path(file), wxDOC_SILENT), nullptr);
    EXPECT_EQ(RecentFileLabels(), (std::vector<wxString>{U("&1 ") + U((folder_ / "newer && co.zwd").string()),
                                                         U("&2 ") + Path(older)}));
    EXPECT_EQ(frame_->FileMenu()->FindItem(platform::kRecentFilesPlaceholderId), nullptr);
    // The entries stand before the separator and Exit.
    const size_t count = frame_->FileMenu()->GetMenuItemCount();
    EXPECT_TRUE(frame_->FileMenu()->FindItemByPosition(count - 2)->IsSeparator());
    EXPECT_EQ(frame_->FileMenu()->FindItemByPosition(count - 3)->GetId(), wxID_FILE2);

    ASSERT_TRUE(Choose(wxID_FILE2));
    guitest::PumpEvents();
    EXPECT_EQ(Document()->GetFilename(), Path(older));
    EXPECT_EQ(RecentFileLabels().front(), U("&1 ") + Path(older));

    // A listed document that has gone: the user is told and the entry leaves the list.
    fs::remove(newer);
    platform::RecordingMessageService messages;
    platform::ScopedMessageService use(messages);
    ASSERT_TRUE(Choose(wxID_FILE2));
    guitest::PumpEvents();
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, newer.string() + "\nﾌｧｲﾙが見つかりません");
    EXPECT_EQ(RecentFileLabels(), std::vector<wxString>{U("&1 ") + Path(older)});
    EXPECT_EQ(Document()->GetFilename(), Path(older));
}

TEST_F(VelquinDocuments, TheAboutBoxShowsTheVersionOverItsPicture) {
    guitest::ModalDialogScript dialogs;
    wxString caption, version;
    wxSize pictureSize;
    bool blueVersionText = false;
    bool pictureDrawn = false;
    wxRect okButton, okButtonPlace;
    wxSize client, clientPlace;
    dialogs.Then([&](wxDialog& dialog) {
        auto* about = dynamic_cast<pier::CVersionInfoDlg*>(&dialog);
        if (about == nullptr) return wxID_CANCEL;
        caption = about->GetTitle();
        version = about->GetVersionText();
        pictureSize = about->GetPicture().GetSize();
        // Looked at once the box is on the screen and laid out, then closed with its OK button.
        wxTheApp->CallAfter([&, about] {
            guitest::PumpEvents();
            guitest::SaveShot(*about, "about_box");
            if (wxWindow* ok = about->FindWindow(wxID_OK)) okButton = ok->GetRect();
            okButtonPlace = platform::DialogRectToPixels(*about, wxRect(202, 112, 50, 14));
            client = about->GetClientSize();
            clientPlace = platform::DialogSizeToPixels(*about, 259, 133);
            about->EndModal(wxID_OK);
        });
        // What its paint handler draws, drawn into a bitmap to look at.
        wxBitmap shown(about->GetClientSize());
        {
            wxMemoryDC dc(shown);
            about->Draw(dc);
        }
        const wxImage image = shown.ConvertToImage();
        const wxImage picture = about->GetPicture().ConvertToImage();
        pictureDrawn = image.GetRed(100, 190) == picture.GetRed(100, 190) &&
                       image.GetGreen(100, 190) == picture.GetGreen(100, 190) &&
                       image.GetBlue(100, 190) == picture.GetBlue(100, 190);
        for (int y = 50; y < 70 && !blueVersionText; ++y) {
            for (int x = 330; x < 440; ++x) {
                if (image.GetRed(x, y) < 60 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) > 200) {
                    blueVersionText = true;
                    break;
                }
            }
        }
        return wxID_NONE;
    });
    ASSERT_TRUE(Choose(wxID_ABOUT));
    EXPECT_EQ(dialogs.Shown(), 1);
    EXPECT_EQ(caption, U("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(version, "Version 4.11");
    EXPECT_EQ(pictureSize, wxSize(461, 207));
    EXPECT_TRUE(pictureDrawn);
    EXPECT_TRUE(blueVersionText);
    // The box of the template, grown where the desktop's font makes its dialog units too small for
    // the picture (ja_JP.UTF-8); the OK button of the template's size in its lower-right corner, as far
    // from the edges as in the template, below the whole picture.
    EXPECT_EQ(client, wxSize(std::max(clientPlace.x, 461), std::max(clientPlace.y, 207 + clientPlace.y - okButtonPlace.y)));
    EXPECT_EQ(okButton.GetSize(), okButtonPlace.GetSize());
    EXPECT_EQ(client.x - okButton.x, clientPlace.x - okButtonPlace.x);
    EXPECT_EQ(client.y - okButton.y, clientPlace.y - okButtonPlace.y);
    EXPECT_GE(okButton.y, 207) << "the OK button under the picture, not over it";
    if (clientPlace.x >= 461 && okButtonPlace.y >= 207) {
        EXPECT_EQ(okButton, okButtonPlace) << "the OK button at its place in the template";
        EXPECT_EQ(client, clientPlace);
    }
}

TEST_F(VelquinDocuments, TheHelpBookIsTheProgramsPathWithTheExtensionChm) {
    EXPECT_EQ(frame_->HelpFilePath().filename(), "pier_gui_tests.chm");
}

}  // namespace

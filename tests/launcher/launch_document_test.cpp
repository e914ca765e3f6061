// The launcher end to end: a document, the machine settings and the stand-in program in place of the
// design programs. The stand-in records the arguments it receives.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/launch_document.h"
#include "launcher/launcher_messages.h"
#include "launcher_test_support.h"
#include "platform/core/message_service.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
const std::string kUnsupportedFormat = launcher::kUnsupportedFormatMessage;
using launcher_test::WriteFile;

class LaunchDocumentTest : public testing::Test {
protected:
    void SetUp() override {
        // Two names of the stand-in: its argv[0] shows which program was started.
        fs::create_directory(folder_ / "my apps");
        // Both links lie in a folder with a blank in its name, so a launch through them also shows
        // that the program's path is not split at blanks.
        fs::create_symlink(launcher_test::StandInProgram(), pier_);
        fs::create_symlink(launcher_test::StandInProgram(), abutment_);
        setenv(launcher_test::kStandInRecordVariable, record_.c_str(), 1);
        WriteSettings("FT_ZWTARVOPIER=" + pier_.string() + "\nFT_ZWTARVOABUT=" + abutment_.string() + "\n");
    }
    // The environment belongs to the whole test process; left set, the variable would point later
    // tests at this test's record file.
    void TearDown() override { unsetenv(launcher_test::kStandInRecordVariable); }

    // Tests call this again to replace the settings from SetUp. Were the earlier lines kept, a
    // format would be given twice, which the launcher refuses.
    void WriteSettings(const std::string& environment_lines) {
        WriteFile(settings_, "[Environment]\n" + environment_lines);
    }
    fs::path Document(const std::string& name, const std::string& bytes) {
        const fs::path document = folder_ / name;
        WriteFile(document, bytes);
        return document;
    }

    // Gives the child's pid, or nullopt when nothing started. The caller has to reap a started
    // child; LaunchAndRecord does so itself.
    std::optional<pid_t> Launch(const std::vector<std::string>& arguments) {
        return launcher::LaunchDocument(arguments, settings_);
    }
    // Launches, expects a started program that ran detached, and gives the arguments it received.
    std::vector<std::string> LaunchAndRecord(const std::vector<std::string>& arguments) {
        const std::optional<pid_t> pid = Launch(arguments);
        if (!pid) {
            // An ASSERT returns without a value and cannot be used in a function that gives one,
            // so the failure is added by hand. The empty list then fails the caller's comparison
            // as well.
            ADD_FAILURE() << "nothing started";
            return {};
        }
        // The launcher left the child to itself: it is still ours to reap.
        EXPECT_EQ(launcher_test::WaitForExit(*pid), 0);
        // Read only after the child has ended, since before that the record may be missing or half
        // written.
        return launcher_test::RecordedArguments(record_);
    }
    // The texts in the order shown, each checked on the way to have had only an OK button. Nothing
    // in the fixture clears the recorder, so a second call in a test gives the earlier messages
    // too.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& record : messages_.Shown()) {
            EXPECT_EQ(record.buttons, platform::MessageButtons::Ok);
            texts.push_back(record.text);
        }
        return texts;
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The folder has to exist before the paths made from it, and the recorder before the
    // scope that puts it to use, which then also ends before the recorder is gone.
    launcher_test::ScratchFolder folder_;
    const fs::path settings_ = folder_ / "settings.ini";
    const fs::path record_ = folder_ / "record";
    const fs::path pier_ = folder_ / "my apps" / "velquin";
    const fs::path abutment_ = folder_ / "my apps" / "tamsolo";
    platform::RecordingMessageService messages_;
    platform::ScopedMessageService use_messages_{messages_};
};

TEST_F(LaunchDocumentTest, EachFormatStartsItsProgramWithTheDocument) {
    const struct {
        const char* format;
        fs::path program;
    } cases[] = {{"FT_ZWTARVOPIER", pier_}, {"FT_ZWTARVOABUT", abutment_}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        // Both rounds write the same file name, so only the bytes inside can decide between the
        // two programs.
        const fs::path document = Document("design.zwd", launcher_test::DocumentBytes(c.format));
        EXPECT_EQ(LaunchAndRecord({document}), (std::vector<std::string>{c.program, document}));
    }
    EXPECT_TRUE(Shown().empty());
}

TEST_F(LaunchDocumentTest, DocumentPathArrivesAsOneArgumentWhateverItHolds) {
    // Blanks, quotes, a command substitution, a pipe, a wildcard and a line break: a shell
    // anywhere on the way would split the name or act on it. The name has no slash, so it is still
    // a single file name.
    const std::string name = "my doc; $(touch pwned) `id` 'q' \"d\" & | > * ~ \\ \n.zwd";
    const fs::path document = Document(name, launcher_test::DocumentBytes("FT_ZWTARVOPIER"));
    EXPECT_EQ(LaunchAndRecord({document}), (std::vector<std::string>{pier_, document}));
    EXPECT_TRUE(Shown().empty());
}

// Further arguments are not the document's: passed on, the program's toolkit would take some of
// them as its own options (one loads a library).
TEST_F(LaunchDocumentTest, OnlyTheDocumentReachesTheProgram) {
    const fs::path document = Document("design.zwd", launcher_test::DocumentBytes("FT_ZWTARVOABUT"));
    EXPECT_EQ(LaunchAndRecord({document, "--gtk-module=/tmp/module.so", "a b"}),
              (std::vector<std::string>{abutment_, document}));
}

// The print verbs reach the program before the document, the printer as one argument; the format is
// read from the document whatever the verb. A verb without its document (or printer) starts nothing.
TEST_F(LaunchDocumentTest, ThePrintVerbsReachTheProgramBeforeTheDocument) {
    const fs::path pier = Document("pier.zwd", launcher_test::DocumentBytes("FT_ZWTARVOPIER"));
    // This path begins with the folder, so only the third case, which gives the bare name, hands
    // over an argument that begins with '-'. There "-abutment.zwd" has to arrive as
    // "./-abutment.zwd", which names the same file but cannot be taken for a switch.
    const fs::path abutment = Document("-abutment.zwd", launcher_test::DocumentBytes("FT_ZWTARVOABUT"));
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::vector<std::string> received;
    } cases[] = {
        {"print a pier document", {"--print", pier}, {pier_, "--print", pier}},
        {"print an abutment document", {"--print", abutment}, {abutment_, "--print", abutment}},
        {"print a document named like a switch", {"--print", "-abutment.zwd"}, {abutment_, "--print", "./-abutment.zwd"}},
        {"print to a printer named with blanks", {"--print-to", "Office A3; $(id)", pier}, {pier_, "--print-to", "Office A3; $(id)", pier}},
        {"print to a printer, further arguments dropped", {"--print-to", "lp0", abutment, "--gtk-module=x.so"},
         {abutment_, "--print-to", "lp0", abutment}},
    };
    // In the documents' folder: a relative name that begins with '-' stays the document's.
    const fs::path previous = fs::current_path();
    // The current folder is shared by the whole process and is put back after the loop. The checks
    // in the loop are non-fatal, so a failing case does not skip that step.
    fs::current_path(folder_.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LaunchAndRecord(c.arguments), c.received)
            << "the program did not receive the print switch, the printer as one argument and then the document";
    }
    fs::current_path(previous);
    EXPECT_TRUE(Shown().empty());
    // The launches above left a record; without removing it the last check could not show that the
    // incomplete commands started nothing.
    fs::remove(record_);
    // In the second list the document's path stands where the printer is expected, so it is taken
    // as the printer and the document is what is missing.
    for (const std::vector<std::string>& incomplete :
         {std::vector<std::string>{"--print"}, std::vector<std::string>{"--print-to", pier.string()}}) {
        SCOPED_TRACE(incomplete.size());
        EXPECT_FALSE(Launch(incomplete).has_value()) << "a print verb without its document started a program";
    }
    // No message had been shown before the two incomplete commands, so this is exactly one for
    // each.
    EXPECT_EQ(Shown(), (std::vector<std::string>{launcher::kInvalidFileNameMessage, launcher::kInvalidFileNameMessage}));
    EXPECT_FALSE(fs::exists(record_));
}

TEST_F(LaunchDocumentTest, QuotedSettingStartsThePathInsideTheQuotesWithoutTheSwitchBehind) {
    // The value reads "<path>" -x --evil: the quotes end the path, and the rest is dropped, not
    // passed on. Without quotes the whole value is the path, as the failure case with an unquoted
    // switch shows.
    WriteSettings("FT_ZWTARVOPIER=\"" + pier_.string() + "\" -x --evil\n");
    const fs::path document = Document("design.zwd", launcher_test::DocumentBytes("FT_ZWTARVOPIER"));
    EXPECT_EQ(LaunchAndRecord({document}), (std::vector<std::string>{pier_, document}));
}

TEST_F(LaunchDocumentTest, FormatNameIsLookedUpWithoutTrailingBlanks) {
    // Reading keeps the two blanks and the tab after the name, while the name in the settings has
    // none; the lookup succeeds only when they are trimmed first.
    const fs::path document = Document("design.zwd", launcher_test::DocumentBytes("FT_ZWTARVOABUT  \t"));
    EXPECT_EQ(LaunchAndRecord({document}), (std::vector<std::string>{abutment_, document}));
}

// Run from the build folder, with no installation's settings file: the design program of the format
// is the one beside the launcher; an installation's file, when there is one, still decides.
TEST_F(LaunchDocumentTest, WithoutASettingsFileTheProgramBesideTheLauncherStarts) {
    const fs::path apps = pier_.parent_path();
    const fs::path pierDocument = Document("pier.zwd", launcher_test::DocumentBytes("FT_ZWTARVOPIER"));
    const fs::path abutmentDocument = Document("abutment.zwd", launcher_test::DocumentBytes("FT_ZWTARVOABUT"));
    const fs::path other = Document("other.zwd", launcher_test::DocumentBytes("FT_ZWOTHER"));
    // Deliberately crossed: the pier format is mapped to the abutment program. Starting tamsolo
    // therefore proves that the settings decided, as the program beside the launcher would have
    // been velquin.
    WriteSettings("FT_ZWTARVOPIER=" + abutment_.string() + "\n");
    const std::optional<pid_t> installed = launcher::LaunchDocument(std::vector<std::string>{pierDocument.string()}, settings_, apps);
    ASSERT_TRUE(installed.has_value());
    EXPECT_EQ(launcher_test::WaitForExit(*installed), 0);
    EXPECT_EQ(launcher_test::RecordedArguments(record_), (std::vector<std::string>{abutment_, pierDocument}));

    // From here only the folder given as the third argument can supply a program.
    fs::remove(settings_);
    for (const auto& [document, program] : {std::pair{pierDocument, pier_}, std::pair{abutmentDocument, abutment_}}) {
        const std::optional<pid_t> pid = launcher::LaunchDocument(std::vector<std::string>{document.string()}, settings_, apps);
        ASSERT_TRUE(pid.has_value()) << document;
        EXPECT_EQ(launcher_test::WaitForExit(*pid), 0);
        EXPECT_EQ(launcher_test::RecordedArguments(record_), (std::vector<std::string>{program, document}));
    }
    EXPECT_TRUE(Shown().empty());
    // A format no program of ours opens, or a folder without the program, starts nothing.
    EXPECT_FALSE(launcher::LaunchDocument(std::vector<std::string>{other.string()}, settings_, apps).has_value());
    EXPECT_FALSE(launcher::LaunchDocument(std::vector<std::string>{pierDocument.string()}, settings_, folder_ / "nothing here").has_value());
    // A program missing beside the launcher counts as an unsupported format, whereas a missing
    // program that the settings name is a failed start.
    EXPECT_EQ(Shown(), (std::vector<std::string>{kUnsupportedFormat, kUnsupportedFormat}));
}

TEST_F(LaunchDocumentTest, RelativeProgramPathIsNotLookedUpInTheCurrentFolder) {
    // A program of that name lies in the current folder: starting it would run whatever sits there.
    WriteSettings("FT_ZWTARVOPIER=velquin\n");
    const fs::path document = Document("design.zwd", launcher_test::DocumentBytes("FT_ZWTARVOPIER"));
    const fs::path previous = fs::current_path();
    fs::current_path(pier_.parent_path());
    const std::optional<pid_t> pid = Launch({document});
    // Put back before any check, so that no outcome leaves the process in the scratch folder.
    fs::current_path(previous);
    // Should a program have started after all, it is reaped here, and its record is complete
    // before the check below looks for it.
    if (pid) launcher_test::WaitForExit(*pid);

    EXPECT_FALSE(pid.has_value());
    // The settings do hold a value for the format, so the message is the failed start and not the
    // unsupported format.
    EXPECT_EQ(Shown(), std::vector<std::string>{launcher::kStartFailedMessage});
    EXPECT_FALSE(fs::exists(record_));
}

TEST_F(LaunchDocumentTest, NoArgumentIsAnInvalidFileName) {
    EXPECT_FALSE(Launch({}).has_value());
    EXPECT_EQ(Shown(), std::vector<std::string>{launcher::kInvalidFileNameMessage});
    EXPECT_FALSE(fs::exists(record_));
}

TEST_F(LaunchDocumentTest, EmptyArgumentIsAFileThatCannotBeOpened) {
    EXPECT_FALSE(Launch({""}).has_value());
    // The same pair as for a missing document: first the path as it was given, then the
    // unsupported format.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"", launcher::kUnsupportedFormatMessage}));
    EXPECT_FALSE(fs::exists(record_));
}

// A failed launch: what the document holds (none: no file), the settings (none: no file; "{apps}" is
// the folder of the stand-ins) and the messages shown ("{document}": the document path).
struct FailureCase {
    const char* what;
    // No document and a document without bytes are different cases: the missing one shows its path
    // and then the unsupported format, the empty one only the latter.
    std::optional<std::string> document;
    std::optional<std::string> settings;
    std::vector<std::string> messages;
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class LaunchFailure : public LaunchDocumentTest, public testing::WithParamInterface<FailureCase> {
protected:
    static std::string Replace(std::string text, const std::string& token, const std::string& by) {
        // The search goes on behind the inserted text, so a replacement that itself contains the
        // token is not replaced again without end.
        for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size())) {
            text.replace(at, token.size(), by);
        }
        return text;
    }
};

TEST_P(LaunchFailure, ShowsTheMessagesAndStartsNothing) {
    const FailureCase& c = GetParam();
    const fs::path document = folder_ / "design.zwd";
    if (c.document) WriteFile(document, *c.document);
    if (c.settings) {
        WriteSettings(Replace(*c.settings, "{apps}", pier_.parent_path().string()));
    } else {
        // SetUp has already written valid settings, so a case without a settings file has to
        // remove them.
        fs::remove(settings_);
    }
    // The folder, the data file and the script are made for every case, but matter only to those
    // whose settings name them.
    fs::create_directory(folder_ / "my apps" / "folder");
    WriteFile(folder_ / "my apps" / "data", "not a program");
    WriteFile(folder_ / "my apps" / "script", "echo started > started\n");
    // With the execute permission given, the missing "#!" line is all that keeps the script from
    // starting. The system refuses to execute such a file, while a shell, or execvp, would run it
    // as a shell script.
    fs::permissions(folder_ / "my apps" / "script", fs::perms::owner_all);

    EXPECT_FALSE(Launch({document}).has_value());

    std::vector<std::string> expected;
    // The scratch folder's path is known only at run time, so the cases name the document by a
    // token that is filled in here.
    for (const auto& m : c.messages) expected.push_back(Replace(m, "{document}", document));
    EXPECT_EQ(Shown(), expected);
    EXPECT_FALSE(fs::exists(record_));
}

const std::string kUnsupported = launcher::kUnsupportedFormatMessage;
const std::string kStartFailed = launcher::kStartFailedMessage;
const std::string kPier = launcher_test::DocumentBytes("FT_ZWTARVOPIER");

// The message depends on how far the launch gets. Without a usable value for the exact format name
// it is the unsupported format: "FT_ZWTARVOP", the first 11 of 14 characters, does not match, and
// a value given twice or too long is refused, not picked from or cut. Once there is a value,
// whatever keeps the program from starting gives the failed start. So a bare "=" is unsupported,
// but a pair of empty quotes is a value and fails to start.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchFailure,
    testing::Values(
        FailureCase{"missing document", std::nullopt, "FT_ZWTARVOPIER={apps}/velquin\n", {"{document}", kUnsupported}},
        FailureCase{"empty document", "", "FT_ZWTARVOPIER={apps}/velquin\n", {kUnsupported}},
        FailureCase{"short document", "FT_ZWTARVOP", "FT_ZWTARVOPIER={apps}/velquin\n", {kUnsupported}},
        FailureCase{"name shorter than a registered one", "FT_ZWTARVO\0\0"s, "FT_ZWTARVOPIER={apps}/velquin\n",
                    {kUnsupported}},
        FailureCase{"unknown format", launcher_test::DocumentBytes("FT_ZWOTHER"), "FT_ZWTARVOPIER={apps}/velquin\n",
                    {kUnsupported}},
        FailureCase{"missing settings file", kPier, std::nullopt, {kUnsupported}},
        FailureCase{"empty value", kPier, "FT_ZWTARVOPIER=\n", {kUnsupported}},
        FailureCase{"name without a value", kPier, "FT_ZWTARVOPIER\n", {kUnsupported}},
        FailureCase{"value given twice", kPier, "FT_ZWTARVOPIER={apps}/velquin\nFT_ZWTARVOPIER={apps}/tamsolo\n",
                    {kUnsupported}},
        FailureCase{"value too long", kPier, "FT_ZWTARVOPIER={apps}/" + std::string(256, 'v') + "\n", {kUnsupported}},
        FailureCase{"program missing", kPier, "FT_ZWTARVOPIER={apps}/nothing\n", {kStartFailed}},
        FailureCase{"unquoted path with a switch is a path", kPier, "FT_ZWTARVOPIER={apps}/velquin -x\n",
                    {kStartFailed}},
        FailureCase{"empty quotes", kPier, "FT_ZWTARVOPIER=\"\" {apps}/velquin\n", {kStartFailed}},
        FailureCase{"program is a folder", kPier, "FT_ZWTARVOPIER={apps}/folder\n", {kStartFailed}},
        FailureCase{"program is not executable", kPier, "FT_ZWTARVOPIER={apps}/data\n", {kStartFailed}},
        FailureCase{"script without interpreter is not run by a shell", kPier, "FT_ZWTARVOPIER={apps}/script\n",
                    {kStartFailed}}),
    [](const testing::TestParamInfo<FailureCase>& info) { return launcher_test::CaseName(info.param.what); });

}  // namespace

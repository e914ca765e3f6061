// The help routine: which topic each help command asks of the viewer, the walk up the parents of
// the window under the pointer, the two messages, and the help book's context-id map, which gives
// every form its page.

#include "pier/ui/frame/help_router.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pier/ui/frame/form_map.h"
#include "platform/core/message_service.h"
#include "support/test_paths.h"

namespace pier::ui {
namespace {

namespace fs = std::filesystem;

// A viewer that knows some context ids and records what it was asked.
class RecordingViewer : public HelpViewer {
public:
    // The call is logged before the answer is given, so failed lookups show up in the order they
    // were tried. The answer depends only on `known`, which lets a test choose where the router's
    // search ends.
    bool DisplayContext(const fs::path& book, std::uint32_t id) override {
        calls.push_back("context " + std::to_string(id));
        lastBook = book;
        return known.count(id) != 0;
    }
    void DisplayContents(const fs::path&) override { calls.push_back("contents"); }
    void DisplayIndex(const fs::path&) override { calls.push_back("index"); }
    void DisplaySearch(const fs::path&) override { calls.push_back("search"); }

    std::set<std::uint32_t> known;
    std::vector<std::string> calls;
    fs::path lastBook;
};

// The book is a real file, because the router reports a missing one before it asks the viewer.
// `scope` refers to `messages` and is declared after it, so it is destroyed first.
class HelpRouter : public ::testing::Test {
protected:
    HelpRouter() {
        // The process id keeps test processes that run at the same time from sharing, and
        // deleting, one another's book.
        book = fs::temp_directory_path() / ("zw-help-router-" + std::to_string(::getpid()) + ".chm");
        std::ofstream(book) << "book";
    }
    ~HelpRouter() override { fs::remove(book); }

    fs::path book;
    RecordingViewer viewer;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
};

TEST_F(HelpRouter, AMissingBookIsReportedWithItsPath) {
    const fs::path missing = "/opt/velquin/bin/velquin.chm";
    RunHelpCommand(0x20096, kHelpContext, missing, viewer, {});
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, "Not Exist Html Help File\n\n   File Path [ /opt/velquin/bin/velquin.chm ]");
    EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
    EXPECT_TRUE(viewer.calls.empty());
}

TEST_F(HelpRouter, AContextIdShowsItsTopicFromTheLow16Bits) {
    viewer.known = {150};
    // 0x20096 keeps only its low 16 bits, 0x0096, which is 150. The viewer knows that topic, so
    // the parent 1234 is not asked for.
    RunHelpCommand(0x20096, kHelpContext, book, viewer, std::vector<int>{1234});
    EXPECT_EQ(viewer.calls, (std::vector<std::string>{"context 150"}));
    EXPECT_EQ(viewer.lastBook, book);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(HelpRouter, AnUnknownIdWalksUpTheParentsUnderThePointer) {
    // A control 1146 of the title form (150) inside the form pane (its parents, innermost first).
    viewer.known = {0x50000 | 150};
    // The first request uses the bare low word, 1146; after it fails, each parent id is combined
    // with 0x50000. The walk stops at the first topic found, 0x50000 | 150, so 9 and -31000 are
    // never tried.
    RunHelpCommand(0x50000 | 1146, kHelpContext, book, viewer, std::vector<int>{150, 9, -31000});
    EXPECT_EQ(viewer.calls, (std::vector<std::string>{"context 1146", "context " + std::to_string(0x50000 | 150)}));
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(HelpRouter, NoTopicAnywhereShowsTheContextIdMessage) {
    // A negative window id is cut to 16 bits before it is combined: -2 becomes 0xfffe and is asked
    // for as 0x5fffe. Uncut, its sign bits would overwrite the 0x50000 part. The message appears
    // once, after the last parent has failed.
    RunHelpCommand(0x20096, kHelpContext, book, viewer, std::vector<int>{7, -2});
    EXPECT_EQ(viewer.calls, (std::vector<std::string>{"context 150", "context " + std::to_string(0x50007),
                                                      "context " + std::to_string(0x5fffe)}));
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "Error Context ID\n\n   File Path [ " + book.string() + " ]\n  ContextID [0x20000 + 0x0096(150)]");
}

TEST_F(HelpRouter, IdZeroIsAnErrorWithoutAskingTheViewer) {
    // The low word of 0x10000 is 0, which ends the search at once: even the parent 150 is not
    // tried.
    RunHelpCommand(0x10000, kHelpContext, book, viewer, std::vector<int>{150});
    EXPECT_TRUE(viewer.calls.empty());
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text,
              "Error Context ID\n\n   File Path [ " + book.string() + " ]\n  ContextID [0x10000 + 0x0000(0)]");
}

TEST_F(HelpRouter, TheOtherCommandsShowContentsSearchAndIndex) {
    const std::pair<int, const char*> cases[] = {{kHelpIndex, "contents"}, {kHelpOnHelp, "search"}, {kHelpFinder, "index"}};
    for (const auto& [command, call] : cases) {
        viewer.calls.clear();
        RunHelpCommand(0, command, book, viewer, {});
        EXPECT_EQ(viewer.calls, (std::vector<std::string>{call})) << command;
    }
    viewer.calls.clear();
    // Commands 2 and 9 match none of the handled ones and are ignored silently, with neither a
    // viewer call nor a message, although the book exists.
    RunHelpCommand(0, 2, book, viewer, {});
    RunHelpCommand(0, 9, book, viewer, {});
    EXPECT_TRUE(viewer.calls.empty());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST(HelpContextMap, ReadsIdsInHexOrDecimalAndSkipsWhatDoesNotParse) {
    // Several ids may share a page, as 0x0096 and 0x50096 do. The lines dropped are those with no
    // valid number, the 12 without a page, the commented-out entry, and 99999999999, which does
    // not fit in 32 bits.
    const auto pages = ParseContextMap(
        "# a comment\n0x0096 form_150.html\n\n  497   form_497.html  \n0x50096 form_150.html\nbad line\n0xZZ x.html\n"
        "12\n# 0x0001 hidden.html\n99999999999 huge.html\n");
    EXPECT_EQ(pages, (std::map<std::uint32_t, std::string>{
                         {150, "form_150.html"}, {497, "form_497.html"}, {0x50096, "form_150.html"}}));
}

// The help book of the program: every form has its page under its own id and under the id of its
// window's control context, and every page the map names is in the book and in its contents.
TEST(HelpBook, EveryFormHasItsPage) {
    const fs::path folder = test_support::FixtureFolder().parent_path().parent_path() / "resources" / "help" / "velquin";
    std::ifstream mapFile(folder / "context.map");
    ASSERT_TRUE(mapFile) << folder;
    std::stringstream text;
    text << mapFile.rdbuf();
    const auto pages = ParseContextMap(text.str());
    // If this file cannot be opened, the text stays empty and the search for each page name at the
    // end fails.
    std::ifstream contentsFile(folder / "contents.hhc");
    std::stringstream contents;
    contents << contentsFile.rdbuf();

    for (const FormMapEntry& form : FormMap()) {
        const auto id = static_cast<std::uint32_t>(form.id);
        // An assertion rather than an expectation, because `pages.at(id)` below would throw for a
        // missing id.
        ASSERT_EQ(pages.count(id), 1u) << form.id << " " << form.className;
        EXPECT_EQ(pages.at(id), "form_" + std::to_string(form.id) + ".html");
        EXPECT_EQ(pages.count(kHelpControlBase | id), 1u) << form.id;
    }
    EXPECT_EQ(pages.count(85), 1u) << "the main window's own topic";
    EXPECT_EQ(pages.count(kDummyFormId), 1u);
    for (const auto& [id, page] : pages) {
        EXPECT_TRUE(fs::exists(folder / page)) << page;
        // The quotes are part of the search, so a page name has to match a whole quoted value and
        // not just the tail of a longer name.
        EXPECT_NE(contents.str().find("\"" + page + "\""), std::string::npos) << page << " is not in the contents";
    }
}

}  // namespace
}  // namespace pier::ui

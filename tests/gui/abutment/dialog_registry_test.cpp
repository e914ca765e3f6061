// Every dialog the abutment's forms, sheets and main window open must have a runner in the abutment
// program: an unregistered class name answers Cancel (common/ui/forms/view/dialog_opener.h), so its
// button does nothing, and the headless tests, which script the opener, never notice.
//
// The class names are read from the sources of abutment/ui and abutment/app: the name of every
// forms::DialogKey declared there and every string literal that reads as a dialog or sheet class
// ("C...Dlg", "CPSheet...", "CProSheet...", "C...PropSheet"); comments are skipped. The dialogs that
// the shared pages open on the abutment's behalf, and those it names by the shared constants, are
// listed by those constants. The registry is the
// one this suite links: the abutment program's own library (abutment_app), nothing of the pier's.

#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/option_sheets/stability/pile_react_presenter.h"
#include "common/ui/results/footing_level2_tables.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// Dialogs the abutment opens that are not built for it yet. Each entry names where it is opened; a
// name leaves this list when its runner is registered (the second test fails until it does).
const std::set<std::string>& DialogsNotBuiltYet() {
    static const std::set<std::string> pending = {
        // (none: every dialog the abutment opens is registered)
    };
    return pending;
}

std::filesystem::path SourceRoot() { return test_support::FixtureFolder().parent_path().parent_path(); }

// The text with its // and /* */ comments blanked, string literals kept.
std::string WithoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t start = i++;
            while (i < text.size() && text[i] != '"' && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
            out.append(text, start, i - start + 1);
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            out.push_back('\n');
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::set<std::string> ScanAbutmentSources() {
    static const std::regex keyDeclaration(R"(DialogKey\s+\w+\s*\{\s*"(\w+)\")");
    static const std::regex dialogLiteral(R"("(C\w*Dlg|CPSheet\w*|CProSheet\w*|C\w*PropSheet)\")");
    std::set<std::string> names;
    for (const char* folder : {"abutment/ui", "abutment/app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot() / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            const std::string code = WithoutComments(text.str());
            for (const std::regex* pattern : {&keyDeclaration, &dialogLiteral})
                for (std::sregex_iterator it(code.begin(), code.end(), *pattern), end; it != end; ++it)
                    names.insert((*it)[1].str());
        }
    }
    // Opened through shared pages, or through the shared tables' constants.
    names.insert(PileReactPagePresenter::k697);
    names.insert(PileReactPagePresenter::k698);
    names.insert(results::kShearCapacityTableDialog);
    names.insert(results::kMomentCheckTableDialog);
    return names;
}

const std::set<std::string>& DialogNamesOpenedInAbutmentSources() {
    static const std::set<std::string> names = ScanAbutmentSources();
    return names;
}

bool Registered(const std::string& name) { return forms::DialogRunners::Instance().Find(name) != nullptr; }

TEST(AbutmentDialogRegistry, EveryDialogTheAbutmentOpensHasARunnerOrIsListedAsNotBuiltYet) {
    const std::set<std::string>& opened = DialogNamesOpenedInAbutmentSources();
    // The scan reads what it should: a name from a key, one from a table of names, one from a constant.
    for (const char* known : {"CGroundDataDlg", "CAbutPosDlg", "CShearCheckResultDlg"})
        ASSERT_TRUE(opened.count(known)) << known << " not found under " << SourceRoot();
    std::vector<std::string> missing;
    for (const std::string& name : opened)
        if (!Registered(name) && !DialogsNotBuiltYet().count(name)) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << "opened by the abutment but registered nowhere it links: "
                                 << ::testing::PrintToString(missing);
    EXPECT_TRUE(forms::DialogRunners::Instance().Duplicates().empty())
        << ::testing::PrintToString(forms::DialogRunners::Instance().Duplicates());
}

TEST(AbutmentDialogRegistry, TheListOfDialogsNotBuiltYetOnlyShrinks) {
    const std::set<std::string>& opened = DialogNamesOpenedInAbutmentSources();
    for (const std::string& name : DialogsNotBuiltYet()) {
        EXPECT_FALSE(Registered(name)) << name << " is registered now: take it off the list";
        EXPECT_TRUE(opened.count(name)) << name << " is no longer opened by the abutment: take it off the list";
    }
}

}  // namespace

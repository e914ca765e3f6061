// The programs' start-up services and command line, apart from their windows.

#include <clocale>
#include <cstdlib>
#include <libintl.h>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <wx/translation.h>

#include "platform/core/message_service.h"
#include "platform/ui/message_dialog.h"
#include "platform/ui/start/program_start.h"
#include "platform/ui/start/toolkit_animations.h"
#include "platform/ui/start/toolkit_catalogue.h"
#include "platform/ui/wx_message_service.h"

namespace {

// A file argument is a file whatever its first character: the programs take no switches, and their
// toolkit is given none of the arguments.
TEST(ProgramStart, DocumentPathIsTheFirstArgumentThatIsNotEmpty) {
    struct Case {
        std::vector<const char*> args;
        const char* path;
    };
    const Case cases[] = {
        {{}, ""},
        {{"velquin"}, ""},
        {{"velquin", "pier.zwd"}, "pier.zwd"},
        {{"tamsolo", "/home/設計/橋台 1.zwd"}, "/home/設計/橋台 1.zwd"},
        {{"velquin", "", "/d/a.zwd", "/d/b.zwd"}, "/d/a.zwd"},
        {{"velquin", "-pier.zwd"}, "-pier.zwd"},
        {{"velquin", "--gtk-module=/tmp/m.so", "/d/a.zwd"}, "--gtk-module=/tmp/m.so"},
    };
    for (const Case& c : cases) {
        wxArrayString args;
        for (const char* arg : c.args) args.push_back(wxString::FromUTF8(arg));
        EXPECT_EQ(platform::DocumentPathFromCommandLine(args), wxString::FromUTF8(c.path)) << c.path;
    }
}

TEST(ProgramStart, ServicesUseTheCLocaleWxBoxesAndTheTitle) {
    std::setlocale(LC_NUMERIC, "C.UTF-8");  // what GTK's start-up may leave behind
    platform::StartProgramServices("Tamsolo for Windows Ver.4");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_NE(dynamic_cast<platform::WxMessageService*>(&platform::Messages()), nullptr);
    EXPECT_EQ(platform::DefaultCaption(), "Tamsolo for Windows Ver.4");
    EXPECT_FALSE(platform::ToolkitAnimates()) << "the toolkit eases every control's change of look";
    char number[32];
    std::snprintf(number, sizeof number, "%10.2f", 1234.5);
    EXPECT_STREQ(number, "   1234.50");
}

// On a Japanese desktop the toolkit's own texts (the file chooser's buttons and labels) come in
// Japanese, as a desktop program's do, while numbers keep the '.'.
TEST(ProgramStart, TheToolkitSpeaksTheDesktopsLanguageAndNumbersKeepTheirPoint) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* lang = std::getenv("LANG");
    const std::string keptLang = lang != nullptr ? lang : "";
    ::setenv("LANG", "ja_JP.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    std::setlocale(LC_ALL, "C");  // as the toolkit leaves it
    platform::StartProgramServices("Velquin for Windows Ver.4");
    // A box shown before the main window reads the toolkit's catalogue (the window reads it once shown).
    platform::MakeMessageDialog("PILE.TBL", "Velquin for Windows Ver.4", platform::MessageIcon::Error,
                                platform::MessageButtons::Ok);
    const std::string messages = std::setlocale(LC_MESSAGES, nullptr);
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    const std::string cancel = ::dgettext("gtk30", "_Cancel");
    const wxString stockCancel = wxGetTranslation("Cancel");
    // New translations (a test's, a program's own) get the catalogue read into them too.
    wxTranslations::Set(new wxTranslations);
    platform::LoadToolkitCatalogue();
    const wxString stockCancelAgain = wxGetTranslation("Cancel");
    char number[32];
    std::snprintf(number, sizeof number, "%10.2f", 1234.5);
    std::setlocale(LC_ALL, before.c_str());
    if (keptLang.empty()) ::unsetenv("LANG");
    else ::setenv("LANG", keptLang.c_str(), 1);
    EXPECT_EQ(messages.rfind("ja_JP", 0), 0u) << "the message locale is " << messages;
    EXPECT_EQ(numeric, "C");
    EXPECT_STREQ(number, "   1234.50");
    EXPECT_NE(cancel, "_Cancel") << "the toolkit's buttons speak English";
    EXPECT_EQ(stockCancel, wxString::FromUTF8("キャンセル")) << "the toolkit's own catalogue is not loaded";
    EXPECT_EQ(stockCancelAgain, wxString::FromUTF8("キャンセル")) << "new translations were left without the catalogue";
    wxTranslations::Set(new wxTranslations);  // the other tests read the toolkit's texts untranslated
}

// The toolkit's catalogue follows the desktop's first language; a desktop whose first language is
// English (the "C" locale's too) keeps the toolkit's own texts, which are English, and any other
// language the desktop puts first has them translated.
TEST(ProgramStart, TheToolkitsCatalogueFollowsTheDesktopsFirstLanguage) {
    struct Case {
        const char* lang;
        const char* language;  // the desktop's list of languages (LANGUAGE); null: none
        const char* cancel;
    };
    const Case cases[] = {
        {"C.UTF-8", nullptr, "Cancel"},
        {"en_US.UTF-8", nullptr, "Cancel"},
        {"C.UTF-8", "en_US:ja", "Cancel"},
        {"ja_JP.UTF-8", nullptr, "キャンセル"},
        {"de_DE.UTF-8", nullptr, "Abbrechen"},
        {"C.UTF-8", "ja:en_US", "キャンセル"},
    };
    const auto kept = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    };
    const auto keptLang = kept("LANG"), keptLanguage = kept("LANGUAGE"), keptAll = kept("LC_ALL"),
               keptMessages = kept("LC_MESSAGES");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        ::setenv("LANG", c.lang, 1);
        if (c.language != nullptr) ::setenv("LANGUAGE", c.language, 1);
        else ::unsetenv("LANGUAGE");
        wxTranslations::Set(new wxTranslations);
        platform::LoadToolkitCatalogue();
        EXPECT_EQ(wxGetTranslation("Cancel"), wxString::FromUTF8(c.cancel))
            << "LANG=" << c.lang << " LANGUAGE=" << (c.language != nullptr ? c.language : "");
    }
    restore("LANG", keptLang);
    restore("LANGUAGE", keptLanguage);
    restore("LC_ALL", keptAll);
    restore("LC_MESSAGES", keptMessages);
    wxTranslations::Set(new wxTranslations);  // the other tests read the toolkit's texts untranslated
}

}  // namespace

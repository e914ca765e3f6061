// A message about a file with a very long path: the real box fits on the screen, so that its OK
// button can be seen and pressed.

#include <dlfcn.h>

#include <chrono>

#include <string>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/msgdlg.h>

#include "gui/gui_test_support.h"
#include "platform/ui/wx_message_service.h"

namespace {

// The size GTK gave the box once it is on the screen; 0 by 0 while it is not.
wxSize ShownSize(const wxDialog& box) {
    using Query = int (*)(void*);
    static const auto mapped = reinterpret_cast<Query>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    static const auto width = reinterpret_cast<Query>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_width"));
    static const auto height = reinterpret_cast<Query>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocated_height"));
    void* widget = box.GetHandle();
    if (mapped == nullptr || width == nullptr || height == nullptr || widget == nullptr || !mapped(widget)) return {};
    return {width(widget), height(widget)};
}

TEST(MessageBoxOnScreen, APathOfThousandsOfCharactersStillGivesABoxTheUserCanAnswer) {
    constexpr int kGtkOk = -5;
    std::string folders = "/home/user";
    while (folders.size() < 4800) folders += "/a_folder_with_a_long_name";
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"many folders (the box grew taller than the screen)", folders + "/橋脚.zwd"},
        {"one name without a place to break (the box grew wider than the screen)",
         "/home/user/" + std::string(4700, 'x') + "/橋脚.zwd"},
    };
    const wxRect screen = wxDisplay(0u).GetGeometry();
    for (const auto& c : cases) {
        guitest::ModalDialogScript script;
        wxSize size;
        wxString shown;
        script.Then([&](wxDialog& box) {
            shown = guitest::Inspect(box).message;
            // GTK lays out thousands of characters before it maps the box: on a loaded machine that
            // takes longer than the usual five seconds.
            guitest::ClickWhenReady(
                box, kGtkOk,
                [&box, &size] {
                    size = ShownSize(box);
                    return size.x > 0;
                },
                std::chrono::seconds(60));
            return wxID_NONE;  // the real box, on the screen
        });
        platform::WxMessageService service;
        EXPECT_EQ(service.Show(c.path + "\nﾌｧｲﾙを開けませんでした", "Velquin for Windows Ver.4",
                               platform::MessageIcon::Warning, platform::MessageButtons::Ok),
                  platform::MessageAnswer::Ok);
        EXPECT_EQ(script.Shown(), 1) << c.what;
        EXPECT_GT(size.x, 0) << c.what << ": the box never came on the screen";
        EXPECT_LE(size.x, screen.width) << c.what;
        EXPECT_LE(size.y, screen.height) << c.what;
        // Where the file lies and what it is called are both still told.
        EXPECT_TRUE(shown.StartsWith("/home/user/")) << shown;
        EXPECT_TRUE(shown.EndsWith(wxString::FromUTF8("橋脚.zwd\nﾌｧｲﾙを開けませんでした"))) << shown;
    }
}

}  // namespace

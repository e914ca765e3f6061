#pragma once
// The first key after the splash: each program started as its user starts it (the splash shown, a
// document on the command line), Alt+F pressed the moment the splash has closed or a little later,
// many times over. Each time the File menu must open, and the toolkit must say nothing on the
// terminal: a window whose first key met the splash's closing took no key or click any more ("dead
// window": Gtk-CRITICAL ... WIDGET_REALIZED_FOR_EVENT on every event). The cases
// (first_key_cases.cpp) are the same for both programs; each program's GUI suite runs them on its own
// program and fixture document.

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/arrstr.h>

namespace platform {
class SdiFrame;
}

namespace guitest {

struct SplashProgram {
    const char* name;
    // What the program's start-up does after its command line is read (the application's OnInit).
    std::function<platform::SdiFrame*(const wxArrayString&)> start;
    std::function<void(bool)> enableSplash;
    std::function<bool()> splashShown;
    std::filesystem::path document;  // a document of the program, on the command line
};

class FirstKeyAfterSplash : public ::testing::TestWithParam<SplashProgram> {};

inline std::string SplashProgramName(const ::testing::TestParamInfo<SplashProgram>& info) { return info.param.name; }

}  // namespace guitest

#pragma once
// Menu 85 of the main window and its accelerator table, as tables: the view builds the menu bar and
// the key table from them.
//
// The menu bar holds the File, View and Help menus and, between View and Help, the options command
// "ｵﾌﾟｼｮﾝ(&O)", which sits on the bar itself: a click on it (or Alt+O) runs the command at once.

#include <span>

namespace pier::ui {

enum class MenuItemKind {
    Command,       // a command: its id and caption ("text\tCtrl+N": the key after the tab)
    Separator,
    RecentFiles,   // the greyed placeholder that the recent-file list replaces
    BeginSubmenu,  // the items up to the matching EndSubmenu make a submenu of this caption
    EndSubmenu,
};

struct MenuItem {
    MenuItemKind kind;
    int command;
    const char* caption;
};

// A menu of the bar, or a command on the bar itself (items empty, command set).
struct MenuBarEntry {
    const char* caption;
    int command;
    std::span<const MenuItem> items;
};

std::span<const MenuBarEntry> MainMenuBar();

// One entry of accelerator table 85: the key as the toolkit writes it ("Ctrl+N", "Alt+Back",
// "Shift+Del", "F6") and the command.
struct Accelerator {
    const char* key;
    int command;
};
std::span<const Accelerator> MainAccelerators();

}  // namespace pier::ui

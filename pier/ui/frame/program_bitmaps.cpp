/*
 * Maps a bitmap's resource id to its PNG path with a plain switch; the about box's id 451 falls to
 * the default and gives null, its file being named by kAboutBitmapFile.
 */
#include "pier/ui/frame/program_bitmaps.h"

namespace pier::ui {

const char* ProgramBitmapFile(int resourceId) {
    switch (resourceId) {
    case kToolbarBitmapId: return "bitmaps/velquin_toolbar.png";
    case kSplashBitmapId: return "bitmaps/velquin_splash.png";
    case 327: return "bitmaps/velquin_tree_group.png";
    case 330: return "bitmaps/velquin_tree_input.png";
    case 333: return "bitmaps/velquin_tree_calc.png";
    case 336: return "bitmaps/velquin_tree_results.png";
    case 338: return "bitmaps/velquin_tree_no_results.png";
    default: return nullptr;
    }
}

}  // namespace pier::ui

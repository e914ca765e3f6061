#pragma once
// The two trees of the abutment's tab frame: the input tree "ﾃﾞｰﾀ入力/実行" (79 items) and the
// result tree "計算結果" (50 items), by item number, with each item's label, parent and image. The
// item number is the index everywhere in the main window (dispatch, result states, the report).

#include <span>

namespace abutment::ui {

inline constexpr int kInputItemCount = 79;
inline constexpr int kResultItemCount = 50;
inline constexpr const char* kInputTabLabel = "ﾃﾞｰﾀ入力/実行";
inline constexpr const char* kResultTabLabel = "計算結果";

// The images of the trees' image list, in the order the bitmaps are added.
inline constexpr int kImageFolder = 0;        // bitmap 302
inline constexpr int kImageInput = 1;         // bitmap 303
inline constexpr int kImageCalculation = 2;   // bitmap 304
inline constexpr int kImageUnavailable = 3;   // bitmap 306
inline constexpr int kImageAvailable = 4;     // bitmap 305
// The bitmap ids of the images, by image index.
inline constexpr int kTreeImageBitmaps[5] = {302, 303, 304, 306, 305};

struct InputTreeItem {
    const char* label;
    int parent;  // -1 for a root
    int image;
    int formId;  // the form shown when no condition of the dispatch decides otherwise
};

struct ResultTreeItem {
    const char* label;
    int parent;
    int image;  // the image of a new tree
};

std::span<const InputTreeItem> InputTreeItems();
std::span<const ResultTreeItem> ResultTreeItems();

// True for the result tree's folders (2 to 7, 29, 30, 40, 41), whose image never changes.
bool IsResultFolder(int item);

}  // namespace abutment::ui

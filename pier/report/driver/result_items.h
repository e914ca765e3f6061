#pragma once
// The result-item table of the pier report: the 63 items of the result tree (0..10 the chapter
// nodes, 11..62 their parts, in the tree's order), each with the chapter that lays it out and the
// kind its display drawer is called with. The result pane lays out every available item by its
// chapter's Paginate (the chapter prints only the parts of the context's current result item) and
// draws its pages by the chapter's DrawDisplayPage(surface, record, item, kind).
//
// Kinds: 1 for the shear items of the footing chapters (34, 39-42 at level 1; 45, 51-54 at level
// 2), whose drawer serves bending (kind 0) and shear alike; 0 for every other item.

namespace pier {

inline constexpr int kResultItemCount = 63;

struct ResultItem {
    int chapter = -1;  // 0..10
    int kind = 0;
};

// The item's chapter and kind; chapter -1 for an item outside 0..62.
ResultItem GetResultItem(int item);

// The result tree's folders (the chapter nodes 2..8 and the groups 19, 20, 33, 34, 44, 45, 46) are
// never available themselves; each shows the pages of its first item (2 those of 11, 3 of 18, 4 of
// 25, 5 of 29, 6 of 32, 7 of 43, 8 of 59, 19 of 21, 20 of 23, 33 of 35, 34 of 39, 44 of 47, 45 of
// 51, 46 of 55). The item a folder stands for; -1 for an item that is none.
int GetResultFolderFirstItem(int item);

}  // namespace pier

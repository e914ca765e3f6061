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

}  // namespace pier

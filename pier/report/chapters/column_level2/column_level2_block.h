#pragma once
// One result block of the column's level-2 chapter (direction d, side s of the inertia force,
// seismic motion type t) as its pages write it: the block heading ("慣性力方向 [..]" and, from
// edition H8, "地震動"), the numbered titles and the items 8..35 of the calculation write-up, each
// with the blank lines it leaves above itself.
//
// PrintColumnLevel2CheckItem: (surface or null, y, heading numbers, running title number, block,
// item, first on page, print mode) → height: the blank lines (not first on page), the block heading
// when the item opens the block, two lines for a title, and the write-up's height; 0 when the item
// does not belong to the block; -1 for an item outside 8..35, or the write-up's negative answer.
// The running number is raised after each numbered title when it is 1 or more, measuring too.

#include "pier/report/sections/level2/column_level2_writeups.h"

#include <string>

namespace pier {

class CColumnLevel2Result;
class PierReportContext;

struct Level2Block {
    int d = 0;
    int s = 0;
    int t = 0;
};

struct Level2Headings {
    int chapter = 1;
    int section = 1;
    int subsection = 1;
};

class ColumnLevel2Block {
public:
    explicit ColumnLevel2Block(PierReportContext& context);

    int PrintColumnLevel2CheckItem(graphics::DrawingSurface* surface, int y, const Level2Headings& numbers,
                                   int* titleNumber, const Level2Block& block, int k, int firstOnPage, int printMode);
    // The block heading: the inertia heading unless the block is type II after a printed type-I block
    // of the same side, then (from H8) the motion line; with their blank lines.
    int PrintBlockHeading(graphics::DrawingSurface* surface, int y, const Level2Headings& numbers,
                          const Level2Block& block) const;

    // The result of a block; null when the column holds none there.
    const CColumnLevel2Result* Result(const Level2Block& block) const;
    // The block's print mode as the report takes it: 2 for every present block in the result pane,
    // its own mode otherwise; 0 for a block without a result.
    int PrintModeOf(const Level2Block& block) const;
    // Motion types of the edition: 2 from H8, else 1.
    static int MotionTypeCount();
    // The item that opens a block of print mode 1 (10 before H8, else 8).
    static int FirstWriteUpItem();
    // Blank lines above item k (8..35) in the print mode; -1 for another item.
    static int BlankLines(int k, int printMode);
    // Title of item k in the print mode and edition (empty: none); titles marked with formula markup
    // start with "@".
    static std::string ItemTitle(int k, int printMode, int edition);
    // The numbered title "%d)%s" (the bare title below 1).
    static std::string NumberedTitle(int number, const std::string& title);
    // Whether the block is the type-II block after a printed type-I block of its side (no inertia
    // heading, block number 2).
    bool FollowsTypeOne(const Level2Block& block) const;
    // Whether the block's section and displacement tables open it (print mode 2 with calculation
    // positions): table 0 then writes the block heading, else the write-up's first item does.
    bool OpensWithTables(const Level2Block& block, int printMode) const;
    // Whether item k is part of the block in the print mode.
    bool IsItemShown(const Level2Block& block, int k, int printMode) const;

private:
    PierReportContext& context_;
    ColumnLevel2WriteUps writeUps_;
};

}  // namespace pier

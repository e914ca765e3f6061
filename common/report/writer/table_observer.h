#pragma once
// What a table writer hands to an observer as it draws: every text line it prints outside a table
// and every report table just before it is drawn, with the report offsets it stands at. The report
// itself has no observer; the tests list what a writer printed through one (cells, flags and
// lines), and so can any chapter's tests.

#include <string_view>

class CPrintTable;

namespace report {

class TableObserver {
public:
    virtual ~TableObserver() = default;
    // A line of text at report offset (x, y).
    virtual void OnLine(int x, int y, std::string_view text) = 0;
    // A table about to be drawn with its top-left corner at report offset (x, y).
    virtual void OnTable(const CPrintTable& table, int x, int y) = 0;
    // A figure about to be drawn into the box whose top-left corner stands at report offset (x, y):
    // a figure file's name ("FigSoil1.wmf"), or what a figure drawn from the model shows.
    virtual void OnFigure(int /*x*/, int /*y*/, std::string_view /*name*/) {}
};

}  // namespace report

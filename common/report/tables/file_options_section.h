#pragma once
// The opening of both programs' input-data chapter: the chapter heading, the document's file name
// ("ﾌｧｲﾙ名", its rest wrapped onto a second row) and the design's title ("表題", cut to one row), then
// the section "オプション" with the edition, the unit system and the minimum-rebar method. The rows
// are drawn by the program's own label table (label, value; a colon after every label that is not
// empty). Height: the chapter heading + the section heading + 9 L, the same measured as drawn.
// Conventions: common/report/writer/table_writer.h.

#include "common/report/writer/table_writer.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace report {

class FileAndOptionsSection : public TableWriter {
public:
    using TableWriter::TableWriter;

    using LabelRows = std::vector<std::pair<std::string, std::string>>;
    // Draws the rows at (x, y); called only with a surface.
    using LabelTable = std::function<void(graphics::DrawingSurface* surface, int x, int y, const LabelRows& rows)>;

    // The program options the section names (indices of the name tables).
    struct Options {
        int edition = 0;
        int unitSystem = 0;
        int minRebarRule = 0;
    };

    int Print(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo, std::string_view chapterName,
              const std::string& title, const Options& options, const LabelTable& labelTable) const;
};

}  // namespace report

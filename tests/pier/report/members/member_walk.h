#pragma once
// The input-data sections of the members and the foundation walked in the input-data chapter's
// order, as its paginate and print functions walk them: each section (or part) placed below the
// last, on a new page when it does not fit the room left, the row-split blocks through their probes.
// The tests measure the walk (pages and breaks), draw it on the recorder (every height measured is
// the height drawn) or onto PDF pages to look at.

#include "common/graphics/surface/drawing_surface.h"
#include "pier/report/sections/input/members/member_sections.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace report {
class ReportPage;
}

namespace report_test {

class ReportBench;

class SectionWalk {
public:
    using Writer = std::function<int(graphics::DrawingSurface* surface, int y, bool firstOnPage)>;
    using RunWriter =
        std::function<int(graphics::DrawingSurface* surface, int y, int first, int last, bool firstOnPage)>;
    using Probe = std::function<pier::RowRun(int y, int first, bool firstOnPage)>;
    // The probe of a design-condition list in its paginate pass: (start in/out, end in/out, y in/out,
    // first on page) → 1 page break, 0 done, -1 error (pier::WalkListRuns).
    using ListProbe = std::function<int(int& start, int& end, int& y, bool firstOnPage)>;

    // surface null: measure only. newPage: told when a page ends (the walk starts on page 1).
    SectionWalk(const report::ReportPage& page, graphics::DrawingSurface* surface,
                std::function<void()> newPage = {});

    // Places one unit; false when its writer fails or draws another height than it measured.
    bool Place(const std::string& name, const Writer& writer);
    // Places the runs of a row-split block from row 0 until its probe says done.
    bool Runs(const std::string& name, const Probe& probe, const RunWriter& writer);
    // Places a list through a probe that places its runs itself, y moving past them, the rows it
    // placed drawn with one call of the writer.
    bool ListRuns(const std::string& name, const ListProbe& probe, const RunWriter& writer);

    int Pages() const { return pages_; }
    int Y() const { return y_; }
    // "name" of every unit placed, with "page n" where a page begins.
    const std::vector<std::string>& Log() const { return log_; }
    const std::string& Failure() const { return failure_; }

private:
    void NewPage();
    bool Fail(const std::string& why);

    const report::ReportPage& page_;
    graphics::DrawingSurface* surface_;
    std::function<void()> newPage_;
    int y_ = 0;
    bool first_ = true;
    int pages_ = 1;
    std::vector<std::string> log_;
    std::string failure_;
};

// The units that `place` places walked onto the pages of a PDF file at path (PdfPages): the number
// of pages, or -1 with the walk's or the file's failure in `failure`.
int WalkOntoPdf(ReportBench& bench, const std::filesystem::path& path,
                const std::function<void(SectionWalk& walk)>& place, std::string& failure);

// The sections from the cap beam's materials to the cost data, numbered as the input-data chapter
// numbers them from heading `firstHeading` on.
bool WalkMemberSections(pier::MemberSections& sections, pier::CTarvoPCalc& model, SectionWalk& walk,
                        int chapterNumber, int firstHeading);

}  // namespace report_test

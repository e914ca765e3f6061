#pragma once
// What the report writers' tests share: a pier document with a report run on the test recorder (A4
// at 600 dpi with 5 mm edges and the document's page format, the body font selected as a chapter's
// print function has it), and the check of the chapter-writer contract that every section and table
// writer must keep:
//
//     report_test::ReportBench bench;
//     bench.Open(report_fixtures::Fixture::DirectSi4);
//     report_test::ExpectWriterContract(bench, [&](graphics::DrawingSurface* s, graphics::Point& p) {
//         return tables.PrintUnitWeightTable(s, p);
//     }, report_test::YMove::By(bench.Pitch()));
//
// Any chapter's tests can call it on their writers.

#include "common/graphics/surface/recording_surface.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/report/fixtures/report_fixtures.h"
#include "pier/report/pier_report_context.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <functional>
#include <string>
#include <vector>

namespace report_test {

class ReportBench {
public:
    ReportBench();

    // Opens the saved fixture (the globals follow it) and starts a run on its page format.
    void Open(report_fixtures::Fixture fixture);
    // Starts the run on the document's page format: metrics, page box, the body font selected, the
    // document's path as the run's.
    void StartRun();

    int Pitch() const;
    int Mm(double mm) const;
    // Where a writer of the tests starts: x = 8 mm, the top of a page.
    graphics::Point Start() const;

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    pier::CVelquinDoc document;
    pier::PierReportContext context{document};
};

// How a writer moves the position's y when it draws: by the height it returns, or by a fixed number
// of units (0: not at all). Without a surface y never moves.
struct YMove {
    bool byHeight = true;
    int units = 0;
    static YMove ByHeight() { return {true, 0}; }
    static YMove By(int units) { return {false, units}; }
    static YMove NotAtAll() { return {false, 0}; }
};

using PositionedWriter = std::function<int(graphics::DrawingSurface* surface, graphics::Point& position)>;
using SectionWriter = std::function<int(graphics::DrawingSurface* surface, int y)>;

// The contract: measured without a surface and then drawn on the recorder from the same position,
// both give the same height, never negative; drawing moves y as `move` says and measuring does not
// move it; everything drawn lies between y and y + height. Returns the height (-1 after a failure).
int ExpectWriterContract(ReportBench& bench, const PositionedWriter& writer, YMove move, const std::string& what);
int ExpectSectionContract(ReportBench& bench, const SectionWriter& writer, const std::string& what);

// The texts a section writer draws at y = 0 on the bench's recorder (cleared first, body font), in
// the order drawn.
std::vector<std::string> TextsDrawn(ReportBench& bench, const SectionWriter& writer);

}  // namespace report_test

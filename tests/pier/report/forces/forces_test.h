#pragma once
// The base of the force tables' tests: the input tables' test base (a fixture on the bench, the dump,
// drawing and measuring from the start of a page) with the force writers telling the same dump what
// they print.

#include "pier/report/forces/force_writers.h"
#include "pier/report/tables/tables_test.h"

namespace report_test {

class ForcesTest : public TablesTest {
protected:
    void Open(report_fixtures::Fixture fixture) {
        TablesTest::Open(fixture);
        forces.SetObserver(&dump);
    }
    // The texts the recorder drew, in order.
    std::vector<std::string> DrawnTexts() const {
        std::vector<std::string> texts;
        for (const auto& call : bench.surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText))
            texts.push_back(call.text);
        return texts;
    }

    ForceWriters forces{bench.context};
};

}  // namespace report_test

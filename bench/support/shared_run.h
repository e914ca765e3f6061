#pragma once
// The run of a fixture that a row's two calls share (the routine and its yardstick, or the export
// and the print path): opened and traced once for both, kept while either still holds it. `Run` is
// made from the fixture's record, whose `suffix` names it.

#include <map>
#include <memory>
#include <string>

namespace zw_bench {

template <class Run, class Fixture>
std::shared_ptr<Run> SharedRun(const Fixture& fixture) {
    static std::map<std::string, std::weak_ptr<Run>> runs;
    std::weak_ptr<Run>& kept = runs[fixture.suffix];
    if (std::shared_ptr<Run> run = kept.lock()) return run;
    auto run = std::make_shared<Run>(fixture);
    kept = run;
    return run;
}

}  // namespace zw_bench

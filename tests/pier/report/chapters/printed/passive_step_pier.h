#pragma once
// A pier whose footing is pushed into the soil behind its step: a saved direct-foundation fixture
// made over as an engineer makes it, "主働/受働土圧を判定" chosen in the step's "土圧の設定" dialog
// (level 1, stability and footing) and an ordinary and a seismic case added on the load-case dialog
// whose superstructure pushes the footing into the soil at the step's face (the horizontal reaction,
// and the inertia, toward the end side, under whose heel the underside is raised), then every
// calculation run again as the menus run them. Those cases take the passive earth pressure, which chapter 2 prints as passive blocks
// ("■受働土圧  常時 …", "■受働土圧  地震時 …").

#include "pier/report/fixtures/report_fixtures.h"

namespace pier {
class CVelquinDoc;
}

namespace report_test {

// The added cases' names, as the stability chapter and the forces' tables print them.
inline constexpr const char* kPushingOrdinaryCaseName = "常時 段差側へ押す";
inline constexpr const char* kPushingCaseName = "地震時 段差側へ押す";

void MakePassiveStepVariant(report_fixtures::Fixture fixture, pier::CVelquinDoc& document);

}  // namespace report_test

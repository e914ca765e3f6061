#pragma once
// The values of a pile foundation's layout that its calculations cannot do without: the pile
// diameter, which the footing's sections, the pile drawing and the quantities take, and at least one
// pile. A layout left at 0 would be calculated and printed as piles of φ0.

// The message naming the first value missing ("杭径が設定されていません", "杭本数が設定されていません",
// as the pile model's own input check words them), or nullptr when both are there. A diameter that
// is not a number is missing.
const char* MissingPileLayoutInput(double diameter, int pileCount);

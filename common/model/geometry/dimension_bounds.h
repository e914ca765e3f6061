#pragma once
// What every dimension dialog accepts: a length in m from 0 to 1000, both bounds included. A
// document read from disk may hold a dimension beyond that (a damaged file, or one written by hand);
// it is read as it stands and named when the document opens, and no calculation runs on it: a
// dimension of 1e300 m overflows the weights and moments to numbers a report cannot print.

#include <string>
#include <vector>

struct CTarvoFootingShape;

namespace dimension_bounds {

inline constexpr double kSmallest = 0.0;
inline constexpr double kLargest = 1000.0;

struct NamedDimension {
    std::string name;  // as its dialog labels it ("1段目上面天端幅 BA1")
    double value = 0.0;
};

// The footing's dimensions as the footing dimension dialog names them: the top and underside step
// profiles and the width across the step.
void AddFootingDimensions(const CTarvoFootingShape& shape, std::vector<NamedDimension>& out);

// Those of `all` above kLargest, in order. (A negative or zero dimension has the message of the
// shape check that concerns it, which every calculation runs before its work.)
std::vector<NamedDimension> OutsideDialogs(const std::vector<NamedDimension>& all);

// The message that names them, one line each ("底版幅 LF = 1.000e+300 m"), then `consequence`.
std::string OutsideDialogsMessage(const std::vector<NamedDimension>& outside, const std::string& consequence);

// What the document says when it opens with such dimensions, and a calculation when it refuses.
inline const char* const kOnOpen = "寸法を修正するまで計算はできません。";
inline const char* const kOnCalculate = "寸法を修正してから計算してください。";

// Shows the message (a warning) when any dimension of `all` lies outside; true when none does.
bool CheckWithinDialogs(const std::vector<NamedDimension>& all, const std::string& consequence);

}  // namespace dimension_bounds

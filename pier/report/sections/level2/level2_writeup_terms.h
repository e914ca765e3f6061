#pragma once
// Terms the level-2 write-ups share: the quantity kinds of their unit texts and the multiplication
// sign of the report markup.

namespace pier::level2_terms {

inline constexpr int kMillimetreKind = 1;
inline constexpr int kLengthKind = 4;  // cm or mm
inline constexpr int kAreaKind = 5;
inline constexpr int kCurvatureKind = 8;  // 1/m
inline constexpr int kMetreKind = 12;
inline constexpr int kForceKind = 17;
inline constexpr int kStressKind = 21;
inline constexpr int kStiffnessKind = 29;
inline constexpr int kMomentKind = 37;
inline constexpr int kDegreeKind = 41;
inline constexpr int kPercentKind = 45;
inline constexpr int kSecondKind = 47;
inline constexpr const char* kTimes = " @MM[][*] ";

}  // namespace pier::level2_terms

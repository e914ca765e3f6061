#pragma once
// The quantities of a superstructure reaction, in the order both programs store them: the
// dead-load and live-load vertical reactions, the horizontal reaction, and the moment that belongs
// to each (kN and kN·m, or tf and tf·m).

namespace SuperloadQuantity {
inline constexpr int DeadLoadV = 0;         // ＶD
inline constexpr int LiveLoadV = 1;         // ＶL
inline constexpr int Horizontal = 2;        // Ｈ
inline constexpr int DeadLoadMoment = 3;
inline constexpr int LiveLoadMoment = 4;
inline constexpr int HorizontalMoment = 5;
inline constexpr int Count = 6;
}  // namespace SuperloadQuantity

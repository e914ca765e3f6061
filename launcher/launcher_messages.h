#pragma once
// What the launcher tells the user; every message box has an OK button only.

namespace launcher {

inline constexpr char kProgramTitle[] = "Orvane";
inline constexpr char kInvalidFileNameMessage[] = "不正なﾌｧｲﾙ名です";
inline constexpr char kUnsupportedFormatMessage[] = "指定のﾃﾞｰﾀ形式には対応していません";
inline constexpr char kStartFailedMessage[] = "ｱﾌﾟﾘｹｰｼｮﾝの起動に失敗しました";

}  // namespace launcher

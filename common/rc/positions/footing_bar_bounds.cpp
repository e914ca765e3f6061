#include "common/rc/positions/footing_bar_bounds.h"

namespace footing_bar_bounds {

std::string PositionName(int level1, int section, int side, std::size_t position) {
    const char letter = static_cast<char>('A' + section);
    return std::string(level1 != 0 ? "底版 " : "底版(ﾚﾍﾞﾙ2) ") + letter + "-" + letter + "断面 " +
           (side == 0 ? "上側鉄筋" : "下側鉄筋") + " 位置" + std::to_string(position + 1);
}

}  // namespace footing_bar_bounds

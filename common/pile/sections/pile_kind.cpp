/*
 * Turns pile kinds and construction methods into display names by using the number as an index
 * into constant tables, with an empty string outside them.
 */
#include "common/pile/sections/pile_kind.h"

#include <array>

namespace {

struct KindNames {
    const char* full;
    const char* half;
};

// Row order must match PileKind. Kinds 0 and 5 share names, as do 4 and 6, so a name cannot
// identify a kind.
constexpr std::array<KindNames, 9> kKindNames{{
    {"ＲＣ杭", "RC杭"},
    {"ＰＣ杭", "PC杭"},
    {"ＰＨＣ杭", "PHC杭"},
    {"鋼管杭", "鋼管杭"},
    {"任意杭", "任意杭"},
    {"ＲＣ杭", "RC杭"},
    {"任意杭", "任意杭"},
    {"鋼管ソイルセメント杭", "鋼管ｿｲﾙｾﾒﾝﾄ杭"},
    {"", ""},
}};

// The same index changes meaning between the lists: 2 is 中掘り here but the vibro hammer method
// below.
constexpr std::array<const char*, 3> kMethodsBeforeH14{"場所打ち", "打込み", "中掘り"};
constexpr std::array<const char*, 6> kMethodsFromH14{
    "場所打ち", "打込み(打撃工法)", "打込み(ﾊﾞｲﾌﾞﾛﾊﾝﾏ工法)", "中掘り", "プレボーリング", "鋼管ソイルセメント"};

template <std::size_t N>
std::string NameAt(const std::array<const char*, N>& names, int index) {
    return index >= 0 && index < static_cast<int>(N) ? names[static_cast<std::size_t>(index)] : "";
}

}  // namespace

std::string GetPileKindName(int kind, bool halfWidth) {
    if (kind < 0 || kind >= static_cast<int>(kKindNames.size())) return {};
    const KindNames& names = kKindNames[static_cast<std::size_t>(kind)];
    return halfWidth ? names.half : names.full;
}

std::string GetConstructionMethodName(int method, int edition) {
    return edition >= 4 ? NameAt(kMethodsFromH14, method) : NameAt(kMethodsBeforeH14, method);
}

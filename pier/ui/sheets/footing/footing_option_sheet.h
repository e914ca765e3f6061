#pragma once
// What the level-1 footing option sheet decides ("ｵﾌﾟｼｮﾝ", CPSheetFootingOption, 490 pixels wide, OK
// and Cancel centred, no Apply): four pages of radio groups and check boxes over the options 0 to 13
// of the footing options, in tab order
//   "一般"       (392) member state, where bar stresses are checked;
//   "部材寸法"   (393) how member dimensions are set, member widths under upper and lower tension,
//                      and a fixed note on the level-2 widths;
//   "作用力"     (395) surcharge under lower tension, the ground reaction, passive earth pressure,
//                      all forces for the shear span;
//   "せん断照査" (394) the moment position deciding the shear direction, the shear-span correction,
//                      the level-1 shear forces, the level-2 bars, the shear-span upper limit.
// On a pile foundation "地盤反力による作用力を考慮する(&G)" is disabled and keeps its value; the
// upper-limit check is enabled only while the shear-span correction is on from H14.3 (edition index
// above 3), else disabled with its value kept. Every value goes back on OK, changed or not.
//
// Opener contract (the footing option form): CopyIn(options, direct-foundation flag, edition), run;
// after OK Result() holds the options; the form stores them and clears kClearMask (0x3E0, the level-1
// and level-2 footing and slab results) even when nothing changed. Cancel writes nothing.

#include "pier/model/footing/footing_option.h"
#include "common/ui/option_sheets/option_controls.h"

#include <array>
#include <cstdint>
#include <span>

namespace pier {

// The controls table of the footing option sheets (common to both programs).
namespace footing_sheets = ::option_controls;

class FootingOptionSheetPresenter {
public:
    static constexpr const char* kCaption = "ｵﾌﾟｼｮﾝ";
    static constexpr int kWidth = 490;
    static constexpr std::int32_t kClearMask = 0x3E0;
    static constexpr std::array<const char*, 4> kTabs{"一般", "部材寸法", "作用力", "せん断照査"};
    static constexpr std::array<int, 4> kTemplates{392, 393, 395, 394};
    static constexpr const char* kWidthNote =
        "※ﾚﾍﾞﾙ2地震時の上側引張時の部材幅は,(柱幅+有効高)は(柱幅+1.5･有効高)。\n"
        "※ﾚﾍﾞﾙ2地震時の下側引張時の部材幅は常に底版全幅。";

    enum ControlId : int {
        kGroundReaction = 1855,
        kSpanCorrection = 1865,
        kSpanLimit = 1866,
    };

    // Every control of the four pages and the option it stores into.
    static std::span<const footing_sheets::OptionControl> Controls();

    void CopyIn(const CFootingOption& options, std::int32_t directFoundation, int edition);
    const CFootingOption& Result() const { return options_; }
    std::int32_t DirectFoundation() const { return direct_; }

    // The int a control of Controls() stores into.
    std::int32_t& Value(const footing_sheets::OptionControl& control);
    std::int32_t Value(FootingOptionId id) const { return options_.Get(id); }

    // "地盤反力による作用力を考慮する(&G)": only on a direct foundation.
    bool GroundReactionEnabled() const { return direct_ != 0; }
    // "せん断ｽﾊﾟﾝの上限値のﾁｪｯｸを行う(&L)": with the shear-span correction from H14.3 on.
    bool SpanLimitEnabled() const;

private:
    CFootingOption options_;
    std::int32_t direct_ = 1;
    int edition_ = 4;
};

}  // namespace pier

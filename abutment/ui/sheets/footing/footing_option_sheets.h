#pragma once
// What the abutment's two footing option sheets decide, without the toolkit. Each radio group and
// check box stores one int of the footing options (CFootingOption) or of the level-2 case settings
// (CEqCaseRoot), as the controls tables say; the pages are built from the tables
// (common/ui/option_sheets). No page validates, asks or computes anything; there is no Apply.
//
//   CPSheetFootingOption     "ｵﾌﾟｼｮﾝ", 490 wide: "一般" (364), "部材寸法" (365), "作用力" (367),
//                            "せん断照査" (366). "せん断ｽﾊﾟﾝの上限値のﾁｪｯｸを行う(&L)" (1862) is enabled
//                            only while "せん断ｽﾊﾟﾝによる補正を行う(&P)" (1561) is checked under edition
//                            index 4 and later.
//   CPSheetFootingOptionLV2  "ｵﾌﾟｼｮﾝ", 470 wide: "一般" (472), "作用力" (396), "せん断照査" (738);
//                            its 1862 is enabled only under edition index 4 and later.
//
// Opener contract (the footing option forms): CopyIn(the block, the edition index); run; after OK
// Result() is the block with every value of the sheet, changed or not. Cancel leaves the block.

#include "abutment/ui/forms/footing/footing_setting_forms.h"
#include "common/ui/option_sheets/option_controls.h"

#include <array>
#include <cstdint>
#include <span>

namespace abutment::ui {

class FootingOptionSheet {
public:
    static constexpr const char* kCaption = "ｵﾌﾟｼｮﾝ";
    static constexpr int kWidth = 490;
    static constexpr std::array<const char*, 4> kTabs{"一般", "部材寸法", "作用力", "せん断照査"};
    static constexpr std::array<int, 4> kTemplates{364, 365, 367, 366};
    static constexpr const char* kWidthNote =
        "※ﾚﾍﾞﾙ2地震動時の上側引張時の部材幅は,(壁幅+有効高)は(壁幅+1.5･有効高)。\n"
        "※ﾚﾍﾞﾙ2地震動時の下側引張時の部材幅は常に底版全幅。";
    static constexpr int kSpanCorrection = 1561;  // on the "せん断照査" page
    static constexpr int kSpanLimit = 1862;

    static std::span<const option_controls::OptionControl> Controls();

    void CopyIn(const FootingOptionSheetBlock& block, int edition);
    const FootingOptionSheetBlock& Result() const { return block_; }
    std::int32_t& Value(const option_controls::OptionControl& control);
    bool SpanLimitEnabled() const;

private:
    FootingOptionSheetBlock block_;
    int edition_ = 4;
};

class FootingOptionLv2Sheet {
public:
    static constexpr const char* kCaption = "ｵﾌﾟｼｮﾝ";
    static constexpr int kWidth = 470;
    static constexpr std::array<const char*, 3> kTabs{"一般", "作用力", "せん断照査"};
    static constexpr std::array<int, 3> kTemplates{472, 396, 738};
    static constexpr int kSpanLimit = 1862;  // on the "せん断照査" page

    static std::span<const option_controls::OptionControl> Controls();

    void CopyIn(const FootingOptionLv2SheetBlock& block, int edition);
    const FootingOptionLv2SheetBlock& Result() const { return block_; }
    std::int32_t& Value(const option_controls::OptionControl& control);
    bool SpanLimitEnabled() const { return edition_ > 3; }

private:
    FootingOptionLv2SheetBlock block_;
    int edition_ = 4;
};

}  // namespace abutment::ui

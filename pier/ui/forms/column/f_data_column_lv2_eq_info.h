#pragma once
// CFDataColumnLV2EqInfo (form 798, "上部構造の慣性力データ"): the column's level-2 superstructure
// data on a display sheet "上部構造の慣性力ﾃﾞｰﾀ", one page per direction ("橋軸方向", "橋軸直角方向"),
// each with its load case ("ｹｰｽ番号", "荷重ｹｰｽ名") and a tab per ground-motion type with WU, Me, hU,
// khcF and khcG. What applies on a page: Me while the eccentric moment is considered, khcF by flag A
// and khcG by flag B:
//  - flag A: a direct foundation from edition index 3 whose footing refers to the column's level-2
//    data and, before index 4, takes hG by "式-2(水平震度含む)"; never while the column's khcF/khcG
//    are set automatically;
//  - flag B: never while khcF/khcG are set automatically; else set for a direct foundation, and also
//    when the column's level-2 earth pressure is considered and its step earth pressure computes its
//    coefficients, or from index 3 when the footing refers to the column's data, takes the separate
//    level-2 earth pressure and that set computes its coefficients.
// The sheet keeps the copies taken at the first display; they are taken again after OK of
// "設定(&S)", which opens "上部構造の慣性力ﾃﾞｰﾀ" on copies with the names of each direction's load
// cases. After OK the records go back, the document is marked modified and the results are cleared:
// the column's level-2 results (0x10), and for a direct foundation whose footing refers to the
// column's data also the footing's level-2 and slab results (0x390).

#include <array>
#include <cstdint>
#include <string>

#include "pier/model/seismic/eq_lv2_super_struct_weight_info.h"
#include "pier/ui/forms/form_base.h"
#include "pier/ui/forms/form_display.h"

namespace pier::ui {

class CFDataColumnLV2EqInfo : public CFormBase {
public:
    static constexpr int kFormId = 798;
    static constexpr int kSettingsButton = 1377, kSheetPlaceholder = 1221;
    // A direction page: the case group, the placeholder of its type tabs.
    static constexpr int kCaseNumber = 1850, kCaseName = 1215, kTypeSheet = 1836;
    // A type tab: WU, Me, hU, khcF, khcG with their labels and units.
    static constexpr int kWU = 1401, kMe = 1402, kHU = 1403, kKhcF = 1399, kKhcG = 1400;
    static constexpr int kWULabel = 2113, kMeLabel = 1517, kHULabel = 2114, kKhcFLabel = 1229, kKhcGLabel = 1231;
    static constexpr int kForceUnit = 1212, kMomentUnit = 1153, kHeightUnit = 1223;
    static constexpr const char* kStars = "*********************************************";
    static constexpr std::int32_t kColumnMask = 0x10, kColumnAndFootingMask = 0x390;

    explicit CFDataColumnLV2EqInfo(FormContext& context) : CFormBase(kFormId, context) {}
    void OnInitialUpdate() override;
    void OnUpdate() override {
        if (!IsFirstDisplay()) Display();
    }
    void Display() override;
    void OnSettings();

    bool FlagA();
    bool FlagB();
    bool MeApplies();

    // The case group of a direction page; a type tab of a direction.
    const FormDisplay& Page(int direction) const { return m_pages[direction != 0 ? 1 : 0]; }
    const FormDisplay& TypePage(int direction, int type) const {
        return m_typePages[direction != 0 ? 1 : 0][type != 0 ? 1 : 0];
    }

private:
    void TakeCopies();

    std::array<CEqLV2SuperStructWeightInfo, 2> m_copies;
    std::array<FormDisplay, 2> m_pages;
    std::array<std::array<FormDisplay, 2>, 2> m_typePages;
};

}  // namespace pier::ui

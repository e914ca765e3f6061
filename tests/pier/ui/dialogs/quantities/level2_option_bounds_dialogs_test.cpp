// The column's level-2 options are read with the ranges their sheet's pages take, each where the
// sheet edits it: the division count always, μa's upper limit where the ductility is limited (up to
// edition 2), the safety factors where they are entered (type Ⅱ from edition 3), the damping
// constants with isolation.

#include "common/model/globals.h"
#include "common/ui/fields/range_check.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/sheets/column/column_lv2_option_presenter.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pier_level2_option_bounds_test {
namespace {

using input_bounds::BoundedValue;
using bounded_values_test::Find;

// The table's range is the field's: bounds, and which of them the field takes.
void ExpectFieldRange(const BoundedValue& value, const fields::FieldEditor& editor, int id) {
    // The lookup by id can come back null, and the assertion then leaves this helper only: the
    // calling test goes on with its next row. The expectations below it do not stop, so one run
    // reports each bound that differs.
    const fields::FieldSpec* field = editor.Spec(id);
    ASSERT_NE(field, nullptr) << value.name;
    EXPECT_EQ(value.range.lower, field->range.lower) << value.name;
    EXPECT_EQ(value.range.upper, field->range.upper) << value.name;
    // The table keeps an open end as a bool, the field as a bit in its flags, so the bit is masked
    // out and turned into a bool before the two are compared.
    EXPECT_EQ(value.range.lowerOpen, (field->range.flags & fields::kLowerOpen) != 0) << value.name;
    EXPECT_EQ(value.range.upperOpen, (field->range.flags & fields::kUpperOpen) != 0) << value.name;
    EXPECT_FALSE(value.range.namesBelow) << value.name << ": a value below is one not set yet";
}

TEST(PierInputBounds, TheColumnsLevel2OptionsAreReadWithTheirSheetsRangesWhereTheSheetEditsThem) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    // The edition decides which options are listed, so it is set before the values are read.
    // Edition 2 is the last one with a limit on μa.
    g_CodeEdition = 2;
    pier::CPierColumnInfo& column = model.GetColumnInfo();
    // A reference into the model: the assignments here and further down change what the next
    // reading sees, with no call to store them.
    column.m_eqBasic.m_nDivisions = 40;
    column.m_eqBasic.m_bLimitDuctility = 1;
    column.m_eqBasic.m_dMuLimit = 6.5;
    column.m_eqBasic.m_nSafetyFactorMode = 1;
    column.m_eqBasic.m_bIsolation = 1;
    // Index 0 is the bridge axis and 1 the direction across; each pair holds type Ⅰ, then type Ⅱ.
    // The numbers all differ, so 2.2 under the bridge axis would show a mixed-up direction and 1.3
    // a mixed-up type.
    column.m_eqDir[0].m_dAlpha = {2.1, 1.3};
    column.m_eqDir[1].m_dAlpha = {2.2, 1.4};
    column.m_eqDir[0].m_dDamping = 0.15;
    column.m_eqDir[1].m_dDamping = 0.25;
    std::vector<BoundedValue> all = pier::calc::PierInputValues(model);

    // The pages serve only for their fields' ranges. The model's options are not copied into them,
    // so the expected values stand in the table below.
    pier::ColumnLv2OptionValues values;
    pier::Lv2OptionCommonPage common(values);
    pier::Lv2OptionSafetyPage safety(values);
    pier::Lv2OptionIsolationPage isolation(values);
    const struct {
        const char* name;
        double value;
        const fields::FieldEditor& editor;
        int id;
    } read[] = {
        {"ﾚﾍﾞﾙ2 橋脚の高さ方向分割数", 40.0, common.Fields(), pier::Lv2OptionCommonPage::kIdDivisions},
        {"ﾚﾍﾞﾙ2 μaの上限", 6.5, common.Fields(), pier::Lv2OptionCommonPage::kIdMuLimit},
        {"ﾚﾍﾞﾙ2 橋軸方向 安全係数 ﾀｲﾌﾟⅠ", 2.1, safety.Fields(), pier::Lv2OptionSafetyPage::kIdAxisTypeI},
        {"ﾚﾍﾞﾙ2 橋軸直角方向 安全係数 ﾀｲﾌﾟⅠ", 2.2, safety.Fields(), pier::Lv2OptionSafetyPage::kIdPerpTypeI},
        {"ﾚﾍﾞﾙ2 橋軸方向の減衰定数", 0.15, isolation.Fields(), pier::Lv2OptionIsolationPage::kIdAxisDamping},
        {"ﾚﾍﾞﾙ2 橋軸直角方向の減衰定数", 0.25, isolation.Fields(), pier::Lv2OptionIsolationPage::kIdPerpDamping},
    };
    for (const auto& r : read) {
        const BoundedValue* value = Find(all, r.name);
        ASSERT_NE(value, nullptr) << r.name << " is not read with its range";
        EXPECT_EQ(value->value, r.value) << r.name << " is read from another option or direction";
        ExpectFieldRange(*value, r.editor, r.id);
    }
    EXPECT_EQ(Find(all, "ﾚﾍﾞﾙ2 橋軸方向 安全係数 ﾀｲﾌﾟⅡ"), nullptr) << "type Ⅱ is entered from edition 3 on";

    // Edition 3: type Ⅱ entered, μa no longer limited; without input or isolation neither is read.
    g_CodeEdition = 3;
    // The list is a snapshot and has to be read again after a change of edition or options.
    all = pier::calc::PierInputValues(model);
    const BoundedValue* typeII = Find(all, "ﾚﾍﾞﾙ2 橋軸直角方向 安全係数 ﾀｲﾌﾟⅡ");
    ASSERT_NE(typeII, nullptr);
    EXPECT_EQ(typeII->value, 1.4);
    ExpectFieldRange(*typeII, safety.Fields(), pier::Lv2OptionSafetyPage::kIdPerpTypeII);
    EXPECT_EQ(Find(all, "ﾚﾍﾞﾙ2 μaの上限"), nullptr) << "μa is limited up to edition 2 only";
    column.m_eqBasic.m_nSafetyFactorMode = 0;
    column.m_eqBasic.m_bIsolation = 0;
    // 1e300 would fail the range check if it were read, so the check passes only while both
    // switches keep these values out.
    column.m_eqDir[0].m_dAlpha = {1e300, 1e300};
    column.m_eqDir[0].m_dDamping = 1e300;
    EXPECT_TRUE(pier::calc::PierInputWithinDialogs(model)) << "a value the sheet does not edit is read";

    column.m_eqBasic.m_nDivisions = 2000000000;
    // The 1e300 values are still in the model, so a single entry also shows that they stay unread.
    // The size is asserted first because the next line indexes the list.
    const std::vector<BoundedValue> outside = input_bounds::Outside(pier::calc::PierInputValues(model));
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0].name, "ﾚﾍﾞﾙ2 橋脚の高さ方向分割数");
}

}  // namespace
}  // namespace pier_level2_option_bounds_test

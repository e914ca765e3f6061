/*
 * Turns the numbers stored in a load into the words shown for it. The short words fill the list
 * grid through RowWordsOf, while AnyloadDescription builds a multi-line text that takes its longer
 * rule, state and target-independent names from the model's name functions. Both replace values
 * that have no effect with a dash, though the load still stores them. The form descriptions come
 * from two parallel tables, one per program.
 */
#include "common/ui/dialogs/loads/anyload_words.h"

#include "common/model/loads/anyload_info.h"
#include "common/model/loads/load_names.h"
#include "common/model/text/name_tables.h"

#include <array>

namespace load_dialogs {

const char* AnyloadFormWord(int form) {
    // The position is the stored form number, shared with the picture tables and the row layouts
    // of the form dialog; a reordering here alone would mislabel loads.
    static constexpr std::array<const char*, 6> kWords{"鉛直集中", "水平集中", "ﾓｰﾒﾝﾄ集中",
                                                       "水平分布", "鉛直分布-1", "鉛直分布-2"};
    return NameAt(kWords, form);
}

const char* DirectionRuleWord(int rule) {
    static constexpr std::array<const char*, 2> kWords{"非連動", "連動"};
    return NameAt(kWords, rule);
}

const char* WaterRuleWord(int rule) {
    static constexpr std::array<const char*, 3> kWords{"載荷", "考慮時", "無視時"};
    return NameAt(kWords, rule);
}

const char* LoadingStateWord(int state) {
    // Only position 3 is the state that RowWordsOf and AnyloadDescription treat as dead load; 1
    // and 2 still show their direction and water rules.
    static constexpr std::array<const char*, 4> kWords{"任意に載荷", "橋軸死荷重", "直角死荷重", "死荷重"};
    return NameAt(kWords, state);
}

const char* ColumnLoadingWord(int flag) { return flag != 0 ? "載荷する" : "控除する"; }

AnyloadRowWords RowWordsOf(const CAnyloadInfo& load, int abutmentWords) {
    const bool dead = load.m_nLoadingState == 3;
    // Filled by position, so the order must follow the members of AnyloadRowWords; as they share
    // one type, a swap would compile unnoticed. A load of form 0 with direction 1, water 2 and
    // state 0 gives 鉛直集中, 連動, 無視時, 任意に載荷, a dash and its target. With state 3 the second and third
    // words become dashes too.
    return {AnyloadFormWord(load.m_nLoadForm),
            dead ? "-" : DirectionRuleWord(load.m_nDirectionRule),
            dead ? "-" : WaterRuleWord(load.m_nWaterCondition),
            LoadingStateWord(load.m_nLoadingState),
            load.m_nLoadForm == AnyloadForm::VerticalOnFooting ? ColumnLoadingWord(load.m_nOnColumnPart) : "-",
            GetAnyloadTargetName(load.m_nTarget, abutmentWords)};
}

std::string AnyloadDescription(const CAnyloadInfo& load, int abutmentWords) {
    const bool dead = load.m_nLoadingState == 3;
    // The tabs line up the colons of labels of different length, so a changed label may need
    // another number of tabs.
    std::string text = "荷重名\t\t\t： " + load.m_strName + "\r\n";
    text += "荷重形態\t\t\t： ";
    text += AnyloadFormWord(load.m_nLoadForm);
    text += "\r\n慣性力の方向と載荷方向の関係\t： ";
    text += dead ? " - " : GetAnyloadDirectionRuleName(load.m_nDirectionRule);
    text += "\r\n水位の有無と荷重載荷の関係\t： ";
    text += dead ? " - " : GetAnyloadWaterConditionName(load.m_nWaterCondition);
    text += "\r\n荷重の載荷状態\t\t： ";
    text += GetAnyloadStateName(load.m_nLoadingState, 1);
    // The program chooses the label, but the form chooses the value: only 鉛直分布-2 has a flag to
    // show here.
    text += abutmentWords != 0 ? "\r\n壁部/裏込め土部の載荷\t： " : "\r\n柱部の載荷\t\t： ";
    text += load.m_nLoadForm == AnyloadForm::VerticalOnFooting ? ColumnLoadingWord(load.m_nOnColumnPart) : " - ";
    return text;
}

const char* AnyloadFormDescription(int form, int abutmentWords) {
    // Each entry is several adjacent literals joined by the compiler, and only the comma ends it.
    // A lost comma would merge two forms, shift the later ones and leave the last pointer null.
    static constexpr std::array<const char*, 6> kPier{
        "鉛直集中荷重[安定計算/柱の設計/ﾌｰﾁﾝｸﾞの設計]\r\n荷重は下向きをﾌﾟﾗｽにとります。\r\n"
        "作用位置Xは柱中心から左(または起点)側をﾏｲﾅｽ、右(または終点)側をﾌﾟﾗｽにとります。\r\n"
        "作用位置Yはﾌｰﾁﾝｸﾞ天端(最も高い位置)からの高さで入力します。作用高Yは作用位置によって柱に作用するかﾌｰﾁﾝｸﾞに作用する荷重かを判定します。",
        "水平集中荷重[安定計算/柱の設計]\r\n荷重は左(または起点)方向をﾌﾟﾗｽにとります。\r\n"
        "作用位置Yはﾌｰﾁﾝｸﾞ天端(最も高い位置)から上向きをﾌﾟﾗｽにとります。",
        "ﾓｰﾒﾝﾄ集中荷重[安定計算/柱の設計/ﾌｰﾁﾝｸﾞの設計]\r\n荷重は反時計回りをﾌﾟﾗｽにとります。\r\n"
        "作用位置Xは柱中心から左(または起点)側をﾏｲﾅｽ、右(または終点)側をﾌﾟﾗｽにとります。\r\n"
        "作用位置Yはﾌｰﾁﾝｸﾞ天端(最も高い位置)からの高さで入力します。作用高Yは作用位置によって柱に作用するかﾌｰﾁﾝｸﾞに作用するかを判定します。",
        "水平分布荷重[安定計算/柱の設計]\r\n荷重は左(または起点)方向をﾌﾟﾗｽにとります。\r\n"
        "作用位置Y1はﾌｰﾁﾝｸﾞ天端(最も高い位置)から上向きをﾌﾟﾗｽにとります。\r\n躯体からはみ出た荷重は考慮しません。",
        "鉛直分布荷重[安定計算/柱の設計]\r\n荷重は下向きをﾌﾟﾗｽにとります。\r\n"
        "作用位置Xは柱中心から左(または起点)側をﾏｲﾅｽ、右(または終点)側をﾌﾟﾗｽにとります。\r\n"
        "作用位置Y1はﾌｰﾁﾝｸﾞ天端(最も高い位置)から上向きをﾌﾟﾗｽにとります。\r\n躯体からはみ出た荷重は考慮しません。",
        "鉛直分布荷重[安定計算/ﾌｰﾁﾝｸﾞの設計]\r\n荷重は下向きをﾌﾟﾗｽにとります。\r\n"
        "作用位置X1は柱中心から左(または起点)側をﾏｲﾅｽ、右(または終点)側をﾌﾟﾗｽにとります。\r\n"
        "底版の奥行き方向には等分布となります。\r\n柱部に載荷するかどうかを指定できます。\r\n躯体からはみ出た荷重は考慮しません。"};
    // Same order of forms as the pier's table, worded for the wall; the last entry also names the
    // backfill, which the flag covers here. A change to a sign rule usually concerns both tables.
    static constexpr std::array<const char*, 6> kAbutment{
        "鉛直集中荷重[安定計算/竪壁の設計/ﾌｰﾁﾝｸﾞの設計]\r\n荷重は下向きをﾌﾟﾗｽにとります。\r\n"
        "作用位置Xは竪壁中心から左(または起点)側をﾏｲﾅｽ、右(または終点)側をﾌﾟﾗｽにとります。\r\n"
        "作用位置Yはﾌｰﾁﾝｸﾞ天端(最も高い位置)からの高さで入力します。作用高Yは作用位置によって竪壁に作用するかﾌｰﾁﾝｸﾞに作用する荷重かを判定します。",
        "水平集中荷重[安定計算/竪壁の設計]\r\n荷重は左(または起点)方向をﾌﾟﾗｽにとります。\r\n"
        "作用位置Yはﾌｰﾁﾝｸﾞ天端(最も高い位置)から上向きをﾌﾟﾗｽにとります。",
        "ﾓｰﾒﾝﾄ集中荷重[安定計算/竪壁の設計/ﾌｰﾁﾝｸﾞの設計]\r\n荷重は反時計回りをﾌﾟﾗｽにとります。\r\n"
        "作用位置Xは竪壁中心から左(または起点)側をﾏｲﾅｽ、右(または終点)側をﾌﾟﾗｽにとります。\r\n"
        "作用位置Yはﾌｰﾁﾝｸﾞ天端(最も高い位置)からの高さで入力します。作用高Yは作用位置によって竪壁に作用するかﾌｰﾁﾝｸﾞに作用するかを判定します。",
        "水平分布荷重[安定計算/竪壁の設計]\r\n荷重は左(または起点)方向をﾌﾟﾗｽにとります。\r\n"
        "作用位置Y1はﾌｰﾁﾝｸﾞ天端(最も高い位置)から上向きをﾌﾟﾗｽにとります。\r\n躯体からはみ出た荷重は考慮しません。",
        "鉛直分布荷重[安定計算/竪壁の設計]\r\n荷重は下向きをﾌﾟﾗｽにとります。\r\n"
        "作用位置Xは竪壁中心から左(または起点)側をﾏｲﾅｽ、右(または終点)側をﾌﾟﾗｽにとります。\r\n"
        "作用位置Y1はﾌｰﾁﾝｸﾞ天端(最も高い位置)から上向きをﾌﾟﾗｽにとります。\r\n躯体からはみ出た荷重は考慮しません。",
        "鉛直分布荷重[安定計算/ﾌｰﾁﾝｸﾞの設計]\r\n荷重は下向きをﾌﾟﾗｽにとります。\r\n"
        "作用位置X1は竪壁中心から左(または起点)側をﾏｲﾅｽ、右(または終点)側をﾌﾟﾗｽにとります。\r\n"
        "底版の奥行き方向には等分布となります。\r\n竪壁部と裏込め土部に載荷するかどうかを指定できます。\r\n躯体からはみ出た荷重は考慮しません。"};
    return abutmentWords != 0 ? NameAt(kAbutment, form) : NameAt(kPier, form);
}

}  // namespace load_dialogs

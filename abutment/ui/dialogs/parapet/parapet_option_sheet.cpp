/*
 * Keeps a working copy of the parapet options and answers, for a control given by page and id,
 * whether it is checked or enabled and what a click on it changes. One table ties each value slot
 * to its page, ids and texts, and the lookups here search that table. CopyIn has to come first,
 * because both the block and the edition decide the enabling; Result then gives the edited copy.
 */
#include "abutment/ui/dialogs/parapet/parapet_option_sheet.h"

#include <array>

namespace abutment::ui {

namespace {

constexpr int kOptionGeneralPage = 0, kOptionSlabPage = 1, kOptionDevicePage = 2;
constexpr int kOptionSlabSlot = 7, kOptionSlabForceSlot = 8, kOptionDeviceSlot = 9;
constexpr int kOptionFirstDeviceEdition = 3;

using Control = ParapetOptionSheetPresenter::Control;
// The position in this table is the slot number, so reordering entries breaks Slot and the slot
// constants. Ids repeat between pages: 1354 is slot 4 on the first page and slot 7 on the second,
// so a lookup needs the page as well.
constexpr std::array<Control, ParapetOptionSheetPresenter::kValueCount> kOptionControls{{
    {kOptionGeneralPage, 1347, 1348, "部材中心(&N)", "1段目鉄筋位置(&S)", 0, "ﾓｰﾒﾝﾄの計算位置"},
    {kOptionGeneralPage, 1349, 1350, "1/2･H位置(&H)", "付け根位置(&R)", 0, "せん断照査位置"},
    {kOptionGeneralPage, 1351, 1352, "自動計算(&E)", "土圧係数を入力(&K)", 0, "土圧の計算方法"},
    {kOptionGeneralPage, 1353, 0, "部材高に受台寸法を考慮する(&U)", nullptr, 0, nullptr},
    {kOptionGeneralPage, 1354, 0, "任意荷重を使用する(&A)", nullptr, 0, nullptr},
    {kOptionGeneralPage, 1474, 0, "1/2H以内の許容せん断応力度を２倍にする(&B)", nullptr, 0, nullptr},
    {kOptionGeneralPage, 1298, 0, "許容せん断応力度の割増を２倍に制限する(&L)", nullptr, 0, nullptr},
    {kOptionSlabPage, 1354, 0, "踏掛版を設置する(&U)", nullptr, 0, nullptr},
    {kOptionSlabPage, 1355, 1356, "構造寸法から計算(&W)", "入力する(&I)", 1359, "踏掛版による作用力の計算方法"},
    {kOptionDevicePage, 1356, 0, "落橋防止構造を設置する(&U)", nullptr, 0, nullptr},
    {kOptionDevicePage, 1358, 1357, "円形(&C)", "矩形(&R)", 1367, "緩衝材の形状"},
    {kOptionDevicePage, 1359, 1360, "自動設定(&A)", "入力する(&I)", 1368, "落橋防止構造の設計に用いる地震力"},
    {kOptionDevicePage, 1365, 1366, "設置数から自動設定(&O)", "入力する(&L)", 1371, "設計押抜きせん断力の取扱"},
    {kOptionGeneralPage, 1444, 1445, "気中部材(&D)", "水中部材(&W)", 0, "部材の状態"},
    {kOptionGeneralPage, 1442, 1443, "最外縁鉄筋位置(&O)", "鉄筋図心位置(&C)", 0, "鉄筋応力度の照査位置"},
}};

}  // namespace

const char* ParapetOptionSheetPresenter::TabCaption(int page) {
    static const char* const kTabs[] = {"一般", "踏掛版", "落橋防止構造"};
    return page >= 0 && page < kPageCount ? kTabs[page] : "";
}

const ParapetOptionSheetPresenter::Control& ParapetOptionSheetPresenter::ControlOf(int slot) {
    // A slot outside the table throws std::out_of_range; a negative one becomes a huge index and
    // throws too.
    return kOptionControls.at(static_cast<std::size_t>(slot));
}

void ParapetOptionSheetPresenter::CopyIn(const ParapetOptionSheetBlock& block, std::int32_t edition) {
    // The whole block is taken, so flag, which no control edits, comes back unchanged through
    // Result.
    block_ = block;
    edition_ = edition;
}

std::int32_t& ParapetOptionSheetPresenter::Slot(int slot) {
    if (slot == 13) return block_.memberState;
    if (slot == 14) return block_.checkPosition;
    // Slot 0 is options[3] and slot 12 is options[15]. The range is not checked here, so callers
    // must pass 0 to 14.
    return block_.options[3 + slot];
}

std::int32_t ParapetOptionSheetPresenter::Value(int slot) const {
    return const_cast<ParapetOptionSheetPresenter*>(this)->Slot(slot);
}

void ParapetOptionSheetPresenter::SetValue(int slot, std::int32_t value) { Slot(slot) = value; }

bool ParapetOptionSheetPresenter::IsChecked(int page, int id) const {
    for (int slot = 0; slot < kValueCount; ++slot) {
        const Control& c = kOptionControls[static_cast<std::size_t>(slot)];
        if (c.page != page) continue;
        if (c.id1 == 0 && c.id0 == id) return Value(slot) != 0;
        // A pair whose value is neither 0 nor 1 reports both radios as unchecked.
        if (c.id1 != 0 && c.id0 == id) return Value(slot) == 0;
        if (c.id1 != 0 && c.id1 == id) return Value(slot) == 1;
    }
    return false;
}

void ParapetOptionSheetPresenter::Click(int page, int id) {
    if (!IsEnabled(page, id)) return;
    for (int slot = 0; slot < kValueCount; ++slot) {
        const Control& c = kOptionControls[static_cast<std::size_t>(slot)];
        if (c.page != page) continue;
        // Any non-zero value counts as checked, so a stored 2 goes to 0 and the next click gives
        // 1.
        if (c.id1 == 0 && c.id0 == id) SetValue(slot, Value(slot) != 0 ? 0 : 1);
        else if (c.id1 != 0 && c.id0 == id) SetValue(slot, 0);
        else if (c.id1 != 0 && c.id1 == id) SetValue(slot, 1);
        else continue;
        return;
    }
}

bool ParapetOptionSheetPresenter::IsEnabled(int page, int id) const {
    if (page == kOptionSlabPage) {
        if (id == 1354) return block_.flag != 0;
        const Control& force = kOptionControls[kOptionSlabForceSlot];
        if (id == force.group || id == force.id0 || id == force.id1) return Value(kOptionSlabSlot) != 0;
        return true;
    }
    if (page == kOptionDevicePage) {
        if (id == 1356) return edition_ >= kOptionFirstDeviceEdition;
        for (int slot = 10; slot <= 12; ++slot) {
            const Control& c = kOptionControls[static_cast<std::size_t>(slot)];
            if (id == c.group || id == c.id0 || id == c.id1) return Value(kOptionDeviceSlot) != 0;
        }
    }
    return true;
}

}  // namespace abutment::ui

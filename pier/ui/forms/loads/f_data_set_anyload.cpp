/*
 * Shows the arbitrary loads in a grid and replaces the model's list with the dialog's after OK.
 * Load cases refer to loads by position, so m_nReserved carries each load's old position through
 * the dialog and into the model, where RepointAssignments uses it to move the assignments. Only
 * then does the field get its stored value back, so the order replace, repoint, restore must be
 * kept.
 */
#include "pier/ui/forms/loads/f_data_set_anyload.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/model/globals.h"
#include "common/model/loads/anyload_remap.h"
#include "common/model/loads/load_names.h"
#include "common/ui/dialogs/loads/anyload_words.h"
#include "common/model/text/name_tables.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/loads/load_blocks.h"
#include "platform/core/message_service.h"

namespace pier::ui {

const char* CFDataSetAnyload::LoadFormWord(int form) { return load_dialogs::AnyloadFormWord(form); }

const char* CFDataSetAnyload::InertiaWord(int rule) { return load_dialogs::DirectionRuleWord(rule); }

const char* CFDataSetAnyload::WaterWord(int rule) { return load_dialogs::WaterRuleWord(rule); }

const char* CFDataSetAnyload::LoadingWord(int condition) { return load_dialogs::LoadingStateWord(condition); }

const char* CFDataSetAnyload::ColumnPartWord(int flag) { return load_dialogs::ColumnLoadingWord(flag); }

void CFDataSetAnyload::Display() {
    GridCells& grid = Out().Grid();
    grid = GridCells();
    grid.SetCols(8);
    grid.SetRows(2);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    static constexpr std::array<const char*, 8> kHeads{"No.",  "荷重名",   "荷重形態", "慣性力",
                                                       "水位", "載荷条件", "柱部荷重", "計算対象"};
    static constexpr std::array<int, 8> kWidths{300, 3000, 1200, 800, 800, 1200, 800, 1000};
    for (int col = 0; col < 8; ++col) {
        grid.SetColWidth(col, kWidths[static_cast<std::size_t>(col)]);
        grid.SetGridCell(0, col, kHeads[static_cast<std::size_t>(col)], kAlignCentre);
    }
    const int count = static_cast<int>(Model().GetAnyloadCount());
    Out().SetText(kCount, std::to_string(count));
    grid.SetRows(count == 0 ? 1 : count + 1);
    // Here i is both the grid row below the heading and the number shown; the load itself is at i
    // - 1.
    for (int i = 1; i <= count; ++i) {
        CAnyloadInfo load;
        if (!Model().GetAnyload(load, i - 1)) break;
        // The words of the list dialog's rows.
        const load_dialogs::AnyloadRowWords words = load_dialogs::RowWordsOf(load, 0);
        grid.SetGridCell(i, 0, std::to_string(i), kAlignCentre);
        grid.SetGridCell(i, 1, load.m_strName, kAlignLeft);
        for (const auto& [col, word] : {std::pair{2, words.form}, {3, words.direction}, {4, words.water},
                                        {5, words.state}, {6, words.columnPart}, {7, words.target}})
            grid.SetGridCell(i, col, word, kAlignCentre);
    }
}

void CFDataSetAnyload::OnSettings() {
    AnyloadListBlock block;
    block.unitSystem = g_UnitSystem;
    std::vector<std::int32_t> stored;
    for (std::size_t i = 0; i < Model().GetAnyloadCount(); ++i) {
        CAnyloadInfo load;
        if (!Model().GetAnyload(load, static_cast<std::ptrdiff_t>(i))) return;
        // Indexed by old position, so that the number a load comes back with leads to its original
        // field.
        stored.push_back(load.m_nReserved);
        // Numbered by position: the number the cases' assignments hold.
        load.m_nReserved = static_cast<std::int32_t>(i);
        block.loads.push_back(load);
    }
    if (forms::OpenDialog(Opener(), kAnyloadListDialog, block) != forms::kIdOk) return;
    // From here positions can shift. With loads A, B, C and B deleted in the dialog, C still
    // carries 2 but now sits at 1, while assignments go on saying 2 until they are repointed.
    Model().RemoveAllAnyloads();
    for (const CAnyloadInfo& load : block.loads) Model().AddAnyload(load);
    // Both directions have to be done before the loop below, which overwrites the old positions
    // they read from m_nReserved.
    RepointAssignments(0);
    RepointAssignments(1);
    // Each load takes back the field it was stored with: the numbering was the dialog's own.
    for (std::size_t j = 0; j < Model().GetAnyloadCount(); ++j) {
        CAnyloadInfo load;
        if (!Model().GetAnyload(load, static_cast<std::ptrdiff_t>(j))) break;
        load.m_nReserved = StoredAnyloadNumber(load.m_nReserved, stored);
        Model().SetAnyload(load, static_cast<std::ptrdiff_t>(j));
    }
    Display();
    MarkModified();
    Model().ClearCalcDone(kClearMask);
}

// Builds the list that leads from new positions to old ones and has the assignments remapped by
// it. After B is deleted from A, B, C the list is {0, 2}, so an assignment to 2 becomes one to 1,
// and one to 1 is removed.
void CFDataSetAnyload::RepointAssignments(int direction) {
    std::vector<std::int32_t> kept;
    for (std::size_t j = 0; j < Model().GetAnyloadCount(); ++j) {
        CAnyloadInfo load;
        // The numbers are all collected before an assignment is changed, so a load that cannot be
        // read leaves this direction's assignments as they were, with a message.
        if (!Model().GetAnyload(load, static_cast<std::ptrdiff_t>(j))) {
            platform::ShowMessage(kBadNumber);
            return;
        }
        kept.push_back(load.m_nReserved);
    }
    // These point at the model's own cases, not at clones, so the remap acts on the model
    // directly.
    std::vector<CTarvoCalcCaseBase*> cases;
    for (std::size_t k = 0; k < Model().GetCalcCaseCount(direction); ++k)
        cases.push_back(Model().GetCalcCase(direction, static_cast<std::ptrdiff_t>(k)));
    RemapAssignedAnyloads(cases, kept);
}

}  // namespace pier::ui

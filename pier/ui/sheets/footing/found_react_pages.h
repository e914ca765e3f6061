#pragma once
// What the level-2 foundation reaction sheets decide ("レベル2地震時の基礎反力", caption string 86):
// one page per direction (tab 0 "橋軸方向", tab 1 "橋軸直角方向"), each listing the level-2 seismic
// cases of its direction of a direct foundation in grid 1525, with the foundation reactions the user
// may enter:
//   CPSheetLV2FoundReact    / CPPageLV2FoundReact    (693)  H8.12: V and H
//   CPSheetLV2FoundReactH14 / CPPageLV2FoundReactH14 (2228) H14.3: "ML入力" (a check box) and ML
// Columns (twips): "ｹｰｽ" 600 | "地震動ﾀｲﾌﾟ" 1000 | "慣性力方向" 1200 | "浮力" 800 | then "Ｖ(kN)" 1000 |
// "Ｈ(kN)" 1000, or "ML入力" 800 | "ＭL(kN)" 1000 (tf in gravitational units). At least four data rows
// (empty rows when there are fewer cases, never editable). Values "%10.1f" in SI units, "%10.2f"
// otherwise, right-aligned; the words centred; ML "-" while its switch is off.
//  - V must lie in 0 < V < 100000000, H in 0 ≤ H < 100000000, ML in 0 < ML < 100000000; a value
//    outside is refused with "0.00 より大きく 100000000.00 より小の範囲で入力してください" (" 以上 "
//    for H; one decimal in SI), exclamation icon, no caption, and the editor stays open. A value that
//    differs from the stored one marks the page changed.
//  - Toggling "ML入力" marks the page changed every time (also when toggled back); switched off the
//    ML cell shows "-" and keeps the value, switched on it shows it again.
//  - An edit committed while the focus is on Cancel, nowhere or on the page itself is dropped: the
//    cell shows the stored value again.
//
// The sheets are always embedded: read-only in the level-2 foundation reaction forms, editable in the
// dialogs 307 and 554 of those forms' settings buttons. A host embeds the sheet and uses the
// presenter:
//     CopyIn(block)        the pages take clones of the block's cases (a page empties its list first)
//     AnyChanged()         the host dialog's Cancel asks "変更を無効にしてよろしいですか" when true
//     TakeInto(block)      after the host's OK: the pages' cases go back into the block, in order
//     (the display form calls CopyIn again after every update of its block, then the view refills)

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "pier/model/stability/safety_lv2_results.h"
#include "pier/ui/forms/footing/footing_blocks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pier {

enum class FoundReactVariant { H8, H14 };

class FoundReactPagePresenter : public fields::PageLogic {
public:
    static constexpr int kGridId = 1525;
    static constexpr int kCols = 6;
    static constexpr double kUpper = 100000000.0;

    FoundReactPagePresenter(FoundReactVariant variant, int direction);
    fields::FieldEditor& Fields() override { return fields_; }

    // The page's direction, whether it edits, and the unit system of its numbers.
    void SetUp(int direction, bool editable, std::int32_t unitSystem);
    // Empties the list (the records it holds are deleted), the changed flag cleared.
    void ClearRecords();
    // Appends a case record, which the page owns from then on.
    void AddRecord(std::unique_ptr<CTarvoSafetyLV2Base> record);
    // The records, handed over in order (the list is empty afterwards).
    std::vector<std::unique_ptr<CTarvoSafetyLV2Base>> TakeRecords();

    FoundReactVariant Variant() const { return variant_; }
    int Direction() const { return direction_; }
    bool Editable() const { return editable_; }
    bool Changed() const { return changed_; }
    int RecordCount() const { return static_cast<int>(records_.size()); }
    const CTarvoSafetyLV2Base& Record(int index) const { return *records_.at(static_cast<std::size_t>(index)); }
    const char* NumberFormat() const { return unitSystem_ == 1 ? "%10.1f" : "%10.2f"; }

    // ---- the grid ----
    int RowCount() const;
    editgrid::StyledLayout BuildLayout() const;
    // The "ML入力" cell of a row: true when it holds a check box (H14 page, a case row).
    bool HasCheckBox(int row) const;
    bool IsChecked(int row) const;
    bool CanEdit(int row, int col) const;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus);
    // The "ML入力" box of the row was toggled to `checked`; the page is changed.
    void ToggleMlInput(int row, bool checked);

private:
    CTarvoSafetyLV2FoundResult* FoundRecord(int row) const;
    std::string ValueText(double value) const;
    std::string CellText(int row, int col) const;

    FoundReactVariant variant_;
    int direction_;
    bool editable_ = true;
    bool changed_ = false;
    std::int32_t unitSystem_ = 1;
    std::vector<std::unique_ptr<CTarvoSafetyLV2Base>> records_;
    fields::FieldEditor fields_;
};

class FoundReactSheetPresenter {
public:
    static constexpr const char* kCaption = "レベル2地震時の基礎反力";
    static constexpr int kCaptionId = 86;
    static constexpr int kTemplate693 = 693;
    static constexpr int kTemplate2228 = 2228;
    static constexpr const char* kCancelQuestion = "変更を無効にしてよろしいですか";
    // The host dialogs' captions: 307 for the H8 pages, 554 for the H14 pages.
    static const char* DialogCaption(FoundReactVariant variant) {
        return variant == FoundReactVariant::H8 ? "レベル2地震時の基礎反力" : "ﾚﾍﾞﾙ2地震時の基礎反力";
    }
    // The host dialogs' figure of what V, H (and ML) mean on the footing: 820 in 307, 819 in 554;
    // 554 adds the note under it.
    static int PictureId(FoundReactVariant variant) { return variant == FoundReactVariant::H8 ? 820 : 819; }
    static constexpr const char* kMlNote = "※MLは常に＋で設定します。";

    explicit FoundReactSheetPresenter(FoundReactVariant variant);
    FoundReactSheetPresenter(const FoundReactSheetPresenter&) = delete;
    FoundReactSheetPresenter& operator=(const FoundReactSheetPresenter&) = delete;

    FoundReactVariant Variant() const { return variant_; }
    FoundReactPagePresenter& Page(int direction) { return pages_.at(direction != 0 ? 1 : 0); }
    fields::EditSheet& Sheet() { return sheet_; }
    // The tab captions the hosts set: "橋軸方向", "橋軸直角方向".
    static std::string TabCaption(int direction);

    // Each page empties its list and takes clones of the block page's cases (with the page's
    // direction and editable flag); false, and the filling stopped, when a case cannot be cloned.
    bool CopyIn(const ui::FoundReactionSheetBlock& block, std::int32_t unitSystem);
    // Either page changed a value.
    bool AnyChanged() const { return pages_[0].Changed() || pages_[1].Changed(); }
    // The host dialog's Cancel: true when it may close (nothing changed, or "はい" to
    // "変更を無効にしてよろしいですか").
    bool ConfirmCancel() const;
    // The pages' cases into the block pages, in order, in place of theirs.
    void TakeInto(ui::FoundReactionSheetBlock& block);

private:
    FoundReactVariant variant_;
    std::array<FoundReactPagePresenter, 2> pages_;
    fields::EditSheet sheet_;
};

}  // namespace pier

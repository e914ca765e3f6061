#pragma once
// What the horizontal seismic coefficient sheet ("水平震度の設定") decides: the level-1 design
// horizontal seismic coefficients of one direction per page ("橋軸方向", then "橋軸直角方向"), six
// per page in two groups (concrete, soil); every value dimensionless, "%10.2f", 0 ≤ kh ≤ 100 (family
// B: "0.00 から 100.00 の範囲で入力してください"). No question on Cancel.
//
// Opener contract (pier): CopyIn(direction, the model's CKhDirectionInfo of it) for 0 and 1; run; on
// OK hand Result(0) and then Result(1) to CTarvoPCalc::SetKhDirectionInfo, mark the document
// modified and clear kPierClearMask (cap beam, column level 1, footing level 1, stability).

#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"
#include "common/model/loads/kh_info.h"

#include <array>
#include <cstdint>

// One edit of a page: its group box, label and control id.
struct KhFieldRow {
    const char* group;
    const char* label;
    int editId;
};

struct KhSheetLayout {
    const char* caption;
    int width;  // pixels
    std::array<const char*, 2> tabs;
    std::array<int, 2> templateIds;
    std::array<KhFieldRow, 6> rows;
};

// The pier's pages: CKhDirectionInfo's six values in its order.
inline constexpr KhSheetLayout kPierKhSheetLayout{
    "水平震度の設定",
    230,
    {"橋軸方向", "橋軸直角方向"},
    {241, 242},
    {{{"コンクリート", "梁部", 1332},
      {"コンクリート", "柱部", 1334},
      {"コンクリート", "底版部", 1336},
      {"土", "支持地盤", 1338},
      {"土", "上載土", 1340},
      {"土", "段差背面土圧用", 1342}}}};

class KhPagePresenter {
public:
    static constexpr const char* kFormat = "%10.2f";
    // Every coefficient's range (family B).
    static constexpr fields::Range kRange{0.0, 100.0, fields::kBothClosed};

    explicit KhPagePresenter(const KhSheetLayout& layout);
    fields::FieldEditor& Fields() { return fields_; }
    std::array<double, 6>& Values() { return values_; }
    const std::array<double, 6>& Values() const { return values_; }

private:
    fields::FieldEditor fields_;
    std::array<double, 6> values_{};
};

class KhSheetPresenter {
public:
    static constexpr std::int32_t kPierClearMask = 0xC6F;

    explicit KhSheetPresenter(const KhSheetLayout& layout = kPierKhSheetLayout);

    const KhSheetLayout& Layout() const { return layout_; }
    KhPagePresenter& Page(int direction) { return pages_.at(direction != 0 ? 1 : 0); }
    fields::EditSheet& Sheet() { return sheet_; }

    // Pier: the six values of the direction's record (0 bridge axis, 1 perpendicular).
    void CopyIn(int direction, const CKhDirectionInfo& record);
    // The record handed in with the page's six values.
    CKhDirectionInfo Result(int direction) const;

private:
    const KhSheetLayout& layout_;
    std::array<KhPagePresenter, 2> pages_;
    std::array<CKhDirectionInfo, 2> records_;
    fields::EditSheet sheet_;
};

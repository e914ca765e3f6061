#pragma once
// Every section writer of the input data of the members and the foundation, on one report context:
// what the input-data chapter (and the design-conditions chapter, for the sections it shares) prints
// from the cap beam's superstructure reactions to the cost data.
//
//   beamSuperload   "梁設計用上部工反力" (bearing positions, reactions per beam case)
//   beamLevel2      "レベル２地震時データ" of the cap beam
//   materials       "材質/許容応力度" of the cap beam, the column or the footing
//   columnOptions   the column's level-1 and level-2 "オプション"
//   columnHeights   "上部構造慣性力作用位置", "柱の計算範囲"
//   seismic         "上部構造の慣性力データ", "橋の重要度/地域/地盤種別", "橋の固有周期",
//                   "設計水平震度(等価水平震度)"
//   footingOptions  the footing's level-1 and level-2 "オプション"
//   foundation      "杭配置/杭傾斜角", "杭反力データ", "基礎反力"
//   stability       "安定計算" data, "数量計算", "概算工費"

#include "pier/report/sections/input/members/beam/beam_level2_data_section.h"
#include "pier/report/sections/input/members/beam/beam_superload_sections.h"
#include "pier/report/sections/input/members/column/column_height_sections.h"
#include "pier/report/sections/input/members/column/column_option_sections.h"
#include "pier/report/sections/input/members/footing/footing_option_sections.h"
#include "pier/report/sections/input/members/footing/foundation_sections.h"
#include "pier/report/sections/input/members/materials/member_material_section.h"
#include "pier/report/sections/input/members/seismic/seismic_data_sections.h"
#include "pier/report/sections/input/members/stability/stability_data_sections.h"

namespace pier {

struct MemberSections {
    explicit MemberSections(PierReportContext& context)
        : beamSuperload(context), beamLevel2(context), materials(context), columnOptions(context),
          columnHeights(context), seismic(context), footingOptions(context), foundation(context),
          stability(context) {}

    // Every writer tells the observer (null: none) what it prints.
    void SetObserver(TableObserver* observer) {
        beamSuperload.SetObserver(observer);
        beamLevel2.SetObserver(observer);
        materials.SetObserver(observer);
        columnOptions.SetObserver(observer);
        columnHeights.SetObserver(observer);
        seismic.SetObserver(observer);
        footingOptions.SetObserver(observer);
        foundation.SetObserver(observer);
        stability.SetObserver(observer);
    }

    BeamSuperloadSections beamSuperload;
    BeamLevel2DataSection beamLevel2;
    MemberMaterialSection materials;
    ColumnOptionSections columnOptions;
    ColumnHeightSections columnHeights;
    SeismicDataSections seismic;
    FootingOptionSections footingOptions;
    FoundationSections foundation;
    StabilityDataSections stability;
};

}  // namespace pier

#include "pier/model/beam/beam_names.h"

#include "common/model/text/name_tables.h"

namespace pier {

namespace {
const char* const kRebarTypes[] = {"単鉄筋", "複鉄筋"};
const char* const kRebarChangeRules[] = {"鉄筋量一定", "鉄筋配置一定"};
const char* const kSides[] = {"左側の梁", "右側の梁"};
const char* const kDirections[] = {"鉛直方向", "水平方向"};
const char* const kDesignGuides[] = {"道路橋示方書による", "NEXCO(旧日本道路公団)設計要領による"};
const char* const kCorbelChecks[] = {"ｺｰﾍﾞﾙとしてのみ計算", "許容応力度法の照査も行う"};
const char* const kSeismicMotions[] = {"ﾀｲﾌﾟⅠ/ﾀｲﾌﾟⅡ地震動", "ﾀｲﾌﾟⅠ地震動のみ", "ﾀｲﾌﾟⅡ地震動のみ"};
const char* const kSteelAllowCases[] = {"一般", "死荷重"};
const char* const kBearingLines[] = {"支承１", "支承２"};
}  // namespace

const char* GetBeamRebarTypeName(int index) { return NameAt(kRebarTypes, index); }
const char* GetRebarChangeRuleName(int index) { return NameAt(kRebarChangeRules, index); }
const char* GetBeamOptionName(int index) { return NameAt(kSides, index); }
const char* GetBeamLoadDirectionName(int index) { return NameAt(kDirections, index); }
const char* GetBeamDesignGuideName(int index) { return NameAt(kDesignGuides, index); }
const char* GetCorbelCheckName(int index) { return NameAt(kCorbelChecks, index); }
const char* GetSeismicMotionName(int index) { return NameAt(kSeismicMotions, index); }
const char* GetSteelAllowCaseName(int flag) { return NameAt(kSteelAllowCases, flag); }
const char* GetSuperloadBearingName(int line) { return NameAt(kBearingLines, line); }

}  // namespace pier

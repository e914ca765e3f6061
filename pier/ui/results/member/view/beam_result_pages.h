#pragma once
// The cap beam's result pages that only the pier shows, each one table in one grid (control 1525):
// the level-1 horizontal shear results (839 before H8.12, 840 from H8.12 on), the level-2 shear
// results (841), the level-2 bending results (838) and the corbel results (727). The opener writes
// the inputs before the sheet runs; the level-2 pages own their case-name lists, to which the opener
// appends the cap beam's two level-2 case names. What the inputs point to must outlive the sheet.

#include "common/ui/results/view/result_table_page.h"
#include "pier/ui/results/member/beam_moment_result_tables.h"
#include "pier/ui/results/member/beam_shear_result_tables.h"

#include <string>
#include <vector>

namespace pier {

class CPPageDispBeamHorizontShearResult : public results::ResultTablePage, public BeamShearResultInputs {
public:
    static constexpr int kTemplateId = 839;
    static constexpr const char* kCaption = "せん断力に対する照査";
    CPPageDispBeamHorizontShearResult(sheets::Sheet& sheet, int index) : results::ResultTablePage(sheet, index) {}

protected:
    results::ResultTable BuildTable() const override;
};

class CPPageDispBeamHorizontShearResultH8 : public results::ResultTablePage, public BeamShearResultInputs {
public:
    static constexpr int kTemplateId = 840;
    static constexpr const char* kCaption = "せん断力に対する照査";
    CPPageDispBeamHorizontShearResultH8(sheets::Sheet& sheet, int index) : results::ResultTablePage(sheet, index) {}

protected:
    results::ResultTable BuildTable() const override;
};

class CPPageDispBeamHorizontLV2ShearResult : public results::ResultTablePage {
public:
    static constexpr int kTemplateId = 841;
    static constexpr const char* kCaption = "ﾚﾍﾞﾙ2地震時に対する照査";
    CPPageDispBeamHorizontLV2ShearResult(sheets::Sheet& sheet, int index) : results::ResultTablePage(sheet, index) {}

    const CPierBeamShearPosition* m_pPosition = nullptr;
    std::vector<std::string> m_caseNames;  // by ground-motion type

protected:
    results::ResultTable BuildTable() const override;
};

class CPPageDispBeamLevel2MomentResult : public results::ResultTablePage {
public:
    static constexpr int kTemplateId = 838;
    static constexpr const char* kCaption = "ﾚﾍﾞﾙ2地震時に対する照査";
    CPPageDispBeamLevel2MomentResult(sheets::Sheet& sheet, int index) : results::ResultTablePage(sheet, index) {}

    const CPierBeamMomentRoot* m_pPosition = nullptr;
    std::vector<std::string> m_caseNames;  // by ground-motion type

protected:
    results::ResultTable BuildTable() const override;
};

class CPPageDispCorbelResult : public results::ResultTablePage, public CorbelResultInputs {
public:
    static constexpr int kTemplateId = 727;
    static constexpr const char* kCaption = "ｺｰﾍﾞﾙに対する照査";
    CPPageDispCorbelResult(sheets::Sheet& sheet, int index) : results::ResultTablePage(sheet, index) {}

protected:
    results::ResultTable BuildTable() const override;
};

}  // namespace pier

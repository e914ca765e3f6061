#pragma once
// The abutment's stability write-ups of one load case (chapter 7 "安定計算"): the case forces, the
// overturning check, the sliding check and the ground reaction are the write-ups both programs share
// (common/report/stability), read through the abutment's answers over CTarvoACalc and CTamsoloDoc.
// A pile foundation's results are not a direct foundation's and count as none; printing changes no
// stored value and shows no message (the correction across the step runs on a copy).

#include "common/report/stability/stability_bearing_sections.h"
#include "common/report/stability/stability_case_sections.h"
#include "common/report/stability/stability_list_tables.h"
#include "common/report/stability/stability_reaction_sections.h"
#include "common/report/stability/stability_rock_face_sections.h"
#include "common/report/stability/stability_sliding_sections.h"
#include "common/report/stability/stability_source.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace abutment {

class AbutmentReportContext;

class AbutmentStabilitySource : public report::StabilitySource {
public:
    explicit AbutmentStabilitySource(AbutmentReportContext& context);
    ~AbutmentStabilitySource() override;

    const CTarvoSafetyFoundResult* FindDirectResult(int direction, int caseIndex) const override;
    const CTarvoCalcCaseBase* FindCalcCase(int direction, int loadCaseIndex) const override;
    const CTarvoSafetyDirectInfo& DirectInfo() const override;
    // The model keeps its summaries to itself; this answers a copy taken at the call.
    const CTarvoSafetyBasicInfo& BasicInfo(int direction) const override;
    int StepDirection() const override;
    double StepSign(int direction) const override;
    int HorizontalFace(int face, double* start, double* width) const override;
    // The H14 formula under the edition, unless the ground is sloped (the slope method not 0).
    int UsesH14Formula() const override;
    int PrintState(int direction, int caseIndex) const override;
    int FirstPrintedResult(int direction) const override;
    // The abutment rounds the dead load's edge pressures along the step.
    bool RoundsPressuresAlongStep() const override { return true; }
    // The force table's rows are one line pitch high.
    bool CaseForceRowsAtLinePitch() const override { return true; }
    int DirectResultCount(int direction) const override;
    double FootingLength(int direction) const override;
    // The calculation's own rule (a slope in the direction, the on-slope method not 0, and every case
    // or the case's force toward the slope).
    int IsSlopeBearingCase(int direction, int caseIndex) const override;
    // 0 道路橋示方書 to 3 道路公団設計要領(H9).
    int LastBearingMethod() const override { return 3; }

private:
    AbutmentReportContext& context_;
    mutable std::array<std::unique_ptr<CTarvoSafetyBasicInfo>, 2> basic_;
};

// The writers of a case's write-up, over one source.
class StabilityWriteUps {
public:
    explicit StabilityWriteUps(AbutmentReportContext& context);

    const AbutmentStabilitySource& Source() const { return source_; }
    report::StabilityCaseSections& Cases() { return cases_; }
    report::StabilitySlidingSections& Sliding() { return sliding_; }
    report::StabilityReactionSections& Reaction() { return reaction_; }
    report::StabilityBearingSections& Bearing() { return bearing_; }
    // The stepped rock faces; their symbol rows end with the safety factor n.
    report::StabilityRockFaceSections& RockFace() { return rockFace_; }
    report::StabilityListTables& Lists() { return lists_; }
    void SetObserver(report::TableObserver* observer);

    // The ground-data section of the input-data writers (the chapter heading "安定計算", "設計条件" and the
    // ground data of the direct foundation), called with the chapter index 7 before the
    // top-of-page flag; its height is returned unchanged, a negative one (a failure) too. Without a
    // writer set: -1.
    using GroundDataWriter = std::function<int(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                               int section, int chapterIndex, bool firstOnPage)>;
    static constexpr int kChapter = 7;
    void SetGroundDataWriter(GroundDataWriter writer) { groundData_ = std::move(writer); }
    int PrintGroundData(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, bool firstOnPage);
    bool HasGroundDataWriter() const { return static_cast<bool>(groundData_); }

private:
    AbutmentStabilitySource source_;
    report::StabilityCaseSections cases_;
    report::StabilitySlidingSections sliding_;
    report::StabilityReactionSections reaction_;
    report::StabilityBearingSections bearing_;
    report::StabilityRockFaceSections rockFace_;
    report::StabilityListTables lists_;
    GroundDataWriter groundData_;
};

}  // namespace abutment

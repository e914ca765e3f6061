#pragma once
// What the main-bar dialog tests share: the SI units, the real steel-bar table (SD345: D6, D10,
// D13, D16, D19, D22, D25, D29, D32, D35, D38, D41, D51) and a message recorder; a design over one
// or two section records whose candidate tables a test writes by hand (so that the counts, covers
// and areas are known), and a viewer that records the check results instead of showing them.

#include "common/rc/arrangement_fixture.h"
#include "common/rc/check/rc_need_as_table.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/ui/dialogs/main_bars/decision_protocol.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace mainbars_test {

// Bar indexes of SD345.
inline constexpr int kD19 = 4;
inline constexpr int kD22 = 5;
inline constexpr int kD25 = 6;
inline constexpr double kD22Area = 387.1;
inline constexpr double kD25Area = 506.7;

struct RecordingViewer : mainbars::CheckResultViewer {
    void ShowStress(const StressResultValues& values) override { stresses.push_back(values); }
    void ShowYield(const YieldMomentValues& values) override { yields.push_back(values); }
    void ShowFaceStresses(const std::vector<mainbars::FaceStressPage>& pages) override { sheets.push_back(pages); }
    std::vector<StressResultValues> stresses;
    std::vector<YieldMomentValues> yields;
    std::vector<std::vector<mainbars::FaceStressPage>> sheets;
};

// A candidate: `count` bars of bar index `bar` (real count count − 0.25), covers 100 then every 80,
// d = 880, Asn 3000, As = count × 100 (only to be told apart), pitch 100 + bar.
inline std::unique_ptr<CRcNeedAsRecord> Candidate(int bar, int count) {
    auto record = std::make_unique<CRcNeedAsRecord>();
    record->m_nBarIndex = bar;
    record->m_nBarCount = count;
    record->m_dNeededBars = count - 0.25;
    record->m_dPitch = 100.0 + bar;
    record->m_dFirstCover = 100.0;
    record->m_dLayerPitch = 80.0;
    record->m_dEffectiveDepth = 880.0;
    record->m_dProvidedArea = count * 100.0;
    record->m_needAs.m_dAsRequired = 3000.0;
    return record;
}

class MainBarTest : public rc_test::ArrangementTest {
protected:
    void SetUp() override {
        rc_test::ArrangementTest::SetUp();
        design.m_pMember = &member;
        design.m_strCaptions = {"A-A断面 下側鉄筋", "B-B断面 下側鉄筋"};
        design.m_strTexts = {"上", "下", "左", "右"};
        design.m_nGoverningDirection = 0;
        design.m_nChosenSection = {0, 0};
    }
    // The section under design (the first record; the second when `second`).
    void UseSection(std::unique_ptr<CRcBase> section, bool second = false) {
        CRcBentStArrInfo& record = records[second ? 1 : 0];
        record.SetSection(std::move(section));
        design.m_pSections[second ? 1 : 0] = &record;
        if (!second) design.m_calc.m_pSection = record.GetSection();
    }
    // Face `face`'s table: the keys 2 .. 1 + groups, `bars` bar sizes from the first index each;
    // `make` gives the candidate of a key and a bar index.
    void FillTable(int face, int groups, int bars, int firstBar,
                   const std::function<std::unique_ptr<CRcNeedAsRecord>(int key, int bar)>& make) {
        CRcNeedAsTable& table = design.m_calc.m_needAsTables[static_cast<std::size_t>(face)];
        table.RemoveAll();
        for (int key = 2; key < 2 + groups; ++key) {
            table.AddGroup(key);
            for (int b = 0; b < bars; ++b) table.AddRecord(key, make(key, firstBar + b));
        }
        design.m_nGroupCount = groups;
        design.m_nCandidateCount = bars;
    }
    CRcBase& Section(int record = 0) { return *records[static_cast<std::size_t>(record)].GetSection(); }

    CRcMember member = rc_test::DesignMember();
    std::array<CRcBentStArrInfo, 2> records;
    CRcArrangeDesign design;
    RecordingViewer viewer;
};

}  // namespace mainbars_test

#pragma once
// The stability data of a foundation in both directions: the type of the foundation, whether the
// level-1 results are valid, a summary per direction, and one result per load case and direction.
// The pile-foundation analysis model derives from it and gives the virtual operations their work;
// here they have their neutral answers. Tables of which kinds of case and force occur are derived
// from the results after every load and never stored.

#include "common/model/loads/anyload_number_set.h"
#include "common/pile/stability/safety_basic_info.h"
#include "common/pile/stability/safety_result_base.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}
class CCalcProgressDlg;

class CSafetyBase : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using ResultList = std::vector<std::unique_ptr<CSafetyResultBase>>;
    static constexpr std::int32_t kDirectFoundation = 0;
    static constexpr std::int32_t kPileFoundation = 1;

    CSafetyBase() : CSafetyBase(kDirectFoundation) {}
    explicit CSafetyBase(std::int32_t foundationType);
    ~CSafetyBase() override;
    CSafetyBase(const CSafetyBase&) = delete;
    CSafetyBase& operator=(const CSafetyBase&) = delete;

    // int32 version (written as 1), foundation type, level-1 done flag, an int (from version 1 on,
    // else 0), the two summaries by their own layout, then the result list of each direction as an
    // object list. Reading empties the results first and rebuilds the derived tables after.
    void Serialize(platform::Archive& ar) override;

    // Deep copy; the results are made by CreateResult and copied into (a model that creates no
    // results copies none).
    virtual void CopyFrom(const CSafetyBase& src);
    virtual int Calculate(CCalcProgressDlg* /*progress*/) { return 0; }
    virtual double GetArrangementValue0() const { return 0.0; }
    virtual void SetArrangementValue0(double) {}
    virtual double GetArrangementValue1() const { return 0.0; }
    virtual void SetArrangementValue1(double) {}
    virtual void SetPileBodyCheckDone(std::int32_t) {}
    virtual void SetJointCheckDone(std::int32_t) {}
    virtual std::int32_t IsPileBodyCheckDone() const { return 0; }
    virtual std::int32_t IsJointCheckDone() const { return 0; }
    virtual std::int32_t IsLevel2Done() const { return 0; }
    virtual std::int32_t IsLevel2JointCheckDone() const { return 0; }
    virtual void SetLevel2JointCheckDone(std::int32_t) {}
    virtual std::int32_t IsBearingCheckDone() const { return 0; }
    virtual void SetBearingCheckDone(std::int32_t) {}
    virtual std::int32_t IsLateralMovementDone() const { return 0; }
    virtual void SetLateralMovementDone(std::int32_t) {}
    virtual std::int32_t GetE0Method() const { return 0; }
    virtual void SetE0Method(std::int32_t) {}
    virtual std::int32_t CheckInput() { return 0; }
    // Stores the flag; clearing it also empties both arbitrary-load sets.
    virtual void SetLevel1Done(std::int32_t flag);
    virtual void SetLevel2Done(std::int32_t) {}
    virtual std::int32_t IsLevel1Done() const { return m_nLevel1Done; }
    // A new, empty result of the model's own result class; none here.
    virtual std::unique_ptr<CSafetyResultBase> CreateResult() const { return nullptr; }
    virtual std::int32_t IsReducedStateActive() const { return 0; }
    virtual std::int32_t IsReducibleLayerPresent() const { return 0; }
    virtual std::int32_t CanCheckJointAsRC() const { return 0; }
    virtual std::int32_t CheckLevel2Joint() { return 0; }
    virtual void SetLevel2SettingD(std::int32_t) {}
    virtual std::int32_t InitSpacingLimit() { return 0; }

    // The result of a case, or null for a direction other than 0 and 1 or an index outside the list.
    CSafetyResultBase* GetResult(int direction, std::ptrdiff_t index) const;
    // Its load situation, 0 when there is no such result.
    std::int32_t GetResultSituation(int direction, std::ptrdiff_t index) const;
    std::size_t GetResultCount(int direction) const;
    // Appends a result of a direction (0 or 1; ignored otherwise); the list owns it.
    void AddResult(int direction, std::unique_ptr<CSafetyResultBase> result);
    // 0 or 1 clears that direction, -1 (any other value) both: the results, the arbitrary-load set
    // and the direction's rows of the buoyancy and uplift tables; clearing direction 0 also clears
    // the case and water-pressure tables.
    void ClearResults(int which);
    // Rebuilds the arbitrary-load sets and the presence tables from the results; all stay empty
    // while the level-1 results are not valid.
    void RebuildPresenceFlags();

    // 1 when a direction-0 result of that situation (0 ordinary, 1 seismic) has that key (0 or 1)
    // with that buoyancy column (0 or 1); 0 for arguments outside those ranges.
    std::int32_t GetCasePresence(int seismic, int key, int buoyancy) const;
    // 1 when a result of that direction and situation has a buoyancy / uplift element.
    std::int32_t GetBuoyancyPresence(int direction, int seismic) const;
    std::int32_t GetUpliftPresence(int direction, int seismic) const;
    // 1 when a direction-0 result of that situation has a water-pressure element.
    std::int32_t GetWaterPressurePresence(int seismic) const;
    // The arbitrary-load numbers that occur in the results of a direction (0 or 1).
    const CAnyloadNumberSet& GetAnyloadSet(int direction) const { return m_anyloads[direction != 0 ? 1 : 0]; }

    std::int32_t m_nVersion = 1;
    std::int32_t m_nFoundationType = kDirectFoundation;
    std::int32_t m_nLevel1Done = 0;
    std::int32_t m_nValue4 = 0;  // stored and copied only
    std::array<CSafetyBasicInfo, 2> m_basicInfo;
    // Whether buoyancy counts in the ordinary and in the seismic cases; set by the derived model.
    std::int32_t m_nBuoyancyOrdinary = 0;
    std::int32_t m_nBuoyancySeismic = 0;

private:
    static bool InRange01(int i) { return i == 0 || i == 1; }
    void ClearDirection(int direction);

    std::array<ResultList, 2> m_results;
    std::array<CAnyloadNumberSet, 2> m_anyloads;
    std::int32_t m_nCasePresence[2][2][2] = {};  // [seismic][key][buoyancy]
    std::int32_t m_nBuoyancyPresence[2][2] = {};  // [direction][seismic]
    std::int32_t m_nUpliftPresence[2][2] = {};    // [direction][seismic]
    std::int32_t m_nWaterPressurePresence[2] = {};  // [seismic], direction 0
};

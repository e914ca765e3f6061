#pragma once
// The footing data of the joint between the pile heads and the footing: the records of the
// horizontal punching check and the two footing-form records.

#include "common/pile/lists/plain_records.h"

// int32 version (written as 0), two doubles.
class CJointHorizontPunchFootingInfo : public IntAndDoublesRecord<2> {
    ZW_DECLARE_PERSISTENT()

public:
    void Serialize(platform::Archive& ar) override;
};

// int32 version (written as 0), six doubles.
class CPileJointFootingFormInfo : public IntAndDoublesRecord<6> {
    ZW_DECLARE_PERSISTENT()

public:
    void Serialize(platform::Archive& ar) override;
};

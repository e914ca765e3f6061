#pragma once
// The control ids of the earth-pressure coefficient pages ("段差背面土圧の設定" and the abutment's
// "橋台背面土圧の設定"): the common page of the step and the column, the condition page of one loading
// state and the seismic page of the newest edition. The pier and the abutment program lay the same
// pages out on templates of their own; everything else is shared.

#include "common/ui/dialogs/earth/passive_ep_limit_presenter.h"
#include "common/ui/dialogs/earth/peak_residual_friction_presenter.h"
#include "common/ui/dialogs/earth/seismic_ep_coef_presenter.h"

// "一般": the wall friction, the passive limits, the soil, the geometry and (column page) the loaded
// width.
struct EpCommonPageIds {
    int columnTemplate;
    int stepTemplate;
    int frictionSoil, frictionConcrete, frictionEntered;  // radios "土と土", "土とｺﾝｸﾘｰﾄ", "入力する"
    int limitGroup, limitCheck, limitDetail;              // "受働土圧係数計算時の制限"
    int phi;
    int cohesion, cohesionUnit;
    int alpha;
    int kh, khLabel;
    int bottomHeight, bottomHeightLabel;  // H0, the step page only
    int height, heightLabel;              // H
    int widthColumn, widthFooting, widthEntered;  // radios, the column page only
    int width, widthLabel, widthUnit;
    int picture;
    int reset;  // "α,Hを初期設定"
};

// "常時" and, before the newest edition, "地震時".
struct EpConditionPageIds {
    int templateId;
    int deltaActive;
    int deltaPassive, deltaPassiveLabel;
    int surcharge, surchargeLabel, surchargeUnit;
};

// "地震時" of the newest edition.
struct EpH14PageIds {
    int templateId;
    int methodFormula, methodOther, detail;  // "道示Ⅴ(6.2.5式)(&F)", "別条件で計算(&C)", "詳細(&D)..."
    int soilGravel, soilSand;                // "砂及び砂れき(&G)", "砂質土(&S)"
    int passiveGroup, passiveMononobe, passiveActive;
    int deltaPeak, deltaRes;
    int deltaPassive, deltaPassiveLabel;
    int surcharge, surchargeLabel, surchargeUnit;
};

struct EpPageIds {
    EpCommonPageIds common;
    EpConditionPageIds condition;
    EpH14PageIds h14;
    PassiveEpLimitIds passiveLimit;
    PeakResidualFrictionIds friction;
    SeismicEpCoefIds seismicCoef;
    // The pictures of the common pages in the program's data folder: column, step.
    const char* columnPicture;
    const char* stepPicture;
    // A refused value shows the last accepted one again and never waits in the record (the abutment);
    // otherwise it stays in the edit and the record until corrected (the pier).
    bool refusedGoesBack = false;
};

inline constexpr EpPageIds kPierEpPageIds{
    {792, 643, 1345, 1346, 1347, 1022, 1018, 1020, 1819, 1822, 1810, 2045, 1706, 2220, 2005, 2007, 1673, 2008, 2212,
     2213, 2214, 1964, 2219, 2216, 1274, 1501},
    {491, 1361, 1363, 1490, 1370, 1492, 1376},
    {641, 1039, 1041, 1927, 1035, 1037, 2232, 1044, 1046, 1049, 1378, 1363, 1490, 1370, 1492, 1376},
    kPierPassiveEpLimitIds,
    kPierPeakResidualFrictionIds,
    kPierSeismicEpCoefIds,
    "bitmaps/earth_step_column.png",
    "bitmaps/earth_step_footing.png"};

// The abutment's step page (dialog 643) and condition pages; its column page is a page of its own,
// and the labels its templates leave unnamed are -1.
inline constexpr EpPageIds kAbutmentEpPageIds{
    {792, 643, 1270, 1271, 1272, 1015, 1013, 1014, 1522, 1523, 1515, 1714, 1524, 1851, 1776, -1, 1459, -1, -1, -1, -1,
     -1, -1, -1, 1183, 1406},
    {491, 1279, 1280, 1397, 1281, 1398, 1282},
    {641, 1024, 1025, 1606, 1022, 1023, 2232, 1027, 1028, 1029, 1283, 1280, 1397, 1281, 1398, 1282},
    kAbutmentPassiveEpLimitIds,
    kAbutmentPeakResidualFrictionIds,
    kAbutmentSeismicEpCoefIds,
    "bitmaps/earth_step_column.png",
    "bitmaps/tamsolo_earth_step.png",
    true};

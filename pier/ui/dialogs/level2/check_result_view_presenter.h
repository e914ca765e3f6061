#pragma once
// "照査結果の表示" (dialog 755): the level-2 result of one case of the column (direction of the
// inertia force, side, ground-motion type): the horizontal capacity against the seismic force and,
// where it was checked, the residual displacement, each with its relation and verdict ("OUT" on
// red), the allowable ductility, and the case's print mode ("印刷しない", "概略印刷", "詳細印刷").
// Where a value does not apply its control shows 26 stars. From edition index 3 on the caption adds
// the type and Pso shows; before it, the Pu-Pc relation is hidden. At edition index 4 the seismic
// force reads "khc･W" and the residual ductility "(μr", else "khe･W" and "(μR".
//
// Opener contract (the verdicts, dialog 754): CopyIn(type, side, direction, the case's result, the
// direction's level-2 data (handed on to the curve), its print mode); run; after OK read
// PrintMode(). Cancel hands nothing back. "Ｐ－δ関係の表示(&D)" opens dialog 759 on the result.
//
// CheckReportText: what "照査ﾚﾎﾟｰﾄ" (dialog 757) lists: every note the level-2 calculation left,
// each followed by "\r\n".

#include <cstdint>
#include <string>

namespace pier {

class CColumnEqBasicInfo;
class CColumnEqDirectionInfo;
class CColumnLevel2Result;

class CheckResultViewPresenter {
public:
    static constexpr int kTemplateId = 755;
    static constexpr const char* kStars = "**************************";
    // The controls: values, units, relations and verdicts.
    enum ControlId : int {
        kIdPrintMode = 1512,
        kIdPosition = 1520,
        kIdFailureMode = 1499,
        kIdPa = 1493, kIdPaUnit = 1494, kIdCapacityRelation = 1496,
        kIdKhwLabel = 1515, kIdKhw = 1495, kIdKhwUnit = 1497, kIdCapacityVerdict = 1498,
        kIdPs = 1245, kIdPsUnit = 1246,
        kIdPsoLabel = 1513, kIdPso = 1249, kIdPsoUnit = 1250,
        kIdPu = 1247, kIdPuUnit = 1248, kIdPuPcRelation = 1514, kIdPc = 1251, kIdPcUnit = 1252,
        kIdMua = 1519,
        kIdCurve = 1521,
        kIdResidualGroup = 1522,
        kIdDeltaRaLabel = 1509, kIdDeltaRa = 1503, kIdDeltaRaUnit = 1504, kIdResidualRelation = 1502,
        kIdDeltaRLabel = 1508, kIdDeltaR = 1500, kIdDeltaRUnit = 1501, kIdResidualDots = 1511,
        kIdResidualVerdict = 1505,
        kIdMuRLabel = 1506, kIdMuR = 1510, kIdMuRClose = 1507,
    };

    void CopyIn(int type, int side, int direction, const CColumnLevel2Result& result,
                const CColumnEqDirectionInfo* directionData, std::int32_t printMode);

    std::string Caption() const;
    // The text of a value, relation, verdict, unit or edition-dependent label; empty for another id.
    std::string Text(int id) const;
    bool IsEnabled(int id) const;
    bool IsShown(int id) const;
    // Drawn on red: a relation or verdict that is not satisfied.
    bool IsRed(int id) const;

    std::int32_t PrintMode() const { return printMode_; }
    void SetPrintMode(std::int32_t mode) { printMode_ = mode; }
    const CColumnLevel2Result& Result() const { return *result_; }
    const CColumnEqDirectionInfo* DirectionData() const { return direction_; }

private:
    bool ResidualChecked() const;
    bool CapacityOk() const;
    bool ResidualOk() const;
    bool PuPcShown() const;
    bool PuPcOk() const;

    int type_ = 0;
    int side_ = 0;
    int directionIndex_ = 0;
    const CColumnLevel2Result* result_ = nullptr;
    const CColumnEqDirectionInfo* direction_ = nullptr;
    std::int32_t printMode_ = 0;
};

std::string CheckReportText(const CColumnEqBasicInfo& basic);

}  // namespace pier

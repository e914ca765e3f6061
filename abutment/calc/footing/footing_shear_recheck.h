#pragma once
// The footing-shear re-check of a document read: for every stored shear check, the load cases
// whose check target (decisive value v ≥ 0 for the upper bars, ≤ 0 for the lower bars) or shear
// span changed under today's rule, listed in dialog 474 "計算対象/せん断ｽﾊﾟﾝの変更があった計算ｹｰｽ"
// ("再計算実行", "ｷｬﾝｾﾙ"), and the listed positions re-run quietly on "再計算実行".

#include "abutment/model/document/tamsolo_doc.h"

#include <cstddef>
#include <functional>
#include <vector>

class CRcPosition;
class CRcResultBase;

namespace abutment::calc {

// A listed case: its index, the change (0 none, 1 "×" from target to non-target, 2 "○" from
// non-target to target) and the shear-span mark.
struct ShearRecheckCase {
    int caseIndex = 0;
    int kind = 0;
    int spanMark = 0;
    friend bool operator==(const ShearRecheckCase& a, const ShearRecheckCase& b) {
        return a.caseIndex == b.caseIndex && a.kind == b.kind && a.spanMark == b.spanMark;
    }
};

// A listed position (section, bar side, index in its list, level 1 or 2) with its cases.
struct ShearRecheckEntry {
    int section = 0;
    int side = 0;
    std::ptrdiff_t position = 0;
    int level1 = 1;
    std::vector<ShearRecheckCase> cases;
};

// What the re-check computes and asks through: the decisive values of every case at the wall face
// of a section (collection height h, -1.0 the wall-end position's) into values (false on failure);
// a level-2 result's stored shear-span value; dialog 474 (1 "再計算実行", else cancel); and the
// quiet re-run of a listed position (1 on success).
struct ShearRecheckSteps {
    std::function<bool(CTarvoACalc& model, int section, int side, double h, int level1, std::vector<double>& values)>
        sectionValues;
    std::function<double(const CRcResultBase& result)> storedSpanValue;
    std::function<int(const std::vector<ShearRecheckEntry>& entries)> confirm;
    std::function<int(CTarvoACalc& model, const ShearRecheckEntry& entry, CRcPosition& position)> rerun;
};

// The change list (out); 0 when a force run fails (the list then incomplete), else 1.
int ListShearRecheckCases(CTarvoACalc& model, const ShearRecheckSteps& steps, std::vector<ShearRecheckEntry>& out);

// The steps of the program's re-check: the section values are the moments of every case at the wall
// face (quietly), the re-run is the quiet shear check of the position's level, which gives the
// position back what it held when it fails; dialog 474 is confirm.
ShearRecheckSteps MakeDocumentShearRecheckSteps(std::function<int(const std::vector<ShearRecheckEntry>&)> confirm);

// The document's re-check with these steps: nothing listed → NothingChanged; listed and confirmed →
// every listed position re-run → Rerun (a failed re-run: ForceRunFailed); cancelled → Cancelled.
class FootingShearRecheckRun : public FootingShearRecheck {
public:
    explicit FootingShearRecheckRun(ShearRecheckSteps steps) : steps_(std::move(steps)) {}
    Outcome ListAndRerun(CTamsoloDoc& doc) override;

private:
    ShearRecheckSteps steps_;
};

}  // namespace abutment::calc

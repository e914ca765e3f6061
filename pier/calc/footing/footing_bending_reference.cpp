#include "pier/calc/footing/footing_bending_reference.h"

#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

namespace {

// The pier's bending lists, options and thickness as the shared choice reads them.
class PierBendingSource final : public FootingBendingSource {
public:
    explicit PierBendingSource(const CTarvoPCalc& model) : model_(model) {}

    const CCheckPositionRoot* BendingRoot(int section, int side, bool level1) const override {
        return GetFootingCheckRoot(model_, 0, section, side, level1 ? 1 : 0);
    }
    bool MayUseOtherLevel(bool checkLevel1) const override {
        CFootingOption options;
        model_.GetFootingOption(options);
        return options.Get(checkLevel1 ? kFootLevel1RefersLevel2Bars : kFootLevel2RefersLevel1Bars) != 0;
    }
    double FaceThickness(int section) const override {
        return GetFootingSectionHeight(model_, section, -1.0, nullptr, 1);
    }

private:
    const CTarvoPCalc& model_;
};

}  // namespace

double GetMomentEffectiveDepth(const CTarvoPCalc& model, int section, int side, double height, double x,
                               BendingReference& reference, int level1Check) {
    return ChooseFootingMomentDepth(PierBendingSource(model), section, side, height, x, reference, level1Check);
}

double GetShearBendingSection(const CTarvoPCalc& model, int section, int side, int otherSide, double x,
                              BendingReference& reference, int skipOtherSide) {
    return ChooseFootingShearBending(PierBendingSource(model), section, side, otherSide, x, reference, skipOtherSide,
                                     1);
}

double GetEqShearBendingSection(const CTarvoPCalc& model, int section, int side, int otherSide, double x,
                                BendingReference& reference, int skipOtherSide) {
    return ChooseFootingShearBending(PierBendingSource(model), section, side, otherSide, x, reference, skipOtherSide,
                                     0);
}

}  // namespace pier::calc

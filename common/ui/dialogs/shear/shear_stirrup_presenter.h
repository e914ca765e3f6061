#pragma once
// What the stirrup requirement dialog of a shear check run shows ("せん断力に対する照査", the pier's
// 427, the abutment's 409): the run's title, where the governing position lies ("橋座から" for a
// position at the bridge seat, kind 4; "付け根から" at the root, kind 5; else "柱端から", or
// "壁端から" in the abutment) with its distance "%8.3f m" (trimmed on the left where the layout says), the stirrups required within one spacing
// s (100 mm or 10 cm, or the spacing the opener gives), Awn = a · s / (sin θ + cos θ) with a the
// requirement per unit length and θ the stirrup angle (degrees · 0.01745329251994331), "%10.1f"
// (SI) or "%10.3f", on red while it exceeds 1e-6, and "(θ=%5.2f度)".
//
// "ｽﾀｰﾗｯﾌﾟを配筋する(&A)..." runs the opener's arrangement (candidates prepared, then the stirrup
// selection); when that ends with OK the stirrups are arranged and the dialog ends with OK. "配筋しない"
// ends it with OK and no stirrups arranged; Cancel abandons the run.
//
// Opener contract: CopyIn(inputs, unit system), SetArrange(prepare, select), run; after OK, Arranged().

#include "common/ui/dialogs/shear/stirrup_layouts.h"

#include <cstdint>
#include <functional>
#include <string>

struct ShearStirrupInputs {
    std::string title;              // "左側の梁:鉛直方向", "A-A断面:下側鉄筋"
    int memberKind = 0;             // 4 bridge seat, 5 root, else the column (wall) face
    double distance = 0.0;          // of the governing position, m
    double angle = 90.0;            // θ of the stirrups, degrees
    double requiredPerLength = 0.0; // mm²/mm or cm²/cm
    double spacing = 0.0;           // s; not positive: 100 mm (SI) or 10 cm
};

class ShearStirrupPresenter {
public:
    static constexpr double kDegree = 0.01745329251994331;
    static constexpr double kNeedsStirrups = 1e-6;

    explicit ShearStirrupPresenter(const ShearStirrupLayout& layout = kPierShearStirrup) : layout_(layout) {}

    // The run's values; the stirrups count as not arranged from here on.
    void CopyIn(const ShearStirrupInputs& inputs, std::int32_t unitSystem);
    // What "ｽﾀｰﾗｯﾌﾟを配筋する(&A)..." runs: prepare builds the candidates (false: nothing more
    // happens), then select runs the stirrup selection (true: the stirrups were chosen).
    void SetArrange(std::function<bool()> prepare, std::function<bool()> select) {
        prepare_ = std::move(prepare);
        select_ = std::move(select);
    }

    const ShearStirrupLayout& Layout() const { return layout_; }
    const std::string& Title() const { return inputs_.title; }
    std::string ReferenceWord() const;
    std::string DistanceText() const;
    double Spacing() const;
    double Awn() const;
    std::string AwnText() const;
    bool NeedsStirrups() const { return Awn() > kNeedsStirrups; }
    std::string AngleText() const;
    // The unit caption in markup: "@RU[mm][2]@100mm" (SI) or "@RU[cm][2]@10cm".
    std::string UnitMarkup() const;

    // "ｽﾀｰﾗｯﾌﾟを配筋する(&A)...", in two steps (the view shows the wait cursor over the first):
    // PrepareArrangement, then, when it succeeded, SelectArrangement, true when the dialog ends with
    // OK with the stirrups arranged.
    bool PrepareArrangement();
    bool SelectArrangement();
    bool Arranged() const { return arranged_; }

private:
    const ShearStirrupLayout& layout_;
    ShearStirrupInputs inputs_;
    std::int32_t unitSystem_ = 1;
    bool arranged_ = false;
    std::function<bool()> prepare_;
    std::function<bool()> select_;
};

"""The formula figure of the cap beam's level-2 shear capacity check (梁の設計, レベル２地震時に対する照査)
as a placeable metafile drawn with the formula boxes of make_figures, as large as the report's box
(0.1 mm units):

    ExpBeamLV2ShearCheck    120 × 25  Ps = Sc + Ss, Sc = Cc·Ce·Cpt·τc·b·d, Ss = Aw·σsy·d·(sinθ + cosθ)/(1.15·s)
"""
from make_figures import Frac, J, R, Row, sub
from level2_formula_figures import formula, greek, op


def beam_level2_shear_check():
    capacity = Row(sub("P", "s"), op("="), sub("S", "c"), op("+"), sub("S", "s"))
    concrete = Row(sub("S", "c"), op("="), sub("C", "c"), R("·"), sub("C", "e"), R("·"), sub("C", "pt"), R("·"),
                   greek("τ", "c"), R("·"), "b", R("·"), "d")
    bars = Row(sub("S", "s"), op("="),
               Frac(Row(sub("A", "w"), R("·"), greek("σ", "sy"), R("·"), "d", R("·("), R("sin"), J("θ"), op("+"),
                        R("cos"), J("θ"), R(")")),
                    Row(R("1.15·"), "s")))
    return formula(1200, 250, [capacity, concrete, bars], 30)


def figures():
    return (("ExpBeamLV2ShearCheck.wmf", beam_level2_shear_check),)

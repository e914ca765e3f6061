"""The formula figure of the footing's check as a slab (フーチングの設計(レベル２地震時), 版としての照査)
as a placeable metafile drawn with the formula boxes of make_figures, as large as the report's box
(0.1 mm units):

    ExpLV2SlabCheck    120 × 20  Sd ≦ Ps = ΣSc + Ss, the capacity of the three faces' concrete and
                                 of the diagonal tension bars against the design shear force
"""
from make_figures import J, Row, sub
from level2_formula_figures import formula, op


def slab_check():
    check = Row(sub("S", "d"), op("≦"), sub("P", "s"), op("="), J("Σ"), sub("S", "c"), op("+"), sub("S", "s"))
    words = Row(J("設計せん断力"), op("≦"), J("せん断耐力"), op("="), J("コンクリートのせん断耐力"), op("+"),
                J("鉄筋のせん断耐力"))
    return formula(1200, 200, [check, words], 40)


def figures():
    return (("ExpLV2SlabCheck.wmf", slab_check),)

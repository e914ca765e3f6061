"""Where the generated figures and bitmaps go in resources/.

Each program has a folder of its own (resources/velquin/, resources/tamsolo/) for what only it shows:
the pictures of its own structure. resources/shared/ holds what both programs show alike: the formula
pictures both reports print and the pictures of the windows in common/ui. The build puts each
program's folder, with the shared files, into that program's folder under the data folder
(resources/CMakeLists.txt).

    resource_path("figures", "ExpEpActive.wmf")   -> resources/shared/figures/ExpEpActive.wmf
    resource_path("bitmaps", "velquin_about.bmp") -> resources/velquin/bitmaps/velquin_about.bmp
    resource_path("bitmaps", "tamsolo_about.bmp") -> resources/tamsolo/bitmaps/tamsolo_about.bmp

A generator given a folder on its command line writes every file there instead.
"""
import os

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")

# Name prefixes of the files both programs show alike.
SHARED = {
    # The earth-pressure formulas, the stepped rock face with its formulas, the level-2 shear
    # capacity formulas of the footing and the forces on the footing's overhang beyond a check
    # section (a stub on the footing, labelled only with symbols), printed alike in both reports.
    "figures": ("ExpEp", "ExpCutTarvo", "FigCutTarvo", "ExpEqShear", "FigEpForFooting", "FigFootingGReact",
                "FigFootingPileReact"),
    # The pictures of the shared windows: calculation range, the step's earth-pressure pages, the
    # cover's item position, the page format, the stability sheets, the water level and the pile
    # reactions of a load case.
    "bitmaps": ("column_calc_range", "earth_step_", "item_position_", "page_format_", "pile_react_",
                "safe_allow_", "safe_option_", "water_level"),
}


def owner(kind, name):
    """The folder of resources/ that a generated file belongs in: "shared", the abutment's "tamsolo"
    (its files are named tamsolo_...) or the pier's "velquin"."""
    if name.startswith(SHARED[kind]):
        return "shared"
    return "tamsolo" if name.startswith("tamsolo_") else "velquin"


def resource_path(kind, name, folder=None, program=None):
    """The path to write a generated file to: into folder when one was given, else its place in resources/
    (program "tamsolo" or "velquin": that program's folder, for a figure that keeps the name the other
    program's figure of the same subject has)."""
    if folder is None:
        folder = os.path.join(RESOURCES, program or owner(kind, name), kind)
    os.makedirs(folder, exist_ok=True)
    return os.path.join(folder, name)

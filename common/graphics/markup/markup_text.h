#pragma once
// The caption markup of the unit captions beside the input fields: plain text with fractions
// ("@FR[numerator][denominator]"), superscripts ("@RU[base][exponent]": "kN/@RU[m][2]" shows kN/m²)
// and spaces in millimetres ("@SP[2.5]"). A caption is parsed into a tree of nodes, measured and
// drawn on a surface whose y grows downward (the control's own pixels). A caption the grammar
// refuses draws nothing.
//
// Grammar: a sequence of items; "[" opens a bracket group and "]" closes it, and a sequence that
// opened groups ends at the "]" that closes its first one. "@FR" and "@RU" take two such sequences,
// the second starting right after the first with "["; "@SP" takes "[" a number "]" (empty means
// 0). Any other "@" begins a text run, as does any other character; a run ends before the next
// "@", "[" or "]". At the top, a closing bracket without its opening one, a group still open at the
// end, or text after a top-level group refuses the caption.

#include "common/graphics/surface/drawing_surface.h"

#include <memory>
#include <string>
#include <string_view>

namespace graphics {

// Sizes of one drawing, in logical units of the surface.
struct MarkupMetrics {
    int verticalGap = 0;     // 1 mm between a fraction's bar and its terms
    int margin = 0;          // 1 mm either side of a fraction
    int barExtension = 0;    // 2 mm of bar beyond the wider term, each side
    int penWidth = 0;        // 0.4 mm, the bar's pen
    int minimumScript = 0;   // 2.4 mm, the smallest superscript
    double mmPerUnit = 0.0;
    double scriptScale = 1.0;  // of the superscripts being laid out; nested ones compound
};

class CMarkupNode {
public:
    virtual ~CMarkupNode() = default;
    // The node's width and height; draws it unless measureOnly. y is the node's axis, the middle line
    // of its text; ascent and descent are its extent above and below the axis.
    virtual Size Layout(DrawingSurface& surface, MarkupMetrics& metrics, int x, int y, int& ascent, int& descent,
                        bool measureOnly) const;
    // The text of the node without its markup ("m2" of "@RU[m][2]").
    virtual std::string PlainText() const { return {}; }

    std::unique_ptr<CMarkupNode> next;  // the rest of its sequence, owned
};

// A sequence laid out item after item on one axis, from its first node.
Size LayoutMarkupSequence(const CMarkupNode* first, DrawingSurface& surface, MarkupMetrics& metrics, int x, int y,
                          int& ascent, int& descent, bool measureOnly);

class CMarkupText {
public:
    // 1 when the whole caption was accepted, else 0 and the tree is empty.
    int Parse(std::string_view text);
    // Draws the parsed tree with its top at y, from x (the rectangle's top-left corner is where it is
    // measured): the caption font of the height and face below, the bar's pen black. Returns its size.
    Size Draw(DrawingSurface& surface, const Rect& rect, int x, int y);
    // Its size without drawing.
    Size Measure(DrawingSurface& surface);
    std::string PlainText() const;

    double SetHeight(double millimetres);  // returns the previous height
    std::string SetFace(std::string face);  // returns the previous face
    double GetHeight() const { return heightMm_; }
    const std::string& GetFace() const { return face_; }

private:
    Size Render(DrawingSurface& surface, const Rect& rect, int x, int y, bool measureOnly);

    std::unique_ptr<CMarkupNode> root_;  // an empty node heading the parsed sequence
    double heightMm_ = 3.2;
    std::string face_ = "ＭＳ ゴシック";
};

}  // namespace graphics

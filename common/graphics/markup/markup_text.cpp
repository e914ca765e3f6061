/*
 * Parses a caption into a tree of nodes and lays that tree out on a surface. The parser builds
 * singly linked sequences through each node's next pointer, and fractions and superscripts hold
 * two such sequences each. Layout goes down the tree with the current axis and comes back with the
 * extents above and below it, once to measure and, for drawing, a second time at the final place.
 * The metrics travel along, and a superscript changes their script scale for its exponent and then
 * puts it back.
 */
#include "common/graphics/markup/markup_text.h"

#include "common/graphics/surface/coordinates.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace graphics {

namespace {

class CMarkupTextNode : public CMarkupNode {
public:
    explicit CMarkupTextNode(std::string text) : text_(std::move(text)) {}
    Size Layout(DrawingSurface& surface, MarkupMetrics&, int x, int y, int& ascent, int& descent,
                bool measureOnly) const override {
        const Size extent = surface.GetTextExtent(text_);
        // The odd unit goes below the axis: a height of 15 gives 7 above and 8 below.
        ascent = extent.height / 2;
        descent = extent.height - ascent;
        if (!measureOnly) surface.DrawText(text_, {x, y - ascent});
        return {extent.width, ascent + descent};
    }
    std::string PlainText() const override { return text_; }

private:
    std::string text_;
};

class CMarkupFractionNode : public CMarkupNode {
public:
    CMarkupFractionNode(std::unique_ptr<CMarkupNode> numerator, std::unique_ptr<CMarkupNode> denominator)
        : numerator_(std::move(numerator)), denominator_(std::move(denominator)) {}
    Size Layout(DrawingSurface& surface, MarkupMetrics& m, int x, int y, int& ascent, int& descent,
                bool measureOnly) const override {
        int na = 0, nd = 0, da = 0, dd = 0;
        // Both terms are measured first, since the length of the bar and the centring depend on
        // the wider one.
        const Size n = LayoutMarkupSequence(numerator_.get(), surface, m, x, y, na, nd, true);
        const Size d = LayoutMarkupSequence(denominator_.get(), surface, m, x, y, da, dd, true);
        // Terms 30 and 50 wide with an extension of 8 give a bar of 66; with a margin of 4 the
        // node is 74 wide and the narrower term starts 4 + 18 to the right of x.
        const int w = std::max(n.width, d.width) + 2 * m.barExtension;
        ascent = n.height + m.verticalGap;
        descent = d.height + m.verticalGap;
        if (!measureOnly) {
            surface.DrawLine({x + m.margin, y}, {x + m.margin + w, y});
            // The axis is lifted by the numerator's descent so that its lowest part ends one gap
            // above the bar; the denominator is lowered by its ascent in the same way.
            LayoutMarkupSequence(numerator_.get(), surface, m, x + m.margin + (w - n.width) / 2, y - m.verticalGap - nd,
                                 na, nd, false);
            LayoutMarkupSequence(denominator_.get(), surface, m, x + m.margin + (w - d.width) / 2, y + m.verticalGap + da,
                                 da, dd, false);
        }
        return {w + 2 * m.margin, ascent + descent};
    }
    std::string PlainText() const override {
        std::string text;
        for (const CMarkupNode* node = numerator_.get(); node; node = node->next.get()) text += node->PlainText();
        text += "/";
        for (const CMarkupNode* node = denominator_.get(); node; node = node->next.get()) text += node->PlainText();
        return text;
    }

private:
    std::unique_ptr<CMarkupNode> numerator_;
    std::unique_ptr<CMarkupNode> denominator_;
};

class CMarkupSuperscriptNode : public CMarkupNode {
public:
    CMarkupSuperscriptNode(std::unique_ptr<CMarkupNode> base, std::unique_ptr<CMarkupNode> exponent)
        : base_(std::move(base)), exponent_(std::move(exponent)) {}
    Size Layout(DrawingSurface& surface, MarkupMetrics& m, int x, int y, int& ascent, int& descent,
                bool measureOnly) const override {
        int ba = 0, bd = 0, ea = 0, ed = 0;
        const Size b = LayoutMarkupSequence(base_.get(), surface, m, x, y, ba, bd, measureOnly);
        // The exponent in the current font at 0.6 of the script scale, never below 2.4 mm.
        const double previousScale = m.scriptScale;
        const Font previousFont = surface.GetFont();
        // A superscript inside an exponent starts from the font already reduced here: 100 becomes
        // 60, and the inner one 60 × 0.36 before the minimum is applied.
        m.scriptScale = 0.6 * previousScale;
        Font reduced = previousFont;
        reduced.height = ToCoordinate(previousFont.height * m.scriptScale);
        if (reduced.height < m.minimumScript) {
            if (reduced.height > 0) m.scriptScale = double(m.minimumScript) / reduced.height;
            reduced.height = m.minimumScript;
        }
        surface.SetFont(reduced);
        // The exponent's axis is the top of the base, so a base with 10 above its axis and an
        // exponent with 6 give an ascent of 16. The exponent's lower half lies beside the base,
        // and the descent is taken from the base alone.
        const Size e = LayoutMarkupSequence(exponent_.get(), surface, m, x + b.width, y - ba, ea, ed, measureOnly);
        // Without restoring font and scale, the items after the superscript would be set in the
        // reduced size.
        surface.SetFont(previousFont);
        m.scriptScale = previousScale;
        ascent = ba + ea;
        descent = bd;
        return {b.width + e.width, ascent + descent};
    }
    std::string PlainText() const override {
        std::string text;
        for (const CMarkupNode* node = base_.get(); node; node = node->next.get()) text += node->PlainText();
        for (const CMarkupNode* node = exponent_.get(); node; node = node->next.get()) text += node->PlainText();
        return text;
    }

private:
    std::unique_ptr<CMarkupNode> base_;
    std::unique_ptr<CMarkupNode> exponent_;
};

class CMarkupSpaceNode : public CMarkupNode {
public:
    explicit CMarkupSpaceNode(double millimetres) : millimetres_(millimetres) {}
    Size Layout(DrawingSurface&, MarkupMetrics& m, int, int, int& ascent, int& descent, bool) const override {
        ascent = descent = 0;
        // Whole hundredths of a millimetre, rounded to the surface's units.
        const double hundredths = std::trunc(millimetres_ * 100.0);
        // 2.5 mm at 0.25 mm per unit is 250 hundredths and 10 units.
        return {m.mmPerUnit > 0.0 ? ToCoordinate(std::round(hundredths / 100.0 / m.mmPerUnit)) : 0, 0};
    }

private:
    double millimetres_;
};

// The parser of the caption grammar (markup_text.h) over the caption's bytes: "@", "[" and "]" never
// occur inside a multi-byte character of UTF-8.
class MarkupParser {
public:
    explicit MarkupParser(std::string_view text) : text_(text) {}

    // One sequence from the position, or empty when it fails.
    std::optional<std::unique_ptr<CMarkupNode>> Sequence() {
        std::unique_ptr<CMarkupNode> head;
        CMarkupNode* tail = nullptr;
        const auto append = [&](std::unique_ptr<CMarkupNode> node) {
            // The raw pointer is taken before the move empties node; it stays valid because the
            // list then owns the object.
            CMarkupNode* raw = node.get();
            if (tail) tail->next = std::move(node);
            else head = std::move(node);
            tail = raw;
        };
        int depth = 0;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '[') {
                ++depth;
                ++pos_;
            } else if (c == ']') {
                --depth;
                ++pos_;
                if (depth < 0) return std::nullopt;
                // What follows is left to the caller: the second group of a fraction, or text that
                // makes Parse refuse the caption, as the "b" of "[a]b".
                if (depth == 0) break;
            } else if (Tag("@FR") || Tag("@RU")) {
                const bool fraction = text_.substr(pos_, 3) == "@FR";
                pos_ += 3;
                // The first sequence may begin with text before its bracket: "@FRab[c][d]" puts
                // "abc" over "d".
                auto first = Sequence();
                if (!first || pos_ >= text_.size() || text_[pos_] != '[') return std::nullopt;
                auto second = Sequence();
                if (!second) return std::nullopt;
                if (fraction) append(std::make_unique<CMarkupFractionNode>(std::move(*first), std::move(*second)));
                else append(std::make_unique<CMarkupSuperscriptNode>(std::move(*first), std::move(*second)));
            } else if (Tag("@SP")) {
                auto space = Space();
                if (!space) return std::nullopt;
                append(std::make_unique<CMarkupSpaceNode>(*space));
            } else {
                // The search starts one byte on, so an "@" that opens no tag is taken as text and
                // the loop moves forward: "a@b" gives the runs "a" and "@b".
                const std::size_t end = text_.find_first_of("@[]", pos_ + 1);
                const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
                append(std::make_unique<CMarkupTextNode>(std::string(text_.substr(pos_, stop - pos_))));
                pos_ = stop;
            }
        }
        if (depth > 0) return std::nullopt;  // a group still open at the end
        // An empty group still yields a node of no size, so an accepted sequence is never null;
        // "@FR[][2]" has a blank numerator.
        if (!head) head = std::make_unique<CMarkupNode>();
        return head;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }

private:
    // substr stops at the end of the text, so a tag cut short there compares unequal.
    bool Tag(std::string_view tag) const { return text_.substr(pos_, tag.size()) == tag; }

    // "@SP[" number "]": the first number of the bracket's text, read as a float; empty is 0.
    std::optional<double> Space() {
        pos_ += 3;
        if (pos_ >= text_.size() || text_[pos_] != '[') return std::nullopt;
        const std::size_t close = text_.find(']', pos_ + 1);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view number = text_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        if (number.empty()) return 0.0;
        while (!number.empty() && (number.front() == ' ' || number.front() == '\t')) number.remove_prefix(1);
        // std::from_chars accepts neither leading blanks nor a plus sign, hence both are removed.
        // Text after the number is ignored, as in "2.5 mm", while a bracket holding blanks alone
        // fails.
        if (!number.empty() && number.front() == '+') number.remove_prefix(1);
        float value = 0.0f;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error != std::errc() || end == number.data()) return std::nullopt;
        return static_cast<double>(value);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

// The plain node takes no room; it heads the parsed sequence and stands for an empty group.
Size CMarkupNode::Layout(DrawingSurface&, MarkupMetrics&, int, int, int& ascent, int& descent, bool) const {
    ascent = descent = 0;
    return {0, 0};
}

// Items advance x by their widths and share the axis y. The largest ascent and the largest descent
// are taken separately, so an item with 16 above and 10 below beside one with 7 above and 12 below
// needs a height of 28. A null first node gives zero for everything.
Size LayoutMarkupSequence(const CMarkupNode* first, DrawingSurface& surface, MarkupMetrics& metrics, int x, int y,
                          int& ascent, int& descent, bool measureOnly) {
    ascent = descent = 0;
    int width = 0;
    for (const CMarkupNode* node = first; node; node = node->next.get()) {
        int a = 0, d = 0;
        const Size size = node->Layout(surface, metrics, x + width, y, a, d, measureOnly);
        width += size.width;
        ascent = std::max(ascent, a);
        descent = std::max(descent, d);
    }
    return {width, ascent + descent};
}

int CMarkupText::Parse(std::string_view text) {
    // Dropped before parsing, so a refused caption leaves no older tree behind; drawing, measuring
    // and PlainText then meet a null root and give empty results.
    root_.reset();
    MarkupParser parser(text);
    auto sequence = parser.Sequence();
    if (!sequence || !parser.AtEnd()) return 0;
    root_ = std::make_unique<CMarkupNode>();
    root_->next = std::move(*sequence);
    return 1;
}

double CMarkupText::SetHeight(double millimetres) { return std::exchange(heightMm_, millimetres); }
std::string CMarkupText::SetFace(std::string face) { return std::exchange(face_, std::move(face)); }

std::string CMarkupText::PlainText() const {
    std::string text;
    for (const CMarkupNode* node = root_.get(); node; node = node->next.get()) text += node->PlainText();
    return text;
}

Size CMarkupText::Draw(DrawingSurface& surface, const Rect& rect, int x, int y) {
    return Render(surface, rect, x, y, false);
}

Size CMarkupText::Measure(DrawingSurface& surface) { return Render(surface, Rect{}, 0, 0, true); }

Size CMarkupText::Render(DrawingSurface& surface, const Rect& rect, int x, int y, bool measureOnly) {
    MarkupMetrics m;
    m.mmPerUnit = GetMillimetresPerUnit(surface);
    const auto units = [&](double mm) { return m.mmPerUnit > 0.0 ? ToCoordinate(mm / m.mmPerUnit + 0.5) : 0; };
    m.verticalGap = units(1.0);
    m.margin = units(1.0);
    m.barExtension = units(2.0);
    m.penWidth = units(0.4);
    m.minimumScript = m.mmPerUnit > 0.0 ? ToCoordinate(2.4 / m.mmPerUnit) : 0;

    SurfaceStateKeeper keep(surface);
    Font font;
    font.face = face_;
    font.height = units(heightMm_);
    surface.SetFont(font);
    surface.SetPen(Pen{Colour{}, m.penWidth, LineStyle::Solid});
    int ascent = 0, descent = 0;
    // The measuring pass is needed for drawing too: its ascent turns the wanted top y into the
    // axis y + ascent. The second pass finds the same sizes because each superscript has restored
    // the script scale.
    const Size size = LayoutMarkupSequence(root_.get(), surface, m, rect.left, rect.top, ascent, descent, true);
    if (!measureOnly) LayoutMarkupSequence(root_.get(), surface, m, x, y + ascent, ascent, descent, false);
    return size;
}

}  // namespace graphics

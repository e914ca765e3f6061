/*
 * Walks the metafile's records in file order and turns them into calls on a drawing surface.
 * Construction takes the starting window from the placeable box, or else from the frame, and puts
 * the default tools on the surface; the loop then cuts out one record at a time and dispatches it
 * by its function number. Coordinates are scaled by the window in force at that moment, while
 * created objects stay in metafile units until a select record scales them. The running state
 * repeats what was sent to the surface, so that a restore record can send it again. The current
 * position lives in the surface alone.
 */
#include "common/graphics/wmf/metafile_player.h"

#include "common/graphics/surface/coordinates.h"
#include "common/graphics/wmf/metafile.h"
#include "common/graphics/wmf/wmf_bytes.h"
#include "platform/core/cp932.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>
#include <vector>
#include "platform/core/checked_integer.h"

namespace graphics {

namespace {

constexpr std::uint8_t kWmfShiftJisCharset = 128;
// Bounds the stack of saved states: a save record beyond this depth adds nothing.
constexpr int kWmfMaxSavedStates = 64;

// Text alignment flags of the records.
constexpr std::uint16_t kAlignUpdateCp = 0x0001;
// A two-bit field, not two flags: centre (6) contains the bit of right (2), so the masked value is
// compared as a whole.
constexpr std::uint16_t kAlignHorizontalMask = 0x0006;
constexpr std::uint16_t kAlignRight = 0x0002;
constexpr std::uint16_t kAlignCentre = 0x0006;
// The same holds here: base line (0x18) contains the bit of bottom (0x08).
constexpr std::uint16_t kAlignVerticalMask = 0x0018;
constexpr std::uint16_t kAlignBottom = 0x0008;
constexpr std::uint16_t kAlignBaseline = 0x0018;

// A font object as the file gives it. Height and escapement stay unscaled, because the scale that
// counts is the one in force when the font is selected; the charset picks the decoder for the
// texts drawn with it.
struct WmfFont {
    Font font;
    std::int16_t height = 0;  // metafile units
    std::int16_t escapement = 0;
    std::uint8_t charset = 0;
};
using WmfObject = std::variant<Pen, Brush, WmfFont>;

// One record's parameters (the words after size and function).
class WmfParams {
public:
    explicit WmfParams(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t Words() const { return bytes_.size() / 2; }
    bool Has(std::size_t words) const { return Words() >= words; }
    // The readers from here on do not check the length: Has must first have confirmed the last
    // word they touch. U32 touches two words, so U32(3) needs Has(5).
    std::int16_t S(std::size_t word) const { return ReadS16(bytes_.data() + 2 * word); }
    std::uint16_t U(std::size_t word) const { return ReadU16(bytes_.data() + 2 * word); }
    std::uint32_t U32(std::size_t word) const { return ReadU32(bytes_.data() + 2 * word); }
    std::span<const std::uint8_t> Bytes(std::size_t word, std::size_t count) const {
        return bytes_.subspan(2 * word, count);
    }
    std::size_t ByteCount() const { return bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
};

// Only the low four bits choose the pattern, so 0x0102 gives Dot; a pattern with no match here is
// drawn solid.
LineStyle WmfPenStyle(std::uint16_t style) {
    switch (style & 0x0F) {
    case 0: return LineStyle::Solid;
    case 1: return LineStyle::Dash;
    case 2: return LineStyle::Dot;
    case 3: return LineStyle::DashDot;
    case 4: return LineStyle::DashDotDot;
    case 5: return LineStyle::None;
    default: return LineStyle::Solid;
    }
}

std::string WmfLatin1ToUtf8(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        if (b < 0x80) {
            text += static_cast<char>(b);
        } else {
            // A Latin-1 byte is its own code point, so two UTF-8 bytes are enough: 0xE9 gives 0xC0
            // | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
            text += static_cast<char>(0xC0 | b >> 6);
            text += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return text;
}

std::string DecodeWmfText(std::span<const std::uint8_t> bytes, std::uint8_t charset) {
    if (charset == kWmfShiftJisCharset)
        return platform::Cp932ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return WmfLatin1ToUtf8(bytes);
}

// Holds the running state, the stack of its saved copies and a table of object slots addressed by
// index. A change of pen, brush, font, text colour, background or fill mode must reach both state_
// and the surface; if it reached just one, a later restore would bring back a wrong value.
class WmfPlayer {
public:
    // The metafile's object count fixes the number of slots here; the table does not grow later.
    WmfPlayer(DrawingSurface& surface, const Metafile& metafile, const Rect& frame)
        : surface_(surface), frame_(frame), objects_(static_cast<std::size_t>(metafile.ObjectCount())) {
        if (const auto& box = metafile.PlaceableBox()) {
            state_.windowOrg = {box->left, box->top};
            state_.windowExt = {box->right - box->left, box->bottom - box->top};
        } else {
            // Without a box the window has the frame's own size, so one metafile unit is one
            // surface unit until a window record says otherwise.
            state_.windowExt = {frame.right - frame.left, frame.bottom - frame.top};
        }
        yUp_ = IsYUp(surface.GetMapMode());
        surface_.SetPen(Pen{});
        surface_.SetBrush(Brush{{255, 255, 255}, FillStyle::Solid});
        surface_.SetTextColour({0, 0, 0});
        surface_.SetTextBackground(Colour{255, 255, 255});
        surface_.SetFillMode(FillMode::Alternate);
        // P needs the window set above. The start position is the metafile's point (0, 0), which
        // is not the frame's corner when the box starts elsewhere.
        surface_.MoveTo(P(0, 0));
    }

    void Play(std::span<const std::uint8_t> records) {
        std::size_t at = 0;
        // Six bytes are the smallest record: a 32-bit size in words and a 16-bit function. The
        // size check below keeps `at` within the records, so this subtraction cannot wrap.
        while (records.size() - at >= 6) {
            const std::uint64_t words = ReadU32(records.data() + at);
            if (words < 3 || words > (records.size() - at) / 2) return;  // size 0, or past the bytes loaded
            const std::uint16_t function = ReadU16(records.data() + at + 4);
            if (function == wmf::kEof) return;
            // A record of 5 words spans 10 bytes; without the 6 bytes of size and function, 4
            // remain, its two parameter words.
            Record(function, WmfParams(records.subspan(at + 6, static_cast<std::size_t>(words) * 2 - 6)));
            at += static_cast<std::size_t>(words) * 2;
        }
    }

private:
    // What a save record copies and a restore brings back. Pen, brush and font are copies, not
    // slot indices, so they stay usable after their object was deleted. The object slots and the
    // current position are not part of it.
    struct State {
        Point windowOrg;
        Size windowExt{1, 1};
        std::uint16_t textAlign = 0;
        std::uint8_t charset = 0;
        Pen pen;
        Brush brush{{255, 255, 255}, FillStyle::Solid};
        Font font;
        Colour textColour;
        std::optional<Colour> background = Colour{255, 255, 255};
        Colour backgroundColour{255, 255, 255};
        FillMode fillMode = FillMode::Alternate;
    };

    // A window extent of 0 gives scale 0 instead of a division by zero, and every x then falls on
    // the frame's left edge. The sign is kept: a frame or extent that runs backwards mirrors the
    // figure.
    double ScaleX() const { return state_.windowExt.width == 0 ? 0.0 : double(frame_.right - frame_.left) / state_.windowExt.width; }
    double ScaleY() const { return state_.windowExt.height == 0 ? 0.0 : double(frame_.bottom - frame_.top) / state_.windowExt.height; }
    // With a window from 100, 400 wide, and a frame from 10 to 210 the scale is 0.5, and x = 300
    // gives 10 + 100 = 110. The sum is made in 64 bits, so it cannot overflow before it is
    // narrowed.
    int X(int x) const { return SaturateCoordinate(std::int64_t{frame_.left} + ToCoordinate(platform::RoundToInteger<long>((x - state_.windowOrg.x) * ScaleX()))); }
    int Y(int y) const { return SaturateCoordinate(std::int64_t{frame_.top} + ToCoordinate(platform::RoundToInteger<long>((y - state_.windowOrg.y) * ScaleY()))); }
    Point P(int x, int y) const { return {X(x), Y(y)}; }
    // Points given as (y, x) pairs, as most records give them.
    Point PointAt(const WmfParams& p, std::size_t word) const { return P(p.S(word + 1), p.S(word)); }
    // A rectangle given as bottom, right, top, left from the word on.
    Rect RectAt(const WmfParams& p, std::size_t word) const {
        return {X(p.S(word + 3)), Y(p.S(word + 2)), X(p.S(word + 1)), Y(p.S(word))};
    }

    void Record(std::uint16_t function, const WmfParams& p) {
        switch (function) {
        case wmf::kSaveDc:
            if (saved_.size() < kWmfMaxSavedStates) saved_.push_back(state_);
            return;
        case wmf::kRestoreDc: RestoreState(p); return;
        case wmf::kSetBkMode:
            // Mode 2 is opaque and takes up the colour last set. Other modes switch the background
            // off but leave backgroundColour alone, so that a later switch to opaque finds it.
            if (p.Has(1)) SetBackground(p.U(0) == 2 ? std::optional<Colour>(state_.backgroundColour) : std::nullopt);
            return;
        case wmf::kSetBkColor:
            if (!p.Has(2)) return;
            state_.backgroundColour = ColourFromRgbValue(p.U32(0));
            // While the background is off the colour is only remembered; sending it would switch
            // the surface's text background on.
            if (state_.background) SetBackground(state_.backgroundColour);
            return;
        case wmf::kSetTextColor:
            if (!p.Has(2)) return;
            state_.textColour = ColourFromRgbValue(p.U32(0));
            surface_.SetTextColour(state_.textColour);
            return;
        case wmf::kSetTextAlign:
            if (p.Has(1)) state_.textAlign = p.U(0);
            return;
        case wmf::kSetPolyFillMode:
            if (!p.Has(1)) return;
            state_.fillMode = p.U(0) == 2 ? FillMode::Winding : FillMode::Alternate;
            surface_.SetFillMode(state_.fillMode);
            return;
        case wmf::kSetWindowOrg:
            // The record gives y before x. The new window counts for later records only: a pen or
            // font already selected keeps the size it was scaled to.
            if (p.Has(2)) state_.windowOrg = {p.S(1), p.S(0)};
            return;
        case wmf::kSetWindowExt:
            if (p.Has(2)) state_.windowExt = {p.S(1), p.S(0)};
            return;
        case wmf::kCreatePenIndirect:
            // The width is word 1; word 2 is not read, and the colour takes words 3 and 4, hence
            // five words.
            if (p.Has(5)) Create(Pen{ColourFromRgbValue(p.U32(3)), std::abs(int{p.S(1)}), WmfPenStyle(p.U(0))});
            return;
        case wmf::kCreateBrushIndirect:
            // Style 1 is the hollow brush; other styles, hatches among them, become a solid fill
            // in the brush's colour.
            if (p.Has(3)) Create(Brush{ColourFromRgbValue(p.U32(1)), p.U(0) == 1 ? FillStyle::None : FillStyle::Solid});
            return;
        case wmf::kCreateFontIndirect: CreateFont(p); return;
        case wmf::kSelectObject:
            if (p.Has(1)) Select(p.U(0));
            return;
        case wmf::kDeleteObject:
            // The slot is free for the next created object. A deleted object that is still
            // selected stays in force through the copy in state_.
            if (p.Has(1) && p.U(0) < objects_.size()) objects_[p.U(0)].reset();
            return;
        case wmf::kMoveTo:
            if (p.Has(2)) surface_.MoveTo(PointAt(p, 0));
            return;
        case wmf::kLineTo:
            if (p.Has(2)) surface_.LineTo(PointAt(p, 0));
            return;
        case wmf::kPolyline:
        case wmf::kPolygon: Poly(function, p); return;
        case wmf::kRectangle:
            if (p.Has(4)) surface_.DrawRectangle(RectAt(p, 0));
            return;
        case wmf::kEllipse:
            if (p.Has(4)) surface_.DrawEllipse(RectAt(p, 0));
            return;
        case wmf::kArc:
        case wmf::kChord:
            if (!p.Has(8)) return;
            // The words run from the last argument to the first: the end point in 0 and 1, the
            // start point in 2 and 3, the bounds from 4 on.
            if (function == wmf::kArc) surface_.DrawArc(RectAt(p, 4), PointAt(p, 2), PointAt(p, 0));
            else surface_.DrawChord(RectAt(p, 4), PointAt(p, 2), PointAt(p, 0));
            return;
        case wmf::kTextOut: TextOut(p); return;
        case wmf::kExtTextOut: ExtTextOut(p); return;
        default: return;  // records the figures do not use
        }
    }

    void SetBackground(std::optional<Colour> colour) {
        state_.background = colour;
        surface_.SetTextBackground(colour);
    }

    // The state taken and those saved after it leave the stack. With three saved, -1 and 3 both
    // take index 2 and leave two; 1 takes index 0 and leaves none. A number outside the stack
    // changes nothing.
    void RestoreState(const WmfParams& p) {
        if (!p.Has(1) || saved_.empty()) return;
        const int n = p.S(0);
        // -1 the last saved state, -2 the one before; a positive n the nth saved from the first.
        std::size_t keep = 0;
        if (n < 0) {
            if (static_cast<std::size_t>(-n) > saved_.size()) return;
            // n becomes unsigned and wraps, but the wrapped sum is still the size less |n|.
            keep = saved_.size() + n;
        } else {
            if (n == 0 || static_cast<std::size_t>(n) > saved_.size()) return;
            keep = static_cast<std::size_t>(n) - 1;
        }
        // The copy must come before the resize, which destroys the entry.
        state_ = saved_[keep];
        saved_.resize(keep);
        // The surface is told each restored value it holds itself. Window, alignment and charset
        // exist only in state_ and count from the next record on.
        surface_.SetPen(state_.pen);
        surface_.SetBrush(state_.brush);
        surface_.SetFont(state_.font);
        surface_.SetTextColour(state_.textColour);
        surface_.SetTextBackground(state_.background);
        surface_.SetFillMode(state_.fillMode);
    }

    // The lowest free slot must be the one taken, because select and delete records name objects
    // by that index: after objects 0, 1 and 2 are made and 1 is deleted, the next object is 1
    // again.
    void Create(WmfObject object) {
        for (auto& slot : objects_) {
            if (!slot) {
                slot = std::move(object);
                return;
            }
        }
        // No free slot: the object is not made, as the device would refuse it.
    }

    void CreateFont(const WmfParams& p) {
        if (!p.Has(9)) return;
        WmfFont f;
        f.height = p.S(0);
        f.escapement = p.S(2);
        f.font.weight = p.S(4);
        const auto flags = p.Bytes(5, 4);  // italic, underline, strike-out, charset
        f.font.italic = flags[0] != 0;
        f.font.underline = flags[1] != 0;
        f.font.strikeOut = flags[2] != 0;
        f.charset = flags[3];
        // The face: up to 32 bytes behind the 18 bytes of measures and flags, ended by a NUL.
        const std::size_t faceBytes = std::min<std::size_t>(p.ByteCount() - 18, 32);
        const auto face = p.Bytes(9, faceBytes);
        std::size_t length = 0;
        while (length < face.size() && face[length] != 0) ++length;
        // The face name is read as CP932 whatever the font's own charset; f.charset decides about
        // the drawn texts only.
        f.font.face = DecodeWmfText(face.first(length), kWmfShiftJisCharset);
        Create(f);
    }

    // Scales a copy of the object by the present window and leaves the slot in metafile units, so
    // the same object can be selected again under another window. An index without an object keeps
    // the current tools.
    void Select(std::uint16_t index) {
        if (index >= objects_.size() || !objects_[index]) return;
        const WmfObject& object = *objects_[index];
        if (const Pen* pen = std::get_if<Pen>(&object)) {
            state_.pen = *pen;
            // Width 0 stays 0; any other width is kept at 1 or more, so that scaling down does not
            // turn it into 0. Width 3 at scale 0.1 gives 1.
            state_.pen.width = pen->width == 0 ? 0 : std::max(1, ToCoordinate(pen->width * std::abs(ScaleX())));
            surface_.SetPen(state_.pen);
        } else if (const Brush* brush = std::get_if<Brush>(&object)) {
            state_.brush = *brush;
            surface_.SetBrush(state_.brush);
        } else if (const WmfFont* f = std::get_if<WmfFont>(&object)) {
            state_.font = f->font;
            // The height's sign is dropped: -200 at a vertical scale of 0.1 gives 20. Height 0
            // stays 0, for which WxDrawingSurface uses the font's size instead.
            state_.font.height = f->height == 0 ? 0 : std::max(1, ToCoordinate(std::abs(f->height * ScaleY())));
            // The base line keeps its direction on the page: a frame turned upside down (y upward on
            // the surface, downward in the file) turns the escapement's sign.
            state_.font.angle = ScaleY() < 0.0 ? -f->escapement : f->escapement;
            state_.charset = f->charset;
            surface_.SetFont(state_.font);
        }
    }

    void Poly(std::uint16_t function, const WmfParams& p) {
        if (!p.Has(1)) return;
        // The count is a signed word, so a value above 0x7FFF is negative and taken as 0. Three
        // points need 1 + 2 * 3 = 7 words.
        const std::size_t count = p.U(0) > 0x7FFF ? 0 : p.U(0);
        if (count == 0 || !p.Has(1 + 2 * count)) return;
        std::vector<Point> points;
        points.reserve(count);
        // The points of these records come as x, y, so PointAt, which expects y first, does not
        // fit.
        for (std::size_t i = 0; i < count; ++i) points.push_back(P(p.S(1 + 2 * i), p.S(2 + 2 * i)));
        if (function == wmf::kPolygon) surface_.DrawPolygon(points);
        else surface_.DrawPolyline(points);
    }

    void TextOut(const WmfParams& p) {
        if (!p.Has(1)) return;
        const std::size_t count = p.U(0) > 0x7FFF ? 0 : p.U(0);
        // The string is padded to whole words and the point follows it: 5 bytes take 3 words, the
        // point is in words 4 and 5, and the record needs 6 words.
        const std::size_t stringWords = (count + 1) / 2;
        if (!p.Has(1 + stringWords + 2)) return;
        const Point at = PointAt(p, 1 + stringWords);
        DrawAlignedText(DecodeWmfText(p.Bytes(1, count), state_.charset), at);
    }

    void ExtTextOut(const WmfParams& p) {
        if (!p.Has(4)) return;
        const Point at = PointAt(p, 0);
        const std::size_t count = p.U(2) > 0x7FFF ? 0 : p.U(2);
        const std::uint16_t options = p.U(3);
        std::size_t word = 4;
        if (options & 0x0006) {  // opaque or clipped: a rectangle follows
            if (!p.Has(8)) return;
            if (options & 0x0002) {
                // This rectangle is stored left, top, right, bottom, the reverse of what RectAt
                // reads. Its fill uses backgroundColour even while the text background is off.
                const Rect rect{X(p.S(4)), Y(p.S(5)), X(p.S(6)), Y(p.S(7))};
                surface_.FillRectangle(rect, state_.backgroundColour);
            }
            word = 8;
        }
        if (!p.Has(word + (count + 1) / 2)) return;
        DrawAlignedText(DecodeWmfText(p.Bytes(word, count), state_.charset), at);
    }

    // The text placed by the alignment about the point: its top-left corner moved back along the
    // base line by its width (right) or half of it (centre), and up across it by its height
    // (bottom) or its ascent (base line).
    void DrawAlignedText(const std::string& text, Point reference) {
        // With this flag the record's own point is ignored and the text goes to the current
        // position.
        if (state_.textAlign & kAlignUpdateCp) reference = surface_.GetCurrentPosition();
        const Size extent = surface_.GetTextExtent(text);
        double along = 0.0;
        switch (state_.textAlign & kAlignHorizontalMask) {
        case kAlignRight: along = extent.width; break;
        case kAlignCentre: along = extent.width / 2.0; break;
        default: break;
        }
        double across = 0.0;
        switch (state_.textAlign & kAlignVerticalMask) {
        case kAlignBottom: across = extent.height; break;
        case kAlignBaseline: {
            const auto metrics = surface_.GetFontMetrics();
            // Without metrics the full text height stands in for the ascent.
            across = metrics ? metrics->ascent : extent.height;
            break;
        }
        default: break;
        }
        // The angle is in tenths of a degree: 900 gives half of pi.
        const double a = state_.font.angle * 3.14159265358979323846 / 1800.0;
        const double ux = std::cos(a), uy = -std::sin(a);  // along the base line
        const double down = yUp_ ? -1.0 : 1.0;              // across it, toward the descent
        const double vx = std::sin(a) * down, vy = std::cos(a) * down;
        // Upright text 80 wide with ascent 15, aligned right and on the base line at (200, 100),
        // starts at (120, 85) where y grows downward and at (120, 115) where it grows upward.
        const Point topLeft{SaturateCoordinate(reference.x - platform::RoundToInteger<long>(along * ux + across * vx)),
                            SaturateCoordinate(reference.y - platform::RoundToInteger<long>(along * uy + across * vy))};
        surface_.DrawText(text, topLeft);
        if (state_.textAlign & kAlignUpdateCp)
            surface_.MoveTo({SaturateCoordinate(reference.x + platform::RoundToInteger<long>(extent.width * ux)),
                             SaturateCoordinate(reference.y + platform::RoundToInteger<long>(extent.width * uy))});
    }

    DrawingSurface& surface_;
    Rect frame_;
    bool yUp_ = false;
    State state_;
    std::vector<State> saved_;
    // An empty entry is a free slot.
    std::vector<std::optional<WmfObject>> objects_;
};

}  // namespace

// Each call has a player of its own, so windows, objects and saved states do not carry over to the
// next metafile. The surface keeps the tools that the last record left on it.
void PlayMetafileRecords(DrawingSurface& surface, const Metafile& metafile, const Rect& frame) {
    WmfPlayer(surface, metafile, frame).Play(metafile.Records());
}

}  // namespace graphics

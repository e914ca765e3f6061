/*
 * Keeps drawing, measuring and state calls as entries of calls_, and answers measurements from
 * fixed or font-derived numbers. State changes arrive through the Apply hooks after the base class
 * has stored them. Drawing calls go through RecordDrawing, which copies that stored state into the
 * entry, so the entry stays complete when the state changes later.
 */
#include "common/graphics/surface/recording_surface.h"

#include <cstdint>

namespace graphics {

namespace {

// Next code point of UTF-8 text from position i (advanced past it); a byte that starts no valid
// sequence counts as one character of its own.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
    // The byte is read unchecked, so the caller must ensure i < text.size().
    const auto lead = static_cast<unsigned char>(text[i++]);
    int extra = 0;
    std::uint32_t cp = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        extra = 3;
        cp = lead & 0x07u;
    } else if (lead >= 0xE0) {
        extra = 2;
        cp = lead & 0x0Fu;
    } else if (lead >= 0xC0) {
        extra = 1;
        cp = lead & 0x1Fu;
    } else {
        return lead;
    }
    // Each continuation byte adds six bits: E3 81 82 starts as 3, becomes 0xC1 and then 0x3042. A
    // byte that is no continuation is left unread, so the next call begins with it.
    for (; extra > 0 && i < text.size(); --extra) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0u) != 0x80u) break;
        cp = cp << 6 | (next & 0x3Fu);
        ++i;
    }
    return cp;
}

bool IsHalfWidth(std::uint32_t cp) { return cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F); }

// Compares by position in CallKind, so a new drawing kind has to stand between DrawText and
// DrawBitmap. PlayMetafile lies outside: DrawingCalls omits it but returns the drawing calls its
// records make.
bool IsDrawing(RecordingSurface::CallKind kind) {
    using Kind = RecordingSurface::CallKind;
    return kind >= Kind::DrawText && kind <= Kind::DrawBitmap;
}

}  // namespace

RecordingSurface::RecordingSurface(MapMode mode, int pixelsPerInch, FontMetrics metrics, int halfWidth)
    : mode_(mode), pixelsPerInch_(pixelsPerInch), metrics_(metrics), halfWidth_(halfWidth) {}

std::vector<RecordingSurface::Call> RecordingSurface::CallsOf(CallKind kind) const {
    std::vector<Call> found;
    for (const Call& call : calls_) {
        if (call.kind == kind) found.push_back(call);
    }
    return found;
}

std::vector<RecordingSurface::Call> RecordingSurface::DrawingCalls() const {
    std::vector<Call> found;
    for (const Call& call : calls_) {
        if (IsDrawing(call.kind)) found.push_back(call);
    }
    return found;
}

// The descent is rounded down and the ascent takes the rest, so both add up to h: a height of 17
// gives 14 and 3. A font given by size alone has height 0 and falls back to the fixed metrics.
FontMetrics RecordingSurface::Metrics() const {
    const int h = GetFont().height;
    if (!measuresFollowFont_ || h <= 0) return metrics_;
    return FontMetrics{h, h - h / 5, h / 5, 0, 0, h / 2};
}

int RecordingSurface::MeasureWidth(std::string_view text) const {
    // With half = 7, an ASCII letter and a kanji measure 7 + 14 = 21. An odd font height is
    // rounded down: 15 gives 7 and 14.
    const int half = measuresFollowFont_ && GetFont().height > 0 ? GetFont().height / 2 : halfWidth_;
    int width = 0;
    for (std::size_t i = 0; i < text.size();) width += IsHalfWidth(NextCodePoint(text, i)) ? half : 2 * half;
    return width;
}

// The reference points into calls_ and holds only until the next Record, whose push_back may move
// the entries, so callers fill it in before anything else is recorded.
RecordingSurface::Call& RecordingSurface::Record(CallKind kind) const {
    calls_.push_back(Call{});
    calls_.back().kind = kind;
    return calls_.back();
}

RecordingSurface::Call& RecordingSurface::RecordDrawing(CallKind kind) {
    Call& call = Record(kind);
    call.pen = GetPen();
    call.brush = GetBrush();
    call.font = GetFont();
    call.colour = GetTextColour();
    call.background = GetTextBackground();
    call.fillMode = GetFillMode();
    call.mapMode = mode_;
    return call;
}

void RecordingSurface::SetMapMode(MapMode mode) {
    mode_ = mode;
    Record(CallKind::SetMapMode).mapMode = mode;
}

void RecordingSurface::SetDeviceOrigin(Point devicePixels) {
    deviceOrigin_ = devicePixels;
    Record(CallKind::SetDeviceOrigin).points = {devicePixels};
}

void RecordingSurface::ApplyPen(const Pen& pen) { Record(CallKind::SetPen).pen = pen; }
void RecordingSurface::ApplyBrush(const Brush& brush) { Record(CallKind::SetBrush).brush = brush; }
void RecordingSurface::ApplyFont(const Font& font) { Record(CallKind::SetFont).font = font; }
void RecordingSurface::ApplyTextColour(Colour colour) { Record(CallKind::SetTextColour).colour = colour; }
void RecordingSurface::ApplyTextBackground(std::optional<Colour> colour) {
    Record(CallKind::SetTextBackground).background = colour;
}
void RecordingSurface::ApplyFillMode(FillMode mode) { Record(CallKind::SetFillMode).fillMode = mode; }

Size RecordingSurface::GetTextExtent(std::string_view text) const {
    Call& call = Record(CallKind::GetTextExtent);
    call.text = text;
    call.font = GetFont();
    // Uses the internal helpers, which record nothing; GetFontMetrics would add an entry of its
    // own and could answer empty.
    return {MeasureWidth(text), Metrics().height};
}

std::optional<FontMetrics> RecordingSurface::GetFontMetrics() const {
    // Recorded before the availability check, so the query shows up even when the answer is empty.
    Record(CallKind::GetFontMetrics).font = GetFont();
    if (!metricsAvailable_) return std::nullopt;
    return Metrics();
}

void RecordingSurface::DrawText(std::string_view text, Point topLeft) {
    Call& call = RecordDrawing(CallKind::DrawText);
    call.text = text;
    call.points = {topLeft};
}

void RecordingSurface::DrawLine(Point from, Point to) { RecordDrawing(CallKind::DrawLine).points = {from, to}; }

void RecordingSurface::DrawPolyline(std::span<const Point> points) {
    RecordDrawing(CallKind::DrawPolyline).points.assign(points.begin(), points.end());
}

void RecordingSurface::DrawPolygon(std::span<const Point> points) {
    RecordDrawing(CallKind::DrawPolygon).points.assign(points.begin(), points.end());
}

void RecordingSurface::DrawRectangle(const Rect& rect) { RecordDrawing(CallKind::DrawRectangle).rect = rect; }
void RecordingSurface::DrawEllipse(const Rect& bounds) { RecordDrawing(CallKind::DrawEllipse).rect = bounds; }

void RecordingSurface::DrawArc(const Rect& bounds, Point start, Point end) {
    Call& call = RecordDrawing(CallKind::DrawArc);
    call.rect = bounds;
    call.points = {start, end};
}

void RecordingSurface::DrawChord(const Rect& bounds, Point start, Point end) {
    Call& call = RecordDrawing(CallKind::DrawChord);
    call.rect = bounds;
    call.points = {start, end};
}

void RecordingSurface::FillRectangle(const Rect& rect, Colour colour) {
    Call& call = RecordDrawing(CallKind::FillRectangle);
    call.rect = rect;
    // Replaces the text colour that RecordDrawing put in this field.
    call.colour = colour;
}

void RecordingSurface::DrawBitmap(const Image& image, const Rect& target) {
    Call& call = RecordDrawing(CallKind::DrawBitmap);
    call.rect = target;
    call.imageSize = {image.width, image.height};
}

void RecordingSurface::SetClipRect(const Rect& rect) { Record(CallKind::SetClipRect).rect = rect; }
void RecordingSurface::ResetClip() { Record(CallKind::ResetClip); }

void RecordingSurface::PlayMetafile(const Metafile& metafile, const Rect& frame) {
    // Recorded before the records play, so the entry holds the state they start from and stands
    // ahead of their calls.
    RecordDrawing(CallKind::PlayMetafile).rect = frame;
    DrawingSurface::PlayMetafile(metafile, frame);
}

}  // namespace graphics

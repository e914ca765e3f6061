/*
 * Overrides append an entry to one shared list through Record, then fill in the fields their call
 * uses. Pens, brushes and fonts are logged but never applied, so a drawing entry does not carry
 * the pen in force; look for the preceding SetPen entry. Text widths come from decoding UTF-8 and
 * adding fixed widths, independent of that list.
 */
#include "common/graphics/recording_surface.h"

#include <cstdint>

namespace graphics {

namespace {

// Next code point of UTF-8 text from position i (advanced past it); a byte that starts no valid
// sequence counts as one character of its own.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i) {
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
    // Each continuation byte adds six bits: EF BD B1 goes 0xF, 0x3FD, 0xFF71, a half-width
    // katakana.
    for (; extra > 0 && i < text.size(); --extra) {
        const auto next = static_cast<unsigned char>(text[i]);
        // The offending byte is not consumed, so the next call decodes it as a character of its
        // own.
        if ((next & 0xC0u) != 0x80u) break;
        cp = cp << 6 | (next & 0x3Fu);
        ++i;
    }
    return cp;
}

bool IsHalfWidth(std::uint32_t cp) { return cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F); }

}  // namespace

RecordingSurface::RecordingSurface(MapMode mode, int pixelsPerInch, FontMetrics metrics, int halfWidth)
    : mode_(mode), pixelsPerInch_(pixelsPerInch), metrics_(metrics), halfWidth_(halfWidth) {}

// Returns copies, which outlast Clear, though their metafile pointers still refer to the caller's
// objects.
std::vector<RecordingSurface::Call> RecordingSurface::CallsOf(CallKind kind) const {
    std::vector<Call> found;
    for (const Call& call : calls_) {
        if (call.kind == kind) found.push_back(call);
    }
    return found;
}

int RecordingSurface::MeasureWidth(std::string_view text) const {
    int width = 0;
    // NextCodePoint advances i, hence no increment here. With halfWidth_ 7, one ASCII letter and
    // one kanji give 7 + 14 = 21.
    for (std::size_t i = 0; i < text.size();) width += IsHalfWidth(NextCodePoint(text, i)) ? halfWidth_ : 2 * halfWidth_;
    return width;
}

// The reference points into calls_, so fill it in before the next Record or Clear: growth may move
// the entries. Const callers can append because calls_ is mutable.
RecordingSurface::Call& RecordingSurface::Record(CallKind kind) const {
    calls_.push_back(Call{});
    calls_.back().kind = kind;
    return calls_.back();
}

void RecordingSurface::SetPen(const Pen& pen) { Record(CallKind::SetPen).pen = pen; }
void RecordingSurface::SetBrush(const Brush& brush) { Record(CallKind::SetBrush).brush = brush; }
void RecordingSurface::SetFont(const Font& font) { Record(CallKind::SetFont).font = font; }
void RecordingSurface::SetTextColour(Colour colour) { Record(CallKind::SetTextColour).colour = colour; }

Size RecordingSurface::GetTextExtent(std::string_view text) const {
    Record(CallKind::GetTextExtent).text = text;
    // Empty text still has the full height, with width 0.
    return {MeasureWidth(text), metrics_.height};
}

std::optional<FontMetrics> RecordingSurface::GetFontMetrics() const {
    // Logged before the availability check, so a query answered empty shows up too.
    Record(CallKind::GetFontMetrics);
    if (!metricsAvailable_) return std::nullopt;
    return metrics_;
}

void RecordingSurface::DrawText(std::string_view text, Point topLeft) {
    Call& call = Record(CallKind::DrawText);
    call.text = text;
    call.points = {topLeft};
}

void RecordingSurface::DrawLine(Point from, Point to) { Record(CallKind::DrawLine).points = {from, to}; }

void RecordingSurface::DrawPolyline(std::span<const Point> points) {
    Record(CallKind::DrawPolyline).points.assign(points.begin(), points.end());
}

void RecordingSurface::DrawPolygon(std::span<const Point> points) {
    Record(CallKind::DrawPolygon).points.assign(points.begin(), points.end());
}

void RecordingSurface::DrawRectangle(const Rect& rect) { Record(CallKind::DrawRectangle).rect = rect; }
void RecordingSurface::DrawEllipse(const Rect& bounds) { Record(CallKind::DrawEllipse).rect = bounds; }
void RecordingSurface::SetClipRect(const Rect& rect) { Record(CallKind::SetClipRect).rect = rect; }
void RecordingSurface::ResetClip() { Record(CallKind::ResetClip); }

void RecordingSurface::PlayMetafile(const Metafile& metafile, const Rect& frame) {
    Call& call = Record(CallKind::PlayMetafile);
    // Only the address is kept: the metafile must outlive any use of this entry's pointer.
    call.metafile = &metafile;
    call.rect = frame;
}

}  // namespace graphics

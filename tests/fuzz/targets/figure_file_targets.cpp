// The figure files and bitmaps a user or the program folder hands the drawing layer: a .bmp file
// picked for the cover page, and the metafile figures of the report.

#include "common/graphics/bitmap/dib_drawing.h"
#include "common/graphics/surface/coordinates.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/graphics/wmf/metafile_figure.h"
#include "common/model/soil/dib.h"
#include "fuzz/targets/fuzz_target.h"
#include "platform/core/message_service.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace zw_fuzz {

namespace {

// A reader that refuses says so once; one that accepts says nothing.
void CheckOneMessage(int accepted, const char* what) {
    const std::size_t shown = RecordedMessages().Shown().size();
    if (!accepted && shown > 1) throw Finding(std::string(what) + ": a refusal showed " + std::to_string(shown) + " messages");
    if (accepted && shown != 0) throw Finding(std::string(what) + ": an accepted file showed a message");
}

void CheckOnFrame(const graphics::RecordingSurface& surface) {
    for (const auto& call : surface.Calls()) {
        for (const graphics::Point& p : call.points)
            if (std::abs(p.x) > graphics::kCoordinateLimit || std::abs(p.y) > graphics::kCoordinateLimit)
                throw Finding("a point beyond the coordinate range");
    }
}

}  // namespace

// A .bmp file: read (or refused with "Read error"), written and read back as the same bitmap, and
// drawn.
void FuzzDibFile(Input input) {
    std::istringstream file(std::string(input.begin(), input.end()));
    CDib dib;
    const int read = dib.Read(file);
    const std::size_t shown = RecordedMessages().Shown().size();
    if (!read && (shown != 1 || RecordedMessages().Shown()[0].text != "Read error"))
        throw Finding("a refused bitmap did not say \"Read error\" once");
    if (read && shown != 0) throw Finding("a bitmap that was read showed a message");
    if (!read) {
        if (!dib.IsEmpty()) throw Finding("a refused bitmap left an image behind");
        return;
    }
    std::ostringstream written;
    if (!dib.Write(written)) throw Finding("a bitmap that was read cannot be written");
    std::istringstream again(written.str());
    CDib reread;
    if (!reread.Read(again)) throw Finding("a written bitmap does not read back");
    if (reread.GetSize() != dib.GetSize() || reread.GetBits() != dib.GetBits()) throw Finding("a written bitmap reads back another");
    graphics::RecordingSurface surface;
    if (!graphics::DrawDib(surface, dib, 0, 0, 200, 100) && !dib.IsEmpty()) throw Finding("a bitmap draws as empty");
    for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawBitmap))
        if (call.imageSize.width <= 0 || call.imageSize.height <= 0) throw Finding("an empty picture drawn");
}

// A metafile figure: loaded (or refused with at most one message) and played twice into a frame;
// the second play draws nothing.
void FuzzMetafile(Input input) {
    graphics::CMetafileFigure figure;
    const int loaded = figure.LoadBytes(input);
    CheckOneMessage(loaded, "metafile");
    if (loaded != (figure.IsLoaded() ? 1 : 0)) throw Finding("the load's answer and what it holds differ");
    for (graphics::MapMode mode : {graphics::MapMode::Text, graphics::MapMode::LoMetric}) {
        graphics::CMetafileFigure copy;
        if (mode == graphics::MapMode::LoMetric && !copy.LoadBytes(input)) return;
        graphics::CMetafileFigure& played = mode == graphics::MapMode::Text ? figure : copy;
        graphics::RecordingSurface surface(mode);
        const graphics::Rect frame = mode == graphics::MapMode::Text ? graphics::Rect{100, 100, 700, 450}
                                                                     : graphics::Rect{100, -100, 700, -450};
        if (played.Play(surface, frame) != loaded) throw Finding("a loaded figure does not play");
        CheckOnFrame(surface);
        if (played.IsLoaded() || played.Play(surface, frame) != 0) throw Finding("a figure plays twice");
        if (!loaded) return;
    }
}

}  // namespace zw_fuzz

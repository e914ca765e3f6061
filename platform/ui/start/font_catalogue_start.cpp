#include "platform/ui/start/font_catalogue_start.h"

#include <pango/pangocairo.h>

namespace platform {

void StartReadingFontCatalogue() {
    // The default font map is the calling thread's: made on the main thread, it is the one the
    // toolkit's widgets get. Making it starts the catalogue's reading on its own thread; nothing
    // here waits for that reading.
    pango_cairo_font_map_get_default();
}

}  // namespace platform

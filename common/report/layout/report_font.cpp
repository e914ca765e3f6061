/*
 * Fills a font record from a face, a height already in logical units and the style flags given.
 */
#include "common/report/layout/report_font.h"

namespace report {

graphics::Font FontOfHeight(std::string_view face, int height, int weight, bool italic, bool underline) {
    graphics::Font font;
    font.face = std::string(face);
    font.height = height;
    font.weight = weight;
    font.italic = italic;
    font.underline = underline;
    return font;
}

}  // namespace report

#pragma once
// The drawing surface of the cover-page tests: the recorder, with texts that grow with their font.
// A character (one code point) is `widthPerPoint` logical units wide per point of the font selected,
// a line `heightPerPoint` units high per point; a logical unit is 0.1 mm (the metric mapping).

#include "common/graphics/surface/recording_surface.h"
#include "common/report/cover/cover_layout.h"

#include <string_view>

class ScalingSurface : public graphics::RecordingSurface {
public:
    ScalingSurface(int widthPerPoint, int heightPerPoint)
        : graphics::RecordingSurface(graphics::MapMode::LoMetric), widthPerPoint_(widthPerPoint),
          heightPerPoint_(heightPerPoint) {}

protected:
    void ApplyFont(const graphics::Font& font) override {
        graphics::RecordingSurface::ApplyFont(font);
        points_ = font.size / 10;
    }

public:
    graphics::Size GetTextExtent(std::string_view text) const override {
        graphics::RecordingSurface::GetTextExtent(text);
        int characters = 0;
        for (unsigned char c : text) characters += (c & 0xC0) != 0x80;  // lead bytes only
        return {characters * points_ * widthPerPoint_, points_ * heightPerPoint_};
    }

private:
    int widthPerPoint_;
    int heightPerPoint_;
    int points_ = 10;
};

// A4 paper with 30 mm margins all round.
inline constexpr CoverArea kA4Margins30{210.0, 30.0, 30.0, 297.0, 30.0, 30.0};

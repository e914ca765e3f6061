#pragma once
// The faces that documents and figures name ("ＭＳ ゴシック", "ＭＳ 明朝", "Times New Roman") and the
// installed faces that draw them (the IPA fonts). Only drawing asks: what is stored keeps its name.

#include <string>
#include <string_view>

namespace graphics {

// The installed face for a stored face name: the fixed-pitch Gothic and Mincho faces for "ＭＳ ゴシック"
// (with a half-width or a full-width space) and "ＭＳ 明朝", their proportional forms for the "Ｐ" faces
// and for "Times New Roman"; any other name as it stands.
std::string MapFontFace(std::string_view storedFace);

}  // namespace graphics

/*
 * Binds the shared saved-copy templates to the abutment's document class, result bits and chapter
 * table. Both functions use the same table and name callback, so a result is named alike in a list
 * and in the copy.
 */
#include "abutment/model/document/saved_copy.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "common/model/document/saved_copy.h"

namespace abutment {

namespace {

using M = CTarvoACalc;

// Each group of results with the report chapter that prints it.
constexpr saved_copy::ResultChapter kResultChapters[] = {
    {M::kParapetBending | M::kParapetShear, 3},
    {M::kWallBending | M::kWallShear, 4},
    {M::kFootingBending | M::kFootingShear, 5},
    {M::kFootingEqBending | M::kFootingEqShear, 6},
    {M::kStability | M::kGroundReaction, 7},
    {M::kQuantities, 8},
    {M::kCost, 9},
};

std::string ChapterName(int chapter) { return GetAbutmentChapterName(chapter, 0); }

}  // namespace

// Bending and shear of one part share a table row, so kWallShear alone leads to chapter 4 just as
// both wall bits do.
std::vector<std::string> ResultNames(std::int32_t bits) {
    return saved_copy::ResultNames(kResultChapters, bits, ChapterName);
}

platform::SavedBytes CopyWithoutResults(const std::vector<std::uint8_t>& written, std::int32_t groups) {
    return saved_copy::CopyWithoutResults<CTamsoloDoc>(written, groups, M::kAllResults, kResultChapters, ChapterName);
}

}  // namespace abutment

/*
 * Binds the shared saved-copy routines to the pier document: one table pairs groups of result bits
 * with report chapters, and both entry points pass that same table on, so a group added there
 * reaches the name list and the stripped copy alike.
 */
#include "pier/model/document/saved_copy.h"

#include "common/model/document/saved_copy.h"
#include "common/model/text/name_tables.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"

namespace pier {

namespace {

// Each group of results with the report chapter that prints it.
constexpr saved_copy::ResultChapter kResultChapters[] = {
    {CalcBit::Beam | CalcBit::ShoeSeat, 3},
    {CalcBit::ColumnMoment | CalcBit::ColumnShear, 4},
    {CalcBit::ColumnLevel2, 5},
    {CalcBit::Footing1, 6},
    {CalcBit::Footing2 | CalcBit::FootingSlab, 7},
    {CalcBit::StabilityAll, 8},
    {CalcBit::Volume, 9},
    {CalcBit::Cost, 10},
};

// Fixes the second argument at 0, which gives the shared routines a callback that needs the
// chapter alone.
std::string ChapterName(int chapter) { return GetChapterName(chapter, 0); }

}  // namespace

std::vector<std::string> ResultNames(std::int32_t bits) {
    return saved_copy::ResultNames(kResultChapters, bits, ChapterName);
}

platform::SavedBytes CopyWithoutResults(const std::vector<std::uint8_t>& written, std::int32_t groups) {
    return saved_copy::CopyWithoutResults<CVelquinDoc>(written, groups, CalcBit::All, kResultChapters, ChapterName);
}

}  // namespace pier

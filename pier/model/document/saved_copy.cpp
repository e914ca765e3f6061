#include "pier/model/document/saved_copy.h"

#include "common/model/text/name_tables.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"

#include <memory>

namespace pier {

namespace {

// Each group of results with the report chapter that prints it.
constexpr struct {
    std::int32_t bits;
    int chapter;
} kResultChapters[] = {
    {CalcBit::Beam | CalcBit::ShoeSeat, 3},
    {CalcBit::ColumnMoment | CalcBit::ColumnShear, 4},
    {CalcBit::ColumnLevel2, 5},
    {CalcBit::Footing1, 6},
    {CalcBit::Footing2 | CalcBit::FootingSlab, 7},
    {CalcBit::StabilityAll, 8},
    {CalcBit::Volume, 9},
    {CalcBit::Cost, 10},
};

// The bits of the results the model holds as calculated.
std::int32_t DoneBits(const CTarvoPCalc& model) {
    std::int32_t done = 0;
    for (std::int32_t bit = 1; bit <= CalcBit::All; bit <<= 1)
        if (model.IsCalcDone(bit, 0) != 0) done |= bit;
    return done;
}

}  // namespace

std::vector<std::string> ResultNames(std::int32_t bits) {
    std::vector<std::string> names;
    for (const auto& group : kResultChapters)
        if ((bits & group.bits) != 0) names.emplace_back(GetChapterName(group.chapter, 0));
    return names;
}

platform::SavedBytes CopyWithoutResults(const std::vector<std::uint8_t>& written, std::int32_t groups) {
    // Read without the calculations that follow reading (none installed) and without a word: the
    // copy is the document as it was written.
    platform::RecordingMessageService quiet;
    platform::ScopedMessageService silenced{quiet};
    auto copy = std::make_unique<CVelquinDoc>();
    platform::Archive in(written);
    copy->Serialize(in);
    CTarvoPCalc& model = copy->GetModel();
    const std::int32_t before = DoneBits(model);
    model.ClearCalcDone(groups);
    platform::Archive out;
    copy->Serialize(out);
    return {out.Bytes(), ResultNames(before & ~DoneBits(model))};
}

}  // namespace pier

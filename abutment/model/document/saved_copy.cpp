#include "abutment/model/document/saved_copy.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"

#include <memory>

namespace abutment {

namespace {

using M = CTarvoACalc;

// Each group of results with the report chapter that prints it.
constexpr struct {
    std::int32_t bits;
    int chapter;
} kResultChapters[] = {
    {M::kParapetBending | M::kParapetShear, 3},
    {M::kWallBending | M::kWallShear, 4},
    {M::kFootingBending | M::kFootingShear, 5},
    {M::kFootingEqBending | M::kFootingEqShear, 6},
    {M::kStability | M::kGroundReaction, 7},
    {M::kQuantities, 8},
    {M::kCost, 9},
};

// The bits of the results the model holds as calculated.
std::int32_t DoneBits(const CTarvoACalc& model) {
    std::int32_t done = 0;
    for (std::int32_t bit = 1; bit <= M::kAllResults; bit <<= 1)
        if (model.IsCalcDone(bit, 0) != 0) done |= bit;
    return done;
}

}  // namespace

std::vector<std::string> ResultNames(std::int32_t bits) {
    std::vector<std::string> names;
    for (const auto& group : kResultChapters)
        if ((bits & group.bits) != 0) names.emplace_back(GetAbutmentChapterName(group.chapter, 0));
    return names;
}

platform::SavedBytes CopyWithoutResults(const std::vector<std::uint8_t>& written, std::int32_t groups) {
    // Read without the calculations that follow reading (none installed) and without a word: the
    // copy is the document as it was written.
    platform::RecordingMessageService quiet;
    platform::ScopedMessageService silenced{quiet};
    auto copy = std::make_unique<CTamsoloDoc>();
    platform::Archive in(written);
    copy->Serialize(in);
    CTarvoACalc& model = copy->GetModel();
    const std::int32_t before = DoneBits(model);
    model.ClearCalcDone(groups);
    platform::Archive out;
    copy->Serialize(out);
    return {out.Bytes(), ResultNames(before & ~DoneBits(model))};
}

}  // namespace abutment

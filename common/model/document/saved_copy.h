#pragma once
// The copy of a document that saving writes when a result holds a number that is not finite
// (platform/core/saved_bytes.h): read back from the document's bytes into a fresh document of the
// program, the results of the failing groups marked as not calculated, written again; the open
// document keeps its results. Each program hands its document class, its result groups by the
// report chapter that prints them, and its chapter names.

#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "platform/core/saved_bytes.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace saved_copy {

// A group of calculation-status bits and the report chapter that prints its results.
struct ResultChapter {
    std::int32_t bits;
    int chapter;
};

// The chapters (in the table's order, each once) whose groups meet `bits`.
template <class ChapterName>
std::vector<std::string> ResultNames(std::span<const ResultChapter> chapters, std::int32_t bits,
                                     ChapterName chapterName) {
    std::vector<std::string> names;
    for (const ResultChapter& group : chapters)
        if ((bits & group.bits) != 0) names.emplace_back(chapterName(group.chapter));
    return names;
}

// The bytes of the document `written` stands for, with the results of `groups` marked as not
// calculated, and the names of the results that are no longer calculated there. `allBits` is the
// highest status bit of the program's model.
template <class Document, class ChapterName>
platform::SavedBytes CopyWithoutResults(const std::vector<std::uint8_t>& written, std::int32_t groups,
                                        std::int32_t allBits, std::span<const ResultChapter> chapters,
                                        ChapterName chapterName) {
    // Read without the calculations that follow reading (none installed) and without a word: the
    // copy is the document as it was written.
    platform::RecordingMessageService quiet;
    platform::ScopedMessageService silenced{quiet};
    auto copy = std::make_unique<Document>();
    platform::Archive in(written);
    copy->Serialize(in);
    auto& model = copy->GetModel();
    const auto doneBits = [&] {
        std::int32_t done = 0;
        for (std::int32_t bit = 1; bit <= allBits; bit <<= 1)
            if (model.IsCalcDone(bit, 0) != 0) done |= bit;
        return done;
    };
    const std::int32_t before = doneBits();
    model.ClearCalcDone(groups);
    platform::Archive out;
    copy->Serialize(out);
    return {out.Bytes(), ResultNames(chapters, before & ~doneBits(), chapterName)};
}

}  // namespace saved_copy

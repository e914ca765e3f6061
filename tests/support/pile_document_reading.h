#pragma once
// Sets the flag that marks the reading of a pile-program document for the life of the guard, so
// that a failing test cannot leave it set for the next one.

#include "common/model/globals.h"

namespace test_support {

class PileDocumentReadingScope {
public:
    PileDocumentReadingScope() : saved_(PileDocumentReading) { PileDocumentReading = 1; }
    ~PileDocumentReadingScope() { PileDocumentReading = saved_; }
    PileDocumentReadingScope(const PileDocumentReadingScope&) = delete;
    PileDocumentReadingScope& operator=(const PileDocumentReadingScope&) = delete;

private:
    std::int32_t saved_;
};

}  // namespace test_support

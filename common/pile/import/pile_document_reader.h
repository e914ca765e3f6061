#pragma once
// Reading a document of the pile-foundation program for the import of its pile reactions. Creating
// and reading the document set the program-wide unit system, edition and gravity to its options,
// load the pile catalogue in its units and mark force tables as the pile program's while it is read;
// all of these are restored whatever happens (the catalogue loaded again in the design's units), so
// the design that imports keeps its own.

#include "common/pile/import/zw_pile_calc.h"

#include <filesystem>
#include <memory>
#include <string>

// The pile-foundation program's documents: product 1201, sub code 104, versions below 1.02.
inline constexpr std::int32_t kPileDocumentProductCode = 1201;
inline constexpr std::int32_t kPileDocumentSubCode = 104;
inline constexpr std::int64_t kFirstUnreadablePileDocumentVersion = 102;

enum class PileDocumentStatus { Read, CannotOpen, Foreign, Newer, Damaged };

struct PileDocumentReadResult {
    PileDocumentStatus status = PileDocumentStatus::CannotOpen;
    std::unique_ptr<CZWPileCalc> document;  // only when read
    std::string title;                      // the header's title (表題)
};

// Reads the document at path. Every status but Read has shown its message: the file that cannot be
// opened with the system's reason, "Pelmoraﾃﾞｰﾀﾌｧｲﾙではありません", the newer-version message, or a
// damaged file with the reason of the failure.
PileDocumentReadResult ReadPileDocument(const std::filesystem::path& path);

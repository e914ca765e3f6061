#pragma once
// Where the corpus replay suites find the corpus and the sources they check. The paths differ
// between checkouts, so they are compiled into replay_paths.cpp only: the suites' own sources
// compile the same in every clone and hit the compiler cache.

#include <filesystem>
#include <string>

namespace zw_fuzz {

// tests/fuzz/corpus of the checkout: a folder per fuzz target.
std::filesystem::path CorpusFolder();

// The checkout's root, under which the programs' sources lie.
std::filesystem::path SourceRoot();

// The names of every fuzz target of both programs, separated by spaces.
std::string AllTargetNames();

}  // namespace zw_fuzz

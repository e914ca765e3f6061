// Writes the seeds of one program's object and document targets into the corpus and their dictionaries
// beside it:
//   fuzz_seeds <corpus folder> <dictionary folder>   (fuzz_abutment_seeds for the abutment program)
// Seeds of classes that no longer exist are removed first; other files of the corpus stay.

#include "fuzz/targets/fuzz_target.h"
#include "fuzz/targets/seeds.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fuzz_seeds <corpus folder> <dictionary folder>\n";
        return 2;
    }
    const fs::path corpus = argv[1];
    const fs::path dictionaries = argv[2];
    zw_fuzz::PrepareProcess();

    std::vector<std::string> unsaved;
    const std::vector<zw_fuzz::Seed> seeds = zw_fuzz::GeneratedSeeds(&unsaved);
    for (const std::string& target : zw_fuzz::GeneratedSeedTargets()) {
        fs::create_directories(corpus / target);
        for (const auto& entry : fs::directory_iterator(corpus / target))
            if (entry.path().filename().string().starts_with("seed-")) fs::remove(entry.path());
    }
    for (const zw_fuzz::Seed& seed : seeds) WriteFile(corpus / seed.target / seed.name, seed.bytes.data(), seed.bytes.size());

    fs::create_directories(dictionaries);
    for (const zw_fuzz::Target& target : zw_fuzz::Targets()) {
        std::string dictionary;
        if (target.run == zw_fuzz::FuzzArchiveObjects) dictionary = zw_fuzz::ClassRecordDictionary();
        if (target.run == zw_fuzz::FuzzRecord) dictionary = zw_fuzz::ClassNameDictionary();
        if (!dictionary.empty())
            WriteFile(dictionaries / (std::string(target.name) + ".dict"), dictionary.data(), dictionary.size());
    }

    std::cout << seeds.size() << " seeds written";
    for (const std::string& name : unsaved) std::cout << "; " << name << " cannot be saved";
    std::cout << '\n';
    return unsaved.empty() ? 0 : 1;
}

#include "tests/common/report/support/printed_page_digests.h"

#include "common/graphics/surface/recording_surface.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace report_test {

namespace {

class Fnv1a {
public:
    void Mix(std::uint8_t byte) {
        value_ ^= byte;
        value_ *= 1099511628211ull;
    }
    void Mix(int number) {
        for (int b = 0; b < 4; ++b) Mix(static_cast<std::uint8_t>(static_cast<unsigned>(number) >> (8 * b)));
    }
    void Mix(const std::string& text) {
        Mix(static_cast<int>(text.size()));
        for (char c : text) Mix(static_cast<std::uint8_t>(c));
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

}  // namespace

std::uint64_t DrawnTextDigest(const graphics::RecordingSurface& surface) {
    Fnv1a hash;
    for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) {
        hash.Mix(call.text);
        for (const graphics::Point& point : call.points) {
            hash.Mix(point.x);
            hash.Mix(point.y);
        }
        hash.Mix(call.font.height);
    }
    return hash.Value();
}

bool WritePageDigestsRequested() { return std::getenv("ZW_WRITE_PAGE_DIGESTS") != nullptr; }

PageDigests ReadPageDigests(const std::filesystem::path& path) {
    PageDigests digests;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string document, hex;
        std::size_t page = 0;
        if (!(fields >> document >> page >> hex) || page == 0) continue;
        std::vector<std::uint64_t>& pages = digests[document];
        if (pages.size() < page) pages.resize(page);
        pages[page - 1] = std::strtoull(hex.c_str(), nullptr, 16);
    }
    return digests;
}

bool WritePageDigests(const std::filesystem::path& path, const PageDigests& digests) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) return false;
    out << "# Each page's drawn texts hashed (tests/common/report/support/printed_page_digests.h).\n";
    for (const auto& [document, pages] : digests)
        for (std::size_t n = 0; n < pages.size(); ++n) {
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(pages[n]));
            out << document << ' ' << (n + 1) << ' ' << hex << '\n';
        }
    return static_cast<bool>(out);
}

std::vector<std::string> PageDifferences(const PageDigests& printed, const PageDigests& stored) {
    std::vector<std::string> out;
    for (const auto& [document, pages] : printed) {
        const auto found = stored.find(document);
        if (found == stored.end()) {
            out.push_back(document + ": no pages stored");
            continue;
        }
        const std::vector<std::uint64_t>& kept = found->second;
        if (pages.size() != kept.size())
            out.push_back(document + ": printed " + std::to_string(pages.size()) + " pages, " +
                          std::to_string(kept.size()) + " stored");
        for (std::size_t n = 0; n < pages.size() && n < kept.size(); ++n)
            if (pages[n] != kept[n])
                out.push_back(document + ": page " + std::to_string(n + 1) + " of " + std::to_string(pages.size()) +
                              " drew other texts than stored");
    }
    for (const auto& [document, pages] : stored)
        if (printed.find(document) == printed.end()) out.push_back(document + ": stored but not printed");
    return out;
}

std::vector<std::string> WriteOrComparePageDigests(const PageDigests& printed, const std::filesystem::path& path) {
    if (WritePageDigestsRequested()) {
        if (WritePageDigests(path, printed)) return {};
        return {path.string() + " could not be written"};
    }
    const PageDigests stored = ReadPageDigests(path);
    if (stored.empty()) return {"no stored pages in " + path.string() + ": ZW_WRITE_PAGE_DIGESTS=1 writes them"};
    return PageDifferences(printed, stored);
}

}  // namespace report_test

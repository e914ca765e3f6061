#pragma once
// A writer of documents of the pile-foundation program in that program's layout, written in the
// tests from the layout apart from the pier program's reader: the header record with the program's
// codes, the options, the names, the model (pile_test::WriteModelVersion), the page format and the
// print order. It stands for the program whose documents the pier program imports.

#include "common/model/document/zwid_info.h"
#include "common/pile/model/model_stream_writer.h"
#include "common/report/format/print_form_info.h"
#include "common/report/order/sequence_print_item.h"
#include "platform/core/archive.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pile_test {

struct PileDocumentFields {
    std::int32_t major = 1, minor = 1;
    std::int32_t productCode = 1201, subCode = 104;
    std::string title = "杭基礎の試算";
    std::int32_t edition = 4, unitSystem = 1;
    double gravity = 9.80665;
    std::int32_t modelVersion = 25;
    std::int32_t printOrderCount = 11;
};

inline std::vector<std::uint8_t> PileDocumentBytes(CSafetyPileInfo& model, const PileDocumentFields& f = {}) {
    platform::Archive ar;
    CZWIDInfo header("FT_ZWPELMORA", f.productCode, f.subCode, f.major, f.minor);
    header.SetText(f.title);
    CZWIDInfo::Write(ar, header);
    ar << std::int32_t{0} << f.edition << f.unitSystem << f.gravity;
    for (const char* name : {"橋軸方向", "橋軸直角方向", "起点側", "終点側", "左側", "右側"}) ar << std::string(name);
    ar << 1.0 << std::int32_t{0};
    WriteModelVersion(ar, model, f.modelVersion);
    CPrintFormInfo pageFormat;
    pageFormat.Serialize(ar);
    ar << std::int32_t{-1} << f.printOrderCount;
    for (std::int32_t i = 0; i < f.printOrderCount; ++i) {
        CSequencePrintItem item;
        item.Serialize(ar);
    }
    return ar.Bytes();
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace pile_test

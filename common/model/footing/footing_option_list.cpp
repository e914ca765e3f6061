#include "common/model/footing/footing_option_list.h"

#include "platform/core/archive.h"

#include <string>

namespace footing_options {

std::int32_t ValueCount(Option option) {
    switch (option) {
    case Option::None:
    case Option::Count:
        return 0;
    case Option::MinRebarRule:
        return 5;
    case Option::MemberDimensions:
    case Option::UpperTensionWidth:
    case Option::Level2InertiaDirection:
        return 3;
    case Option::Level2EarthPressure:
        return 4;
    default:
        return 2;
    }
}

void CheckValues(const std::int32_t* values, const Option* numbering, std::size_t count, const char* what) {
    for (std::size_t i = 0; i < count; ++i) {
        if (numbering[i] == Option::None) continue;
        if (values[i] < 0 || values[i] >= ValueCount(numbering[i]))
            platform::ThrowArchive(platform::ArchiveException::Cause::Generic,
                                   std::string(what) + " " + std::to_string(i) + " holds " + std::to_string(values[i]));
    }
}

}  // namespace footing_options

// The round-trip check itself: the faults it exists for are each a finding, a sound record is not.

#include "fuzz/targets/round_trip.h"
#include "platform/core/archive.h"

#include <gtest/gtest.h>

#include <functional>

namespace zw_fuzz {
namespace {

// A record whose layout holds the fault chosen, or none (as the default-object test of this
// suite, which also meets it in the registry, sees it).
class FaultyRecord : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    enum class Fault { None, ReadsLessThanWritten, ChangesOnEverySave, SaveRefused, SaveUnreadable };
    static inline Fault fault = Fault::None;

    std::int32_t value = 1;

    void Serialize(platform::Archive& ar) override {
        if (ar.IsStoring()) {
            if (fault == Fault::SaveRefused) platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "refused");
            ar << (fault == Fault::SaveUnreadable ? std::int32_t{-1} : value);
            if (fault == Fault::ReadsLessThanWritten) ar << std::int32_t{0};
        } else {
            ar >> value;
            if (value < 0) platform::ThrowArchive(platform::ArchiveException::Cause::Generic, "negative");
            if (fault == Fault::ChangesOnEverySave) ++value;
        }
    }
};
ZW_IMPLEMENT_PERSISTENT(FaultyRecord, platform::PersistentObject, 0)

TEST(RoundTripCheck, EachFaultOfALayoutIsAFinding) {
    using Fault = FaultyRecord::Fault;
    const struct {
        Fault fault;
        bool finding;
    } cases[] = {{Fault::None, false},
                 {Fault::ReadsLessThanWritten, true},
                 {Fault::ChangesOnEverySave, true},
                 {Fault::SaveRefused, true},
                 {Fault::SaveUnreadable, true}};
    for (const auto& c : cases) {
        FaultyRecord::fault = c.fault;
        const auto check = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const Finding&) {
                return true;
            }
            return false;
        };
        FaultyRecord record;
        EXPECT_EQ(check([&] { CheckRecordStable(record); }), c.finding) << "record, fault " << static_cast<int>(c.fault);
        Objects objects;
        objects.push_back(std::make_unique<FaultyRecord>());
        objects.push_back(nullptr);
        // An object stream that reads less than it holds is caught at the next object or at the end.
        EXPECT_EQ(check([&] { CheckObjectsStable(objects); }), c.finding) << "objects, fault " << static_cast<int>(c.fault);
    }
    FaultyRecord::fault = Fault::None;
}

}  // namespace
}  // namespace zw_fuzz

// The footing check-position pages' shared keeping: the names and shear-span flag of each section,
// the sections outside A-A to D-D, and which level-2 table opens on which program's template.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/rc/positions/rc_position.h"
#include "common/ui/forms/form_opener.h"
#include "common/ui/sheets/positions/footing_position_host_base.h"

namespace {

// Drives the footing host base with a dialog opener that opens no window and records what it was
// asked to show. Host makes the base's keeping and its table opening callable from the tests. One
// test writes names and flags through the setters and reads them back per section. The other calls
// ShowLevel2Table, which reaches DoModal, and then compares the recorded dialog class, template id
// and block with the expected row.
struct RecordingOpener : forms::FormOpener {
    std::string className;
    int id = 0;
    results::Level2TableBlock seen;
    int DoModal(const forms::DialogKey& dialog, forms::DialogBlock block) override {
        className = dialog.className;
        id = dialog.id;
        // The block is a by-value parameter that ends with this call, so a copy is kept for the
        // test to read. A block of another type leaves `seen` as it was.
        if (const auto* level2 = block.As<results::Level2TableBlock>()) seen = *level2;
        return forms::kIdCancel;
    }
};

class Host : public positions::FootingPositionHostBase {
public:
    Host(forms::FormOpener& opener, int shear, int level1) : FootingPositionHostBase(opener, shear, level1) {}
    using FootingPositionHostBase::CaseNames;
    using FootingPositionHostBase::ShearSpanFlag;
    using FootingPositionHostBase::ShowLevel2Table;
    // Neither test calls these overrides directly, so they answer 0 or do nothing.
    int DimensionOption() const override { return 0; }
    int EditSection(CRcPosition&, int, int, int) override { return 0; }
    int RunCheck(int, int, std::ptrdiff_t, CRcPosition&, const CCheckPositionRoot*) override { return 0; }
    int ResetPositions(int, CCheckPositionRoot*, CCheckPositionRoot*) override { return 0; }
    void ShowResults(int, int, const CRcPosition&) override {}
    void ShowBars(int, int, const CRcPosition&) override {}
};

TEST(FootingPositionHostBase, EachSectionKeepsItsOwnNamesAndFlagAndOthersKeepNothing) {
    RecordingOpener opener;
    Host host(opener, 0, 1);
    // Writes run one section past each end. The flags offered are 9 for section -1, 10 to 13 for
    // the footing sections and 14 for section 4.
    for (int section = -1; section <= 4; ++section) {
        host.SetCaseNames(section, {"常時" + std::to_string(section)});
        host.SetShearSpanFlag(section, 10 + section);
    }
    // Reading starts only after all writes, so a section that shared a slot with a later one would
    // show the later value. Section 2 must still hold "常時2" and 12.
    for (int section = 0; section < 4; ++section) {
        // ASSERT stops here on a wrong size, before element 0 of an empty list is read.
        ASSERT_EQ(host.CaseNames(section).size(), 1u) << "section " << section;
        EXPECT_EQ(host.CaseNames(section)[0], "常時" + std::to_string(section)) << "section " << section << " shows another section's cases";
        EXPECT_EQ(host.ShearSpanFlag(section), 10 + section) << "section " << section << " shows another section's flag";
    }
    // Flags 9 and 14 were offered for these two, so an answer of 0 shows that they were dropped.
    for (const int outside : {-1, 4}) {
        EXPECT_TRUE(host.CaseNames(outside).empty()) << "section " << outside << " is not a footing section";
        EXPECT_EQ(host.ShearSpanFlag(outside), 0) << "section " << outside << " is not a footing section";
    }
}

TEST(FootingPositionHostBase, TheLevel2TableOfTheCheckOpensOnTheProgramsTemplate) {
    struct Case {
        int shear;
        results::Level2TableIds templates;
        const char* className;
        int id;
    };
    // Any non-zero shear here, 1 or 2, leads to the shear capacity table and 0 to the moment
    // table; the template set then decides the id.
    const Case cases[] = {
        {1, results::kPierLevel2Tables, results::kShearCapacityTableDialog, 328},
        {0, results::kPierLevel2Tables, results::kMomentCheckTableDialog, 699},
        {2, results::kAbutmentLevel2Tables, results::kShearCapacityTableDialog, 704},
        {0, results::kAbutmentLevel2Tables, results::kMomentCheckTableDialog, 705},
    };
    for (const Case& c : cases) {
        // A new opener per row keeps an earlier row's class name and id from passing for this
        // one's.
        RecordingOpener opener;
        Host host(opener, c.shear, 0);
        CRcPosition position;
        // The block's position is not set here: the host has to enter the one passed beside the
        // block, which the address comparison below checks.
        results::Level2TableBlock block;
        block.direction = 1;
        block.shearSpanCorrection = 1;
        host.ShowLevel2Table(block, position, c.templates);
        EXPECT_EQ(opener.className, c.className) << "shear " << c.shear << " opened the other table";
        EXPECT_EQ(opener.id, c.id) << "shear " << c.shear << " opened on another template";
        EXPECT_EQ(opener.seen.position, &position) << "the table must show the position clicked";
        EXPECT_EQ(opener.seen.direction, 1);
        EXPECT_EQ(opener.seen.shearSpanCorrection, 1);
    }
}

}  // namespace

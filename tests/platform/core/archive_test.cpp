/*
 * Pins down the byte format of Archive and the way it refuses bad input. Small persistent classes
 * are written to memory, the stream is compared with bytes laid out by hand, and the same bytes
 * are read back in the same order, since a stream carries no field names or types. Classes and
 * objects share one running number per archive, which the object tests follow step by step. The
 * last groups cut and flip the stream of a small sample document, and write numbers that are not
 * finite. A change to any expected byte here means that existing streams no longer match.
 */
#include "platform/core/archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

using Cause = ArchiveException::Cause;

// Small persistent classes whose class records reach the test streams.
class TestColumn : public PersistentObject {
    ZW_DECLARE_PERSISTENT()
public:
    std::int32_t height = 0;
    std::string name;
    void Serialize(Archive& ar) override {
        // Transfer works in both directions, so these two lines fix the layout for writing and
        // reading alike: four bytes of height, then the name with its length prefix.
        ar.Transfer(height);
        ar.Transfer(name);
    }
};
// The last argument is the schema written into the class record.
ZW_IMPLEMENT_PERSISTENT(TestColumn, PersistentObject, 0)

class TestPile : public PersistentObject {
    ZW_DECLARE_PERSISTENT()
public:
    double diameter = 0;
    void Serialize(Archive& ar) override { ar.Transfer(diameter); }
};
// Without the versionable flag a stream must carry exactly schema 2; a record with schema 1 is
// refused as BadSchema further down.
ZW_IMPLEMENT_PERSISTENT(TestPile, PersistentObject, 2)

// Versionable: schema 3 added the depth; older streams lack it. It owns a pile, read before the
// schema is asked for, so a nested object must not leave its own schema behind.
class TestFooting : public PersistentObject {
    ZW_DECLARE_PERSISTENT()
public:
    std::int32_t width = 0;
    std::unique_ptr<TestPile> pile;
    // No test stores -1, so finding it after a read means that the stream held no depth.
    double depth = -1;
    std::uint32_t seenSchema = 0;
    void Serialize(Archive& ar) override {
        if (ar.IsStoring()) {
            ar << width;
            // The archive gets a plain pointer and the footing keeps the pile. A footing without a
            // pile writes the null tag, two zero bytes.
            ar.WriteObject(pile.get());
            ar << depth;
        } else {
            ar >> width;
            pile = ar.ReadObjectAs<TestPile>();
            // Asked after the nested read on purpose. The pile's schema is 2, so if it were left
            // behind, a footing of schema 3 would skip its depth and every later read would start
            // eight bytes too early.
            seenSchema = ar.GetObjectSchema();
            if (seenSchema >= 3) ar >> depth;
        }
    }
};
// The flag tells the reader to accept other schemas; it does not reach the stream, where the
// record carries a plain 3.
ZW_IMPLEMENT_PERSISTENT(TestFooting, PersistentObject, 3 | kVersionableSchema)

// Expected streams, built from the byte layout field by field.
struct Bytes {
    std::vector<std::uint8_t> v;
    Bytes& U8(unsigned x) { v.push_back(static_cast<std::uint8_t>(x)); return *this; }
    // Low byte first: 0x1234 becomes 34 12. U32 and Double build on this, low half first.
    Bytes& U16(unsigned x) { return U8(x & 0xFF).U8(x >> 8 & 0xFF); }
    Bytes& U32(std::uint32_t x) { return U16(x & 0xFFFF).U16(x >> 16); }
    // Adds the characters alone; a length prefix has to be written by the caller.
    Bytes& Raw(std::string_view s) { v.insert(v.end(), s.begin(), s.end()); return *this; }
    // Record of a class met for the first time: the marker 0xFFFF, the schema, the length of the
    // name and the name without a closing zero. The fields of the object follow directly.
    Bytes& NewClass(unsigned schema, std::string_view name) {
        return U16(0xFFFF).U16(schema).U16(static_cast<unsigned>(name.size())).Raw(name);
    }
    Bytes& Double(double d) {
        std::uint64_t bits;
        static_assert(sizeof bits == sizeof d);
        // Copies the bit pattern rather than converting the value. 1.5 is 0x3FF8000000000000 and
        // comes out as six zero bytes, then F8 3F.
        std::memcpy(&bits, &d, sizeof d);
        return U32(static_cast<std::uint32_t>(bits)).U32(static_cast<std::uint32_t>(bits >> 32));
    }
};

// Streams are compared as text so that a failure prints both byte rows in readable form.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string s;
    // Two digits, a space and the closing zero fill the four characters exactly.
    char buffer[4];
    for (std::uint8_t b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X ", b);
        s += buffer;
    }
    return s;
}

// Runs a call that must fail and returns the cause of its archive exception. An exception of
// another type is not caught here and fails the test by itself.
template <class F>
Cause CauseOf(F&& f) {
    try {
        f();
    } catch (const ArchiveException& e) {
        return e.cause();
    }
    ADD_FAILURE() << "no archive exception";
    // The test has already failed at this point; the value merely gives the function something to
    // return.
    return Cause::Generic;
}

// ---- the class registry ----

// The list that tools walk to reach every persistent record: each class once, in name order, with
// the schema and factory of its record, and each found again by its name.
TEST(RuntimeClassRegistry, ListsEveryClassOnceInNameOrder) {
    const std::vector<const RuntimeClass*> all = RuntimeClass::All();
    // Strictly less between neighbours proves two things at once: the names are in order, and no
    // name occurs twice. An empty list would pass here, but the search for the three test classes
    // below would then fail.
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(std::string_view(all[i - 1]->name), std::string_view(all[i]->name));
    for (const RuntimeClass* rc : all) EXPECT_EQ(RuntimeClass::Find(rc->name), rc) << rc->name;

    struct Expected {
        const RuntimeClass* rc;
        std::uint16_t storedSchema;
        bool versionable;
    };
    for (const Expected& e : {Expected{&TestColumn::runtimeClass, 0, false}, Expected{&TestPile::runtimeClass, 2, false},
                              Expected{&TestFooting::runtimeClass, 3, true}}) {
        // Stops before the record is used if the class is not in the list.
        ASSERT_NE(std::find(all.begin(), all.end(), e.rc), all.end()) << e.rc->name;
        EXPECT_EQ(e.rc->StoredSchema(), e.storedSchema) << e.rc->name;
        EXPECT_EQ(e.rc->IsVersionable(), e.versionable) << e.rc->name;
        ASSERT_NE(e.rc->create, nullptr) << e.rc->name;
        // Compares addresses: an object made by the factory must report this very record, not one
        // that merely looks like it.
        EXPECT_EQ(&e.rc->create()->GetRuntimeClass(), e.rc) << e.rc->name;
    }
}

// A second class under a registered name (the other program's record of that name) stops the process
// as it starts, naming the class, and never replaces the first record quietly.
TEST(RuntimeClassRegistryDeathTest, ASecondClassOfARegisteredNameEndsTheProcess) {
    // In this style the child process starts the test program afresh instead of continuing from a
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Building the record registers nothing; that is the work of the registrar below. Its name is
    // taken while its schema and factory differ from the first class, so it is a real conflict.
    static const RuntimeClass otherColumn{"TestColumn", 1, &PersistentObject::runtimeClass,
                                          &platform::CreatePersistent<TestPile>};
    // The registration runs in a child process, which is the one that ends. The lookup after it
    // runs in the parent.
    EXPECT_DEATH(platform::RuntimeClassRegistrar{otherColumn}, "The class TestColumn is registered twice");
    EXPECT_EQ(RuntimeClass::Find("TestColumn"), &TestColumn::runtimeClass);
}

// ---- primitives, strings, counts ----

TEST(ArchivePrimitives, WriteLittleEndianAndReadBack) {
    Archive out;
    // The braces give each number its exact width, which selects the operator and thereby the
    // number of bytes: -2 takes one byte as int8, two as int16 and four as int32.
    out << std::int8_t{-2} << std::uint8_t{0xAB} << std::int16_t{-2} << std::uint16_t{0x1234}
        << std::int32_t{-2} << std::uint32_t{0x12345678} << std::int64_t{0x0102030405060708} << 1.5f << -2.25;
    const Bytes expected = Bytes{}
                               .U8(0xFE)
                               .U8(0xAB)
                               .U16(0xFFFE)
                               .U16(0x1234)
                               .U32(0xFFFFFFFE)
                               .U32(0x12345678)
                               .U32(0x05060708)
                               .U32(0x01020304)
                               .U32(0x3FC00000)   // 1.5f
                               .U32(0x00000000)   // -2.25: sign 1, exponent 0x400, mantissa 0x2000000000000
                               .U32(0xC0020000);
    EXPECT_EQ(Hex(out.Bytes()), Hex(expected.v));

    // The variables must have the same types in the same order as the writes, because nothing in
    // the stream would reveal a mismatch.
    Archive in(out.Bytes());
    std::int8_t i8;
    std::uint8_t u8;
    std::int16_t i16;
    std::uint16_t u16;
    std::int32_t i32;
    std::uint32_t u32;
    std::int64_t i64;
    float f;
    double d;
    in >> i8 >> u8 >> i16 >> u16 >> i32 >> u32 >> i64 >> f >> d;
    EXPECT_EQ(i8, -2);
    EXPECT_EQ(u8, 0xAB);
    EXPECT_EQ(i16, -2);
    EXPECT_EQ(u16, 0x1234);
    EXPECT_EQ(i32, -2);
    EXPECT_EQ(u32, 0x12345678u);
    EXPECT_EQ(i64, 0x0102030405060708);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, -2.25);
    EXPECT_EQ(in.Remaining(), 0u);
}

// A stream never carries a number that is not finite: reading one is damage, writing one stops.
TEST(ArchivePrimitives, NumbersThatAreNotFiniteAreRefusedBothWays) {
    const double doubles[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (const double value : doubles) {
        Archive out;
        EXPECT_THROW(out << value, std::domain_error);
        EXPECT_THROW(out << static_cast<float>(value), std::domain_error);
        // Both refusals happen before a byte is added, so a failed write leaves no partial number
        // behind.
        EXPECT_TRUE(out.Bytes().empty());
        Archive raw;
        // Write copies the bytes without looking at the number, which is how the forbidden values
        // get into a stream at all.
        raw.Write(&value, sizeof value);
        // Infinity and NaN stay what they are when narrowed to float.
        const float single = static_cast<float>(value);
        raw.Write(&single, sizeof single);
        Archive in(raw.Bytes());
        double d = 0.0;
        float f = 0.0f;
        try {
            in >> d;
            ADD_FAILURE() << value << " read";
        } catch (const ArchiveException& e) {
            EXPECT_EQ(e.cause(), ArchiveException::Cause::Generic);
        }
        // Reading goes on after the refused double, so its eight bytes must have been consumed. If
        // they were not, the float would be made from the low four bytes, which are zero for
        // infinity, and would be read as a valid 0.0.
        try {
            in >> f;
            ADD_FAILURE() << value << " read as float";
        } catch (const ArchiveException& e) {
            EXPECT_EQ(e.cause(), ArchiveException::Cause::Generic);
        }
    }
}

TEST(ArchiveStrings, LengthPrefixTakesTheFormOfItsSize) {
    struct Case {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    };
    // Up to 254 one byte holds the length. From 255 it is 0xFF and a WORD, and from 65534 0xFF,
    // 0xFFFF and a DWORD. 65534 cannot use the WORD form because 0xFFFE there announces wide text.
    // 70000 is 0x11170, hence 70 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        std::string text(c.length, ' ');
        // Running digits instead of one repeated letter, so text that is read back shifted by a
        // byte or two does not compare equal.
        for (std::size_t i = 0; i < c.length; ++i) text[i] = static_cast<char>('0' + i % 10);
        Archive out;
        out << text;
        const std::vector<std::uint8_t>& bytes = out.Bytes();
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Hex({bytes.begin(), bytes.begin() + c.prefix.size()}), Hex(c.prefix)) << c.length;

        Archive in(bytes);
        EXPECT_EQ(in.ReadString(), text) << c.length;
        EXPECT_EQ(in.Remaining(), 0u) << c.length;
    }
}

TEST(ArchiveStrings, JapaneseTextIsStoredAsCp932) {
    Archive out;
    out << std::string("杭反力") << std::string("ﾀｲﾌﾟⅠ");
    // The prefix counts stored bytes, not characters. Both strings take 6: three kanji of two
    // bytes each, and four half-width signs of one byte plus the two-byte Ⅰ.
    const Bytes expected = Bytes{}.U8(6).Raw("\x8D\x59\x94\xBD\x97\xCD").U8(6).Raw("\xC0\xB2\xCC\xDF\x87\x54");
    EXPECT_EQ(Hex(out.Bytes()), Hex(expected.v));

    Archive in(out.Bytes());
    EXPECT_EQ(in.ReadString(), "杭反力");
    // ReadRawString hands out the stored bytes as they are, whereas ReadString above converts
    // them.
    EXPECT_EQ(in.ReadRawString(), "\xC0\xB2\xCC\xDF\x87\x54");
}

TEST(ArchiveStrings, ReaderAcceptsTheWideForm) {
    // A; 杭 U+676D; ① U+2460 in UTF-16LE after the marker 0xFF, WORD 0xFFFE.
    const Bytes shortForm = Bytes{}.U8(0xFF).U16(0xFFFE).U8(3).U16('A').U16(0x676D).U16(0x2460);
    Archive in(shortForm.v);
    EXPECT_EQ(in.ReadString(), "A杭①");
    EXPECT_EQ(in.Remaining(), 0u);

    // 300 does not fit the one-byte length, so a second 0xFF leads to a WORD, just as in narrow
    // strings.
    Bytes wordForm = Bytes{}.U8(0xFF).U16(0xFFFE).U8(0xFF).U16(300);
    for (int i = 0; i < 300; ++i) wordForm.U16(0x30A2);  // ア
    Archive inWord(wordForm.v);
    std::string expected;
    for (int i = 0; i < 300; ++i) expected += "ア";
    EXPECT_EQ(inWord.ReadString(), expected);
    EXPECT_EQ(inWord.Remaining(), 0u);

    // The DWORD length is accepted although 2 would fit in one byte; a reader must not insist on
    // the shortest form.
    Bytes dwordForm = Bytes{}.U8(0xFF).U16(0xFFFE).U8(0xFF).U16(0xFFFF).U32(2).U16('o').U16('k');
    Archive inDword(dwordForm.v);
    EXPECT_EQ(inDword.ReadString(), "ok");
}

TEST(ArchiveCounts, WordUpToFFFEThenDword) {
    struct Case {
        std::size_t n;
        std::vector<std::uint8_t> bytes;
    };
    // 0xFFFF is the sign for the long form, so a count of exactly 0xFFFF can no longer be a WORD
    // and takes six bytes. Counts have their own limit, different from that of string lengths.
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x12345678, {0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}},
    };
    for (const Case& c : cases) {
        Archive out;
        out.WriteCount(c.n);
        EXPECT_EQ(Hex(out.Bytes()), Hex(c.bytes)) << c.n;
        Archive in(c.bytes);
        EXPECT_EQ(in.ReadCount(), c.n);
    }
}

// ---- objects ----

// Columns and piles in one list: classes numbered with their first object, later objects of a known
// class by class tag, an object written again by its number.
class ArchiveObjects : public ::testing::Test {
protected:
    // Writes two columns and two piles in turn, so that each class appears once as a new record
    // and once by its tag.
    void SetUp() override {
        auto column = [](std::int32_t height, std::string name) {
            auto c = std::make_unique<TestColumn>();
            c->height = height;
            c->name = std::move(name);
            return c;
        };
        auto pile = [](double diameter) {
            auto p = std::make_unique<TestPile>();
            p->diameter = diameter;
            return p;
        };
        list.push_back(column(12, "P1"));
        list.push_back(pile(1.5));
        list.push_back(column(-3, "橋脚"));
        list.push_back(pile(2.0));

        Archive out;
        SerializeObjectList(out, list);
        // The archive recognises the object as one already written and stores its number instead
        // of its fields.
        out.WriteObject(list[0].get());  // the first column again
        out.WriteObject(nullptr);
        stream = out.Bytes();
    }

    // Keeps the written objects alive beside the stream for the whole test.
    std::vector<std::unique_ptr<PersistentObject>> list;
    std::vector<std::uint8_t> stream;
};

TEST_F(ArchiveObjects, TagsAndNumbersMatchTheLayout) {
    // The numbers start at 1 and classes use them up as well: the first column is object 2 because
    // its class took 1. A class tag is 0x8000 plus the class number, so 0x8001 means a further
    // column and 0x8003 a further pile.
    const Bytes expected = Bytes{}
                               .U16(4)                                          // count
                               .NewClass(0, "TestColumn")                       // class 1
                               .U32(12).U8(2).Raw("P1")                         // object 2
                               .NewClass(2, "TestPile")                         // class 3
                               .Double(1.5)                                     // object 4
                               .U16(0x8001)                                     // object 5, a column
                               .U32(0xFFFFFFFD).U8(4).Raw("\x8B\xB4\x8B\x72")  // -3, 橋脚
                               .U16(0x8003)                                     // object 6, a pile
                               .Double(2.0)
                               .U16(2)   // object 2 again
                               .U16(0);  // null
    EXPECT_EQ(Hex(stream), Hex(expected.v));
}

TEST_F(ArchiveObjects, ReadBackRefusesASecondReferenceToAnObject) {
    Archive in(stream);
    std::vector<std::unique_ptr<PersistentObject>> read;
    // The same function reads and writes; the direction comes from the archive, and the count
    // stored in front tells it when to stop.
    SerializeObjectList(in, read);
    ASSERT_EQ(read.size(), 4u);
    const auto* c1 = dynamic_cast<TestColumn*>(read[0].get());
    const auto* p1 = dynamic_cast<TestPile*>(read[1].get());
    const auto* c2 = dynamic_cast<TestColumn*>(read[2].get());
    const auto* p2 = dynamic_cast<TestPile*>(read[3].get());
    ASSERT_TRUE(c1 && p1 && c2 && p2);
    EXPECT_EQ(c1->height, 12);
    EXPECT_EQ(c1->name, "P1");
    EXPECT_EQ(p1->diameter, 1.5);
    EXPECT_EQ(c2->height, -3);
    EXPECT_EQ(c2->name, "橋脚");
    EXPECT_EQ(p2->diameter, 2.0);

    // The next tag is 2, the first column again. That object already belongs to the list through a
    // unique_ptr, and a second owner for it cannot be handed out.
    EXPECT_EQ(CauseOf([&] { in.ReadObject(); }), Cause::BadIndex);
}

TEST(ArchiveObjectsRead, NullTagReadsAsNoObject) {
    const Bytes bytes = Bytes{}.U16(0);
    Archive in(bytes.v);
    EXPECT_EQ(in.ReadObject(), nullptr);
}

// A nested object takes its numbers after its owner's, because the owner is numbered before its
// Serialize runs; a later class tag must find the nested object's class.
// An older writer may leave an empty position in a list: it is passed over, and a count larger than
// the bytes left can hold is refused before anything is read.
TEST(ArchiveObjectLists, EmptyPositionsAreSkippedAndImpossibleCountsRefused) {
    // The count of 3 includes the two empty positions, so one pile remains after reading.
    const Bytes withEmpty = Bytes{}.U16(3).U16(0).NewClass(2, "TestPile").Double(1.5).U16(0);
    Archive in(withEmpty.v);
    std::vector<std::unique_ptr<TestPile>> piles;
    SerializeObjectList(in, piles);
    ASSERT_EQ(piles.size(), 1u);
    EXPECT_EQ(piles[0]->diameter, 1.5);
    EXPECT_EQ(in.Remaining(), 0u);

    // A count of 0x40000000 in the long form with two bytes behind it. Even empty positions need a
    // two-byte tag each, so this list cannot fit.
    const Bytes hugeCount = Bytes{}.U16(0xFFFF).U32(0x40000000).U16(0);
    Archive damaged(hugeCount.v);
    EXPECT_EQ(CauseOf([&] { SerializeObjectList(damaged, piles); }), Cause::EndOfFile);
}

TEST(ArchiveObjectsRead, OwnerIsNumberedBeforeItsNestedObjects) {
    auto footing = std::make_unique<TestFooting>();
    footing->width = 7;
    footing->depth = 1.25;
    footing->pile = std::make_unique<TestPile>();
    footing->pile->diameter = 0.5;
    // An object on the stack will do for writing, since WriteObject does not take it over.
    TestPile another;
    another.diameter = 0.75;

    Archive out;
    out.WriteObject(footing.get());
    out.WriteObject(&another);
    // The footing's class and the footing itself take 1 and 2 before its fields are written, so
    // the nested pile gets 3 and 4. The pile that follows on its own refers to class 3, which was
    // first met inside the footing.
    const Bytes expected = Bytes{}
                               .NewClass(3, "TestFooting")  // class 1, object 2
                               .U32(7)
                               .NewClass(2, "TestPile")     // class 3, object 4
                               .Double(0.5)
                               .Double(1.25)
                               .U16(0x8003)                 // object 5
                               .Double(0.75);
    // Stops the test on a difference, as reading a wrong stream back would add nothing.
    ASSERT_EQ(Hex(out.Bytes()), Hex(expected.v));

    Archive in(out.Bytes());
    auto readFooting = in.ReadObjectAs<TestFooting>();
    auto readPile = in.ReadObjectAs<TestPile>();
    EXPECT_EQ(readFooting->width, 7);
    EXPECT_EQ(readFooting->seenSchema, 3u);
    EXPECT_EQ(readFooting->depth, 1.25);
    ASSERT_TRUE(readFooting->pile);
    EXPECT_EQ(readFooting->pile->diameter, 0.5);
    EXPECT_EQ(readPile->diameter, 0.75);
}

TEST(ArchiveObjectsRead, VersionableClassSeesTheStoredSchema) {
    // Two footings of schema 1 (no depth): the second, by class tag, sees its class record's schema.
    const Bytes bytes = Bytes{}.NewClass(1, "TestFooting").U32(4).U16(0).U16(0x8001).U32(5).U16(0);
    Archive in(bytes.v);
    auto first = in.ReadObjectAs<TestFooting>();
    // A class tag carries no schema, so the archive must remember the 1 from the class record.
    // Using the current schema 3 would make this read look for a depth that is not there.
    auto second = in.ReadObjectAs<TestFooting>();
    EXPECT_EQ(first->seenSchema, 1u);
    EXPECT_EQ(first->width, 4);
    // Still the initial value, because schema 1 is below 3 and the depth was not asked for.
    EXPECT_EQ(first->depth, -1);
    EXPECT_EQ(second->seenSchema, 1u);
    EXPECT_EQ(second->width, 5);
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(ArchiveObjectsRead, DamagedObjectStreamsAreRefused) {
    struct Case {
        const char* what;
        Bytes bytes;
        // Chooses the typed read. It is needed where the stream is sound in itself but holds a
        // class other than the one the caller wants.
        bool expectPile;
        Cause cause;
    };
    // In the long form the top bit of the DWORD marks a class, so 0x80009000 is class 0x9000 and a
    // plain 0x9000 is an object. A tag must also fit its kind: 0x8002 after one pile points to
    // number 2, which is the pile and not its class.
    const Case cases[] = {
        {"unknown class name", Bytes{}.NewClass(0, "Unknown").U32(0), false, Cause::BadClass},
        {"schema of another version", Bytes{}.NewClass(1, "TestPile").Double(1), false, Cause::BadSchema},
        {"number not yet read", Bytes{}.U16(5), false, Cause::BadIndex},
        {"long number not yet read", Bytes{}.U16(0x7FFF).U32(0x9000), false, Cause::BadIndex},
        {"class tag of an unknown class", Bytes{}.U16(0x8001).Double(1), false, Cause::BadIndex},
        {"long class tag of an unknown class", Bytes{}.U16(0x7FFF).U32(0x80009000).Double(1), false,
         Cause::BadIndex},
        {"class tag naming an object", Bytes{}.NewClass(2, "TestPile").Double(1).U16(0x8002).Double(1), false,
         Cause::BadIndex},
        {"object read twice", Bytes{}.NewClass(2, "TestPile").Double(1).U16(2), false, Cause::BadIndex},
        {"object of another class", Bytes{}.NewClass(0, "TestColumn").U32(1).U8(0), true, Cause::BadClass},
        {"known class of another class", Bytes{}.NewClass(2, "TestPile").Double(1).NewClass(0, "TestColumn").U32(1).U8(0),
         true, Cause::BadClass},
    };
    for (const Case& c : cases) {
        Archive in(c.bytes.v);
        EXPECT_EQ(CauseOf([&] {
                      // Reads on to the end, because some cases start with a sound object and the
                      // fault comes after it.
                      while (in.Remaining() > 0) {
                          if (c.expectPile) in.ReadObjectAs<TestPile>();
                          else in.ReadObject();
                      }
                  }),
                  c.cause)
            << c.what;
    }
}

// Past 0x7FFE numbers, class tags and object numbers take the long form (WORD 0x7FFF, DWORD).
TEST(ArchiveObjectsLong, NumbersPast7FFEUseTheLongForm) {
    // 0x7FFD piles and their class use the numbers 1 to 0x7FFE, the last that fit the short form.
    // 0x7FFF cannot be a short number because it announces the long one.
    std::vector<std::unique_ptr<TestPile>> piles(0x7FFD);
    for (auto& p : piles) p = std::make_unique<TestPile>();  // class 1, objects 2..0x7FFE
    TestColumn first;   // class 0x7FFF, object 0x8000
    TestColumn second;  // object 0x8001
    first.height = 1;
    second.height = 2;

    Archive out;
    for (const auto& p : piles) out.WriteObject(p.get());
    // Remembers where the piles end, so that just the last three entries are compared.
    const std::size_t tailStart = out.Bytes().size();
    out.WriteObject(&first);
    out.WriteObject(&second);
    out.WriteObject(&first);

    // The first column brings a class record, which never contains a number, so it looks the same
    // as in a short stream. The second needs the long class tag 0x80007FFF, that is 0x80000000
    // plus class 0x7FFF. The repeated first column is written as 0x8000 without the top bit.
    const Bytes expectedTail = Bytes{}
                                   .NewClass(0, "TestColumn")
                                   .U32(1).U8(0)
                                   .U16(0x7FFF).U32(0x80007FFF)
                                   .U32(2).U8(0)
                                   .U16(0x7FFF).U32(0x8000);
    EXPECT_EQ(Hex({out.Bytes().begin() + tailStart, out.Bytes().end()}), Hex(expectedTail.v));

    Archive in(out.Bytes());
    // The piles must be read as well, since the reader counts its numbers along the way just as
    // the writer did.
    for (std::size_t i = 0; i < piles.size(); ++i) ASSERT_TRUE(in.ReadObjectAs<TestPile>());
    EXPECT_EQ(in.ReadObjectAs<TestColumn>()->height, 1);
    EXPECT_EQ(in.ReadObjectAs<TestColumn>()->height, 2);
    EXPECT_EQ(CauseOf([&] { in.ReadObject(); }), Cause::BadIndex);
}

// ---- damaged streams ----

// A small document: header values, a title, a list of objects, an array of loads, a versionable
// object with a nested one, a long note.
struct SampleDocument {
    std::int32_t version = 0;
    std::string title;
    std::vector<std::unique_ptr<PersistentObject>> members;
    std::vector<double> loads;
    std::unique_ptr<TestFooting> footing;
    std::string note;

    // One function for both directions. The two branches have to stay in step, because a field
    // present in one alone would shift everything after it.
    void Serialize(Archive& ar) {
        ar.Transfer(version);
        ar.Transfer(title);
        SerializeObjectList(ar, members);
        if (ar.IsStoring()) {
            // The numbers are written one by one behind a count, since they are plain values and
            // not objects with tags.
            ar.WriteCount(loads.size());
            for (double load : loads) ar << load;
            ar.WriteObject(footing.get());
        } else {
            loads.clear();
            // ReadCount runs once, at the start of the loop; n then counts down the numbers still
            // to be read.
            for (std::size_t n = ar.ReadCount(); n > 0; --n) {
                double load;
                ar >> load;
                loads.push_back(load);
            }
            footing = ar.ReadObjectAs<TestFooting>();
        }
        ar.Transfer(note);
    }
};

std::vector<std::uint8_t> SampleStream() {
    SampleDocument doc;
    doc.version = 411;
    doc.title = "上部工反力 ﾀｲﾌﾟⅡ";
    // Columns and piles alternate, so the first pair brings class records and the later pairs use
    // class tags.
    for (int i = 0; i < 3; ++i) {
        auto column = std::make_unique<TestColumn>();
        column->height = i;
        column->name = "柱" + std::to_string(i);
        doc.members.push_back(std::move(column));
        auto pile = std::make_unique<TestPile>();
        pile->diameter = 0.8 + i;
        doc.members.push_back(std::move(pile));
    }
    doc.loads = {1200.5, -35.25, 0};
    doc.footing = std::make_unique<TestFooting>();
    doc.footing->width = 9;
    doc.footing->depth = 2.5;
    doc.footing->pile = std::make_unique<TestPile>();
    // 300 characters are more than the one-byte length holds, which brings the WORD form of the
    // prefix into the cut and flipped streams.
    doc.note = std::string(300, 'n');
    Archive out;
    doc.Serialize(out);
    return out.Bytes();
}

TEST(ArchiveDamage, SampleDocumentRoundTrips) {
    const std::vector<std::uint8_t> stream = SampleStream();
    Archive in(stream);
    SampleDocument doc;
    doc.Serialize(in);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(doc.version, 411);
    EXPECT_EQ(doc.title, "上部工反力 ﾀｲﾌﾟⅡ");
    ASSERT_EQ(doc.members.size(), 6u);
    // Columns stand at the even places, so place 4 is the column made with i = 2. The cast to a
    // reference throws if another class is found there.
    EXPECT_EQ(dynamic_cast<TestColumn&>(*doc.members[4]).name, "柱2");
    EXPECT_EQ(dynamic_cast<TestPile&>(*doc.members[5]).diameter, 2.8);
    EXPECT_EQ(doc.loads, (std::vector<double>{1200.5, -35.25, 0}));
    ASSERT_TRUE(doc.footing && doc.footing->pile);
    EXPECT_EQ(doc.footing->depth, 2.5);
    EXPECT_EQ(doc.note, std::string(300, 'n'));
}

TEST(ArchiveDamage, StreamCutAnywhereEndsInEndOfFile) {
    const std::vector<std::uint8_t> stream = SampleStream();
    // The full length is left out because it would read without error. Every shorter stream ends
    // inside some item: even a cut in the final note is noticed, since its length was read before
    // its text.
    for (std::size_t cut = 0; cut < stream.size(); ++cut) {
        Archive in(std::span(stream.data(), cut));
        SampleDocument doc;
        EXPECT_EQ(CauseOf([&] { doc.Serialize(in); }), Cause::EndOfFile) << "cut at " << cut;
    }
}

TEST(ArchiveDamage, FlippedBytesEndInAnArchiveErrorOrAValidRead) {
    const std::vector<std::uint8_t> stream = SampleStream();
    // The masks turn over all bits, the lowest bit and the highest bit of a byte. They give a very
    // different value, a neighbouring one, and a change of sign or of the class mark.
    for (std::uint8_t mask : {0xFF, 0x01, 0x80}) {
        for (std::size_t at = 0; at < stream.size(); ++at) {
            // A fresh copy for each position, so exactly one byte is damaged at a time.
            std::vector<std::uint8_t> damaged = stream;
            damaged[at] ^= mask;
            Archive in(damaged);
            SampleDocument doc;
            // A flipped byte may simply give another valid value, such as a different height, and
            // then no exception is due. ArchiveException is accepted and has to be caught ahead of
            // the general handler, which reports any other standard exception as a failure.
            try {
                doc.Serialize(in);
            } catch (const ArchiveException&) {
            } catch (const std::exception& e) {
                // The cast prints the mask as a number; a uint8_t would be printed as a character.
                ADD_FAILURE() << "byte " << at << " ^ " << int(mask) << ": " << e.what();
            }
        }
    }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Saving a document whose results have all been marked as not calculated writes such a number as
// 0.0 and counts it; every finite number is written as it is, and nothing else changes.
TEST(ArchivePrimitives, NumbersThatAreNotFiniteAreWrittenAsZeroOnlyWhenAsked) {
    Archive out;
    // Has to be set before the numbers are written, and it applies to this archive alone: the
    // strict one below still refuses.
    out.WriteNonFiniteAsZero();
    out << 1.5 << std::numeric_limits<double>::infinity() << static_cast<float>(-2.0)
        << static_cast<float>(std::numeric_limits<double>::quiet_NaN()) << -std::numeric_limits<double>::infinity();
    // Infinity, the float NaN and minus infinity make three; 1.5 and -2.0 are finite and are not
    // counted.
    EXPECT_EQ(out.ZeroedNonFinite(), 3u);
    Archive in(out.Bytes());
    // The variables expected to become zero start at 1, so a read that left them untouched would
    // be noticed.
    double a = 0, b = 1, e = 1;
    float c = 0, d = 1;
    in >> a >> b >> c >> d >> e;
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(c, -2.0f);
    EXPECT_EQ(d, 0.0f);
    EXPECT_EQ(e, 0.0);
    Archive strict;
    EXPECT_THROW(strict << std::numeric_limits<double>::infinity(), NotStorableNumber);
    // A refused number is not a zeroed one, so the count stays at 0.
    EXPECT_EQ(strict.ZeroedNonFinite(), 0u);
}

}  // namespace
}  // namespace platform

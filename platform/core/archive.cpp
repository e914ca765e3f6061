/*
 * Turns values, strings and object trees into one growing byte buffer, or reads them back from a
 * buffer at a moving position. Plain values carry no type mark, so they must be read in exactly
 * the order they were written. WriteObject and ReadObject handle a tag, then call the object's
 * Serialize with this archive, which may come back here for nested objects. Both sides number
 * classes and objects in one sequence from 1, and the two numberings must stay in step.
 */
#include "platform/core/archive.h"

#include "platform/core/cp932.h"

#include <cstring>
#include <stdexcept>

namespace platform {

namespace {
// Tags of the object stream.
constexpr std::uint16_t kNullTag = 0;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;
// Largest number the stream can give a class or an object.
constexpr std::uint32_t kMaxMapCount = 0x3FFFFFFEu;
// Longest class name a class record may carry.
constexpr std::uint16_t kMaxClassNameLength = 64;

using Cause = ArchiveException::Cause;
}  // namespace

Archive::Archive() : loading_(false) {}

Archive::Archive(std::span<const std::uint8_t> bytes) : loading_(true), buffer_(bytes.begin(), bytes.end()) {}

void Archive::Write(const void* data, std::size_t size) {
    if (loading_) ThrowArchive(Cause::Generic, "write to a reading archive");
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    buffer_.insert(buffer_.end(), bytes, bytes + size);
}

void Archive::Read(void* data, std::size_t size) {
    if (!loading_) ThrowArchive(Cause::Generic, "read from a writing archive");
    // Checked before the position moves, so a failed read consumes nothing. It also keeps
    // position_ within the buffer; past the end, the unsigned subtraction in Remaining would wrap.
    if (size > Remaining()) ThrowArchive(Cause::EndOfFile);
    if (size != 0) std::memcpy(data, buffer_.data() + position_, size);
    position_ += size;
}

// ---- strings ----

void Archive::WriteRawString(const std::string& cp932) {
    const std::size_t length = cp932.size();
    // A length of 254 takes one byte; 255 becomes FF FF 00, since FF announces a 16-bit length.
    // 0xFFFE goes to the 32-bit form, because ReadStringLength takes that word as the wide marker.
    if (length < 255) {
        *this << static_cast<std::uint8_t>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<std::uint8_t>(0xFF) << static_cast<std::uint16_t>(length);
    } else {
        *this << static_cast<std::uint8_t>(0xFF) << static_cast<std::uint16_t>(0xFFFF)
              << static_cast<std::uint32_t>(length);
    }
    Write(cp932.data(), length);
}

// The length prefix; `wide` tells that the characters that follow are UTF-16LE units.
void Archive::ThrowNotStorable() {
    // The saving shows this text under its failure message; the previous file stays as it was.
    throw NotStorableNumber("数値でない値(NaN または無限大)が含まれているため保存できません");
}

std::uint32_t Archive::ReadStringLength(bool& wide) {
    wide = false;
    std::uint8_t byteLength = 0;
    *this >> byteLength;
    if (byteLength < 0xFF) return byteLength;
    std::uint16_t wordLength = 0;
    *this >> wordLength;
    if (wordLength == 0xFFFE) {
        // Marker of a wide string; the real length follows in the same prefix form.
        wide = true;
        *this >> byteLength;
        if (byteLength < 0xFF) return byteLength;
        *this >> wordLength;
        if (wordLength == 0xFFFE) ThrowArchive(Cause::Generic, "repeated wide string marker");
    }
    if (wordLength < 0xFFFF) return wordLength;
    std::uint32_t longLength = 0;
    *this >> longLength;
    return longLength;
}

std::string Archive::ReadRawString() {
    bool wide = false;
    const std::uint64_t units = ReadStringLength(wide);
    // The arithmetic is 64-bit because doubling a 32-bit unit count could overflow. The size is
    // compared with the bytes left before the allocation, so a damaged length cannot ask for more
    // memory than that.
    const std::uint64_t bytes = wide ? units * 2 : units;
    if (bytes > Remaining()) ThrowArchive(Cause::EndOfFile);
    std::string raw(static_cast<std::size_t>(bytes), '\0');
    Read(raw.data(), raw.size());
    if (!wide) return raw;
    // A wide string: UTF-16LE units; hand back its CP932 form like every other string.
    std::string utf8;
    for (std::size_t i = 0; i < raw.size(); i += 2) {
        std::uint32_t cp = static_cast<std::uint8_t>(raw[i]) | (static_cast<std::uint8_t>(raw[i + 1]) << 8);
        // A high surrogate counts only with a low one after it, and the size test keeps the
        // look-ahead inside the string. The units D83D DE00 give 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < raw.size()) {
            const std::uint32_t low = static_cast<std::uint8_t>(raw[i + 2]) | (static_cast<std::uint8_t>(raw[i + 3]) << 8);
            if (low >= 0xDC00 && low < 0xE000) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        if (cp >= 0xD800 && cp < 0xE000) cp = '?';  // a lone surrogate has no character
        if (cp < 0x80) {
            utf8 += static_cast<char>(cp);
        } else if (cp < 0x800) {
            utf8 += static_cast<char>(0xC0 | (cp >> 6));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (cp >> 12));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (cp >> 18));
            utf8 += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return Utf8ToCp932(utf8);
}

void Archive::WriteString(const std::string& utf8) { WriteRawString(Utf8ToCp932(utf8)); }

std::string Archive::ReadString() { return Cp932ToUtf8(ReadRawString()); }

// ---- counts ----

void Archive::WriteCount(std::size_t n) {
    // 0xFFFF itself is the escape, so 65534 is the last count held in two bytes and 65535 takes
    // six.
    if (n < 0xFFFF) {
        *this << static_cast<std::uint16_t>(n);
    } else {
        *this << static_cast<std::uint16_t>(0xFFFF) << static_cast<std::uint32_t>(n);
    }
}

std::size_t Archive::ReadCount() {
    std::uint16_t wordCount = 0;
    *this >> wordCount;
    if (wordCount != 0xFFFF) return wordCount;
    std::uint32_t count = 0;
    *this >> count;
    return count;
}

// ---- objects ----

void Archive::WriteObject(const PersistentObject* object) {
    if (loading_) ThrowArchive(Cause::Generic, "write to a reading archive");
    if (object == nullptr) {
        *this << kNullTag;
        return;
    }
    // Objects are known by address, so each must stay alive until the storing ends: a new object
    // at a freed address would be written as a reference to the old one. ReadObject refuses
    // references, so an object stored twice gives a stream that cannot be loaded.
    if (auto found = storeMap_.find(object); found != storeMap_.end()) {
        const std::uint32_t index = found->second;
        if (index < kBigObjectTag) {
            *this << static_cast<std::uint16_t>(index);
        } else {
            *this << kBigObjectTag << index;
        }
        return;
    }

    const RuntimeClass& rc = object->GetRuntimeClass();
    if (auto known = storeMap_.find(&rc); known != storeMap_.end()) {
        const std::uint32_t classIndex = known->second;
        // Class numbers stop at 0x7FFE here, so the short form reaches at most 0xFFFE and never
        // equals kNewClassTag.
        if (classIndex < kBigObjectTag) {
            *this << static_cast<std::uint16_t>(kClassTag | classIndex);
        } else {
            *this << kBigObjectTag << (kBigClassTag | classIndex);
        }
    } else {
        const std::size_t nameLength = std::strlen(rc.name);
        if (nameLength == 0 || nameLength > kMaxClassNameLength) ThrowArchive(Cause::BadClass, rc.name);
        *this << kNewClassTag << rc.StoredSchema() << static_cast<std::uint16_t>(nameLength);
        Write(rc.name, nameLength);
        // The map's size before the insertion gives the next number: in a fresh archive the first
        // class gets 1 and its object 2.
        storeMap_.emplace(&rc, static_cast<std::uint32_t>(storeMap_.size() + 1));
    }
    storeMap_.emplace(object, static_cast<std::uint32_t>(storeMap_.size() + 1));
    if (storeMap_.size() > kMaxMapCount) ThrowArchive(Cause::Generic, "too many objects");
    // Serialize is not const in the class interface, but storing does not change the object.
    const_cast<PersistentObject*>(object)->Serialize(*this);
}

std::unique_ptr<PersistentObject> Archive::ReadObject(const RuntimeClass* expected) {
    if (!loading_) ThrowArchive(Cause::Generic, "read from a writing archive");
    std::uint16_t tag = 0;
    *this >> tag;
    std::uint32_t fullTag = 0;
    if (tag == kBigObjectTag) {
        *this >> fullTag;
    } else {
        // Brings the short form to the layout of the long one: 0x8003 becomes 0x80000003, class 3,
        // and a plain 3 stays 3.
        fullTag = (static_cast<std::uint32_t>(tag & kClassTag) << 16) | (tag & ~kClassTag);
    }

    const RuntimeClass* rc = nullptr;
    std::uint32_t schema = 0;
    // Tested first, because 0xFFFF also has the class bit and would otherwise pass for a reference
    // to class 0x7FFF.
    if (tag == kNewClassTag) {
        std::uint16_t storedSchema = 0;
        std::uint16_t nameLength = 0;
        *this >> storedSchema >> nameLength;
        if (nameLength == 0 || nameLength > kMaxClassNameLength) ThrowArchive(Cause::BadClass, "class name length");
        std::string name(nameLength, '\0');
        Read(name.data(), nameLength);
        rc = RuntimeClass::Find(name);
        if (rc == nullptr || rc->create == nullptr) ThrowArchive(Cause::BadClass, name);
        // A differing schema passes only for a versionable class, whose Serialize can ask
        // GetObjectSchema which layout to read.
        if (storedSchema != rc->StoredSchema() && !rc->IsVersionable())
            ThrowArchive(Cause::BadSchema, name);
        schema = storedSchema;
        loadTable_.push_back(Loaded{rc, false, schema});
    } else if ((fullTag & kBigClassTag) != 0) {
        const std::uint32_t classIndex = fullTag & ~kBigClassTag;
        // Index 0 is the null object, and an entry with no class belongs to an object, so neither
        // can name a class.
        if (classIndex == 0 || classIndex >= loadTable_.size() || loadTable_[classIndex].cls == nullptr)
            ThrowArchive(Cause::BadIndex, "class reference");
        rc = loadTable_[classIndex].cls;
        // Objects of a class met before carry the schema of its first record.
        schema = loadTable_[classIndex].schema;
    } else {
        // The null object or a back-reference.
        if (fullTag == 0) {
            return nullptr;
        }
        if (fullTag >= loadTable_.size()) ThrowArchive(Cause::BadIndex, "object reference");
        // Every object of a document has exactly one owner: a second reference is damage.
        ThrowArchive(Cause::BadIndex, "repeated object reference");
    }

    // Checked before anything is created; ReadObjectAs relies on it for its static_cast.
    if (expected != nullptr && !rc->IsDerivedFrom(*expected)) ThrowArchive(Cause::BadClass, rc->name);
    if (loadTable_.size() > kMaxMapCount) ThrowArchive(Cause::Generic, "too many objects");

    std::unique_ptr<PersistentObject> object = rc->create();
    // The placeholder uses up the object's number before Serialize runs, because a nested class
    // record must land on the index the writer gave it.
    loadTable_.push_back(Loaded{nullptr, true, 0});
    // Serialize may read nested objects that set their own schema; putting the old value back lets
    // the outer object go on seeing its own.
    const std::uint32_t previousSchema = objectSchema_;
    objectSchema_ = schema;
    object->Serialize(*this);
    objectSchema_ = previousSchema;
    return object;
}

}  // namespace platform

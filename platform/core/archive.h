#pragma once
// The document stream: little-endian primitives, length-prefixed CP932 strings, counts, and objects
// tagged with their class record and numbered for back-references, in the byte layout that
// engineers' existing .zwd files use.
//
// A storing archive collects the bytes in memory (Bytes() hands them to the file writer); a loading
// archive reads from a byte buffer that holds the whole file, so running out of bytes is an
// end-of-file error and never a wait.

#include "platform/core/archive_exception.h"
#include "platform/core/persistent_object.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// A storing archive met a number that is not finite (a NaN or an infinity); what() is the text the
// saving shows under its failure message.
class NotStorableNumber : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

class Archive {
public:
    // An archive that writes.
    Archive();
    // An archive that reads the given bytes (copied).
    explicit Archive(std::span<const std::uint8_t> bytes);
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsLoading() const { return loading_; }

    // Storing: from here on a number that is not finite is written as 0.0 instead of refused. Only
    // to learn which result groups hold one (ZeroedGroups), or for a document whose results have
    // been marked as not calculated, so that no zero written here is ever read back as a result.
    void WriteNonFiniteAsZero() { nonFiniteAsZero_ = true; }
    // How many numbers that were not finite have been written as 0.0.
    std::size_t ZeroedNonFinite() const { return zeroedNonFinite_; }
    // The result groups (a program's calculation-status bits, ResultGroup below) of the numbers
    // written as 0.0, and whether one stood outside every group.
    std::int32_t ZeroedGroups() const { return zeroedGroups_; }
    bool ZeroedOutsideGroups() const { return zeroedOutsideGroups_; }

    // Storing: the numbers written while it lives belong to the result group of `bits` (the innermost
    // group counts), so that a number that is not finite names the results it stands in.
    class ResultGroup {
    public:
        ResultGroup(Archive& ar, std::int32_t bits) : ar_(ar), outer_(ar.group_) { ar.group_ = bits; }
        ~ResultGroup() { ar_.group_ = outer_; }
        ResultGroup(const ResultGroup&) = delete;
        ResultGroup& operator=(const ResultGroup&) = delete;

    private:
        Archive& ar_;
        std::int32_t outer_;
    };
    bool IsStoring() const { return !loading_; }

    // Storing side: the bytes written so far.
    const std::vector<std::uint8_t>& Bytes() const { return buffer_; }
    // Loading side: bytes not yet read.
    std::size_t Remaining() const { return buffer_.size() - position_; }
    std::size_t Position() const { return position_; }

    // Raw bytes.
    void Write(const void* data, std::size_t size);
    void Read(void* data, std::size_t size);  // throws EndOfFile when fewer bytes remain

    // Primitives (BOOL and LONG are int32 in the stream).
    Archive& operator<<(std::int8_t v) { return WriteValue(v); }
    Archive& operator<<(std::uint8_t v) { return WriteValue(v); }
    Archive& operator<<(std::int16_t v) { return WriteValue(v); }
    Archive& operator<<(std::uint16_t v) { return WriteValue(v); }
    Archive& operator<<(std::int32_t v) { return WriteValue(v); }
    Archive& operator<<(std::uint32_t v) { return WriteValue(v); }
    Archive& operator<<(std::int64_t v) { return WriteValue(v); }
    // A document never holds a value that is not a finite number: none is written, and one read is
    // damage (a NaN or an infinity would otherwise run through every calculation onto the report).
    Archive& operator<<(float v) { return WriteValue(CheckedStored(v)); }
    Archive& operator<<(double v) { return WriteValue(CheckedStored(v)); }
    Archive& operator<<(const std::string& utf8) { WriteString(utf8); return *this; }

    Archive& operator>>(std::int8_t& v) { return ReadValue(v); }
    Archive& operator>>(std::uint8_t& v) { return ReadValue(v); }
    Archive& operator>>(std::int16_t& v) { return ReadValue(v); }
    Archive& operator>>(std::uint16_t& v) { return ReadValue(v); }
    Archive& operator>>(std::int32_t& v) { return ReadValue(v); }
    Archive& operator>>(std::uint32_t& v) { return ReadValue(v); }
    Archive& operator>>(std::int64_t& v) { return ReadValue(v); }
    Archive& operator>>(float& v) { ReadValue(v); CheckRead(std::isfinite(v)); return *this; }
    Archive& operator>>(double& v) { ReadValue(v); CheckRead(std::isfinite(v)); return *this; }
    Archive& operator>>(std::string& utf8) { utf8 = ReadString(); return *this; }

    // Reads or writes one value by the archive's direction; the shape of most Serialize bodies.
    template <class T>
    void Transfer(T& value) {
        if (loading_) *this >> value; else *this << value;
    }

    // Strings: the text is UTF-8 in memory and CP932 in the stream.
    void WriteString(const std::string& utf8);
    std::string ReadString();
    // The CP932 bytes of a string as stored, without conversion.
    void WriteRawString(const std::string& cp932);
    std::string ReadRawString();

    // Element counts of lists and arrays.
    void WriteCount(std::size_t n);
    std::size_t ReadCount();

    // Objects with class records and back-references. A null pointer writes the null tag.
    void WriteObject(const PersistentObject* object);
    // Reads an object the caller owns; null for the null tag. When `expected` is given, an object of
    // another class is a bad-class error. A back-reference to an object already read is refused
    // (bad index): every object of a document has exactly one owner.
    std::unique_ptr<PersistentObject> ReadObject(const RuntimeClass* expected = nullptr);
    template <class T>
    std::unique_ptr<T> ReadObjectAs() {
        std::unique_ptr<PersistentObject> object = ReadObject(&T::runtimeClass);
        return std::unique_ptr<T>(static_cast<T*>(object.release()));
    }

    // The schema stored with the class of the object now being read (versionable classes).
    std::uint32_t GetObjectSchema() const { return objectSchema_; }

private:
    template <class T>
    Archive& WriteValue(T v) {
        Write(&v, sizeof v);  // the supported hosts are little-endian, as the stream is
        return *this;
    }
    template <class T>
    Archive& ReadValue(T& v) {
        Read(&v, sizeof v);
        return *this;
    }
    std::uint32_t ReadStringLength(bool& wide);
    template <class T>
    T CheckedStored(T v) {
        if (std::isfinite(v)) return v;
        if (!nonFiniteAsZero_) ThrowNotStorable();
        ++zeroedNonFinite_;
        if (group_ != 0) zeroedGroups_ |= group_;
        else zeroedOutsideGroups_ = true;
        return T(0);
    }
    [[noreturn]] static void ThrowNotStorable();
    static void CheckRead(bool finite) {
        if (!finite) ThrowArchive(ArchiveException::Cause::Generic, "a number that is not finite");
    }

    bool loading_;
    bool nonFiniteAsZero_ = false;
    std::size_t zeroedNonFinite_ = 0;
    std::int32_t group_ = 0;  // the result group being written (0: none)
    std::int32_t zeroedGroups_ = 0;
    bool zeroedOutsideGroups_ = false;
    std::vector<std::uint8_t> buffer_;
    std::size_t position_ = 0;

    // Storing: numbers given to classes and objects, from 1 in one sequence.
    std::unordered_map<const void*, std::uint32_t> storeMap_;
    // Loading: what each number stands for (index 0 is the null object).
    struct Loaded {
        const RuntimeClass* cls = nullptr;  // set for class entries
        bool isObject = false;
        std::uint32_t schema = 0;           // schema stored with a class entry
    };
    std::vector<Loaded> loadTable_{Loaded{}};
    std::uint32_t objectSchema_ = 0xFFFFFFFFu;
};

// Lists of owned objects in the framework's list form: the count, then each object with its class.
// Reading checks the count against the bytes left (every object takes at least its two-byte tag), so
// a damaged count cannot make the reader loop or allocate beyond the file. A null entry stands for an
// empty position of the list: it is skipped, so the list in memory holds only real objects.
template <class T>
void SerializeObjectList(Archive& ar, std::vector<std::unique_ptr<T>>& list) {
    if (ar.IsStoring()) {
        ar.WriteCount(list.size());
        for (const auto& item : list) ar.WriteObject(item.get());
    } else {
        list.clear();
        const std::size_t n = ar.ReadCount();
        if (n > ar.Remaining() / 2) ThrowArchive(ArchiveException::Cause::EndOfFile, "object list count");
        for (std::size_t i = 0; i < n; ++i) {
            if (auto item = ar.ReadObjectAs<T>()) list.push_back(std::move(item));
        }
    }
}

}  // namespace platform

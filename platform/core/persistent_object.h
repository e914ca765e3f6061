#pragma once
// Base of every class whose objects live in a document stream, with the run-time class record that
// lets the archive write a class by name and create it again by name when reading.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class Archive;
class PersistentObject;

// Bit that marks a class whose reader accepts any stored schema and asks the archive for it.
inline constexpr std::uint32_t kVersionableSchema = 0x80000000u;

struct RuntimeClass {
    const char* name;                 // class name as stored in documents (ASCII)
    std::uint32_t schema;             // low 16 bits reach the file; kVersionableSchema may be or-ed in
    const RuntimeClass* base;         // null for the root class
    std::unique_ptr<PersistentObject> (*create)();  // null for abstract classes
    // For a class whose stored schema depends on the running program: gives that schema (else null).
    std::uint16_t (*programSchema)() = nullptr;

    std::uint16_t StoredSchema() const {
        return programSchema != nullptr ? programSchema() : static_cast<std::uint16_t>(schema & 0xFFFFu);
    }
    bool IsVersionable() const { return (schema & kVersionableSchema) != 0; }
    bool IsDerivedFrom(const RuntimeClass& other) const;

    // The registered class of that name, or null.
    static const RuntimeClass* Find(std::string_view name);
    // Every registered class, abstract ones included, in the order of their names: tools reach each
    // persistent record through it without a list of their own.
    static std::vector<const RuntimeClass*> All();
};

// Registers a class record for lookup by name; used by ZW_IMPLEMENT_PERSISTENT. A second record under
// a name already registered ends the process at start-up with a message on standard error that
// names the class: one process holds one program's classes.
struct RuntimeClassRegistrar {
    explicit RuntimeClassRegistrar(const RuntimeClass& rc);
};

class PersistentObject {
public:
    virtual ~PersistentObject() = default;
    virtual const RuntimeClass& GetRuntimeClass() const;
    virtual void Serialize(Archive& ar);

    bool IsKindOf(const RuntimeClass& rc) const { return GetRuntimeClass().IsDerivedFrom(rc); }

    static const RuntimeClass runtimeClass;
};

template <class T>
std::unique_ptr<PersistentObject> CreatePersistent() { return std::make_unique<T>(); }

}  // namespace platform

// In the class body: the class record and its accessor.
#define ZW_DECLARE_PERSISTENT()                                        \
public:                                                                \
    static const ::platform::RuntimeClass runtimeClass;               \
    const ::platform::RuntimeClass& GetRuntimeClass() const override;  \
                                                                       \
private:

// In the class's source file, inside the class's namespace. Schema is the number stored in the
// class record of the stream (or-ed with platform::kVersionableSchema for a versionable class).
#define ZW_IMPLEMENT_PERSISTENT(Class, Base, Schema)                                                 \
    const ::platform::RuntimeClass Class::runtimeClass{#Class, (Schema), &Base::runtimeClass,       \
                                                       &::platform::CreatePersistent<Class>};        \
    const ::platform::RuntimeClass& Class::GetRuntimeClass() const { return runtimeClass; }          \
    static const ::platform::RuntimeClassRegistrar zwRegistrar##Class{Class::runtimeClass};

// A class whose stored schema the running program decides (SchemaFunction: std::uint16_t()).
#define ZW_IMPLEMENT_PERSISTENT_PROGRAM_SCHEMA(Class, Base, SchemaFunction)                          \
    const ::platform::RuntimeClass Class::runtimeClass{#Class, 0, &Base::runtimeClass,                \
                                                       &::platform::CreatePersistent<Class>, &SchemaFunction}; \
    const ::platform::RuntimeClass& Class::GetRuntimeClass() const { return runtimeClass; }          \
    static const ::platform::RuntimeClassRegistrar zwRegistrar##Class{Class::runtimeClass};

// A class that is never created by name (an abstract base).
#define ZW_IMPLEMENT_ABSTRACT(Class, Base, Schema)                                                   \
    const ::platform::RuntimeClass Class::runtimeClass{#Class, (Schema), &Base::runtimeClass, nullptr}; \
    const ::platform::RuntimeClass& Class::GetRuntimeClass() const { return runtimeClass; }          \
    static const ::platform::RuntimeClassRegistrar zwRegistrar##Class{Class::runtimeClass};

#include "platform/core/persistent_object.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace platform {

namespace {
// Filled by static initialisers of the classes' source files; a function-local map has no
// initialisation-order problem.
std::map<std::string, const RuntimeClass*, std::less<>>& Registry() {
    static std::map<std::string, const RuntimeClass*, std::less<>> registry;
    return registry;
}
}  // namespace

const RuntimeClass PersistentObject::runtimeClass{"CObject", 0xFFFF, nullptr, nullptr};

const RuntimeClass& PersistentObject::GetRuntimeClass() const { return runtimeClass; }

void PersistentObject::Serialize(Archive&) {}

bool RuntimeClass::IsDerivedFrom(const RuntimeClass& other) const {
    for (const RuntimeClass* rc = this; rc != nullptr; rc = rc->base)
        if (rc == &other) return true;
    return false;
}

const RuntimeClass* RuntimeClass::Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

std::vector<const RuntimeClass*> RuntimeClass::All() {
    std::vector<const RuntimeClass*> classes;
    for (const auto& [name, rc] : Registry()) classes.push_back(rc);
    return classes;
}

RuntimeClassRegistrar::RuntimeClassRegistrar(const RuntimeClass& rc) {
    // A document names its classes, so a name must stand for one layout. Both programs have records
    // of the same names in layouts of their own; a process that registered both would read and write
    // whichever came first. That is a fault of how the process was put together, found before any
    // document is touched: say which class and stop.
    const bool added = Registry().emplace(rc.name, &rc).second;
    if (!added) {
        std::fprintf(stderr,
                     "The class %s is registered twice: one process holds the classes of one program only.\n",
                     rc.name);
        std::fflush(stderr);
        std::abort();
    }
}

}  // namespace platform

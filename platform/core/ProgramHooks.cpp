/*
 * Keeps one process-wide table of named probes and reports which slots are still unset.
 * Registration files a name and its probe under the mutex, either with the process-wide slots or
 * under the class that holds the slot, and the queries take the same mutex to read them. The two
 * queries that run probes copy the map first and call the probes once the mutex is free.
 */
#include "ProgramHooks.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace corvane {

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::function<bool()>> slots;
    // Keyed by class first, so two classes can register the same name without one displacing the
    // other.
    std::map<std::type_index, std::map<std::string, std::function<bool(const void*)>>> members;
};

// Built on first use, so registrations from any file's static initialisation
// find it whatever the order of initialisation.
Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

bool ProgramHooks::add(std::string name, std::function<bool()> isSet)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.slots.emplace(std::move(name), std::move(isSet));
    return true;
}

bool ProgramHooks::addMember(std::type_index cls, std::string name, std::function<bool(const void*)> isSet)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.members[cls].emplace(std::move(name), std::move(isSet));
    return true;
}

std::vector<std::string> ProgramHooks::names()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> out;
    for (const auto& [name, probe] : r.slots)
        out.push_back(name);
    return out;
}

std::vector<std::string> ProgramHooks::unset()
{
    // The probes run outside the lock: a probe may take its slot's own lock.
    std::map<std::string, std::function<bool()>> slots;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        slots = r.slots;
    }
    std::vector<std::string> out;
    // An empty probe counts as unset; testing it first matters because calling an empty
    // std::function throws.
    for (const auto& [name, probe] : slots)
        if (!probe || !probe())
            out.push_back(name);
    return out;
}

std::vector<std::type_index> ProgramHooks::memberClasses()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<std::type_index> out;
    for (const auto& [cls, slots] : r.members)
        out.push_back(cls);
    return out;
}

std::vector<std::string> ProgramHooks::memberNames(std::type_index cls)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> out;
    // find() rather than operator[]: a class with no registrations gives an empty list and gains
    // no entry that memberClasses() would then report.
    if (auto it = r.members.find(cls); it != r.members.end())
        for (const auto& [name, probe] : it->second)
            out.push_back(name);
    return out;
}

// `w` must point to an object of the class behind `cls`, because the stored probe casts it back
// from void without a check. The public template takes both from the same W.
std::vector<std::string> ProgramHooks::unsetIn(std::type_index cls, const void* w)
{
    std::map<std::string, std::function<bool(const void*)>> slots;
    {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        if (auto it = r.members.find(cls); it != r.members.end())
            slots = it->second;
    }
    std::vector<std::string> out;
    for (const auto& [name, probe] : slots)
        if (!probe || !probe(w))
            out.push_back(name);
    return out;
}

} // namespace corvane

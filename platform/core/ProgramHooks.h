// The replaceable hooks and factories that the program's start-up must fill.
// Each slot registers its name and a probe telling whether it is set, in the
// source file that holds the slot, so one look after start-up finds a hook
// that nothing installs. A seam whose empty state is the program's own
// behaviour (a test override with a built-in default) does not register.
//
// A process-wide slot registers at static initialisation, one line:
//     PROGRAM_HOOK("DefineListaNosFronteira", [] { return bool(lista()); });
// A slot that each window of a class holds registers once for the class and
// is probed on a window built the program's way:
//     PROGRAM_MEMBER_HOOK(TfrmX, "TfrmX::mostraY", [](const TfrmX& w) { return bool(w.mostraY); });
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace corvane {

class ProgramHooks {
public:
    // Registers a process-wide slot; returns true (for an initialiser).
    // Thread-safe; a name registered twice keeps its first probe.
    static bool add(std::string name, std::function<bool()> isSet);

    // Registers a slot held by every window of class W.
    template <class W>
    static bool addMember(std::string name, std::function<bool(const W&)> isSet)
    {
        return addMember(typeid(W), std::move(name),
                         [f = std::move(isSet)](const void* w) { return f(*static_cast<const W*>(w)); });
    }

    // The names of the process-wide slots, sorted; those not set now.
    static std::vector<std::string> names();
    static std::vector<std::string> unset();

    // The classes whose windows hold registered slots.
    static std::vector<std::type_index> memberClasses();
    // The registered names of W's slots, sorted; those not set on `w`.
    template <class W>
    static std::vector<std::string> memberNames()
    {
        return memberNames(typeid(W));
    }
    template <class W>
    static std::vector<std::string> unsetIn(const W& w)
    {
        return unsetIn(typeid(W), &w);
    }

private:
    static bool addMember(std::type_index cls, std::string name, std::function<bool(const void*)> isSet);
    static std::vector<std::string> memberNames(std::type_index cls);
    static std::vector<std::string> unsetIn(std::type_index cls, const void* w);
};

} // namespace corvane

#define PROGRAM_HOOK_CAT2(a, b) a##b
#define PROGRAM_HOOK_CAT(a, b) PROGRAM_HOOK_CAT2(a, b)
#define PROGRAM_HOOK(name, isSet)                                                    \
    [[maybe_unused]] static const bool PROGRAM_HOOK_CAT(programHook_, __COUNTER__) = \
        ::corvane::ProgramHooks::add(name, isSet)
#define PROGRAM_MEMBER_HOOK(W, name, isSet)                                          \
    [[maybe_unused]] static const bool PROGRAM_HOOK_CAT(programHook_, __COUNTER__) = \
        ::corvane::ProgramHooks::addMember<W>(name, isSet)

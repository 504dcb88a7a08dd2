/* Common definitions of the Corvane engine libraries' public headers.
 *
 * Every engine export is a C function with an upper-case name; integers are
 * 32-bit and pass by value like doubles, arrays and every output by pointer.
 * Arrays are column-major and 1-based as the engines index them; the caller
 * owns every array it passes. */
#ifndef CORVANE_ENGINE_H
#define CORVANE_ENGINE_H

#include <stdint.h>

#if defined(CORVANE_BUILDING_ENGINE)
#define CORVANE_EXPORT __attribute__((visibility("default")))
#else
#define CORVANE_EXPORT
#endif

#ifdef __cplusplus
#define CORVANE_BEGIN_DECLS extern "C" {
#define CORVANE_END_DECLS }
#else
#define CORVANE_BEGIN_DECLS
#define CORVANE_END_DECLS
#endif

/* Long argument lists, declared once.
 *
 * A header lists the arguments of a long export as an X-macro of
 * (type, name) pairs in the export's order, with a comment per group:
 *
 *     #define KELVRA_PASSOMH_ARGS(A) \
 *         A(const double*, HN) A(double*, SNX) ...
 *
 * and declares the export as
 *
 *     CORVANE_EXPORT void PASSOMH(CORVANE_PARAMS(KELVRA_PASSOMH_ARGS));
 *
 * From the same list C++ code gets a struct with one member per argument
 * (CORVANE_ARG_STRUCT: the engine fills it from its parameters with
 * CORVANE_ARG_NAMES, the program fills it by member name and calls through
 * its binding table with callWith), and an enumeration of the 1-based
 * positions (CORVANE_ARG_POSITIONS) that the header pins with
 * CORVANE_ARG_PIN, so a reordered list fails to build. */
#define CORVANE_ARG_PARAM_(type, name) , type name
#define CORVANE_ARG_NAME_(type, name) , name
#define CORVANE_ARG_MEMBER_(type, name) type name;
#define CORVANE_ARG_THIS_(type, name) , this->name
#define CORVANE_ARG_ENUMERATOR_(type, name) name,
#define CORVANE_ARG_DROP_FIRST_(...) CORVANE_ARG_DROP_FIRST_I_(__VA_ARGS__)
#define CORVANE_ARG_DROP_FIRST_I_(empty, ...) __VA_ARGS__

/* The parameter list of a prototype or definition. */
#define CORVANE_PARAMS(LIST) CORVANE_ARG_DROP_FIRST_(LIST(CORVANE_ARG_PARAM_))
/* The parameter names in order, comma separated (to fill a struct). */
#define CORVANE_ARG_NAMES(LIST) CORVANE_ARG_DROP_FIRST_(LIST(CORVANE_ARG_NAME_))

#ifdef __cplusplus
/* struct Name { one member per argument; callWith(f) calls f with them in order }. */
#define CORVANE_ARG_STRUCT(Name, LIST)                                  \
    struct Name {                                                       \
        LIST(CORVANE_ARG_MEMBER_)                                       \
        template <class F>                                              \
        auto callWith(F f) const                                        \
        {                                                               \
            return f(CORVANE_ARG_DROP_FIRST_(LIST(CORVANE_ARG_THIS_))); \
        }                                                               \
    };
/* struct Name { enum: each argument's 1-based position; count: the arity }. */
#define CORVANE_ARG_POSITIONS(Name, LIST)                                                            \
    struct Name {                                                                                    \
        enum : int { corvane_before_first_ = 0, LIST(CORVANE_ARG_ENUMERATOR_) corvane_after_last_ }; \
        static constexpr int count = corvane_after_last_ - 1;                                        \
    };
/* Fails the build unless argument `name` sits at position `pos`. */
#define CORVANE_ARG_PIN(Positions, name, pos) static_assert(Positions::name == (pos), #name " must be argument " #pos)
#endif

#endif

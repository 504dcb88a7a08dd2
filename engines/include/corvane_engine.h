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

#endif

#pragma once
// GCC 12 at -O3 warns, wrongly, that a literal put before a temporary
// string ("[" + text(...)) may overlap it (-Wrestrict): the copy is within
// one buffer and safe. These two macros silence that one warning around a
// statement where it arises, for GCC alone; clang has no such warning.
#if defined(__GNUC__) && !defined(__clang__)
#define BEGIN_NO_WRONG_RESTRICT_WARNING _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define END_NO_WRONG_RESTRICT_WARNING _Pragma("GCC diagnostic pop")
#else
#define BEGIN_NO_WRONG_RESTRICT_WARNING
#define END_NO_WRONG_RESTRICT_WARNING
#endif

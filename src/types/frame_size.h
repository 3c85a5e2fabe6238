#pragma once
// Type resolution recurses once per nested type and per nested definition, so the frames on that
// path are kept small: helpers that hold whole entries while they work are kept out of line, and
// their locals are gone from the stack before the recursion goes deeper.

#if defined(_MSC_VER)
#define KAS_OUT_OF_LINE __declspec(noinline)
#else
#define KAS_OUT_OF_LINE __attribute__((noinline))
#endif

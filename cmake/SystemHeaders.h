#pragma once

// Precompiled ahead of every other header when clang compiles.
//
// libstdc++ 12 calls its own deprecated std::get_temporary_buffer from std::stable_sort, and clang 19 reports that
// against the library's header, once for each type sorted. A diagnostic pragma holds for the lines that it encloses,
// so this silences the lines of that one header and no others: a deprecated name in our code is still reported.
#include <version>

#if defined(__GLIBCXX__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <bits/stl_tempbuf.h>
#pragma GCC diagnostic pop
#endif

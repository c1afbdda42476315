// For the targets that lay out or paint text: fontconfig, which Qt and librsvg ask for fonts,
// keeps the patterns it matched in caches of its own that live until the process ends and that
// the leak check cannot reach; only allocations made inside fontconfig are passed over, so a
// leak of the program's own code is still found. Included by one source file of a target.
#pragma once

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

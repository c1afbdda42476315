// Tests that need a program, a font or a file from a Debian package. Where it is missing, a
// developer's run skips the test and names the package to install; a CI run (CI=true) fails it,
// because there the set-up scripts install every package and a skip would hide a broken set-up.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

namespace tavomir::testing {

inline bool RunsInCi() { return qEnvironmentVariable("CI") == QStringLiteral("true"); }

}  // namespace tavomir::testing

// Skips (or, in CI, fails) the current test unless the condition holds. A macro, because only the
// test body itself can skip.
#define TAVOMIR_REQUIRE_PACKAGE(condition, what, package)                                                  \
    do {                                                                                                   \
        if (!(condition)) {                                                                                \
            if (::tavomir::testing::RunsInCi()) FAIL() << what << " is missing; the set-up installs " << package; \
            GTEST_SKIP() << what << " is missing: install the Debian package " << package;                \
        }                                                                                                  \
    } while (false)

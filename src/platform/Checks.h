// The check that recovers: a condition the code relies on is tested in every build type, and
// when it does not hold the failure is logged with its place and the function returns a safe
// result instead of stopping the program.
#pragma once

namespace tavomir {

// Logs "Check failed: <condition> at <file>:<line>" as a critical message through Qt's logging.
void ReportFailedCheck(const char* condition, const char* file, int line);

}  // namespace tavomir

// Returns `fallback` from the enclosing function, after logging the condition's text, when the
// condition does not hold.
#define TAVOMIR_CHECK_OR_RETURN(condition, fallback)                          \
    do {                                                                      \
        if (!(condition)) [[unlikely]] {                                      \
            ::tavomir::ReportFailedCheck(#condition, __FILE__, __LINE__);     \
            return fallback;                                                  \
        }                                                                     \
    } while (false)

// The same for a function that returns nothing.
#define TAVOMIR_CHECK_OR_RETURN_VOID(condition)                               \
    do {                                                                      \
        if (!(condition)) [[unlikely]] {                                      \
            ::tavomir::ReportFailedCheck(#condition, __FILE__, __LINE__);     \
            return;                                                           \
        }                                                                     \
    } while (false)

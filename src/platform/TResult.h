// The outcome of a routine that can fail: its value, or the reason it failed, or the user's
// cancelling (neither a value nor a failure), for the caller to log with the line it serves. A
// failure may be a refusal: a limit of the program's own (a size, a count, a budget of work) was
// passed, which the line it serves reports as refused (TCardResult::RefuseLine).
#pragma once

#include <QString>

#include <type_traits>
#include <utility>

#include "platform/Checks.h"

namespace tavomir {

enum class TResultState { Value, Failed, Cancelled };

// The state and reason every result shares.
class TResultBase {
public:
    explicit operator bool() const { return HasValue(); }
    bool HasValue() const { return FState == TResultState::Value; }
    bool IsFailed() const { return FState == TResultState::Failed; }
    bool IsCancelled() const { return FState == TResultState::Cancelled; }
    // A failure because a limit of the program was passed.
    bool IsRefused() const { return FRefused; }
    // Why it failed, naming the bad value; empty when it did not fail.
    const QString& Reason() const { return FReason; }

protected:
    TResultBase() = default;
    TResultBase(TResultState state, QString reason, bool refused = false)
        : FState(state), FReason(std::move(reason)), FRefused(refused) {}

private:
    TResultState FState = TResultState::Value;
    QString FReason;
    bool FRefused = false;
};

// A value, or why there is none. Value() is meant for a result known to hold one; asked of any
// other it logs the failed check and gives a default value.
template <typename T>
class [[nodiscard]] TResult : public TResultBase {
    static_assert(std::is_default_constructible_v<T>, "a result's value needs a default for Value()'s misuse");

public:
    TResult(T value) : FValue(std::move(value)) {}
    static TResult Failed(QString reason) { return TResult(TResultState::Failed, std::move(reason)); }
    // Failed because a limit of the program was passed; the reason names the limit.
    static TResult Refused(QString reason) { return TResult(TResultState::Failed, std::move(reason), true); }
    // The failure of another result, a refusal staying one.
    static TResult FailedAs(const TResultBase& failure) {
        return TResult(TResultState::Failed, failure.Reason(), failure.IsRefused());
    }
    static TResult Cancelled() { return TResult(TResultState::Cancelled, {}); }

    T& Value() & {
        TAVOMIR_CHECK_OR_RETURN(HasValue(), FValue);
        return FValue;
    }
    const T& Value() const& {
        TAVOMIR_CHECK_OR_RETURN(HasValue(), FValue);
        return FValue;
    }
    T&& Value() && {
        TAVOMIR_CHECK_OR_RETURN(HasValue(), std::move(FValue));
        return std::move(FValue);
    }
    T ValueOr(T fallback) const& { return HasValue() ? FValue : std::move(fallback); }
    T ValueOr(T fallback) && { return HasValue() ? std::move(FValue) : std::move(fallback); }

private:
    TResult(TResultState state, QString reason, bool refused = false)
        : TResultBase(state, std::move(reason), refused) {}

    T FValue{};
};

// Success, or why not: a default-made result succeeded.
template <>
class [[nodiscard]] TResult<void> : public TResultBase {
public:
    TResult() = default;
    static TResult Failed(QString reason) { return TResult(TResultState::Failed, std::move(reason)); }
    static TResult Refused(QString reason) { return TResult(TResultState::Failed, std::move(reason), true); }
    static TResult FailedAs(const TResultBase& failure) {
        return TResult(TResultState::Failed, failure.Reason(), failure.IsRefused());
    }
    static TResult Cancelled() { return TResult(TResultState::Cancelled, {}); }

private:
    TResult(TResultState state, QString reason, bool refused = false)
        : TResultBase(state, std::move(reason), refused) {}
};

}  // namespace tavomir

#pragma once

#include "text/Errors.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace hq {

// Why something was not done, in words for the player.
struct TFailure {
    std::string Message;
};

inline TFailure Failure(std::string message) {
    return {std::move(message)};
}

// The value, or why there is none: for what fails in ordinary use (a file that cannot be
// written), so that the caller shows the message instead of catching.
template <class T = void> class [[nodiscard]] TResult {
public:
    TResult(T value) : state_(std::move(value)) {}            // NOLINT: a value converts
    TResult(TFailure failure) : state_(std::move(failure)) {} // NOLINT: so does a failure

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }
    T& Value() { return std::get<0>(state_); }
    const T& Value() const { return std::get<0>(state_); }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    // Empty when there is a value.
    const std::string& Error() const {
        static const std::string none;
        return Ok() ? none : std::get<1>(state_).Message;
    }

private:
    std::variant<T, TFailure> state_;
};

// Done, or why not.
template <> class [[nodiscard]] TResult<void> {
public:
    TResult() = default;
    TResult(TFailure failure) : error_(std::move(failure.Message)) {} // NOLINT: converts

    bool Ok() const { return !error_; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const {
        static const std::string none;
        return error_ ? *error_ : none;
    }

private:
    std::optional<std::string> error_;
};

// Runs action, which may throw the program's own errors: an EError becomes the failure,
// anything else goes on up.
template <class Action> auto Catching(Action&& action) -> TResult<std::invoke_result_t<Action>> {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Action>>) {
            action();
            return {};
        } else {
            return action();
        }
    } catch (const EError& e) {
        return Failure(e.what());
    }
}

} // namespace hq

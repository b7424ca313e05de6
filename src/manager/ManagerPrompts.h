#pragma once

#include "settings/SettingsFile.h"
#include "text/Errors.h"
#include "text/Result.h"

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace hq {

// The questions and messages of the game manager. The dialog answers them with
// message boxes, the command line with its flags, tests directly.
class IManagerPrompts {
public:
    virtual ~IManagerPrompts() = default;

    // Every yes/no question of the manager asks before it removes something, so No, which
    // leaves everything as it is, is what a window offers as the default.
    virtual bool AskYesNo(const std::string& question) = 0;
    virtual bool AskOkCancel(const std::string& question) = 0;
    virtual void ShowError(const std::string& message) = 0;
    virtual void ShowWarning(const std::string& message) = 0;
};

// Tells what loading settings found.
inline void Tell(IManagerPrompts& prompts, const TSettingsLoad& load) {
    if (!load.Error.empty()) prompts.ShowError(load.Error);
    if (!load.Warning.empty()) prompts.ShowWarning(load.Warning);
}

// Runs action, which returns nothing or a TResult<>, and tells the player when it was not
// done: the EError it threw, or the failure it returned, as "DOING: MESSAGE KEPT". Any
// other exception is a fault of the program, never a problem of a file: ReportFault logs
// it, and the player is told of an internal fault. True when the action was done.
template <class Action>
bool Attempt(IManagerPrompts& prompts, std::string_view doing, Action&& action,
             std::string_view kept = {}) {
    std::string error;
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Action>>) {
            action();
            return true;
        } else {
            const TResult<> result = action();
            if (result) return true;
            error = result.Error();
        }
    } catch (const EError& e) {
        error = e.what();
    } catch (const std::exception& e) {
        prompts.ShowError(ReportFault(doing, e));
        return false;
    }
    prompts.ShowError(DoingText(doing, error, kept));
    return false;
}

} // namespace hq

#pragma once

#include <string>

namespace hq {

// The questions and messages of the game manager. The dialog answers them with
// message boxes, the command line with its flags, tests directly.
class IManagerPrompts {
public:
    virtual ~IManagerPrompts() = default;

    virtual bool AskYesNo(const std::string& question) = 0;
    virtual bool AskOkCancel(const std::string& question) = 0;
    virtual void ShowError(const std::string& message) = 0;
    virtual void ShowWarning(const std::string& message) = 0;
};

} // namespace hq

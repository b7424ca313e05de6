#pragma once

#include "manager/ManagerPrompts.h"

#include <string>

namespace hq {

// The manager's prompts on the command line. Questions are answered by --yes, never on
// standard input; messages go to standard error, and every error shown by any of them
// makes the command's exit status 1 (see ErrorsShown).
class TCliPrompts : public IManagerPrompts {
public:
    explicit TCliPrompts(bool yes) : yes_(yes) {}
    bool AskYesNo(const std::string& question) override { return Answer(question); }
    bool AskOkCancel(const std::string& question) override { return Answer(question); }
    void ShowError(const std::string& message) override;
    void ShowWarning(const std::string& message) override;

    // How many errors the command has shown so far.
    static int ErrorsShown();

private:
    bool Answer(const std::string& question) const;
    bool yes_;
};

} // namespace hq

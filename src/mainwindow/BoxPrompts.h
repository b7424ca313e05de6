#pragma once

#include "controls/Dialogs.h"
#include "manager/ManagerPrompts.h"

namespace hq {

// The game manager's questions and messages as the program's message boxes.
class TBoxPrompts : public IManagerPrompts {
public:
    explicit TBoxPrompts(QWidget* parent) : parent_(parent) {}
    // The manager asks before it removes something: No is the safe answer.
    bool AskYesNo(const std::string& q) override {
        return TMessageBox::YesNo(parent_, Q(q), TAnswer::No);
    }
    bool AskOkCancel(const std::string& q) override { return TMessageBox::OkCancel(parent_, Q(q)); }
    void ShowError(const std::string& m) override { TMessageBox::Error(parent_, Q(m)); }
    void ShowWarning(const std::string& m) override { TMessageBox::Warning(parent_, Q(m)); }

private:
    static QString Q(const std::string& s) { return QString::fromLocal8Bit(s.c_str()); }
    // Not owned: it only serves as the parent of the boxes, so it has to outlive this object.
    QWidget* parent_;
};

} // namespace hq

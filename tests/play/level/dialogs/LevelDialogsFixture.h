#pragma once

#include "frame/MainController.h"
#include "state/User.h"
#include "support/Level.h"
#include "support/Services.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogsController.h"

namespace level {

using frame::Root;
using ui::TypeDialog;

class LevelDialogsTest : public support::LevelTest {
protected:
    static state::User& User() { return Root().User(); }
    static ui::Dialog* Find(TypeDialog type) { return Root().DialogsController().SearchDialogByType(type); }

    /// Until it is open and its opening animations are over.
    void WaitFor(TypeDialog type) {
        WaitForDialog(type);
        Wait(1);
    }
    void TapAndWait(std::string_view control) {
        TapControl(control);
        Wait(1);
    }

    /// The parameters of each such event since the last call for that sink.
    std::vector<platform::Activity::Params> Sent(std::string_view sink, std::string_view name) {
        std::vector<platform::Activity::Params> found;
        for (const platform::Activity& activity : Activities(sink)) {
            if (activity.name == name) found.push_back(activity.params);
        }
        return found;
    }
};

/// Matches event parameters that include this one.
template <class T>
auto With(const char* name, T value) {
    return testing::Contains(testing::Pair(name, platform::Activity::Value(value)));
}

}  // namespace level

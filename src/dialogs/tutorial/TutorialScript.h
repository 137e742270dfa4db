#pragma once

#include <memory>
#include <optional>

#include "dialogs/tutorial/FocusTarget.h"

namespace dialogs {

class TutorialDialog;

/// What one tutorial does besides talking. The base class is a bubble in the middle of a darkened screen.
class TutorialScript : public Object {
public:
    struct BubblePlace {
        Vec2 anchor{0.5f, 0.5f};
        bool left = true;
        /// The tutorial's own y is meant for the base screen height and is stretched to the real one.
        bool scaleY = false;
        /// In place of the tutorial's own position.
        std::optional<Vec2> localPosition;
    };

    /// The script of a tutorial by its name.
    static std::unique_ptr<TutorialScript> Create(std::string_view name, TutorialDialog& dialog);
    explicit TutorialScript(TutorialDialog& dialog) : _dialog(dialog) {}

    virtual void SetUp() {}
    virtual BubblePlace Place() const { return {}; }
    virtual bool Darkens() const { return true; }
    virtual bool FollowsSafeArea() const { return true; }
    /// The bubble has appeared.
    virtual void OnFirstPhrase() {}
    /// A press while the spotlight is at rest: once with `onEmpty` false and, if it is on no button, again with true.
    virtual void OnPress(bool /*onEmpty*/) {}
    virtual void OnBubbleGone() {}

    /// It waits for a press on something that is not there, and so could never end.
    bool IsStuck() const { return _needsTarget && !_target; }
    const FocusTarget& Target() const { return _target; }
    /// Gives back whatever the script has changed on the screen.
    virtual void ReleaseTarget();

protected:
    /// The order of a target inside another dialog.
    static constexpr int AboveAll = 999;

    /// From now on the tutorial cannot do without this target.
    void Aim(Component* target);
    /// Opens the spotlight on the target.
    void Spotlight(Vec2 size, Callback onOpen, Vec2 offset = {}, float time = 0.5f);
    /// Closes the tutorial, and calls `next` once it has gone.
    void CloseThen(Callback next);

    TutorialDialog& _dialog;
    FocusTarget _target;

private:
    bool _needsTarget = false;
};

}  // namespace dialogs

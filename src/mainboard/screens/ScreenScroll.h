#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace mainboard {

class ScreensController;

/// The pager: drags the screens with the finger and snaps to one on release. Fields: `screens`, `safeSwipeDistance`
/// (the dead zone), `needForceToChangeScreen` (the speed of a flick, in pixels a second).
class ScreenScroll final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Unless the change comes `fromNavigationBar`, the bar follows.
    void ChangeScreenById(int id, bool fromNavigationBar, bool smoothly);
    int CurrentScreen() const { return _currentScreen; }

private:
    struct Touch {
        enum class Kind { Undecided, Vertical, Paging };

        Vec2 start, current;
        Kind kind = Kind::Undecided;
        float time = 0;
        /// Averaged since the press; positive towards the next screen.
        float speed = 0;
    };

    void Update() override;
    void Follow(Touch& touch, Vec2 position);
    void Release(const Touch& touch);
    int GetIdNearestScreen(float swipeSpeed) const;
    void CheckNeedMoveContainerToCenterScreen();
    void MoveContainerToPosition(float x, bool needTween);
    float RestingX(int id) const;
    void StartScroll();
    void Scroll() const;
    void EndScroll();

    Ref<ScreensController> _screens;
    float _safeSwipeDistance = 50;
    float _needForceToChangeScreen = 300;
    TweenSlot _moveLTD;
    int _currentScreen = -1;
    bool _scrollNow = false;
    std::optional<Touch> _touch;
};

}  // namespace mainboard

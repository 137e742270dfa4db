#pragma once

#include <vector>

#include "frame/Interactable.h"

namespace mainboard {

class HeaderScreen;

inline constexpr std::string_view InterfaceLayer = "MainBoardInterface";

/// One of the five pages. Its contents are switched off while it is out of view. Fields: `root`, `safeAreaContainer`,
/// `headerScreen` (optional), `dependentObjects` (nodes elsewhere that move and switch with it).
class GameScreen : public frame::Interactable {
public:
    void Describe(Fields& fields) override;

    virtual void Init(float width, float height);
    virtual void OnEnableBoard(bool /*smoothly*/, float /*delay*/) {}
    virtual void OnDisableBoard(bool /*smoothly*/) {}
    virtual void OnStartScroll() {}
    virtual void OnScroll();
    virtual void OnEndScroll();

    Node& SafeAreaContainer() const { return *_safeAreaContainer; }

    bool IsEnable = true;
    bool IsScrolling = false;

protected:
    GameScreen() = default;

    /// Called with every scroll notice while it is in view; `IsEnable` tells the first call from the rest.
    virtual void OnEnableScreen();
    /// Likewise while out of view. It has no effect before the scroll has ended.
    virtual void OnDisableScreen();
    bool GameObjectClickHandler(Node* selectedObj) override;

private:
    void LateUpdate() override { CheckNeedMoveDependentObjects(); }
    void CheckNeedEnableScreen();
    void CheckNeedMoveDependentObjects();
    void SwitchContents(bool on);

    Ref<Node> _safeAreaContainer, _root;
    Ref<HeaderScreen> _headerScreen;
    std::vector<Ref<Node>> _dependentObjects;
};

}  // namespace mainboard

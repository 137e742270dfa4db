#pragma once

#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

// clang-format off
namespace engine { class Camera; }
namespace ui { class Fade; }
namespace farm { class Farm; }
namespace level { class GameBoard; }
namespace mainboard { class MainBoard; }
// clang-format on

namespace frame {

class InfoLabel;

/// Holds everything that is seen, finishes the start-up over counted frames and switches between the two boards.
class MainScene final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Neither does anything before the scene is initialised.
    void EnableMainBoard(bool smoothly, float delay);
    void EnableGameBoard(bool smoothly, float delay);
    bool IsInitialized() const { return _wasSceneInitialize; }
    void CheckNeedEnableBanner();
    /// Where, in its parent's space, `obj` lies just outside the scene on that side.
    Vec2 GetLocalPositionOffScreenByDirection(const Node& obj, Vec2 direction) const;

    Ref<Camera> MainCamera, FarmCamera;
    Ref<farm::Farm> Farm;
    Ref<mainboard::MainBoard> MainBoard;
    Ref<level::GameBoard> GameBoard;
    Ref<Node> DialogLayer;
    Ref<ui::Fade> DialogFade, GlobalFade;
    Ref<Node> FpsCounter, FakeBanner;
    Ref<InfoLabel> Info;
    Ref<Node> Canvas;
    Vec2 SizeScene, SizeDialogLayer;

private:
    void Update() override;
    void InitializeScene();

    bool _wasSceneInitialize = false;
    int _updateCnt = 0;
};

}  // namespace frame

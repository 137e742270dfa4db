#pragma once

#include "frame/Interactable.h"

namespace frame {

enum class StateBoard { None, Loading, Complete, Shuffle, ForceCompleteLevel, Win };
enum class TypeBoard { Main, Game };

/// The main board or the level board. `MainScene` keeps exactly one of them enabled.
class Board : public Interactable {
public:
    virtual void Init() {}
    virtual void OnEnableBoard(bool /*smoothly*/, float /*delay*/) {}
    /// Answers with the seconds that it needs to hide.
    virtual float OnDisableBoard(bool /*smoothly*/) { return 0; }

    bool IsEnable = true;
    bool IsFirstEnable = true;

protected:
    bool KeyPressHandler() override;
    bool GameObjectClickHandler(Node* selectedObj) override {
        return Interactable::GameObjectClickHandler(selectedObj) && IsEnable;
    }
};

}  // namespace frame

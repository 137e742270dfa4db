#pragma once

#include <map>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace state {
class LocationObjectSettings;
}

namespace farm {

class BuilderObject;
class Location;

/// What must happen after paying for an object, in this order.
enum class PostBuildAction { FoundObject, GettingAnimalDialog, PersonDialog };

/// A building or an animal: how it is offered, paid for and welcomed. Fields: `animator`, `icon`.
class LocationObject : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// The node's name in lower case, which is also the name of its settings.
    std::string GetName() const;
    /// Empty when the location's settings lack it.
    Ref<state::LocationObjectSettings> GetObjectSettings() const { return _settings; }
    /// Whether the profile has it.
    bool IsBuilt() const;

    /// Makes its widget, hidden, unless it has one.
    void CreateBuilder();
    void UpdateSafePositionBuilder();
    void RemoveBuilder();
    /// Pays and starts the flight of the stars, or opens the prompt to earn more.
    bool TryBuildObject();

    /// True too for a step that was never due.
    bool CheckCompleteAction(PostBuildAction action) const;
    bool CheckCompleteAllActionsAfterBuild() const;
    void OnCompleteActionPostBuild(PostBuildAction action);

    /// Answers with the seconds after which `onComplete` runs, unless another clip is played first.
    virtual float PlayAnimation(const std::string& clipName, float speed, bool smoothly, Callback onComplete = {});

    /// The widget that offers it, while there is one.
    Ref<farm::BuilderObject> BuilderObject;

protected:
    void Attach(Location& location, Ref<state::LocationObjectSettings> settings);
    void AddPostBuildAction(PostBuildAction action) { _postBuildActions[action] = false; }
    void PlayNextActionAfterBuild();

    /// In the world.
    virtual Vec2 BuilderAnchor() const = 0;
    virtual void OnPaid() = 0;
    virtual void OnStarsArrived() = 0;
    virtual void OnAllActionsComplete() = 0;

    Ref<Location> _parentLocation;
    Ref<Animator> _animator;

private:
    bool IsConversationDue() const;
    void StartConversation();

    Ref<state::LocationObjectSettings> _settings;
    Sprite _icon;
    /// Whether each is done.
    std::map<PostBuildAction, bool> _postBuildActions;
    TweenSlot _animationLtd;
};

}  // namespace farm

/*
 * Declares the portrait that a speech bubble shows for its speaker. Create is the way in: it loads
 * the character's prefab and calls Init, after which the emotion and the sorting can be set.
 * Sorting goes through one SortingGroup.
 */
#pragma once

#include "dialogs/persons/EmotionsPerson.h"
#include "dialogs/persons/NamePerson.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sorting.h"
#include "frame/Vocabulary.h"

namespace dialogs {

/// A character's animated portrait, about 310 pixels across.
class AvatarPerson final : public Component {
public:
    /// Null when the character has no portrait.
    static AvatarPerson* Create(NamePerson name, Node& parent);

    void Describe(Fields& fields) override;
    // The empty position is the local origin, which puts the portrait exactly on its parent node.
    void Init() { GetNode().SetLocalPosition({}); }

    NamePerson GetNamePerson() const { return _namePerson; }
    void SetEmotionsPerson(EmotionsPerson emotion);
    /// Slows to a standstill.
    void StopAnimation();

    void SetSortingLayerAndOrder(std::string_view layer, int order) {
        _sortingGroup->SetSortingLayerAndOrder(layer, order);
    }
    void SetSortingLayer(std::string_view layer) { _sortingGroup->SetSortingLayer(layer); }
    void SetSortingOrder(int order) { _sortingGroup->SetSortingOrder(order); }

private:
    // Comes from the template through Describe; Create does not copy its own argument here.
    NamePerson _namePerson = NamePerson::None;
    Ref<Animator> _animator;
    Ref<SortingGroup> _sortingGroup;
};

}  // namespace dialogs

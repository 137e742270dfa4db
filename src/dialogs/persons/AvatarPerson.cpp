/*
 * Creates a character's portrait from a prefab named after the character, and drives its animator
 * and emotions. The enum names serve as prefab and clip names, so renaming a value of NamePerson
 * or EmotionsPerson means renaming the matching asset as well.
 */
#include "dialogs/persons/AvatarPerson.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Prefab.h"
#include "frame/extensions/Animation.h"

namespace dialogs {

REGISTER_COMPONENT(AvatarPerson);

AvatarPerson* AvatarPerson::Create(NamePerson name, Node& parent) {
    const Prefab prefab(fmt::format("Prefabs/Dialogs/PersonsDialog/Avatars/{}", EnumName(name)));
    auto* avatar = prefab ? prefab.Instantiate<AvatarPerson>(parent) : nullptr;
    if (avatar) avatar->Init();
    return avatar;
}

void AvatarPerson::Describe(Fields& fields) {
    fields("namePerson", _namePerson);
    fields("animator", _animator);
    fields("sortingGroup", _sortingGroup);
}

void AvatarPerson::SetEmotionsPerson(EmotionsPerson emotion) {
    // From a random point, so that two portraits never move in step.
    _animator->Play(EnumName(emotion), Random::Shared().Value());
}

void AvatarPerson::StopAnimation() {
    // No method of this class raises the speed again, so a portrait is stopped only when its
    // phrase is done with.
    frame::ChangeSpeed(*_animator, 0, 2.5f);
}

}  // namespace dialogs

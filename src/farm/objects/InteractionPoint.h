#pragma once

#include "engine/scene/Node.h"
#include "frame/Vocabulary.h"

namespace farm {

class LocationObject;

/// A spot by a building where an animal plays the clip that the node is named after, or from where it looks on.
class InteractionPoint final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Free ground from which the spot is reached in a straight line; the spot itself when the template names none.
    Node& SafePoint() const { return _safePoint ? *_safePoint : GetNode(); }
    /// Whether the building plays its clip of that name too.
    bool NeedPlayAction() const { return _needPlayAction; }

    bool IsEnable = false;
    Ref<farm::LocationObject> LocationObject;

private:
    Ref<Node> _safePoint;
    bool _needPlayAction = false;
};

}  // namespace farm

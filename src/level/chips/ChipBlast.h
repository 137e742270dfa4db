#pragma once

#include "engine/particles/ParticleSystem.h"
#include "frame/Vocabulary.h"

namespace level {

/// The burst where a chip is collected. Fields: `dust`, `star`, `stones`.
class ChipBlast final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetSortingLayerAndOrder(std::string_view layer, int order);
    /// Destroys itself when it is over.
    void Play();

private:
    Ref<ParticleSystem> _dust, _star, _stones;
};

}  // namespace level

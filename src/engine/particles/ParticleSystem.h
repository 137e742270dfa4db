#pragma once

#include <span>

#include "engine/particles/ParticleSettings.h"
#include "engine/render/Graphic.h"

namespace engine {

/// Emits and draws small sprites; the fields are those of `ParticleSettings`. `Play`, `Stop`, `Clear` and `Simulate`
/// also reach the systems on the nodes below. Switching it off removes its particles.
class ParticleSystem final : public Graphic {
public:
    struct Particle {
        /// In the node's space, or in the world for a world-space system.
        Vec2 position, velocity;
        Vec2 size;
        float rotation = 0, spin = 0, flutter = 0;
        float startLifetime = 0;
        float remainingLifetime = 0;
        Sprite sprite;
        Color color;
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Starts emitting, unless it already is.
    void Play();
    /// Stops emitting; live particles go on.
    void Stop();
    void Clear();
    /// Advances by that much at once, without restarting.
    void Simulate(float seconds);

    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    /// The live particles; they may be changed in place.
    std::span<Particle> Particles() { return _particles; }
    ParticleSettings& Settings() { return _settings; }

private:
    void Animate() override;
    void BuildMesh(Mesh& mesh) override;
    void StartEmitting();
    void RemoveParticles();
    void AdvanceInSteps(float seconds);
    void Advance(float seconds);
    void EmitFor(float seconds);
    /// Spreads them along the way that the node has just come.
    void Emit(int count, Vec2 travelled);
    Particle MakeParticle() const;
    std::vector<ParticleSystem*> Family() const;

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    /// Since emission began; negative during the delay.
    double _time = 0;
    int _cyclesBegun = 0;
    /// The fraction of a particle that is owed.
    float _owed = 0;
    std::optional<Vec2> _lastPosition;
};

}  // namespace engine

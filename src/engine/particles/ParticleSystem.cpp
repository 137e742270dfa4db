/*
 * Emits, moves and draws sprite particles. `Animate` cuts the frame's time into short steps; each
 * step moves and ages the living particles, drops the expired ones and then lets `EmitFor` work
 * out how many are due, which `Emit` creates through `MakeParticle`. `BuildMesh` turns the list
 * into sprites, so whatever changes the list marks the vertices dirty. Play, Stop, Clear and
 * Simulate act on the whole family of systems.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float LongestStep = 1.f / 20;

/// Apart from the game's source, so that tuning an effect never changes how a level is dealt.
Random dice;

float Roll(ParticleSettings::Range range) {
    return dice.Range(range.x, range.y);
}

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Graphic::Describe(fields);
    _settings.Describe(fields);
}

void ParticleSystem::OnEnable() {
    if (_settings.playOnEnable) StartEmitting();
}

void ParticleSystem::OnDisable() {
    _isEmitting = false;
    RemoveParticles();
}

void ParticleSystem::RemoveParticles() {
    _particles.clear();
    SetVerticesDirty();
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return GetNode().GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) system->StartEmitting();
}

// Ends emission only; living particles play out their lifetimes.
void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) system->_isEmitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) system->RemoveParticles();
}

void ParticleSystem::Simulate(float seconds) {
    for (ParticleSystem* system : Family()) system->AdvanceInSteps(seconds);
}

void ParticleSystem::StartEmitting() {
    // A system that is already emitting keeps its clock and its cycles.
    if (std::exchange(_isEmitting, true)) return;
    // The delay is negative time: `EmitFor` emits nothing until the clock reaches 0.
    _time = -_settings.delay;
    _cyclesBegun = 0;
    _owed = 0;
    // Nothing is emitted before the next frame, by when a new effect has been put in its place.
    _lastPosition.reset();
}

void ParticleSystem::Animate() {
    // `EmitFor` fills `_lastPosition`, so an empty one marks a fresh start and the prewarm runs
    // once for it. It covers the longest lifetime.
    if (_settings.prewarm && _isEmitting && !_lastPosition) AdvanceInSteps(_settings.lifetime.y);
    AdvanceInSteps(Time::Delta());
}

void ParticleSystem::AdvanceInSteps(float seconds) {
    // A frame of 0.12 s becomes steps of 0.05, 0.05 and 0.02.
    for (; seconds > 0 && IsPlaying(); seconds -= LongestStep) Advance(std::min(seconds, LongestStep));
}

void ParticleSystem::Advance(float seconds) {
    // The exponential makes damping independent of step length: two steps of 0.05 s slow a
    // particle as much as one of 0.1 s.
    const float damping = std::exp(-_settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.velocity.y -= _settings.gravity * seconds;
        particle.velocity *= damping;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.remainingLifetime -= seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    // Comes after the removal, so that expired particles free their room under `maxParticles` and
    // new ones are not aged in the step that creates them.
    if (_isEmitting) EmitFor(seconds);
    SetVerticesDirty();
}

void ParticleSystem::EmitFor(float seconds) {
    const Vec2 position = GetNode().Position();
    // Updated even during the delay, so that distance covered then is not paid out in particles
    // later. The first call after a start counts no travel.
    const Vec2 travelled = position - std::exchange(_lastPosition, position).value_or(position);
    _time += seconds;
    if (_time < 0) return;

    // With a duration of 2, a looping system at time 4.5 is due 1 + 2 = 3 cycles, and each one not
    // yet begun gets its burst.
    const int cyclesDue = _settings.loop ? 1 + static_cast<int>(_time / _settings.duration) : 1;
    for (; _cyclesBegun < cyclesDue; ++_cyclesBegun) Emit(_settings.burst, {});

    // The fraction is carried over: a rate of 30 over 0.05 s owes 1.5, so one particle appears now
    // and 0.5 waits.
    _owed += _settings.rate * seconds;
    if (_settings.spacing > 0) _owed += glm::length(travelled) / _settings.spacing;
    const int count = static_cast<int>(_owed);
    _owed -= static_cast<float>(count);
    Emit(count, travelled);

    _isEmitting = _settings.loop || _time < _settings.duration;
}

void ParticleSystem::Emit(int count, Vec2 travelled) {
    if (_settings.sprites.empty()) return;
    // Bursts and steady emission share this limit; without room the count is not positive and the
    // loop does not run.
    count = std::min(count, _settings.maxParticles - static_cast<int>(_particles.size()));
    for (int i = 0; i < count; ++i) {
        Particle& particle = _particles.emplace_back(MakeParticle());
        if (!_settings.worldSpace) continue;
        const Affine& world = GetNode().World();
        // Spreads the new particles back along the path of this step: four of them lie 0, 1/4, 1/2
        // and 3/4 of the way back, which avoids clumps behind a fast node.
        particle.position = world * particle.position - travelled * (static_cast<float>(i) / count);
        particle.velocity = world.Direction(particle.velocity);
        // World-space particles take on the node's scale here, once, at birth.
        particle.size *= glm::length(world.y);
    }
}

ParticleSystem::Particle ParticleSystem::MakeParticle() const {
    using Shape = ParticleSettings::Shape;
    const ParticleSettings& settings = _settings;

    const Vec2 outwards = Rotate({1, 0}, Roll({0, 360}));
    Vec2 place = outwards;
    // The square root keeps the density even: a quarter of the disc's area lies within half its
    // radius, and the root of 0.25 is 0.5.
    if (settings.shape == Shape::Circle) place *= std::sqrt(dice.Value());
    if (settings.shape == Shape::Box) place = {Roll({-1, 1}), Roll({-1, 1})};
    // In a box the outward heading is a random angle unrelated to the place.
    const Vec2 heading =
        settings.direction ? Rotate({1, 0}, *settings.direction + settings.spread * Roll({-0.5f, 0.5f})) : outwards;

    const Sprite sprite = dice.Pick(settings.sprites);
    const float width = Roll(settings.startSize);
    const float lifetime = Roll(settings.lifetime);
    // `place` runs from -1 to 1 on each axis, hence half the shape's size.
    return {.position = place * settings.shapeSize / 2.f,
            .velocity = heading * Roll(settings.speed),
            .size = width > 0 ? sprite.Size() * (width / sprite.Size().x) : sprite.Size(),
            .rotation = Roll(settings.startRotation),
            .spin = Roll(settings.spin),
            .flutter = Roll(settings.flutter),
            .startLifetime = lifetime,
            .remainingLifetime = lifetime,
            .sprite = sprite,
            .color = settings.colors.empty() ? Color() : dice.Pick(settings.colors)};
}

void ParticleSystem::BuildMesh(Mesh& mesh) {
    mesh.inWorld = _settings.worldSpace;
    for (const Particle& particle : _particles) {
        const float age = particle.startLifetime - particle.remainingLifetime;
        const float life = InverseLerp(0, particle.startLifetime, age);
        const float scale = OverLife(_settings.sizeOverLife, life, 1.f);
        // Squashes the width as if the sprite turned about its vertical axis: at half a turn the
        // cosine is -1 and it appears mirrored.
        const float facing = std::cos(glm::radians(360 * particle.flutter * age));
        const Affine place{Rotate({scale * facing, 0}, particle.rotation), Rotate({0, scale}, particle.rotation),
                           particle.position};
        const Color color = particle.color * _settings.tint.At(life);
        mesh.AddSprite(particle.sprite, Rect::Around({}, particle.size), place, color);
    }
}

}  // namespace engine

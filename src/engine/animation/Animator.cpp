/*
 * Plays clips on several layers at once and writes their values to nodes through one binding per
 * channel. Each frame first turns waiting triggers into clips, then advances the layers and
 * collects the events they pass, then writes the pose, and last delivers the events. The player
 * marks the pose stale when a clip is entered or advances, and writes nothing while it is not.
 * Bindings are made in OnCreate, and a clip can be entered only after that.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Binding.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Animator);

// Holds the playback state. `bindings` runs parallel to the channels of `clips`, so a track's
// channel number indexes both.
class Animator::Player {
public:
    struct Layer {
        const Clip* clip = nullptr;
        float time = 0;
        /// From 0 to 1 while the pose moves over to the clip.
        float blend = 1;
        /// Until the first step, so that events at the very start are not missed.
        bool fresh = false;
    };

    // Puts a clip on its layer and makes that layer the owner of the channels it animates. With
    // blending, the pose starts from the values at this moment and moves over to the clip.
    void Enter(const Clip& clip, float time, bool blend) {
        layers[clip.layer] = {&clip, time, blend && clip.blend > 0 ? 0.f : 1.f, true};
        for (const Track& track : clip.tracks) bindings[track.channel].layer = clip.layer;
        // Includes channels that the layer kept from an earlier clip and the new one does not
        // animate, so these blend back to rest instead of jumping.
        for (Binding& binding : bindings) {
            if (binding.layer == clip.layer) binding.blendFrom = binding.Current();
        }
        _poseIsStale = true;
    }

    void FireTriggers() {
        // A trigger without a target stays in the list and is tried again next frame, which is how
        // it waits for a transition to allow it.
        std::erase_if(triggers, [this](const std::string& trigger) {
            const Clip* target = TargetOf(trigger);
            if (target) Enter(*target, 0, true);
            return target != nullptr;
        });
    }

    /// Adds the events that were passed to `due`.
    void Advance(Layer& layer, float seconds, std::vector<const Clip::Event*>& due) {
        const Clip& clip = *layer.clip;
        // A clip that has ended and is fully blended in leaves the pose alone, so other code may
        // move the nodes.
        const bool holding = !layer.fresh && layer.time >= clip.length && layer.blend >= 1;
        if (holding) return;
        _poseIsStale = true;
        // No division by zero: a blend below 1 is set by Enter only for a clip with a positive
        // blend time.
        if (layer.blend < 1) layer.blend = std::min(layer.blend + seconds / clip.blend, 1.f);

        const bool fresh = std::exchange(layer.fresh, false);
        const float from = layer.time, to = from + seconds;
        for (const Clip::Event& event : clip.events) {
            // The start of the step is excluded, as the step before covered it, except for a fresh
            // clip.
            const bool passed = (event.time > from || (fresh && event.time == from)) && event.time <= to;
            // Catches events after the wrap of a loop: in a clip of length 1, a step from 0.9 to
            // 1.1 passes an event at 0.05, since 1.05 is within 1.1. An event is added at most
            // once per step, however long that is.
            if (passed || (clip.loop && event.time + clip.length <= to)) due.push_back(&event);
        }
        layer.time = clip.loop ? std::fmod(to, clip.length) : std::min(to, clip.length);
        if (const Clip* next = to >= clip.length ? clips->Find(clip.next) : nullptr) {
            // Writes the final pose of the ending clip first, because Enter takes the current
            // values as the start of the blend. Without this the blend would begin from the
            // previous frame's pose.
            Pose();
            Enter(*next, 0, true);
        }
    }

    void Pose() {
        if (!std::exchange(_poseIsStale, false)) return;
        for (const Layer& layer : layers) {
            if (!layer.clip) continue;
            // Where clips on two layers animate the same channel, the later layer's value replaces
            // the earlier one.
            for (const Track& track : layer.clip->tracks) bindings[track.channel].wanted = track.ValueAt(layer.time);
        }
        for (size_t i = 0; i < bindings.size(); ++i) {
            Binding& binding = bindings[i];
            const Channel& channel = clips->channels[i];
            // Taking the value also empties it for the next pose; a channel that no playing clip
            // set goes to its rest value.
            const float value = std::exchange(binding.wanted, std::nullopt).value_or(binding.Rest());
            // A switch has no halfway value, so it changes at once.
            const float blend = channel.IsSwitch() ? 1 : layers[binding.layer].blend;
            float gap = binding.blendFrom - value;
            // Blends the short way round: from 350 to 10 the gap of 340 becomes -20, so the blend
            // runs from -10 up to 10 instead of turning back through 180.
            if (channel.property == Property::Rotation) gap = std::remainder(gap, 360.f);
            binding.Write(value + gap * (1 - blend), *clips);
        }
    }

    std::shared_ptr<const Clips> clips = std::make_shared<Clips>();
    std::vector<Binding> bindings;
    std::array<Layer, Clips::Layers> layers;
    std::vector<std::string> triggers;

private:
    // The first transition for the trigger with a playing source decides, and an empty source
    // matches whatever plays. If transitions name the trigger but none fits, the result is null
    // and the trigger waits. If none names it, the trigger is taken as a clip name.
    const Clip* TargetOf(const std::string& trigger) const {
        bool limited = false;
        for (const Transition& transition : clips->transitions) {
            if (transition.trigger != trigger) continue;
            limited = true;
            const auto isSource = [&](const Layer& layer) { return layer.clip && layer.clip->name == transition.from; };
            if (transition.from.empty() || std::ranges::any_of(layers, isSource)) return clips->Find(transition.to);
        }
        return limited ? nullptr : clips->Find(trigger);
    }

    bool _poseIsStale = false;
};

Animator::Animator() : _player(std::make_unique<Player>()) {}

Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    std::string path;
    fields("clips", path);
    fields("speed", _speed);
    fields("start", _start);
    fields("randomStart", _randomStart);
    fields("keepState", _keepState);
    // A failed load keeps the empty set made with the player, so later lookups find nothing
    // instead of meeting a null pointer.
    if (auto clips = Clips::Load(path)) {
        _player->clips = std::move(clips);
    } else {
        fields.Report("has no clips");
    }
    if (!_start.empty() && !HasClip(_start)) fields.Report("has no clip '" + _start + "' to start with");
}

void Animator::OnCreate() {
    // Must precede Restart, since entering a clip indexes the bindings by channel.
    for (const Channel& channel : _player->clips->channels) _player->bindings.emplace_back(channel, GetNode());
    Restart();
}

void Animator::OnDisable() {
    if (!_keepState) Restart();
}

// Drops waiting triggers and fills the layers afresh without blending. The nodes change at the
// next pose, not here.
void Animator::Restart() {
    _player->triggers.clear();
    _player->layers = {};
    const auto start = [this](const Clip& clip) {
        _player->Enter(clip, _randomStart && clip.loop ? Random::Shared().Value() * clip.length : 0, false);
    };
    if (const Clip* first = _player->clips->Find(_start)) start(*first);
    // A layer still empty gets its first clip in file order; the layer of the start clip is
    // already taken.
    for (const Clip& clip : _player->clips->clips) {
        if (!_player->layers[clip.layer].clip) start(clip);
    }
}

void Animator::Play(std::string_view clip, float normalizedTime) {
    const Clip* found = _player->clips->Find(clip);
    // Before OnCreate the bindings do not exist yet, and entering a clip would index past their
    // end.
    if (!found || _player->bindings.size() != _player->clips->channels.size()) return;
    _player->Enter(*found, Clamp01(normalizedTime) * found->length, false);
    // Shows the jump immediately instead of at the next animation stage.
    _player->Pose();
}

void Animator::SetTrigger(std::string_view trigger) {
    // Removing it first keeps a trigger from being queued twice, so setting it again does not fire
    // it twice.
    ResetTrigger(trigger);
    _player->triggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(_player->triggers, trigger);
}

void Animator::ResetAllTriggers() {
    _player->triggers.clear();
}

float Animator::ClipLength(std::string_view clip) const {
    const Clip* found = _player->clips->Find(clip);
    return found ? found->length : 0;
}

bool Animator::HasClip(std::string_view clip) const {
    return _player->clips->Find(clip) != nullptr;
}

std::vector<std::string> Animator::ClipNames() const {
    std::vector<std::string> names;
    for (const Clip& clip : _player->clips->clips) names.push_back(clip.name);
    return names;
}

std::string_view Animator::CurrentClip(int layer) const {
    // A layer number out of range throws, as `at` checks it.
    const Clip* clip = _player->layers.at(layer).clip;
    return clip ? clip->name : std::string_view();
}

void Animator::Animate() {
    _player->FireTriggers();
    std::vector<const Clip::Event*> due;
    for (Player::Layer& layer : _player->layers) {
        // A negative speed counts as 0, so clips stand still and do not run backwards.
        if (layer.clip) _player->Advance(layer, Time::Delta() * std::max(_speed, 0.f), due);
    }
    _player->Pose();

    // Delivered after the pose is written, so handlers see the new pose and may start other clips
    // without disturbing the loop over the layers.
    for (const Clip::Event* event : due) {
        bool taken = false;
        // An event climbs from this node to the root until a component takes it, and delivery
        // stops if a handler destroys this animator.
        for (Node* node = &GetNode(); node && !taken && IsAlive(); node = node->Parent()) {
            // The size is read again on every pass because a handler may change the component
            // list.
            for (size_t i = 0; i < node->Components().size() && !taken; ++i) {
                Component& component = *node->Components()[i];
                taken = component.IsAlive() && component.OnAnimationEvent(event->name, event->argument);
            }
        }
    }
}

}  // namespace engine

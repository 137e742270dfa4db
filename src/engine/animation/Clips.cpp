/*
 * Reads an animation file into a set of clips and samples its tracks. Load goes through a cache
 * and hands the parsed root to ClipsReader, which first copies the set named by `from`, then adds
 * clips and transitions. Clip names are checked last, because one may refer to a clip further
 * down. Tracks and sprite keys hold indexes into the channels and sprites, so those lists only
 * grow at the end during reading.
 */
#include "engine/animation/Clips.h"

#include "engine/resources/AssetCache.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

/// Reads the records of a file into the set of clips that they belong to.
class ClipsReader {
public:
    explicit ClipsReader(Clips& set) : _set(set) {}

    void Read(const Element& root) {
        if (const Attribute* from = root.Find("from")) {
            if (const auto base = Clips::Load(from->value)) {
                // A copy, because the cached base is shared. It replaces the whole set and so has
                // to come before the elements; the indexes in its tracks stay valid because new
                // channels and sprites go after its own.
                _set = *base;
            } else {
                from->origin.Report("cannot build on '" + from->value + "'");
            }
        }
        for (const Element& element : root.children) {
            if (element.tag == "Clip") {
                ReadClip(element);
            } else if (element.tag == "Transition") {
                Fields fields(element);
                Transition& transition = _set.transitions.emplace_back();
                fields("trigger", transition.trigger);
                fields("from", transition.from);
                fields("to", transition.to);
                _targets.emplace_back(transition.to, element.origin);
            } else {
                element.origin.Report("unknown element <" + element.tag + ">");
            }
        }
        for (const auto& [name, origin] : _targets) {
            if (!_set.Find(name)) origin.Report("no clip '" + name + "'");
        }
    }

private:
    void ReadClip(const Element& element) {
        auto place = std::ranges::find(_set.clips, element.Value("name"), &Clip::name);
        Clip& clip = place == _set.clips.end() ? _set.clips.emplace_back() : *place;
        const Element own{element.tag, element.attributes, {}, element.origin};
        Fields fields(own);
        bool extend = false;
        fields("extend", extend);
        // A clip of a known name, such as one from the base, is emptied here and so replaced. With
        // `extend` it keeps its tracks and events, and new ones are added behind them.
        if (!extend) clip = {};
        fields("name", clip.name);
        fields("length", clip.length);
        fields("loop", clip.loop);
        fields("next", clip.next);
        fields("blend", clip.blend);
        fields("layer", clip.layer);
        if (clip.length <= 0 || clip.layer < 0 || clip.layer >= Clips::Layers) {
            fields.Report("needs a length above 0 and a layer of 0 or 1");
            // Keeps the name, so that references to the clip still resolve, and resets the rest to
            // defaults. The children are still read into it.
            clip = {clip.name};
        }
        if (!clip.next.empty()) _targets.emplace_back(clip.next, element.origin);

        for (const Element& child : element.children) {
            if (child.tag == "Track") {
                ReadTrack(child, clip);
            } else if (child.tag == "Event") {
                Fields eventFields(child);
                Clip::Event& event = clip.events.emplace_back();
                eventFields("time", event.time);
                eventFields("name", event.name);
                eventFields("argument", event.argument);
            } else {
                child.origin.Report("unknown element <" + child.tag + ">");
            }
        }
    }

    void ReadTrack(const Element& element, Clip& clip) {
        Fields fields(element);
        Channel channel{.origin = element.origin};
        std::vector<std::string> nodes{""};
        std::string text;
        Ease ease = Ease::InOutSine;
        fields("node", nodes);
        fields("property", channel.property);
        fields("optional", channel.optional);
        fields("ease", ease);
        fields("keys", text);

        std::vector<Track::Key> keys;
        for (const std::string_view key : Split(Trim(text), ";")) {
            if (!ReadKey(key, channel, keys.emplace_back(Track::Key{.ease = ease}))) {
                return fields.Report("cannot use the key '" + std::string(Trim(key)) + "'");
            }
        }
        // Equal times pass and make a jump: with keys 0:0, 1:5 and 1:9 the value moves towards 5
        // and is 9 from time 1 on.
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Track::Key::time)) {
            return fields.Report("needs keys in order of time");
        }

        const std::vector<Property> properties = channel.property == Property::Scale
                                                     ? std::vector{Property::ScaleX, Property::ScaleY}
                                                     : std::vector{channel.property};
        // Each pair of node and property gets its own track with a copy of the keys: two nodes
        // with Scale make four tracks.
        for (const std::string& node : nodes) {
            for (const Property property : properties) {
                channel.node = node;
                channel.property = property;
                clip.tracks.push_back({IndexOf(channel), keys});
            }
        }
    }

    // The optional third word is an ease, which shapes the way into this key from the one before.
    // `0.5:10` gives time 0.5 and value 10 with the track's ease.
    bool ReadKey(std::string_view text, const Channel& channel, Track::Key& key) {
        const std::vector<std::string_view> words = Split(text, ": \t\r\n");
        if (words.size() < 2 || words.size() > 3 || !ParseValue(words[0], key.time)) return false;
        if (words.size() == 3 && !ParseValue(words[2], key.ease)) return false;
        if (channel.IsSwitch()) key.ease = Ease::Step;
        if (channel.property != Property::Sprite) return ParseValue(words[1], key.value);
        // The index that the sprite added on the next line gets: 3 when the list holds three.
        key.value = static_cast<float>(_set.sprites.size());
        return ParseValue(words[1], _set.sprites.emplace_back());
    }

    // The first use of a node and property adds the channel. Later ones share it, so the
    // `optional` and origin of the first are kept.
    size_t IndexOf(const Channel& channel) {
        const auto found = std::ranges::find_if(_set.channels, [&](const Channel& known) {
            return known.node == channel.node && known.property == channel.property;
        });
        const size_t index = found - _set.channels.begin();
        if (found == _set.channels.end()) _set.channels.push_back(channel);
        return index;
    }

    Clips& _set;
    std::vector<std::pair<std::string, Origin>> _targets;
};

}  // namespace

// Needs at least one key, which ReadTrack ensures. Times outside the keys get the value of the
// nearest one. Between linear keys 0:0 and 2:10, time 0.5 is a quarter of the way and gives 2.5.
float Track::ValueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

std::shared_ptr<const Clips> Clips::Load(const std::string& path) {
    static AssetCache<Clips> cache;
    return cache.Get(path, [&]() -> std::shared_ptr<const Clips> {
        const std::optional<Element> root = Element::Load(path);
        if (!root) return nullptr;
        auto set = std::make_shared<Clips>();
        ClipsReader(*set).Read(*root);
        return set;
    });
}

const Clip* Clips::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

}  // namespace engine

/*
 * Finds sprites by name in atlas files and reads their pixels on demand. The first request for a
 * name reads the index of its atlas into the catalogue; a Sprite is then just a pointer to a
 * SpriteData entry, whose Pixels goes back to the file. Entries are never freed, so these pointers
 * stay good even after the asset folders change and the names are looked up afresh.
 */
#include "engine/render/Sprite.h"

#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/Logger.h"
#include "engine/render/SpriteData.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

constexpr int DeepestLevel = 4;

/// The sprites of the atlases asked for so far.
class Catalogue : public Object {
public:
    static Catalogue& Get() {
        static Catalogue catalogue;
        return catalogue;
    }

    // The atlas is the part before the first slash: "Icons/coin" is looked for in "Icons". It is
    // noted before its index is read, so an absent or damaged atlas is not tried again until the
    // folders change.
    const SpriteData* Find(std::string_view name) {
        const std::string_view atlas = name.substr(0, name.find('/'));
        if (!_atlases.contains(atlas)) ReadIndex(*_atlases.emplace(atlas).first);
        const auto found = _byName.find(name);
        return found == _byName.end() ? nullptr : found->second;
    }

private:
    Catalogue() {
        // Only the lookup is forgotten. Sprites handed out earlier keep their old data, while a
        // new Load reads the index again and makes new entries.
        Resources::OnFoldersChanged.Subscribe(this, [this] {
            _atlases.clear();
            _byName.clear();
        });
    }

    void ReadIndex(const std::string& atlasName) {
        const auto path = Resources::Locate("Sprites/" + atlasName + ".atlas");
        if (!path) return;
        std::ifstream file(*path, std::ios::binary);
        const auto read = [&](auto& value) { return bool(file.read(reinterpret_cast<char*>(&value), sizeof value)); };
        atlas::Header header;
        bool sound = read(header) && header.version == atlas::Version;
        // Reading stops at the first bad record, but the sprites before it stay usable.
        for (uint32_t i = 0; sound && i < header.spriteCount; ++i) {
            atlas::Record record;
            sound = read(record) && record.width > 0 && record.height > 0 &&
                    record.pixelWidth - 1 < atlas::LargestSide && record.pixelHeight - 1 < atlas::LargestSide;
            if (!sound) break;
            const SpriteData& sprite = _sprites.emplace_back(record, *path);
            // The key is a view of the entry's own name, which stays in place because the deque
            // only grows at its end.
            _byName[sprite.name] = &sprite;
        }
        if (!sound) Logger::Error(path->string() + ": the atlas is damaged or of another version");
    }

    std::set<std::string, std::less<>> _atlases;
    std::map<std::string_view, const SpriteData*> _byName;
    /// Never shrinks: sprites point into it.
    std::deque<SpriteData> _sprites;
};

}  // namespace

// The atlas measures y from the top and the engine from the bottom, so pivot and content are
// flipped: in a sprite 10 high, content from 2 to 7 becomes 3 to 8. `size` must be declared before
// the members computed from it. A name that fills its whole field has no terminator, hence
// strnlen.
SpriteData::SpriteData(const atlas::Record& record, std::filesystem::path atlasFile)
    : name(record.name, strnlen(record.name, sizeof record.name)),
      size(record.width, record.height),
      pivot(record.pivot[0] / size.x, 1 - record.pivot[1] / size.y),
      slice{record.slice[0], record.slice[1], record.slice[2], record.slice[3]},
      content{{record.content[0], size.y - record.content[3]}, {record.content[2], size.y - record.content[1]}},
      _file(std::move(atlasFile)),
      _stored{record.levels[0], record.levels[1]} {
    width = record.pixelWidth;
    height = record.pixelHeight;
    opaque = record.opaque;
    lastLevel = DeepestLevel;
}

// `size` is taken from the bitmap before `_made`, declared later, moves it away. `lastLevel` stays
// 0, as there is only one level.
SpriteData::SpriteData(Bitmap pixels) : size(pixels.width, pixels.height), content{{}, size}, _made(std::move(pixels)) {
    width = _made.width;
    height = _made.height;
}

// Starts from the stored level nearest to the one asked for and halves the rest of the way: level
// 3 takes two halvings from stored level 1, or three from level 0 when the atlas has no second
// one. Sides round up, so a width of 5 is stored as 3 at level 1. Damaged data gives a bitmap of 1
// by 1.
Bitmap SpriteData::Pixels(int level) const {
    if (_file.empty()) return _made;
    int stored = level > 0 && _stored[1].size > 0 ? 1 : 0;
    std::string data(_stored[stored].size, 0);
    std::ifstream(_file, std::ios::binary).seekg(_stored[stored].offset).read(data.data(), std::ssize(data));
    auto pixels = Bitmap::Decompress(data, (width + stored) >> stored, (height + stored) >> stored);
    if (!pixels) {
        Logger::Error(_file.string() + ": the pixels of " + name + " are damaged");
        return {1, 1};
    }
    for (; stored < level; ++stored) pixels = pixels->Halved();
    return std::move(*pixels);
}

Sprite Sprite::Load(std::string_view name) {
    Sprite sprite;
    sprite._data = Catalogue::Get().Find(name);
    if (!sprite) Resources::Missing.emplace(name);
    return sprite;
}

// Each call adds an entry, so two sprites made from equal pixels do not compare equal.
Sprite Sprite::FromPixels(Bitmap pixels) {
    static std::deque<SpriteData> made;
    Sprite sprite;
    sprite._data = &made.emplace_back(std::move(pixels));
    return sprite;
}

bool Sprite::Exists(std::string_view name) {
    return Catalogue::Get().Find(name) != nullptr;
}

const std::string& Sprite::Name() const {
    return Data().name;
}

Vec2 Sprite::Size() const {
    // An empty sprite has size 0 here, although the white square that Data gives for it is 1 by 1.
    return _data ? _data->size : Vec2();
}

Vec2 Sprite::Pivot() const {
    return Data().pivot;
}

const SpriteData& Sprite::Data() const {
    static const SpriteData white;
    return _data ? *_data : white;
}

// On an unknown name the value is still overwritten, with an empty sprite, and Load notes the name
// as missing.
bool ParseValue(std::string_view text, Sprite& value) {
    value = text.empty() ? Sprite() : Sprite::Load(text);
    return text.empty() || value;
}

}  // namespace engine

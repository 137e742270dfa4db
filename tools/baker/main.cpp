// Bakes every SVG below a folder into one atlas per sub-folder: orvanta-baker SOURCES OUTPUT

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>
#include <vector>

#include "BakedSprite.h"
#include "Files.h"

namespace baker {
namespace {

namespace fs = std::filesystem;
using engine::atlas::Header;
using engine::atlas::Record;

// `baked` is empty until Bake fills it, and stays empty when rendering fails, which WriteAtlas
// takes as a reason to write nothing.
struct Source {
    fs::path file;
    std::string name, svg;
    std::optional<BakedSprite> baked;
};

using Atlases = std::map<std::string, std::vector<Source>>;

// Atomic because the workers report through Fail as well. BakeFolder reads it after they have been
// joined.
std::atomic<bool> failed;

void Fail(const fs::path& file, std::string_view reason) {
    fmt::print(stderr, "{}: error: {}\n", file.string(), reason);
    failed = true;
}

/// Rendered pictures are kept by content outside the build folder, so that a clean build or another checkout reuses
/// them.
fs::path CacheFolder(const fs::path& output) {
    // An empty XDG_CACHE_HOME counts as unset.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) return fs::path(cache) / "orvanta/sprites";
    if (const char* home = std::getenv("HOME")) return fs::path(home) / ".cache/orvanta/sprites";
    return output / "../../sprite-cache";
}

Atlases FindSources(const fs::path& folder) {
    Atlases atlases;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.path().extension() != ".svg") continue;
        // The part before the first slash picks the atlas: SOURCES/farm/barn/door.svg gets the
        // name "farm/barn/door" and goes into "farm".
        const std::string name = entry.path().lexically_relative(folder).replace_extension().generic_string();
        const size_t slash = name.find('/');
        // A name that fills the whole array is refused too, because the copy in WriteAtlas adds no
        // terminating zero.
        if (slash == name.npos) {
            Fail(entry.path(), "a picture belongs in the folder of an atlas");
        } else if (name.size() >= sizeof Record::name) {
            Fail(entry.path(), "the name is too long");
        } else {
            atlases[name.substr(0, slash)].push_back({entry.path(), name, ReadFile(entry.path())});
        }
    }
    // Directories are listed in no fixed order. Without sorting, the hash and the order of the
    // records could change between runs over the same pictures.
    for (auto& [name, sources] : atlases) std::ranges::sort(sources, {}, &Source::name);
    return atlases;
}

Header HeaderFor(const std::vector<Source>& sources) {
    Header header{.spriteCount = uint32_t(sources.size())};
    // The running hash seeds the name's hash, and that seeds the picture's, so renaming or editing
    // a picture changes the result.
    for (const Source& source : sources) header.sourceHash = Hash(source.svg, Hash(source.name, header.sourceHash));
    return header;
}

bool IsUpToDate(const fs::path& atlas, const std::vector<Source>& sources) {
    // A missing atlas leaves these zeros in place. They cannot match, since an atlas in the map
    // has at least one picture and so a count above zero.
    std::string stored(sizeof(Header), 0);
    std::ifstream(atlas, std::ios::binary).read(stored.data(), std::ssize(stored));
    return stored == BytesOf(HeaderFor(sources));
}

void Bake(Source& source, const fs::path& cache) {
    // The name is left out of the key, so equal pictures share an entry. A new format version
    // misses the old entries.
    const fs::path cached = cache / fmt::format("{}-{:016x}", engine::atlas::Version, Hash(source.svg));
    source.baked = BakedSprite::Deserialize(ReadFile(cached));
    if (source.baked) return;
    std::string error;
    source.baked = BakedSprite::FromSvg(source.svg, error);
    if (!source.baked) return Fail(source.file, error);
    ReplaceFile(cached, source.baked->Serialize());  // Without a cache, baking is only slower.
}

void BakeInParallel(Atlases& atlases, const fs::path& cache) {
    std::vector<Source*> queue;
    for (auto& [name, sources] : atlases) {
        for (Source& source : sources) queue.push_back(&source);
    }
    // `next` and `queue` are declared before `workers`, so the threads are joined before what they
    // refer to is destroyed.
    std::atomic<size_t> next;
    // hardware_concurrency may answer 0 when it does not know.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // The increment hands out an index once, so no two workers touch the same Source.
            for (size_t i; (i = next++) < queue.size();) Bake(*queue[i], cache);
        });
    }
}

void WriteAtlas(const fs::path& atlas, const std::vector<Source>& sources) {
    std::string index(BytesOf(HeaderFor(sources))), data;
    const size_t dataStart = sizeof(Header) + sources.size() * sizeof(Record);
    for (const Source& source : sources) {
        // One failed picture keeps the old atlas. Its header still differs from the sources, so
        // the next run tries again.
        if (!source.baked) return;
        Record record = source.baked->record;
        source.name.copy(record.name, sizeof record.name);
        // Moves offsets from the start of the picture's data to the start of the file. After 100
        // bytes of earlier data, an offset of 10 becomes dataStart + 110.
        for (auto& level : record.levels) level.offset += dataStart + data.size();
        index += BytesOf(record);
        data += source.baked->data;
    }
    if (!ReplaceFile(atlas, index + data)) Fail(atlas, "cannot be written");
}

void RemoveOrphans(const fs::path& output, const Atlases& atlases) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(output, error)) {
        if (entry.path().extension() == ".atlas" && !atlases.contains(entry.path().stem())) fs::remove(entry, error);
    }
}

bool BakeFolder(const fs::path& sources, const fs::path& output) {
    const auto fileOf = [&](const std::string& atlas) { return output / (atlas + ".atlas"); };
    Atlases atlases = FindSources(sources);
    // Must come before the up-to-date atlases are erased from the map, or their files would be
    // taken for orphans.
    RemoveOrphans(output, atlases);
    std::erase_if(atlases, [&](const auto& atlas) { return IsUpToDate(fileOf(atlas.first), atlas.second); });
    BakeInParallel(atlases, CacheFolder(output));
    for (const auto& [name, pictures] : atlases) WriteAtlas(fileOf(name), pictures);
    return !failed;
}

}  // namespace
}  // namespace baker

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: orvanta-baker SOURCES OUTPUT\n");
        return 2;
    }
    return baker::BakeFolder(argv[1], argv[2]) ? 0 : 1;
}

#pragma once

#include <cstdint>

/// A baked atlas, "Sprites/<Atlas>.atlas": a header, one record per sprite, then each sprite's compressed pixels.
/// Sprites are compressed one by one, so that the game unpacks only what it shows, at the size it shows it.
namespace engine::atlas {

/// Raise it whenever the layout or the way of baking changes: everything is then baked anew.
constexpr uint32_t Version = 2;
/// In pixels.
constexpr uint32_t LargestSide = 8192;

struct Header {
    uint32_t version = Version;
    uint32_t spriteCount = 0;
    /// Of the names and contents of the sources; tells the baker whether the file is up to date.
    uint64_t sourceHash = 0;
};

struct Span {
    uint32_t offset = 0, size = 0;
};

/// Lengths are in screen units from the picture's top left, unless they are called pixels.
struct Record {
    char name[120] = {};
    float width = 0, height = 0;
    float slice[4] = {};  // left, top, right, bottom
    float pivot[2] = {};
    /// What is left after trimming the empty margins: left, top, right, bottom.
    float content[4] = {};
    uint32_t pixelWidth = 0, pixelHeight = 0;
    uint32_t opaque = 0;
    /// Full size and, for large pictures only, half size. The other mipmap levels are made on loading.
    Span levels[2];
};

}  // namespace engine::atlas

/*
 * Turns the text of an SVG into a sprite for the engine. FromSvg reads the root element into a
 * record, has the rsvg-convert program draw the picture, premultiplies and trims the pixels, and
 * compresses them into one block of data that the record describes. When the root, the drawing or
 * the decoding fails, the caller gets no sprite and the reason in error. Serialize and Deserialize
 * carry the result to bytes and back.
 */
#include "BakedSprite.h"

#include <fmt/core.h>
#include <spawn.h>
#include <stb_image.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>
#include <span>
#include <sstream>

#include "Files.h"
#include "engine/render/Bitmap.h"

namespace baker {

using engine::Bitmap;
using engine::atlas::LargestSide;
using engine::atlas::Record;

namespace {

/// Pictures with more pixels than this also get their half size baked: halving them on loading would be felt.
constexpr size_t LargePicture = size_t{320} * 320;

/// A file that lives in memory, standing in for a pipe that would have to be drained while the child runs.
class MemoryFile {
public:
    MemoryFile() = default;
    // A copy would close the same descriptor a second time.
    MemoryFile(const MemoryFile&) = delete;
    ~MemoryFile() { close(Descriptor); }
    // Opened anew by its path, the file is read from the start, wherever the child's writing left
    // the shared offset.
    std::string Content() const { return ReadFile(fmt::format("/proc/self/fd/{}", Descriptor)); }

    // The flag closes this descriptor in the child, while the copies made by adddup2 stay open
    // there.
    const int Descriptor = memfd_create("baker", MFD_CLOEXEC);
};

/// Leaves `numbers` alone when the attribute is absent; false when it is malformed.
bool ReadNumbers(pugi::xml_attribute attribute, std::span<float> numbers) {
    if (!attribute) return true;
    std::istringstream text(attribute.value());
    for (float& number : numbers) text >> number;
    if (!text) return false;
    // Whatever follows the last number must be px: 24px passes, but 50% or a third number after a
    // pair does not.
    std::string rest;
    text >> rest;
    return rest.empty() || rest == "px";
}

/// Fills in what the root element says. Returns what is wrong with it, or nothing.
std::string ReadRoot(const std::string& svg, Record& record, float& scale) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(svg.c_str()); !parsed) {
        // The line is 1 plus the newlines before the error, whose offset is kept within the text.
        const auto end = svg.begin() + std::min<ptrdiff_t>(parsed.offset, std::ssize(svg));
        return fmt::format("line {}: {}", 1 + std::count(svg.begin(), end, '\n'), parsed.description());
    }
    const pugi::xml_node root = document.child("svg");
    // ReadNumbers accepts an absent attribute, so the size itself has to be tested as well.
    if (!ReadNumbers(root.attribute("width"), {&record.width, 1}) ||
        !ReadNumbers(root.attribute("height"), {&record.height, 1}) || record.width <= 0 || record.height <= 0) {
        return "the root <svg> needs a width and a height in pixels";
    }
    // The centre is the default, so it is set before data-pivot may replace it.
    record.pivot[0] = record.width / 2;
    record.pivot[1] = record.height / 2;
    if (!ReadNumbers(root.attribute("data-pivot"), record.pivot)) return "data-pivot must be \"x y\"";
    if (!ReadNumbers(root.attribute("data-slice"), record.slice) || std::ranges::min(record.slice) < 0 ||
        record.slice[0] + record.slice[2] > record.width || record.slice[1] + record.slice[3] > record.height) {
        return "data-slice must be \"left top right bottom\", within the picture";
    }
    if (!ReadNumbers(root.attribute("data-scale"), {&scale, 1}) || scale <= 0) return "data-scale must be above 0";
    // The limit holds for the pixels after scaling, not for the size given in the SVG.
    if (std::max(record.width, record.height) * scale > LargestSide) {
        return fmt::format("no side may exceed {} pixels", LargestSide);
    }
    return {};
}

// Hands the SVG to rsvg-convert through memory files and waits for it to end. Returns the PNG, or
// nothing with the reason in error.
std::optional<std::string> RenderPng(const std::string& svg, int width, int height, std::string& error) {
    const MemoryFile input, output, messages;
    // pwrite leaves the offset at 0, which the child shares and reads from. After a plain write it
    // would find itself at the end.
    if (pwrite(input.Descriptor, svg.data(), svg.size(), 0) != std::ssize(svg)) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.Descriptor, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.Descriptor, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, messages.Descriptor, STDERR_FILENO);
    std::string words[] = {"rsvg-convert", fmt::format("--width={}", width), fmt::format("--height={}", height)};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A status of 0 means a normal exit with code 0, so a child ended by a signal counts as failed
    // too.
    if (!failure && waitpid(child, &status, 0) == child && status == 0) return output.Content();
    error = "rsvg-convert failed: " + (failure ? std::strerror(failure) : messages.Content());
    return std::nullopt;
}

// Gives pixels with red in the lowest byte and alpha in the highest. Fully transparent ones become
// 0 whatever their colour was, which Trim relies on.
std::optional<Bitmap> DecodePremultiplied(const std::string& png) {
    int width = 0, height = 0;
    stbi_uc* straight = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), int(png.size()), &width,
                                              &height, nullptr, 4);
    if (!straight) return std::nullopt;
    Bitmap bitmap(width, height);
    const stbi_uc* source = straight;
    for (uint32_t& pixel : bitmap.pixels) {
        const uint32_t alpha = source[3];
        pixel = alpha << 24;
        // Adding 127 rounds to the nearest: 200 at alpha 127 gives 25527 / 255 = 100, where plain
        // division would give 99.
        for (int channel = 0; channel < 3; ++channel) pixel |= (source[channel] * alpha + 127) / 255 << 8 * channel;
        source += 4;
    }
    stbi_image_free(straight);
    return bitmap;
}

/// Cuts the empty margins off, since every pixel drawn costs time, and notes what is left.
Bitmap Trim(const Bitmap& bitmap, Record& record) {
    // The box starts inside out, so a picture without any drawn pixel leaves left >= right. Right
    // and bottom are exclusive.
    int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.Row(y)[x] == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = y + 1;
        }
    }
    // An empty picture keeps its top left corner, so that the crop has pixels to work on.
    if (left >= right) left = top = 0, right = bottom = 1;
    // A thin margin stays for filtering, and the corner keeps to the pixel grid of the next two mipmap levels.
    constexpr int Margin = 2, Grid = 4;
    // The margin comes off first, then the corner is rounded down to the grid: 11 becomes 9 and
    // then 8.
    left = std::max(left - Margin, 0) / Grid * Grid, top = std::max(top - Margin, 0) / Grid * Grid;
    right = std::min(right + Margin, bitmap.width), bottom = std::min(bottom + Margin, bitmap.height);

    // Noted in the units of the SVG: when 40 units are drawn as 20 pixels, pixel 4 becomes 8. This
    // needs the size of the whole bitmap, not of the cropped one.
    record.content[0] = record.width * left / bitmap.width, record.content[1] = record.height * top / bitmap.height;
    record.content[2] = record.width * right / bitmap.width, record.content[3] = record.height * bottom / bitmap.height;
    return bitmap.Cropped(left, top, right - left, bottom - top);
}

}  // namespace

std::optional<BakedSprite> BakedSprite::FromSvg(const std::string& svg, std::string& error) {
    BakedSprite sprite;
    Record& record = sprite.record;
    float scale = 1;
    error = ReadRoot(svg, record, scale);
    if (!error.empty()) return std::nullopt;

    // Rounded up, so that a side of 12.5 pixels gets 13 and loses nothing.
    const auto png = RenderPng(svg, std::ceil(record.width * scale), std::ceil(record.height * scale), error);
    if (!png) return std::nullopt;
    const auto whole = DecodePremultiplied(*png);
    if (!whole) {
        error = "rsvg-convert gave no readable picture";
        return std::nullopt;
    }

    const Bitmap bitmap = Trim(*whole, record);
    record.pixelWidth = bitmap.width;
    record.pixelHeight = bitmap.height;
    // Judged after trimming, so one see-through pixel in a remaining margin is enough to make this
    // false.
    record.opaque = std::ranges::all_of(bitmap.pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
    const auto store = [&](int level, const std::string& data) {
        // The offset is taken before the data grows, so level 1 begins where level 0 ends.
        record.levels[level] = {uint32_t(sprite.data.size()), uint32_t(data.size())};
        sprite.data += data;
    };
    store(0, bitmap.Compress());
    if (bitmap.pixels.size() > LargePicture) store(1, bitmap.Halved().Compress());
    return sprite;
}

std::string BakedSprite::Serialize() const {
    // The record goes out as it lies in memory, so writer and reader must agree on its layout.
    return std::string(BytesOf(record)) + data;
}

// Refuses bytes too short for a record, and data longer or shorter than its two levels add up to.
std::optional<BakedSprite> BakedSprite::Deserialize(const std::string& bytes) {
    if (bytes.size() < sizeof(Record)) return std::nullopt;
    BakedSprite sprite{.data = bytes.substr(sizeof(Record))};
    std::memcpy(&sprite.record, bytes.data(), sizeof(Record));
    if (sprite.record.levels[0].size + sprite.record.levels[1].size != sprite.data.size()) return std::nullopt;
    return sprite;
}

}  // namespace baker

#pragma once

#include <optional>
#include <string>

#include "engine/render/AtlasFormat.h"

namespace baker {

/// One picture, rendered and compressed. The record has no name yet, and its offsets count from the start of `data`.
struct BakedSprite {
    engine::atlas::Record record;
    std::string data;

    /// On failure `error` says why, beginning with the line where that is known.
    static std::optional<BakedSprite> FromSvg(const std::string& svg, std::string& error);

    std::string Serialize() const;
    static std::optional<BakedSprite> Deserialize(const std::string& bytes);
};

}  // namespace baker

#pragma once

#include <memory>

#include "engine/resources/Element.h"

namespace engine {

/// A node of a template, with every `from` and `Edit` worked in.
struct Blueprint {
    /// The node's own attributes.
    Element node;
    std::vector<Element> components;
    std::vector<Blueprint> children;

    /// Read once and kept. Null, with an error logged, when the file cannot be used.
    static std::shared_ptr<const Blueprint> Load(const std::string& path);
};

}  // namespace engine

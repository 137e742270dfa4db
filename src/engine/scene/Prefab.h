#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// A template by its resource path without ".xml", such as "Prefabs/Dialogs/Info". It is read once, on first use.
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    /// Whether there is such a file.
    explicit operator bool() const;
    /// Reads the file now, so that the first copy is made quickly. False, with an error logged, when it cannot be used.
    bool Preload() const;

    /// Makes a copy with the template's local position, scale and name. Null when the template cannot be used.
    Node* Instantiate(Node* parent = nullptr) const;
    Node* Instantiate(Node& parent) const { return Instantiate(&parent); }

    /// The same, answering with a component of the copy's top node. Without that component no copy is left.
    template <class T>
    T* Instantiate(Node* parent = nullptr) const {
        Node* copy = Instantiate(parent);
        T* component = copy ? copy->Get<T>() : nullptr;
        if (copy && !component) Discard(*copy);
        return component;
    }
    template <class T>
    T* Instantiate(Node& parent) const {
        return Instantiate<T>(&parent);
    }

private:
    void Discard(Node& copy) const;

    std::string _path;
};

/// A copy of a node that came from a template, beside it. It has the original's placement, sorting, colours, sprites
/// and texts as they are now, and otherwise the template's values. References must stay within the copied node.
Node* Clone(const Node& original);

bool ParseValue(std::string_view text, Prefab& value);

}  // namespace engine

/*
 * Matches the attributes and children of an element with the names an object asks for, and follows
 * references such as "@Header" to nodes. Take and TakeChildren note what was asked for, and the
 * destructor reports the rest, so it must run after the last request. The element is held by
 * reference and has to outlive the object.
 */
#include "engine/scene/Fields.h"

#include <fmt/core.h>

namespace engine {

namespace {

std::uint64_t Bit(size_t index) {
    // The remainder keeps the shift below 64, where a larger one would be undefined.
    return std::uint64_t{1} << index % 64;
}

}  // namespace

Fields::Fields(const Element& element, Node* node, Node* root) : _element(element), _node(node), _root(root) {}

Fields::~Fields() {
    for (size_t i = 0; i < _element.attributes.size(); ++i) {
        const Attribute& attribute = _element.attributes[i];
        if (_takenAttributes & Bit(i)) continue;
        attribute.origin.Report(fmt::format("<{}> has no attribute '{}'", _element.tag, attribute.name));
    }
    for (const Element& child : _element.children) {
        if (std::ranges::find(_takenTags, child.tag) != _takenTags.end()) continue;
        child.origin.Report(fmt::format("<{}> has no element <{}>", _element.tag, child.tag));
    }
}

void Fields::Report(std::string_view message) const {
    _element.origin.Report(fmt::format("<{}> {}", _element.tag, message));
}

const Attribute* Fields::Take(std::string_view name) {
    const Attribute* attribute = _element.Find(name);
    if (attribute) _takenAttributes |= Bit(attribute - _element.attributes.data());
    return attribute;
}

std::vector<const Element*> Fields::TakeChildren(std::string_view tag) {
    std::vector<const Element*> children;
    for (const Element& child : _element.children) {
        if (child.tag == tag) children.push_back(&child);
    }
    // Keeps a view of the element's own tag, since the argument's text need not last until the
    // destructor.
    if (!children.empty()) _takenTags.push_back(children.front()->tag);
    return children;
}

// Searches below the node, then tests its own name, then does the same one level up until the root
// is done. A bare "@" is the node itself.
Node* Fields::FindNode(std::string_view reference) const {
    if (!reference.starts_with('@')) return nullptr;
    const std::string_view path = reference.substr(1);
    if (path.empty()) return _node;
    for (Node* scope = _node; scope; scope = scope == _root ? nullptr : scope->Parent()) {
        if (Node* found = scope->Find(path)) return found;
        if (scope->Name() == path) return scope;
    }
    return nullptr;
}

std::vector<Node*> Fields::FindNodes(const Attribute& attribute) const {
    std::vector<Node*> nodes;
    for (const std::string_view reference : Split(attribute.value)) {
        const bool children = reference.ends_with("/*");
        Node* node = FindNode(children ? reference.substr(0, reference.size() - 2) : reference);
        if (children && node) {
            nodes.insert(nodes.end(), node->Children().begin(), node->Children().end());
        } else {
            nodes.push_back(node);
        }
    }
    return nodes;
}

void Fields::ReportBadValue(const Attribute& attribute) const {
    attribute.origin.Report(fmt::format("<{}> cannot use {}=\"{}\"", _element.tag, attribute.name, attribute.value));
}

void Fields::ReportDangling(const Attribute& attribute) const {
    attribute.origin.Report(fmt::format("<{}> {}=\"{}\" leads to no node with the right component", _element.tag,
                                        attribute.name, attribute.value));
}

}  // namespace engine

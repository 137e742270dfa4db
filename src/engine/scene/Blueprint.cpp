/*
 * Builds node templates from element trees and keeps them in a cache by path. Loading a template
 * starts from an empty blueprint; a `from` attribute first copies another loaded template into it,
 * and the element's own attributes, components and children are then merged on top. Children go
 * through the same steps recursively, so each may have a base of its own. Edits reach nodes deeper
 * in the tree by a path of names and merge into them the same way.
 */
#include "engine/scene/Blueprint.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/resources/AssetCache.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 15> NodeAttributes = {"name",      "pos",       "size",   "scale",   "rotation",
                                                             "mirror",    "pivot",     "anchor", "stretch", "margin",
                                                             "anchorMin", "anchorMax", "active", "tag",     "layer"};
// Instructions to the merger, which never end up as attributes of a node or component.
constexpr std::array<std::string_view, 4> Directives = {"from", "node", "remove", "before"};

bool Contains(std::span<const std::string_view> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// A lower-case first letter marks data inside a component, as opposed to a component or node. The
// tag must not be empty.
bool IsRecord(const Element& element) {
    return std::islower(static_cast<unsigned char>(element.tag.front()));
}

bool IsPlainNode(const Element& element) {
    return element.tag == "Node" || element.tag == "Edit";
}

/// A record replaces the base's records of its name, except that a lone one only changes what it mentions.
void MergeComponent(Element& base, const Element& changes) {
    for (const Attribute& attribute : changes.attributes) base.Set(attribute);
    std::vector<Element> added;
    for (const Element& record : changes.children) {
        // Counted anew for each record, because earlier rounds may have erased some from the base.
        const auto count = [&](const Element& owner) {
            return std::ranges::count(owner.children, record.tag, &Element::tag);
        };
        if (count(base) == 1 && count(changes) == 1) {
            MergeComponent(*std::ranges::find(base.children, record.tag, &Element::tag), record);
        } else {
            // New records wait in `added` so that a second one of the same name does not erase the
            // first. With one such record in the base and two in the changes, the base's goes and
            // both new ones stay.
            std::erase_if(base.children, [&](const Element& old) { return old.tag == record.tag; });
            added.push_back(record);
        }
    }
    base.children.insert(base.children.end(), added.begin(), added.end());
}

// Where a node sits in its parent's list, so that it can be removed as well as changed. A null
// parent means nothing was found.
struct Place {
    Blueprint* parent = nullptr;
    size_t index = 0;
};

/// The nearest descendant, as `Node::Find` sees it.
Place FindBelow(Blueprint& start, std::span<const std::string_view> steps) {
    // Breadth first, so nearer levels are tried before deeper ones. The queue grows during the
    // loop, hence the index instead of an iterator.
    std::vector<Blueprint*> queue{&start};
    for (size_t next = 0; next < queue.size() && !steps.empty(); ++next) {
        Blueprint& parent = *queue[next];
        for (size_t i = 0; i < parent.children.size(); ++i) {
            queue.push_back(&parent.children[i]);
            if (parent.children[i].node.Value("name") != steps.front()) continue;
            // The remaining steps are searched below this match. If they lead nowhere the search
            // goes on: for "a/b", an "a" without a "b" below it does not hide a later "a" that has
            // one.
            const Place found = steps.size() == 1 ? Place{&parent, i} : FindBelow(parent.children[i], steps.subspan(1));
            if (found.parent) return found;
        }
    }
    return {};
}

/// Works one node element into a blueprint that is empty or holds its base.
class Merger {
public:
    static void Apply(Blueprint& target, const Element& element) {
        if (const Attribute* from = element.Find("from")) {
            if (const auto base = Blueprint::Load(from->value)) {
                // A copy, since the loaded base is shared through the cache. It must be in place
                // before the merger is constructed, which notes what was inherited. If loading
                // fails, the merge still runs on what the target held.
                target = *base;
            } else {
                from->origin.Report(fmt::format("cannot build on '{}'", from->value));
            }
        }
        Merger(target).Merge(element);
    }

private:
    // Taken before merging begins, so that what the element itself adds is not mistaken for
    // something inherited.
    explicit Merger(Blueprint& target) : _target(target) {
        for (const Element& component : target.components) _baseComponents.push_back(component.tag);
        for (const Blueprint& child : target.children) _baseChildren.emplace(child.node.Value("name"));
    }

    void Merge(const Element& element) {
        _target.node.tag = "Node";
        _target.node.origin = element.origin;
        // An element named after a component describes a node and that component at once. In an
        // Image element, "pos" goes to the node, while an attribute outside the node's list goes
        // to the component.
        Element shorthand{element.tag, {}, {}, element.origin};
        for (const Attribute& attribute : element.attributes) {
            if (Contains(Directives, attribute.name)) continue;
            (IsPlainNode(element) || Contains(NodeAttributes, attribute.name) ? _target.node : shorthand)
                .Set(attribute);
        }
        std::ranges::copy_if(element.children, std::back_inserter(shorthand.children), IsRecord);
        if (!IsPlainNode(element)) {
            AddComponent(shorthand);
        } else if (!shorthand.children.empty()) {
            shorthand.children.front().origin.Report("a record belongs inside a component");
        }

        // Handled in document order, so an edit can reach children added above it but not those
        // that follow.
        for (const Element& child : element.children) {
            if (child.tag == "Edit") {
                Edit(child);
            } else if (!IsRecord(child)) {
                // A name makes the difference: an Image without one becomes a component of this
                // node, and with one it becomes a child node.
                child.tag == "Node" || child.Find("name") ? AddChild(child) : AddComponent(child);
            }
        }
    }

    void AddComponent(const Element& component) {
        const auto inherited = std::ranges::find(_baseComponents, component.tag);
        if (inherited == _baseComponents.end()) return _target.components.push_back(component);
        // The position found among the base's tags also fits the target's components, because new
        // ones are only appended and none are removed here.
        MergeComponent(_target.components[inherited - _baseComponents.begin()], component);
        // Uses up the inherited entry, so a second component of the same tag is added beside it
        // instead of merged.
        inherited->clear();
    }

    void AddChild(const Element& element) {
        std::vector<Blueprint>& children = _target.children;
        const auto named = [&](std::string_view name) {
            return std::ranges::find(children, name, [](const Blueprint& child) { return child.node.Value("name"); });
        };
        const std::string name(element.Value("name"));
        // Erasing the name allows one merge per inherited name. The child is still looked up,
        // because an edit may have removed it; then a new one is added.
        if (!name.empty() && _baseChildren.erase(name) && named(name) != children.end()) {
            return Apply(*named(name), element);
        }
        const Attribute* before = element.Find("before");
        // An unknown sibling is reported and the child goes to the end.
        const auto place = before ? named(before->value) : children.end();
        if (before && place == children.end()) before->origin.Report(fmt::format("no sibling '{}'", before->value));
        Apply(*children.emplace(place), element);
    }

    void Edit(const Element& element) {
        const auto [parent, index] = FindBelow(_target, Split(element.Value("node"), "/"));
        if (!parent) return element.origin.Report(fmt::format("no node '{}' to edit", element.Value("node")));
        if (element.Value("remove") == "true") {
            parent->children.erase(parent->children.begin() + static_cast<ptrdiff_t>(index));
        } else {
            // Everything the node holds by now counts as its base, including what this template
            // added to it.
            Apply(parent->children[index], element);
        }
    }

    Blueprint& _target;
    /// What the base brought along; each can be merged into once.
    std::vector<std::string> _baseComponents;
    std::set<std::string> _baseChildren;
};

}  // namespace

std::shared_ptr<const Blueprint> Blueprint::Load(const std::string& path) {
    static AssetCache<Blueprint> cache;
    return cache.Get(path, [&]() -> std::shared_ptr<const Blueprint> {
        const std::optional<Element> root = Element::Load(path);
        if (!root) return nullptr;
        auto blueprint = std::make_shared<Blueprint>();
        Merger::Apply(*blueprint, *root);
        // The file's own root is asked, not the merged node, so a name inherited from a base gives
        // way to the file name: "UI/Menu" becomes "Menu". Without a slash, `npos + 1` wraps to 0
        // and the whole path is used.
        if (!root->Find("name")) blueprint->node.Set({"name", path.substr(path.rfind('/') + 1), root->origin});
        return blueprint;
    });
}

}  // namespace engine

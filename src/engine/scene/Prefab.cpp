/*
 * Turns blueprints into live nodes. Component classes register a maker under their tag, and
 * TemplateBuilder uses these to make a whole tree, then lets each component read its fields, and
 * only then wakes the tree. Nodes join the scene while they are being built, but their components
 * get no notifications until they are created. Clone takes the same path, starting from the
 * blueprint that a node remembers.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/Logger.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/CopyLooks.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

auto& Makers() {
    // Made on first use, because classes register from static initializers, whose order across
    // source files is not fixed.
    static std::unordered_map<std::string_view, Component* (*)()> makers;
    return makers;
}

enum class Stretch { None, Horizontal, Vertical, All };

Sprite SpriteOf(const Blueprint& blueprint) {
    const auto image = std::ranges::find(blueprint.components, "Image", &Element::tag);
    if (image == blueprint.components.end() || !Sprite::Exists(image->Value("sprite"))) return {};
    return Sprite::Load(image->Value("sprite"));
}

void ReadRectangle(Fields& fields, const Blueprint& blueprint, Node& node) {
    Vec2 position, size;
    Alignment anchor, pivot;
    Stretch stretch = Stretch::None;
    Insets margin;
    fields("pos", position);
    fields("anchor", anchor);
    fields("stretch", stretch);
    fields("margin", margin);
    // The single anchor serves both corners unless anchorMin or anchorMax replaces it, since an
    // absent field keeps its value.
    Vec2 anchorMin = anchor.point, anchorMax = anchor.point;
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    // A stated size keeps the sprite's pivot out as well, because the sprite is then not looked up
    // at all.
    if (const Sprite sprite = fields.Has("size") ? Sprite() : SpriteOf(blueprint)) {
        size = sprite.Size();
        if (stretch == Stretch::None && anchorMin == anchorMax) pivot.point = sprite.Pivot();
    }
    fields("size", size);
    fields("pivot", pivot);

    const Vec2 low(margin.left, margin.bottom), high(margin.right, margin.top);
    for (const int axis : {0, 1}) {
        if (stretch == Stretch::All || stretch == (axis == 0 ? Stretch::Horizontal : Stretch::Vertical)) {
            anchorMin[axis] = 0;
            anchorMax[axis] = 1;
        }
        if (anchorMin[axis] == anchorMax[axis]) continue;
        // Margins replace the size on a stretched axis: left 10 and right 20 give -30, which is
        // 270 under a parent 300 wide. With the pivot at 0.5 the position moves by Lerp(10, -20,
        // 0.5) = -5, from the middle of the parent at 150 to 145.
        size[axis] = -low[axis] - high[axis];
        position[axis] += Lerp(low[axis], -high[axis], pivot.point[axis]);
    }
    node.SetPivot(pivot.point);
    node.SetAnchors(anchorMin, anchorMax);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(position);
}

}  // namespace

/// Makes all nodes and components first, so that references can lead anywhere, then fills in the fields.
class TemplateBuilder {
public:
    using Source = std::shared_ptr<const Blueprint>;

    static const Source& SourceOf(const Node& node) { return node._blueprint; }

    static Node& Build(const Source& blueprint, Node* parent, const Node* original = nullptr) {
        TemplateBuilder builder;
        Node& root = builder.MakeNode(blueprint, parent);
        for (const auto& [component, element] : builder._components) {
            // Ends with each pass of the loop, and its destructor then reports what Describe did
            // not ask for.
            Fields fields(*element, &component->GetNode(), &root);
            bool enabled = true;
            fields("enabled", enabled);
            component->SetEnabled(enabled);
            Guarded(element->tag, [described = component, &fields] { described->Describe(fields); });
        }
        // Runs once the template's values are in, so that they cannot overwrite the copied looks,
        // and before Awaken, so that OnCreate meets the result.
        if (original) CopyLooks(*original, root);
        root.Awaken();
        return root;
    }

private:
    Node& MakeNode(const Source& source, Node* parent) {
        const Blueprint& blueprint = *source;
        Node& node = Node::Create({}, parent);
        node._blueprint = source;
        ReadNode(blueprint, node);
        for (const Element& element : blueprint.components) {
            if (const auto maker = Makers().find(element.tag); maker != Makers().end()) {
                _components.emplace_back(&node.Attach(std::unique_ptr<Component>(maker->second())), &element);
            } else {
                element.origin.Report("unknown component <" + element.tag + ">");
            }
        }
        // The pointer aims at the child but shares ownership of the whole blueprint, so a node
        // below the root can be cloned by itself and no blueprint is copied.
        for (const Blueprint& child : blueprint.children) MakeNode({source, &child}, &node);
        return node;
    }

    // Runs before the children are made, so that they find this node's size and active state in
    // place.
    static void ReadNode(const Blueprint& blueprint, Node& node) {
        Fields fields(blueprint.node);
        Vec2 scale(1, 1);
        float rotation = 0;
        bool mirror = false, active = true;
        fields("name", node._name);
        fields("tag", node._tag);
        fields("layer", node._layer);
        fields("scale", scale);
        fields("rotation", rotation);
        fields("mirror", mirror);
        fields("active", active);
        ReadRectangle(fields, blueprint, node);
        node.SetLocalScale(scale);
        node.SetLocalRotation(rotation);
        node.SetLocalRotationY(mirror ? 180 : 0);
        node.SetActive(active);
    }

    std::vector<std::pair<Component*, const Element*>> _components;
};

bool detail::RegisterComponent(std::string_view tag, Component* (*make)()) {
    // Two classes of one name would silently swap their templates.
    if (!Makers().emplace(tag, make).second) {
        // Registration happens during static initialization, when objects of other source files
        // may not exist yet; stderr can already be used.
        std::fprintf(stderr, "two components are named %.*s\n", static_cast<int>(tag.size()), tag.data());
        std::abort();
    }
    return true;
}

Prefab::operator bool() const {
    return Resources::Exists(_path + ".xml");
}

bool Prefab::Preload() const {
    return Blueprint::Load(_path) != nullptr;
}

Node* Prefab::Instantiate(Node* parent) const {
    const std::shared_ptr<const Blueprint> blueprint = Blueprint::Load(_path);
    return blueprint ? &TemplateBuilder::Build(blueprint, parent) : nullptr;
}

// Builds afresh under the same parent, where the copy becomes the last child.
Node* Clone(const Node& original) {
    const auto& blueprint = TemplateBuilder::SourceOf(original);
    if (!blueprint) Logger::Error(original.Path() + " cannot be cloned: it did not come from a template");
    return blueprint ? &TemplateBuilder::Build(blueprint, original.Parent(), &original) : nullptr;
}

void Prefab::Discard(Node& copy) const {
    Logger::Error(_path + ".xml: its top node lacks the component that was asked for");
    copy.DestroyNow();
}

// Empty text is accepted and means no prefab. Any other path must exist, or the result is false
// and Fields reports the value.
bool ParseValue(std::string_view text, Prefab& value) {
    value = Prefab(std::string(text));
    return text.empty() || static_cast<bool>(value);
}

}  // namespace engine

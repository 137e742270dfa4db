#pragma once

#include <cstdint>

#include "engine/resources/Element.h"
#include "engine/resources/Values.h"
#include "engine/scene/Node.h"

namespace engine {

/// Fills an object from the attributes of its element. What no call asks for is reported as unknown.
///
///     void InfoDialog::Describe(Fields& fields) {
///         Dialog::Describe(fields);
///         fields("header", _header);          // Ref<Text>: header="@Header"
///         fields.Optional("glow", _glow);     // may stay empty
///         fields("time", _time);              // keeps its value when absent
///     }
class Fields {
public:
    /// References are looked up from `node`, and no higher than `root`.
    explicit Fields(const Element& element, Node* node = nullptr, Node* root = nullptr);
    /// Reports what was never asked for.
    ~Fields();

    /// A value, or a record with its own `Describe` from the child element of that name.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if constexpr (requires { value.Describe(*this); }) {
            for (const Element* child : TakeChildren(name)) Fill(*child, value);
        } else if (const Attribute* attribute = Take(name)) {
            if (!ParseValue(attribute->value, value)) ReportBadValue(*attribute);
        }
    }

    /// One record for each child element of that name.
    template <class T>
    requires requires(T record, Fields& fields) { record.Describe(fields); }
    void operator()(std::string_view name, std::vector<T>& records) {
        for (const Element* child : TakeChildren(name)) Fill(*child, records.emplace_back());
    }

    /// A reference that must lead somewhere. Without the attribute it is the component of that type on the same node.
    template <class T>
    void operator()(std::string_view name, Ref<T>& reference) {
        if constexpr (!std::is_same_v<T, Node>) {
            if (!Has(name)) reference = On<T>(_node);
        }
        if (!reference && !Has(name)) Report(std::string("lacks the reference '").append(name) + "'");
        Optional(name, reference);
    }

    /// A reference that stays empty without its attribute.
    template <class T>
    void Optional(std::string_view name, Ref<T>& reference) {
        const Attribute* attribute = Take(name);
        if (attribute && !attribute->value.empty()) reference = Resolve<T>(*attribute, attribute->value);
    }

    /// "@A @B @C", or "@Holder/*" for all the children of a node.
    template <class T>
    void operator()(std::string_view name, std::vector<Ref<T>>& references) {
        const Attribute* attribute = Take(name);
        if (!attribute) return;
        for (Node* node : FindNodes(*attribute)) {
            references.emplace_back(On<T>(node));
            if (!references.back()) ReportDangling(*attribute);
        }
    }

    bool Has(std::string_view name) const { return _element.Find(name) != nullptr; }
    /// Logs an error with the element's file and line.
    void Report(std::string_view message) const;

private:
    template <class T>
    static T* On(Node* node) {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            return node ? node->Get<T>() : nullptr;
        }
    }
    template <class T>
    T* Resolve(const Attribute& attribute, std::string_view reference) {
        T* target = On<T>(FindNode(reference));
        if (!target) ReportDangling(attribute);
        return target;
    }
    template <class T>
    void Fill(const Element& element, T& record) {
        Fields fields(element, _node, _root);
        record.Describe(fields);
    }

    const Attribute* Take(std::string_view name);
    std::vector<const Element*> TakeChildren(std::string_view tag);
    Node* FindNode(std::string_view reference) const;
    std::vector<Node*> FindNodes(const Attribute& attribute) const;
    void ReportBadValue(const Attribute& attribute) const;
    void ReportDangling(const Attribute& attribute) const;

    const Element& _element;
    Node* _node;
    Node* _root;
    std::uint64_t _takenAttributes = 0;
    std::vector<std::string_view> _takenTags;
};

namespace detail {
bool RegisterComponent(std::string_view tag, Component* (*make)());
}

/// Lets templates use a component class by its name. Goes into the class's source file, inside its namespace.
#define REGISTER_COMPONENT(Class)                            \
    [[maybe_unused]] static const bool Class##IsRegistered = \
        ::engine::detail::RegisterComponent(#Class, []() -> ::engine::Component* { return new (Class); })

}  // namespace engine

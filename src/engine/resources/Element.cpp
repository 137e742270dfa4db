/*
 * Reads XML assets into plain Element trees that remember the line each element came from. Load
 * reads and parses the text, and a Reader converts the parsed nodes recursively, turning byte
 * offsets into lines. Repeated attributes and stray text are reported but do not make the load
 * fail.
 */
#include "engine/resources/Element.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "engine/core/Logger.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

class Reader {
public:
    // Collects the offset of every line break once, so that At can find a line by binary search.
    Reader(std::string file, std::string_view text) : _file(&*Files().insert(std::move(file)).first) {
        for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
            _lineEnds.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    Origin At(ptrdiff_t offset) const {
        return {_file, static_cast<int>(std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin()) + 1};
    }

    Element Convert(pugi::xml_node node) const {
        Element element{node.name(), {}, {}, At(node.offset_debug())};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // Looked up before the attribute is added, or it would find itself. The repeat is
            // kept, but Find returns the first one.
            if (element.Find(attribute.name()))
                element.origin.Report(fmt::format("'{}' is repeated", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), element.origin});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Convert(child));
            } else {
                // The parser's default options drop comments and text that is only white space, so
                // neither ends up here.
                At(child.offset_debug()).Report("stray text");
            }
        }
        return element;
    }

private:
    /// Origins point at these names for good.
    static std::set<std::string>& Files() {
        // A set never moves its strings, so the pointers in origins hold while more files are
        // added.
        static std::set<std::string> files;
        return files;
    }

    const std::string* _file;
    std::vector<ptrdiff_t> _lineEnds;
};

}  // namespace

void Origin::Report(std::string_view message) const {
    Logger::Error(fmt::format("{}:{}: {}", file ? *file : "?", line, message));
}

std::optional<Element> Element::Load(std::string_view path) {
    const std::string file = std::string(path) + ".xml";
    const std::optional<std::string> text = Resources::Read(file);
    if (!text) {
        Logger::Error(file + ": no such asset");
        return std::nullopt;
    }
    const Reader reader(file, *text);
    pugi::xml_document document;
    // The const buffer is copied by the parser, which leaves `text` unchanged and its offsets
    // valid for the reader.
    if (const pugi::xml_parse_result result = document.load_buffer(text->data(), text->size()); !result) {
        reader.At(result.offset).Report(result.description());
        return std::nullopt;
    }
    return reader.Convert(document.document_element());
}

const Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

// The view points into the attribute and is good only until the attributes change. An empty value
// looks the same as an absent one; Find tells them apart.
std::string_view Element::Value(std::string_view name) const {
    const Attribute* attribute = Find(name);
    return attribute ? attribute->value : std::string_view();
}

// Removes all repeats of the name and adds the new attribute at the end. It must not be one of
// this element's own, because Erase runs before the copy is made.
void Element::Set(const Attribute& attribute) {
    Erase(attribute.name);
    attributes.push_back(attribute);
}

void Element::Erase(std::string_view name) {
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

}  // namespace engine

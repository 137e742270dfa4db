#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where something was written, for error messages.
struct Origin {
    const std::string* file = nullptr;
    int line = 0;

    /// Logs "file:line: message" as an error.
    void Report(std::string_view message) const;
};

struct Attribute {
    std::string name;
    std::string value;
    Origin origin;
};

/// An element of an XML asset.
struct Element {
    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    Origin origin;

    /// Reads the resource `path` + ".xml". A missing or malformed file is reported and gives nothing.
    static std::optional<Element> Load(std::string_view path);

    const Attribute* Find(std::string_view name) const;
    /// Empty when absent.
    std::string_view Value(std::string_view name) const;
    /// Replaces the attribute of that name or adds it.
    void Set(const Attribute& attribute);
    void Erase(std::string_view name);
};

}  // namespace engine

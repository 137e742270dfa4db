#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

/// A value of a JSON document, for reading. Nothing here throws: a value that is missing or null leaves its target as
/// it was, and so does one of the wrong kind, which is also logged as an error with its file and line.
///
///     const Json file = Json::Load("Data/Wheel.json");
///     file["turns"].Read(_turns);
///     for (const Json& sector : file["sectors"].Items()) Add(sector["type"].Or(TypeReward::None));
///     file.RejectUnreadKeys();
class Json {
public:
    /// A missing value.
    Json() = default;
    /// Reads a resource such as "Data/GameSettings.json". An absent or malformed file is logged and gives a missing
    /// value.
    static Json Load(std::string_view path);
    /// Errors are logged under the name `source`. Without one they only show in `HasErrors`, which suits text that
    /// comes from outside.
    static Json Parse(std::string_view text, std::string_view source = {});

    /// False for a missing value and for null.
    explicit operator bool() const;
    bool IsObject() const;
    bool IsList() const;
    bool IsText() const;

    Json operator[](std::string_view key) const;
    Json operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    /// The elements of a list.
    std::vector<Json> Items() const;
    /// The members of an object in file order; each knows its `Key`.
    std::vector<Json> Members() const;
    std::string Key() const;

    /// Each tells whether it changed the target. A number beyond the target's range gives the nearest that fits.
    bool Read(bool& target) const;
    bool Read(int& target) const;
    bool Read(std::int64_t& target) const;
    bool Read(float& target) const;
    bool Read(double& target) const;
    bool Read(std::string& target) const;
    /// From [x, y].
    bool Read(Vec2& target) const;

    /// From the name of a member, in any case.
    template <class E>
    bool Read(E& target) const requires std::is_enum_v<E> {
        const int index = ReadChoice(EnumNames<E>);
        if (index >= 0) target = static_cast<E>(index);
        return index >= 0;
    }

    /// Elements of the wrong kind are left out.
    template <class T>
    bool Read(std::vector<T>& target) const {
        if (IsList()) target.clear();
        for (const Json& item : Items()) {
            if (T value{}; item.Read(value)) target.push_back(std::move(value));
        }
        return IsList();
    }

    template <class T>
    T Or(T fallback) const {
        Read(fallback);
        return fallback;
    }
    std::string Text() const { return Or(std::string()); }

    /// Reports a mistake of the caller's own finding at this value's line.
    void Fail(std::string_view message) const;
    /// Call last: reports the document's keys that nobody asked for, which are usually misspelt.
    void RejectUnreadKeys() const;
    /// True once anything in the document was found wrong.
    bool HasErrors() const;

private:
    enum class Kind { Null, Switch, Number, Text, List, Object };
    struct Value;
    struct Document;

    Json(std::shared_ptr<Document> document, int index) : _document(std::move(document)), _index(index) {}

    Kind GetKind() const;
    /// Null, after a report where one is due, unless the value is of that kind.
    Value* Expect(Kind kind) const;
    std::vector<Json> Children(Kind kind) const;
    int ReadChoice(std::span<const std::string_view> names) const;

    std::shared_ptr<Document> _document;
    int _index = -1;
};

}  // namespace engine

/*
 * Parses JSON into a flat vector of values and hands out light handles to them, each a shared
 * document and an index. An index of -1 stands for something absent and reads as null, so lookups
 * can be chained without checks. Reads that meet the wrong kind are logged with file and line and
 * recorded in the document. Lookups also mark what they touch, so RejectUnreadKeys belongs after
 * all the reading, and HasErrors after that.
 */
#include "engine/resources/Json.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Logger.h"
#include "engine/resources/Resources.h"

namespace engine {

// `number` also holds a switch, as 1 or 0. `children` are indices into the document's values, and
// `key` is empty except for members of an object.
struct Json::Value {
    Kind kind = Kind::Null;
    double number = 0;
    std::string text;
    std::string key;
    std::vector<int> children;
    std::size_t offset = 0;
    bool wasAskedFor = false;
};

/// Built from the parser's events, because the library's own tree forgets where a value stood.
struct Json::Document final : nlohmann::json::json_sax_t {
    // The text is parsed from a stream because Add takes each value's offset from the stream's
    // position. After a syntax error no values remain, only the error flag.
    Document(std::string_view text, std::string_view source) : _source(source), _input(std::string(text)) {
        if (!nlohmann::json::sax_parse(_input, this)) values.clear();
    }

    void Report(std::size_t offset, std::string_view message) {
        hasErrors = true;
        if (_source.empty()) return;
        // The parser has read one character past a number, and that may be the end of the line.
        const auto before = _input.view().substr(0, offset > 0 ? offset - 1 : 0);
        Logger::Error(fmt::format("{}:{}: {}", _source, std::ranges::count(before, '\n') + 1, message));
    }

    std::vector<Value> values;
    bool hasErrors = false;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add({Kind::Switch, value ? 1.0 : 0.0}); }
    bool number_integer(number_integer_t value) override { return Add({Kind::Number, static_cast<double>(value)}); }
    bool number_unsigned(number_unsigned_t value) override { return Add({Kind::Number, static_cast<double>(value)}); }
    bool number_float(number_float_t value, const string_t&) override { return Add({Kind::Number, value}); }
    bool string(string_t& value) override { return Add({Kind::Text, 0, value}); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Kind::Object); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Kind::List); }
    bool end_array() override { return Close(); }
    // The name waits here until the value that follows takes it.
    bool key(string_t& name) override {
        _key = name;
        return true;
    }
    // Returning false ends the parse, which makes the constructor drop the values read so far.
    bool parse_error(std::size_t offset, const std::string&, const nlohmann::json::exception& error) override {
        Report(offset, error.what());
        return false;
    }

private:
    // Taking the key also clears it, so the items of a list do not inherit the list's own key. The
    // size before the push is the index the new value will have. Links are indices because the
    // vector moves its values as it grows.
    bool Add(Value value) {
        value.key = std::exchange(_key, {});
        value.offset = static_cast<std::size_t>(_input.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
        if (!_open.empty()) values[_open.back()].children.push_back(static_cast<int>(values.size()));
        values.push_back(std::move(value));
        return true;
    }
    // The container is added as a value first and then becomes the parent of what follows, until
    // Close. The root is therefore always value 0.
    bool Open(Kind kind) {
        Add({kind});
        _open.push_back(values.size() - 1);
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    std::string _source;
    std::istringstream _input;
    std::vector<std::size_t> _open;
    std::string _key;
};

namespace {

// Numbers out of range are clamped and fractions cut off when the target is an integer: 3e9 read
// as an int gives 2147483647, and 2.7 gives 2.
template <class Number>
bool ReadNarrowed(const Json& json, Number& target) {
    using Limits = std::numeric_limits<Number>;
    double number = 0;
    if (!json.Read(number)) return false;
    // The largest int64 rounds up to 2^63 as a double, which no longer fits. Comparing with >= and
    // assigning the limit itself avoids that cast.
    if (number >= static_cast<double>(Limits::max())) {
        target = Limits::max();
    } else {
        target = static_cast<Number>(std::max(number, static_cast<double>(Limits::lowest())));
    }
    return true;
}

}  // namespace

Json Json::Load(std::string_view path) {
    if (const auto text = Resources::Read(path)) return Parse(*text, path);
    Logger::Error(fmt::format("{}: the file is missing", path));
    return {};
}

// The document keeps its own copy of the text, so the view need not outlive the call. Text that
// fails to parse gives a handle that reads as null but still reports its errors.
Json Json::Parse(std::string_view text, std::string_view source) {
    const auto document = std::make_shared<Document>(text, source);
    return {document, document->values.empty() ? -1 : 0};
}

// Index -1 is checked before the document is touched, since an empty handle has none.
Json::Kind Json::GetKind() const {
    return _index < 0 ? Kind::Null : _document->values[_index].kind;
}

// A null written in the file and an absent value are both false.
Json::operator bool() const {
    return GetKind() != Kind::Null;
}

bool Json::IsObject() const {
    return GetKind() == Kind::Object;
}

bool Json::IsList() const {
    return GetKind() == Kind::List;
}

bool Json::IsText() const {
    return GetKind() == Kind::Text;
}

// Every typed read passes through here. An absent or null value gives nullptr silently, which
// makes it optional; any other wrong kind is reported. `Names` is indexed by Kind and must keep
// its order.
Json::Value* Json::Expect(Kind kind) const {
    static constexpr const char* Names[] = {"null", "true or false", "a number", "a text", "a list", "an object"};
    if (GetKind() == kind) return &_document->values[_index];
    if (*this) {
        Fail(fmt::format("expected {}, found {}", Names[static_cast<int>(kind)], Names[static_cast<int>(GetKind())]));
    }
    return nullptr;
}

// When a key is repeated the first member wins, and the second stays unmarked, so RejectUnreadKeys
// reports it. An absent key keeps the document in the handle, so that Fail can still report
// through it.
Json Json::operator[](std::string_view key) const {
    if (const Value* object = Expect(Kind::Object)) {
        for (const int index : object->children) {
            Value& member = _document->values[index];
            if (member.key != key) continue;
            member.wasAskedFor = true;
            return {_document, index};
        }
    }
    return {_document, -1};
}

// Marks all children as asked for, because the caller gets every one of them.
std::vector<Json> Json::Children(Kind kind) const {
    std::vector<Json> children;
    if (const Value* parent = Expect(kind)) {
        for (const int index : parent->children) {
            _document->values[index].wasAskedFor = true;
            children.push_back({_document, index});
        }
    }
    return children;
}

std::vector<Json> Json::Items() const {
    return Children(Kind::List);
}

std::vector<Json> Json::Members() const {
    return Children(Kind::Object);
}

std::string Json::Key() const {
    return _index < 0 ? std::string() : _document->values[_index].key;
}

// Like the other reads of a single value, this leaves the target alone when it returns false, so a
// default set beforehand survives.
bool Json::Read(bool& target) const {
    const Value* value = Expect(Kind::Switch);
    if (value) target = value->number != 0;
    return value != nullptr;
}

bool Json::Read(double& target) const {
    const Value* value = Expect(Kind::Number);
    if (value) target = value->number;
    return value != nullptr;
}

bool Json::Read(std::string& target) const {
    const Value* value = Expect(Kind::Text);
    if (value) target = value->text;
    return value != nullptr;
}

bool Json::Read(int& target) const {
    return ReadNarrowed(*this, target);
}

bool Json::Read(std::int64_t& target) const {
    return ReadNarrowed(*this, target);
}

bool Json::Read(float& target) const {
    return ReadNarrowed(*this, target);
}

// Any other count of numbers is an error and leaves the target unchanged.
bool Json::Read(Vec2& target) const {
    std::vector<float> numbers;
    if (!Read(numbers)) return false;
    if (numbers.size() == 2) {
        target = {numbers[0], numbers[1]};
    } else {
        Fail("expected two numbers");
    }
    return numbers.size() == 2;
}

// Gives -1 both for an absent value and for an unknown name, but only the latter is reported.
int Json::ReadChoice(std::span<const std::string_view> names) const {
    std::string name;
    if (!Read(name)) return -1;
    const int index = detail::FindEnumerator(names, name);
    if (index < 0) Fail(fmt::format("unknown name \"{}\"", name));
    return index;
}

void Json::Fail(std::string_view message) const {
    if (!_document) return;
    const std::string key = Key();
    _document->Report(_index < 0 ? 0 : _document->values[_index].offset,
                      key.empty() ? std::string(message) : fmt::format("\"{}\": {}", key, message));
}

// Walks down with a stack of its own, entering only what was asked for. An unread object is thus
// reported once, by its own key, and not again for each member inside it.
void Json::RejectUnreadKeys() const {
    std::vector<int> pending;
    if (_index >= 0) pending.push_back(_index);
    while (!pending.empty()) {
        const Value& parent = _document->values[pending.back()];
        pending.pop_back();
        for (const int index : parent.children) {
            if (_document->values[index].wasAskedFor) {
                pending.push_back(index);
            } else if (parent.kind == Kind::Object) {
                Json(_document, index).Fail("unknown key");
            }
        }
    }
}

// Also false without a document, as when Load finds no file.
bool Json::HasErrors() const {
    return _document && _document->hasErrors;
}

}  // namespace engine

/*
 * Reads a level from XML and repairs its chips before play. Parse takes settings from the root's
 * attributes and a chip from each child element, and refuses the level if any chip lies too far
 * out. The other steps change the parsed level in place; CalculateCoordinates uses whatever chips
 * are left, so it belongs after those that drop some.
 */
#include "level/rules/LevelXml.h"

#include <pugixml.hpp>
#include <set>

#include "engine/core/Strings.h"
#include "frame/Log.h"
#include "level/rules/ChipNames.h"

namespace level {

using frame::Log;

namespace {

// In grid units. A chip is 6 high, so one at the return spot keeps 3 units clear of the row it is
// measured from.
constexpr float ReturnSpotDistance = 9;
// Several screens wide, and many times the highest pile. A chip further out would take minutes to fly in.
constexpr int MaxSteps = 500, MaxLayer = 100;

int ReadCoordinate(std::string_view text) {
    const auto number = ParseNumber<int>(text);
    // An unreadable number asserts and then counts as 0, so the chip is kept.
    if (!number) Log::Assert();
    return number.value_or(0);
}

bool IsWithinReach(const Coordinates& place) {
    // Compares against both ends because abs overflows for the smallest int.
    const auto within = [](int value, int limit) { return value >= -limit && value <= limit; };
    return within(place.x, MaxSteps) && within(place.y, MaxSteps) && within(place.layer, MaxLayer);
}

TypeChip ReadType(std::string_view image) {
    if (image.find("editor_chip_star") != image.npos) return TypeChip::Gold;
    return image.find("editor_chip_special") != image.npos ? TypeChip::Special : TypeChip::Simple;
}

ChipInfo ReadChip(pugi::xml_node element) {
    ChipInfo chip;
    chip.TypeChip = ReadType(element.attribute("image").value());
    chip.Coordinates.layer = ReadCoordinate(element.attribute("queue").as_string("0"));
    const auto steps = Split(element.attribute("steps").as_string("0 0"), " ");
    if (steps.size() != 2) Log::Assert();
    // Extra numbers are ignored after the assert; with fewer than two, x and y keep their
    // defaults.
    if (steps.size() >= 2) {
        chip.Coordinates.x = ReadCoordinate(steps[0]);
        chip.Coordinates.y = ReadCoordinate(steps[1]);
    }
    return chip;
}

void Extend(float& min, float& max, int coordinate) {
    const auto value = static_cast<float>(coordinate);
    if (value < min) {
        min = value;
    } else if (value > max) {
        max = value;
    }
}

}  // namespace

std::optional<LevelXml> LevelXml::Parse(std::string_view text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) {
        Log::Assert("Root element not found or xml doesn't load!");
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();

    LevelXml level;
    for (const pugi::xml_attribute attribute : root.attributes()) {
        const std::string_view name = attribute.name(), value = attribute.value();
        // An unreadable count becomes -1, which GetChipNames takes as no limit.
        if (name == "max_names_count") level.MaxNamesCount = ParseNumber<int>(value).value_or(-1);
        if (value == "enabled" && GetChipNameGroupSize(name) > 0) level.AddGroupsNames(std::string(name));
    }
    for (const pugi::xml_node child : root.children()) {
        if (child.type() == pugi::node_element) level.Chips.push_back(ReadChip(child));
    }
    if (!std::ranges::all_of(level.Chips, IsWithinReach, &ChipInfo::Coordinates)) return std::nullopt;
    return level;
}

void LevelXml::AddGroupsNames(std::string groupName) {
    LevelWithCoins |= IsCoinName(groupName);
    _groupsNames.push_back(std::move(groupName));
}

void LevelXml::DropDuplicates() {
    std::set<Coordinates> taken;
    // A failed insert means the place is taken, so the first chip in file order stays.
    std::erase_if(Chips, [&](const ChipInfo& chip) { return !taken.insert(chip.Coordinates).second; });
}

void LevelXml::CheckForMultiplicityThreeAndFixIt() {
    const int surplus = static_cast<int>(Chips.size() % 3);
    if (surplus == 0) return;
    Log::Assert(fmt::format("The count of chips is not a multiple 3 Count({}) !!!", Chips.size()));
    // Fewer than three cannot make a triple. With two, the loop below would also erase at end() on
    // its second pass.
    if (Chips.size() < 3) return Chips.clear();
    // Each erase shifts the rest: of eight chips the first and third go, leaving six.
    for (int i = 0; i < surplus; ++i) Chips.erase(Chips.begin() + i);
}

void LevelXml::CalculateCoordinates() {
    const Rect rect = GetRectCoordinatesChips();
    CenterCoordinates = rect.min + (glm::abs(rect.max) - glm::abs(rect.min)) * 0.5f;
    // y grows downwards, so adding moves the spot down: a maximum of 30 gives 39.
    CoordinatesForBoomerang = {CenterCoordinates.x, rect.max.y + ReturnSpotDistance};
}

Rect LevelXml::GetRectCoordinatesChips() const {
    constexpr float Far = 2147483648.f;
    Rect rect{{Far, Far}, {-Far, -Far}};
    for (const ChipInfo& chip : Chips) {
        Extend(rect.min.x, rect.max.x, chip.Coordinates.x);
        Extend(rect.min.y, rect.max.y, chip.Coordinates.y);
    }
    // Where every chip lowered the minimum there is no maximum, and the centre would be far off the screen.
    rect.max = glm::max(rect.max, rect.min);
    return rect;
}

}  // namespace level

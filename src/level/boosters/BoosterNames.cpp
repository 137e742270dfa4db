/*
 * Finds the text ids and the lower-case key of a booster.
 */
#include "level/boosters/BoosterNames.h"

#include "engine/core/Enum.h"
#include "engine/core/Strings.h"

namespace level {

const BoosterTexts& TextsOf(TypeBooster type) {
    // Rows follow the enum: Shuffle is 2 and reads the third row, while None would be 5, past the
    // end.
    static constexpr std::array<BoosterTexts, AllBoosters.size()> Texts{
        {{68, 47, 2002, 2007}, {66, 46, 2003, 2008}, {67, 48, 2004, 2009}, {65, 49, 2005, 2010}, {69, 50, 2006, 2013}}};
    return Texts[static_cast<std::size_t>(type)];
}

std::string BoosterKey(TypeBooster type) {
    return engine::ToLower(engine::EnumName(type));
}

}  // namespace level

/*
 * Names the kinds of offer; `None` stands for a catalogue entry without a type.
 */
#pragma once

namespace state {

enum class TypeOffer { None, Coins, Special, Pack, Event };

}  // namespace state

/*
 * Deals names to the chips by simulating play: each step names a chip that is free at that moment
 * and marks it `Removed`, which opens the chips beneath it for later steps. A recipe chosen by
 * difficulty decides the order in which triples are opened and handed out. Since the picks are
 * random and can run into a dead end, whole deals are retried up to a fixed number of times. Every
 * attempt has to start from `MarkAllChipsDefault`, because `Removed` and the match ids carry the
 * state of the deal.
 */
#include "level/rules/ChipDealer.h"

#include <optional>

#include "frame/Log.h"
#include "level/rules/Chains.h"

namespace level {

using frame::Log;

namespace {

constexpr int CountAttempts = 1000;
constexpr int MaxDifficulty = 3;
constexpr int MaxSpreadDistance = 499;

bool HasRecipe(int difficulty) {
    return difficulty >= 0 && difficulty <= MaxDifficulty;
}

// Marking the chips `Removed` keeps later steps from naming them again.
void NameChips(const ChipList& chips, const std::string& name, int idMatch, std::string_view marking) {
    for (ChipInfo* chip : chips) {
        chip->IdMatch = idMatch;
        chip->Removed = true;
        chip->ChipName = name;
        chip->Marking = marking;
    }
}

// Sorting makes two deals comparable by which names they hold and how often, whoever holds them.
std::vector<std::string> SortedNames(const ChipList& chips) {
    std::vector<std::string> names;
    for (const ChipInfo* chip : chips) names.push_back(chip->ChipName);
    std::ranges::sort(names);
    return names;
}

/// The nearest place to the left, above, to the right or below where nothing would cover the chip.
std::optional<Coordinates> FindOpenPlace(const ChipModel& model, Coordinates from) {
    for (int distance = 1; distance <= MaxSpreadDistance; ++distance) {
        for (const auto& [x, y] : {std::pair(-1, 0), {0, -1}, {1, 0}, {0, 1}}) {
            // The steps are whole chip sizes on the same layer: distance 2 upwards is two chip
            // heights less in y.
            const Coordinates place{from.layer, from.x + x * distance * Coordinates::ChipWidth,
                                    from.y + y * distance * Coordinates::ChipHeight};
            if (model.CheckNotOverlapCoordinates(place) && !model.GetChipByCoordinates(place, false)) return place;
        }
    }
    return std::nullopt;
}

}  // namespace

// Tries the board as it was built first, and moves chips only after all those attempts have
// failed. The move is kept even if the second round fails too.
bool ChipDealer::GenerateChipNames(int difficulty) {
    _pool.GenerateChipsNamesAvailableForPool(_model.GetLevelXml());
    const ChipList chips = _model.GetChipsInMap(false, false);
    if (chips.empty() || _pool.GetAvailableNames().empty()) return false;
    if (!HasRecipe(difficulty) || StartTryingToCompleteLevel(chips, difficulty)) return true;

    RecalculateChipCoordinates();
    if (StartTryingToCompleteLevel(chips, difficulty)) return true;
    Log::Assert("BuildChipPairs failed");
    return false;
}

void ChipDealer::AddBattlePasChips() {
    if (_model.IsLevelWithCoins()) return;
    ChipList candidates = _model.GetChipsInMap(false, false);
    for (int left = _model.GetLevelXml().IsLongLevel ? 1 : 2; left > 0 && !candidates.empty(); --left) {
        // One random chip stands for its whole triple, which is found through the shared
        // `IdMatch`. The names must therefore have been dealt already.
        const ChipList triple = _model.GetChipsByIdMath(_random.Pick(candidates)->IdMatch);
        if (triple.size() != 3) Log::Assert();
        for (ChipInfo* chip : triple) {
            chip->ChipName = KeyChipName;
            // Taking the whole triple out of the candidates keeps the next round from choosing it
            // again.
            std::erase(candidates, chip);
        }
    }
}

void ChipDealer::ShuffleChips(int difficulty) {
    if (_model.GetUnremovedChips().empty()) return;

    const ChipList chips = _model.GetAllChips(true, false);
    const auto names = SortedNames(chips);
    std::vector<ChipInfo> before;
    // Whole copies are kept, because failed attempts overwrite names, ids and markings.
    for (const ChipInfo* chip : chips) before.push_back(*chip);

    _pool.BuildChipNamesPool(chips);
    // Attempts take names out of the pool, so each one starts again from this copy.
    const auto pool = _pool.CloneChipNamePool();
    _idMatch = 0;
    for (int attempt = 0; attempt < CountAttempts; ++attempt) {
        _model.MarkAllChipsDefault();
        _pool.BuildChipNamesPool(pool);
        // A recipe can succeed and still lose or invent a name, which would leave chips that never match.
        if (MoveBestChainChipsToTop(chips) && MixingChips(chips, difficulty, false) && SortedNames(chips) == names) {
            return _model.MarkAllChipsDefault();
        }
    }
    Log::Assert("BuildChipPairs failed");
    // Values are written back into the same objects, so pointers to the chips stay good.
    for (std::size_t i = 0; i < chips.size(); ++i) *chips[i] = before[i];
    _model.MarkAllChipsDefault();
}

bool ChipDealer::StartTryingToCompleteLevel(const ChipList& chips, int difficulty) {
    for (int attempt = 0; attempt < CountAttempts; ++attempt) {
        _model.MarkAllChipsDefault();
        _idMatch = 0;
        if (MixingChips(chips, difficulty, true)) return true;
    }
    return false;
}

bool ChipDealer::MixingChips(const ChipList& chips, int difficulty, bool strict) {
    // The step stands before `||`, so it runs even when its failure is forgiven, and whatever it
    // named by then stays named.
    const auto force = [&](int count) { return ForceThreeChips(chips, count) || !strict; };
    const auto lock = [&] { return LockThreeChips(chips) || !strict; };
    switch (difficulty) {
        case 0: return force(2) && SuperMixing(chips, 7);
        case 1: return lock() && force(2) && SuperMixing(chips, 6);
        case 2: return lock() && SuperMixing(chips, 6);
        case 3: return force(1) && HardMixing(chips);
        default: return false;
    }
}

// Triples that lie free from the start.
bool ChipDealer::ForceThreeChips(const ChipList& chips, int count) {
    for (int i = 0; i < count; ++i) {
        const ChipList triple = GetFreeChipToGenerateNames(chips, 3);
        // The search may find too few free chips. Nothing has been named for this triple yet, but
        // earlier triples keep their names until the next attempt.
        if (triple.size() < 3) return false;
        const auto [name, idMatch] = OpenTriple();
        NameChips(triple, name, idMatch, "force");
    }
    return true;
}

// A tempting free pair whose third chip is buried deepest.
bool ChipDealer::LockThreeChips(const ChipList& chips) {
    if (ChipModel::GetCountUnremovedChips(chips) < 3) return false;
    const std::string name = _pool.GetRandomChipName();
    if (ChipInfo* bottom = GetLowestOverlappedChip(chips)) NameChips({bottom}, name, _idMatch, "bottomChip");
    const ChipList pair = GetFreeChipToGenerateNames(chips, 2);
    if (pair.size() < 2) return false;
    // The id goes up only here, so the buried chip and the pair share one id.
    NameChips(pair, name, _idMatch++, "topChip");
    return true;
}

// Few triples are open at a time, so the three chips of a name lie close together in depth.
bool ChipDealer::SuperMixing(const ChipList& chips, int sizePool) {
    std::vector<Pending> pending;
    // `OpenTriple` is called once for each three entries, so they share a name and an id. With a
    // pool of 7 the list starts at 6 and refills from 4 to 7; with 6 it refills from 3 to 6. It
    // never holds more entries than there are chips left to name.
    while (const int untaken = ChipModel::GetCountUnremovedChips(chips)) {
        while (std::ssize(pending) + 3 <= std::min(untaken, sizePool)) pending.insert(pending.end(), 3, OpenTriple());
        // One or two chips left over cannot form a triple, so a count that is not a multiple of
        // three fails here.
        if (pending.empty()) return false;
        const auto entry = pending.begin() + _random.Range(0, static_cast<int>(pending.size()) - 1);
        if (!NameNextChip(chips, *entry)) return false;
        pending.erase(entry);
    }
    return true;
}

// All pairs are dealt before any third chip.
bool ChipDealer::HardMixing(const ChipList& chips) {
    std::vector<Pending> pairs, thirds;
    for (int left = ChipModel::GetCountUnremovedChips(chips) / 3; left > 0; --left) {
        thirds.push_back(OpenTriple());
        // Two copies of the entry just opened, so the pair and its third chip share a name and an
        // id.
        pairs.insert(pairs.end(), 2, thirds.back());
    }
    _random.Shuffle(pairs);
    _random.Shuffle(thirds);
    const auto name = [&](const Pending& entry) { return NameNextChip(chips, entry); };
    // Both passes stop at the first chip that cannot be named.
    return std::ranges::all_of(pairs, name) && std::ranges::all_of(thirds, name);
}

// Completes the deck's heaviest chain with free chips from the board before the rest is dealt.
// With A, A and B in the deck the A chain weighs 200 against 100, so one free chip becomes an A.
// An empty deck needs no help and counts as success.
bool ChipDealer::MoveBestChainChipsToTop(const ChipList& chips) {
    const auto chains = BuildChainsChips(_model, _model.GetChipsInDeck(true));
    if (chains.empty()) return true;

    ChipList triple = chains.front().Chips;
    // A chain that is already full asks for 0 chips and gets none.
    const ChipList freeChips = GetFreeChipToGenerateNames(chips, 3 - static_cast<int>(triple.size()));
    triple.insert(triple.end(), freeChips.begin(), freeChips.end());
    if (triple.size() < 3) return false;

    const std::string name = triple.front()->ChipName;
    // The triple is settled, so its name leaves the pool before the recipe draws from it.
    _pool.RemoveChipNameInPool(name);
    for (ChipInfo* chip : freeChips) chip->ChipName = name;
    for (ChipInfo* chip : triple) chip->Removed = true;
    return true;
}

void ChipDealer::RecalculateChipCoordinates() {
    for (ChipInfo* chip : ChipModel::GetSortingChipByLayer(_model.GetUnremovedChips(), false)) {
        // A chip for which no open place is found stays where it is.
        if (const auto place = FindOpenPlace(_model, chip->Coordinates)) _model.ChangeChipCoordinates(*chip, *place);
    }
}

// A deck chip that already has the name is used before any chip on the board, so the deck keeps
// its names.
bool ChipDealer::NameNextChip(const ChipList& chips, const Pending& entry) {
    ChipList found = _model.GetChipsInDeck(entry.name, true, 1);
    if (found.empty()) found = GetFreeChipToGenerateNames(chips, 1);
    if (found.empty()) return false;

    ChipInfo& chip = *found.front();
    chip.IdMatch = entry.idMatch;
    chip.Removed = true;
    // Other types keep their own name and take only the match id.
    if (chip.TypeChip == TypeChip::Simple) chip.ChipName = entry.name;
    return true;
}

// Returns up to `needCount` unlocked, unnamed board chips of one type, picked at random. The list
// may be shorter or empty, so callers check its size.
ChipList ChipDealer::GetFreeChipToGenerateNames(const ChipList& chips, int needCount) {
    ChipList candidates = FilterChips(chips, [](const ChipInfo& chip) { return !chip.Removed && !chip.InDeck; });
    ChipList found;
    while (std::ssize(found) < needCount && !candidates.empty()) {
        // The last candidate fills the gap left by the picked one, so each is tried at most once
        // and the loop ends.
        ChipInfo* chip = std::exchange(_random.Pick(candidates), candidates.back());
        candidates.pop_back();
        chip->IsLocked = _model.CheckIfChipIsLocked(*chip);
        // The first chip found sets the type; chips of another type are passed over for this call.
        if (!chip->IsLocked && (found.empty() || chip->TypeChip == found.front()->TypeChip)) found.push_back(chip);
    }
    return found;
}

// Looks only at the lowest layer, leaves out deck chips, and returns null when nothing remains. On
// a tie the first chip wins.
ChipInfo* ChipDealer::GetLowestOverlappedChip(const ChipList& chips) const {
    ChipList lowest = ChipModel::GetChipsByLayer(chips, _model.GetMinLayer());
    std::erase_if(lowest, [](const ChipInfo* chip) { return chip->InDeck; });
    if (lowest.empty()) return nullptr;
    return std::ranges::max(lowest, {},
                            [&](const ChipInfo* chip) { return _model.GetOverlappedChips(true, *chip).size(); });
}

}  // namespace level

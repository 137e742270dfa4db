/*
 * Hands out chip views by type, reusing a resting one before building another, and takes them back
 * onto a shelf.
 */
#include "level/chips/ChipObjectPool.h"

#include "engine/scene/Prefab.h"
#include "frame/GameResources.h"
#include "level/chips/ChipObject.h"

namespace level {

ChipObject* ChipObjectPool::GetChip(TypeChip typeChip, Node& parent) {
    if (ChipViews& resting = _pool[typeChip]; !resting.empty()) {
        ChipObject& chip = *resting.back();
        resting.pop_back();
        chip.ChangeLayer(parent);
        chip.EnableChip();
        return &chip;
    }
    auto* chip = frame::GameResources::GetChipObjectPrefabByType(typeChip).Instantiate<ChipObject>(parent);
    if (!chip) return nullptr;
    // `Return` files the view under this type, so it must match the template.
    chip->TypeChip = typeChip;
    chip->Init();
    return chip;
}

void ChipObjectPool::Return(ChipObject& chip) {
    chip.DisableChip();
    // The limit counts all types together. The view has already let go of its chip, so it can be
    // destroyed at once.
    if (_shelf->Children().size() >= MaxSizePool) return chip.GetNode().DestroyNow();
    chip.ChangeLayer(*_shelf);
    _pool[chip.TypeChip].emplace_back(chip);
}

}  // namespace level

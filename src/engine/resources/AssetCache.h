#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/resources/Resources.h"

namespace engine {

/// Keeps what was read from the asset folders, failures included, until the folders change.
template <class Asset>
class AssetCache : public Object {
public:
    AssetCache() {
        Resources::OnFoldersChanged.Subscribe(this, [this] { _assets.clear(); });
    }

    /// While `read` runs the path counts as failed, which is what stops an asset that builds on itself.
    template <class Read>
    std::shared_ptr<const Asset> Get(const std::string& path, Read read) {
        if (const auto [entry, isNew] = _assets.try_emplace(path); !isNew) return entry->second;
        std::shared_ptr<const Asset> asset = read();
        return _assets[path] = std::move(asset);
    }

private:
    std::unordered_map<std::string, std::shared_ptr<const Asset>> _assets;
};

}  // namespace engine

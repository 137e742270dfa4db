#pragma once

namespace services {

enum class TypeStore { GooglePlay, AppStore, Amazon, UWP, RuStore, YandexGame };

/// Knows which app store this build is made for.
class StoreController {
public:
    static TypeStore GetCurrentTypeStore();
};

}  // namespace services

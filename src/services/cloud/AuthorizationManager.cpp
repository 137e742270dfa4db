/*
 * Keeps the registered sign-in providers and routes each request to the one of the wanted type.
 * The type lookup is a linear search behind the login, logout and status calls, while `GetUserId`
 * asks for whoever is signed in. Providers must be registered before they can be found.
 */
#include "services/cloud/AuthorizationManager.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "frame/Log.h"

namespace services {

// Takes ownership. The pointer must not be null, as the searches call into each entry; of two with
// the same type, the lookup finds the first.
void AuthorizationManager::Register(std::unique_ptr<IAuthorizationProviders> provider) {
    _authorizationProviders.push_back(std::move(provider));
}

IAuthorizationProviders* AuthorizationManager::GetProviderByType(TypeAuthorizationProvider type) const {
    const auto found = std::ranges::find(_authorizationProviders, type, &IAuthorizationProviders::GetTypeProvider);
    return found == _authorizationProviders.end() ? nullptr : found->get();
}

bool AuthorizationManager::CheckLoggedByType(TypeAuthorizationProvider type) const {
    const IAuthorizationProviders* provider = GetProviderByType(type);
    return provider && provider->IsLogged();
}

// With several signed in, registration order decides whose id is used.
std::string AuthorizationManager::GetUserId() const {
    const auto found = std::ranges::find_if(_authorizationProviders, &IAuthorizationProviders::IsLogged);
    return found == _authorizationProviders.end() ? "" : (*found)->GetUserId();
}

// A provider that is found takes over both callbacks, and the method returns there.
void AuthorizationManager::Login(TypeAuthorizationProvider type, Callback onComplete, Callback onFailed) {
    if (IAuthorizationProviders* provider = GetProviderByType(type)) return provider->Login(onComplete, onFailed);
    frame::Log::Assert(fmt::format("[AuthorizationManager] provider {} not found", EnumName(type)));
    onFailed();
}

void AuthorizationManager::Logout(TypeAuthorizationProvider type) {
    if (IAuthorizationProviders* provider = GetProviderByType(type)) provider->Logout();
}

void AuthorizationManager::LogoutAll() {
    for (const auto& provider : _authorizationProviders) provider->Logout();
}

}  // namespace services

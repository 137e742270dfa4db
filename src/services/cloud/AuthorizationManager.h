#pragma once

#include <memory>
#include <vector>

#include "services/cloud/IAuthorizationProviders.h"

namespace services {

/// The ways to sign in. The game ships without any, so its user id stays empty.
class AuthorizationManager : public Object {
public:
    void Register(std::unique_ptr<IAuthorizationProviders> provider);

    bool IsSupportedByType(TypeAuthorizationProvider type) const { return GetProviderByType(type) != nullptr; }
    /// Null when there is none.
    IAuthorizationProviders* GetProviderByType(TypeAuthorizationProvider type) const;
    bool CheckLoggedByType(TypeAuthorizationProvider type) const;
    /// Of the first provider that is signed in, or empty.
    std::string GetUserId() const;

    /// Without such a provider `onFailed` runs at once.
    void Login(TypeAuthorizationProvider type, Callback onComplete, Callback onFailed = {});
    void Logout(TypeAuthorizationProvider type);
    void LogoutAll();

private:
    std::vector<std::unique_ptr<IAuthorizationProviders>> _authorizationProviders;
};

}  // namespace services

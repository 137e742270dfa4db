#pragma once

#include <string>

#include "frame/Vocabulary.h"

namespace services {

enum class TypeAuthorizationProvider { EditMode, FaceBook, Apple };

/// One way to sign in.
class IAuthorizationProviders {
public:
    virtual ~IAuthorizationProviders() = default;

    virtual TypeAuthorizationProvider GetTypeProvider() const = 0;
    virtual bool IsLogged() const = 0;
    virtual void Login(Callback onComplete, Callback onFailed) = 0;
    virtual void Logout() = 0;
    /// The key of the player's cloud copy.
    virtual std::string GetUserId() const = 0;
};

}  // namespace services

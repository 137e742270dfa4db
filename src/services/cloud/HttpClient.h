#pragma once

#include <string>
#include <vector>

#include "frame/Vocabulary.h"

namespace services {

/// Talks to the game server's scripts. Every request ends in exactly one of its callbacks, in a later frame.
class HttpClient {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    /// Takes the answer, or the failure's message.
    using Handler = Action<const std::string&>;

    /// `url` is the name of a script.
    static void PostRequest(std::string_view url, const Parameters& parameters, Handler onCompleted = {},
                            Handler onFailed = {});
    static void GetRequest(std::string_view url, const Parameters& parameters, Handler onSuccessfully = {},
                           Handler onError = {});
};

}  // namespace services

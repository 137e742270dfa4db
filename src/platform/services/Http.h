#pragma once

#include <chrono>
#include <list>
#include <optional>
#include <string>

#include "engine/core/Callback.h"

namespace platform {

/// HTTP and HTTPS requests that never hold up a frame. Certificates are verified and redirects are not followed.
class Http : public engine::Object {
public:
    using Handler = engine::Action<const std::string&>;

    Http();
    Http(const Http&) = delete;
    ~Http() override;

    /// POSTs a form-encoded body, or GETs without one. Exactly one handler runs, in a later `Update`: `onCompleted`
    /// with the body of a successful answer, or `onFailed` with a message.
    void Send(const std::string& url, const std::optional<std::string>& form, Handler onCompleted, Handler onFailed);
    void Update();
    bool IsBusy() const;

    /// Percent-encodes a key or value of a form or query.
    static std::string Escape(std::string_view text);

    std::chrono::milliseconds timeLimit{20'000};
    std::size_t sizeLimit = 1 << 20;

private:
    struct Transfer;

    /// Made at the first request.
    void* _session = nullptr;
    std::list<Transfer> _transfers;
};

}  // namespace platform

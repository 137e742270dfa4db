/*
 * Runs HTTP requests through one libcurl multi session without blocking. Send queues a transfer,
 * and Update has to be called regularly to move the data along and to report what has finished.
 * Handlers therefore run inside Update, on the thread that calls it.
 */
#include "platform/services/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "engine/core/Logger.h"

namespace platform {

struct Http::Transfer {
    // By curl's contract the second argument is always 1, so the third is the number of bytes.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // With a limit of 100 and 90 bytes held, 10 more are accepted and 11 end the transfer with
        // CURLE_WRITE_ERROR.
        if (self.body.size() + size > self.sizeLimit) return CURL_WRITEFUNC_ERROR;
        self.body.append(data, size);
        return size;
    }

    void Report() const {
        if (result == CURLE_WRITE_ERROR) return onFailed("The answer is too large");
        if (result != CURLE_OK) return onFailed(curl_easy_strerror(result.value_or(CURLE_FAILED_INIT)));
        long status = 0;
        curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
        // Only 200 to 299 pass. Redirects are not followed, so a 301 is a failure too.
        if (status / 100 != 2) return onFailed(fmt::format("The server answered with status {}", status));
        onCompleted(body);
    }

    // Send fills the first three members by position, so their order matters.
    Handler onCompleted, onFailed;
    std::size_t sizeLimit;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request{curl_easy_init(), curl_easy_cleanup};
    std::string body;
    // Empty while the transfer is running.
    std::optional<CURLcode> result;
};

Http::Http() = default;

Http::~Http() {
    if (!_session) return;
    // Requests have to leave the session before they are freed, and the session has to go before
    // curl's global state.
    for (const Transfer& transfer : _transfers) curl_multi_remove_handle(_session, transfer.request.get());
    _transfers.clear();
    curl_multi_cleanup(_session);
    curl_global_cleanup();
}

void Http::Send(const std::string& url, const std::optional<std::string>& form, Handler onCompleted, Handler onFailed) {
    if (!_session && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _session = curl_multi_init();

    // Curl keeps the address of the transfer for Receive. A list never moves its elements, not
    // even when Update splices them into another.
    Transfer& transfer = _transfers.emplace_back(Transfer{std::move(onCompleted), std::move(onFailed), sizeLimit});
    CURL* request = transfer.request.get();
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &transfer);
    // Curl makes its own copy, as the form may be gone before it is sent. With a form the request
    // is a POST, otherwise a GET.
    if (form) curl_easy_setopt(request, CURLOPT_COPYPOSTFIELDS, form->c_str());
    // A request that cannot start is only marked here; the next Update reports it.
    if (curl_multi_add_handle(_session, request) != CURLM_OK) transfer.result = CURLE_FAILED_INIT;
}

void Http::Update() {
    if (_transfers.empty()) return;
    int count = 0;
    curl_multi_perform(_session, &count);
    while (const CURLMsg* message = curl_multi_info_read(_session, &count)) {
        for (Transfer& transfer : _transfers) {
            if (transfer.request.get() == message->easy_handle) transfer.result = message->data.result;
        }
    }

    // Taken out first, because their handlers may send more.
    std::list<Transfer> finished;
    for (auto next = _transfers.begin(); next != _transfers.end();) {
        // The iterator moves on before the splice, which would otherwise carry it into the other
        // list.
        if (const auto transfer = next++; transfer->result) finished.splice(finished.end(), _transfers, transfer);
    }
    for (const Transfer& transfer : finished) {
        curl_multi_remove_handle(_session, transfer.request.get());
        engine::Guarded("an HTTP answer", [&] { transfer.Report(); });
    }
}

bool Http::IsBusy() const {
    return !_transfers.empty();
}

std::string Http::Escape(std::string_view text) {
    // Given a length of 0, curl would measure the text itself, and an empty view need not end in a
    // zero.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    // "a b&c" becomes "a%20b%26c".
    return escaped ? escaped.get() : "";
}

}  // namespace platform

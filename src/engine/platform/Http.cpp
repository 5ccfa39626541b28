#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"

namespace gf::Http {
namespace {

constexpr int kFirstRedirectStatus = 300;
constexpr int kFirstErrorStatus = 400;

class Transfer {
public:
    Transfer(Request request, std::function<void(const Response&)> done)
        : mRequest(std::move(request)), mDone(std::move(done)) {
        if (!mHandle) throw std::runtime_error("cannot start an HTTP request");
        // "Expect:" stops libcurl from waiting for the server's leave before it sends a long body.
        mRequest.headers.emplace_back("Expect:");
        for (const std::string& header : mRequest.headers) {
            mHeaders.reset(curl_slist_append(mHeaders.release(), header.c_str()));
        }
        Set(CURLOPT_URL, mRequest.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_HTTPHEADER, mHeaders.get());
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(mRequest.timeoutSeconds * 1000)));
        // A redirect could carry a form to another host, or turn a POST into a GET.
        Set(CURLOPT_FOLLOWLOCATION, 0L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise a time-out during a slow name lookup blocks the frame until the lookup ends.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (mRequest.body) {
            Set(CURLOPT_POSTFIELDS, mRequest.body->data());
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(mRequest.body->size()));
            // On a kept-alive connection that turns out dead before any reply, libcurl sends the request again
            // unasked, though the server may have acted on it. A form may grant or spend, so it is sent once: on a
            // connection of its own, which is never retried.
            Set(CURLOPT_FRESH_CONNECT, 1L);
        }
    }

    CURL* Handle() const { return mHandle.get(); }

    const Response& Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        mResponse.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            mResponse.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
        } else if (status >= kFirstErrorStatus) {
            mResponse.error = fmt::format("HTTP {}", status);
        } else if (status >= kFirstRedirectStatus) {
            mResponse.error = fmt::format("HTTP {}: redirects are not followed", status);
        }
        return mResponse;
    }

    void Deliver() const {
        if (mDone) Guarded("HTTP reply: ", [this] { mDone(mResponse); });
    }

private:
    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }

    static size_t Receive(char* data, size_t, size_t size, void* target) {
        auto& transfer = *static_cast<Transfer*>(target);
        std::string& body = transfer.mResponse.body;
        if (body.size() + size > transfer.mRequest.largestReply) return 0;
        body.append(data, size);
        return size;
    }

    Request mRequest;
    std::function<void(const Response&)> mDone;
    Response mResponse;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> mHeaders{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mHandle{curl_easy_init(), curl_easy_cleanup};
};

class Session {
public:
    ~Session() {
        for (const auto& transfer : mTransfers) curl_multi_remove_handle(mMulti.get(), transfer->Handle());
    }

    int Count() const { return static_cast<int>(mTransfers.size()); }

    void Add(std::unique_ptr<Transfer> transfer) {
        curl_multi_add_handle(mMulti.get(), transfer->Handle());
        mTransfers.push_back(std::move(transfer));
    }

    std::vector<std::unique_ptr<Transfer>> TakeFinished() {
        int ignored = 0;
        curl_multi_perform(mMulti.get(), &ignored);
        std::vector<std::unique_ptr<Transfer>> finished;
        while (const CURLMsg* message = curl_multi_info_read(mMulti.get(), &ignored)) {
            const auto found = std::ranges::find(mTransfers, message->easy_handle, &Transfer::Handle);
            (*found)->Finish(message->data.result);
            curl_multi_remove_handle(mMulti.get(), (*found)->Handle());
            finished.push_back(std::move(*found));
            mTransfers.erase(found);
        }
        return finished;
    }

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> mMulti{curl_multi_init(), curl_multi_cleanup};
    std::vector<std::unique_ptr<Transfer>> mTransfers;
};

std::unique_ptr<Session> gSession;

}  // namespace

void Send(Request request, std::function<void(const Response&)> done) {
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(done));
    if (!gSession) gSession = std::make_unique<Session>();
    gSession->Add(std::move(transfer));
}

int PendingCount() {
    return gSession ? gSession->Count() : 0;
}

void Poll() {
    if (PendingCount() == 0) return;
    for (const auto& transfer : gSession->TakeFinished()) transfer->Deliver();
}

void Reset() {
    gSession.reset();
}

}  // namespace gf::Http

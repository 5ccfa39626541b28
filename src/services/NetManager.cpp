/*
 * Sends JSON requests and hands the decoded replies to callbacks. Post and Get each start a
 * routine on this component, which is kept across scenes. The routine awaits Transfer, which fills
 * a response either from the in-process server or over HTTP. A good response then goes through
 * Deliver, which decodes it and picks the callback; a bad one goes straight to the failure
 * callback with its error text.
 */
#include "services/NetManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "framework/Config.h"
#include "services/JsonMembers.h"
#include "services/Services.h"

namespace gf {
namespace {

constexpr const char* kNoData = "数据为空";
// The game server's replies are small; a longer one is refused before it can hold up a frame in decoding.
constexpr size_t kLargestReply = 64 << 10;

// Request members that must stay out of the log.
constexpr std::pair<std::string_view, const char*> kSecrets[] = {
    {"services/giftCode", "giftCode"}, {"services/commitAddress", "name"},    {"services/commitAddress", "phone"},
    {"services/commitAddress", "qq"},  {"services/commitAddress", "address"},
};

// Works on its own copy, so the masked values never reach the request. Matching the end of the
// address covers a full URL and a bare path alike.
Json WithoutSecrets(std::string_view url, Json body) {
    for (const auto& [path, member] : kSecrets) {
        if (url.ends_with(path) && body.contains(member)) body[member] = "***";
    }
    return body;
}

// An exception becomes the response's error text instead of escaping into the awaiting routine. A
// request without a body, as Get makes, is passed on as empty text.
Http::Response AskOfflineServer(const Http::Request& request) {
    try {
        return {.body = Services::Current().offlineServer->Answer(request.url, request.body.value_or(""))};
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

// `response` belongs to the routine that awaits this one.
Routine Transfer(Http::Request request, Http::Response& response) {
    if (Config::HTTP_URL.empty()) {
        // The in-process answer is ready at once; waiting a frame keeps callbacks from running
        // inside Post or Get.
        co_await NextFrame{};
        response = AskOfflineServer(request);
        co_return;
    }
    request.timeoutSeconds = static_cast<float>(NetManager::Timeout);
    request.largestReply = kLargestReply;
    // The HTTP callback co-owns this slot, so it can still write there if the routine has already
    // been destroyed.
    const auto arrived = std::make_shared<std::optional<Http::Response>>();
    Http::Send(std::move(request), [arrived](const Http::Response& reply) { *arrived = reply; });
    co_await WaitUntil([&] { return arrived->has_value(); });
    response = std::move(**arrived);
}

enum class Expect { Object, AnyValue };

// Why the text is no use as a reply; empty when it is.
std::string Decode(std::string_view text, Expect expected, Json& reply) {
    try {
        reply = ParseReply(text);
    } catch (const FormError& error) {
        return error.what();
    }
    // Null is tested before the expected kind, so it fails for both. A reply of [1] passes for
    // AnyValue but not for Object.
    if (reply.is_null()) return kNoData;
    return expected == Expect::Object && !reply.is_object() ? "the reply is not a JSON object" : "";
}

// The success callback runs outside Decode's try block, so a FormError thrown by it is not
// mistaken for a bad reply and does not trigger the failure callback as well.
void Deliver(std::string_view text, Expect expected, const NetManager::Success& success,
             const NetManager::Failure& fail) {
    Json reply;
    const std::string error = Decode(text, expected, reply);
    if (error.empty()) {
        if (success) success(reply);
    } else {
        Log::Warn("{}", error);
        if (fail) fail(error);
    }
}

}  // namespace

void NetManager::Awake() {
    Instance = this;
    GetNode().KeepAcrossScenes();
}

void NetManager::Post(std::string url, Json body, Success success, Failure fail) {
    StartRoutine(_Post(std::move(url), std::move(body), std::move(success), std::move(fail)));
}

// Parameters are taken by value because the routine outlives the call that started it; references
// would dangle after the first wait.
Routine NetManager::_Post(std::string url, Json body, Success success, Failure fail) {
    Log::Debug("请求地址:{}", url);
    Log::Debug("请求的数据：{}", JsonForm::Print(WithoutSecrets(url, body)));
    // Built from the unmasked body; only the logged text above has its secrets replaced.
    const Http::Request request{url, JsonForm::Print(body), {"Content-Type: application/json;charset=utf-8"}};
    Http::Response response;
    co_await Transfer(request, response);

    if (response.IsOk()) {
        Log::Debug("返回数据：{}", response.body);
        Deliver(response.body, Expect::Object, success, fail);
    } else {
        Log::Warn("{}\n{}", response.error, response.body);
        if (fail) fail(response.error);
    }
}

void NetManager::Get(std::string url, Success success, Failure fail) {
    StartRoutine(_Get(std::move(url), std::move(success), std::move(fail)));
}

// Unlike _Post, it accepts any JSON value but null and logs a failed transfer as an error, not a
// warning.
Routine NetManager::_Get(std::string url, Success success, Failure fail) {
    const Http::Request request{.url = url, .headers = {"Content-Type: application/json"}};
    Http::Response response;
    co_await Transfer(request, response);

    if (response.IsOk()) {
        Deliver(response.body, Expect::AnyValue, success, fail);
    } else {
        Log::Error("{}\n{}", response.error, response.body);
        if (fail) fail(response.error);
    }
}

}  // namespace gf

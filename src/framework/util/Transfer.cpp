/*
 * Fetches text from assets, disk or a URL, sends mail through libcurl and reads a hardware address
 * from the system's interface list. The text readers answer a failure with an empty text, so only
 * the log tells it from an empty source. A download is a routine that checks for its reply once a
 * frame, while SendEmail hands a self-contained Mail to a detached thread that runs Send.
 */
#include "framework/util/Transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <memory>
#include <optional>
#include <span>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/data/Base64.h"
#include "engine/platform/Http.h"
#include "framework/util/FileHelper.h"

namespace gf {

namespace {

constexpr float kDownloadTimeout = 30;
constexpr long kMailTimeout = 60;
constexpr int kImplicitTlsPort = 465;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

template <typename T, typename Release>
std::unique_ptr<T, Release> Own(T* resource, Release release) {
    return {resource, release};
}

// Owns its strings, because the sending thread can outlive the references passed to SendEmail.
struct Mail {
    std::string url, subject, to, from, password, content;
};

// Blocks until the transfer ends or times out. libcurl keeps pointers to the recipient and header
// lists rather than copies, so their owners here must live past curl_easy_perform.
void Send(const Mail& mail) {
    const auto curl = Own(curl_easy_init(), curl_easy_cleanup);
    const auto recipients = Own(curl_slist_append(nullptr, mail.to.c_str()), curl_slist_free_all);
    // Written as an encoded word, which lets an ASCII header carry UTF-8 text.
    const std::string subject = fmt::format("Subject: =?UTF-8?B?{}?=", Base64::Encode(mail.subject));
    const auto headers = Own(curl_slist_append(nullptr, subject.c_str()), curl_slist_free_all);
    // Appending to a non-empty list keeps its head, so the owner still holds the whole list.
    curl_slist_append(headers.get(), ("From: " + mail.from).c_str());
    curl_slist_append(headers.get(), ("To: " + mail.to).c_str());

    const auto body = Own(curl_mime_init(curl.get()), curl_mime_free);
    curl_mimepart* part = curl_mime_addpart(body.get());
    curl_mime_data(part, mail.content.data(), mail.content.size());
    curl_mime_type(part, "text/plain; charset=utf-8");
    curl_mime_encoder(part, "base64");

    curl_easy_setopt(curl.get(), CURLOPT_URL, mail.url.c_str());
    // With an smtp URL this demands the upgrade to TLS and fails the transfer if the server does
    // not offer it.
    curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, kMailTimeout);
    // Keeps libcurl's timeouts from using signals, which do not suit a multi-threaded process.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_USERNAME, mail.from.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PASSWORD, mail.password.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, mail.from.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, body.get());
    const CURLcode result = curl_easy_perform(curl.get());
    if (result != CURLE_OK) Log::Error("cannot send the mail: {}", curl_easy_strerror(result));
}

}  // namespace

std::string EngineHelper::GetTextForReadOnlyData(const std::string& fullPath) {
    const std::optional<std::string> text = Assets::Read(AssetKind::Text, fullPath);
    if (!text) Log::Error("error while reading files : {}.csv", fullPath);
    return text.value_or("");
}

std::string EngineHelper::GetTextForFullPath(const std::string& fullPath) {
    try {
        const std::string text = FileHelper::ReadAll(fullPath);
        return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

// The parameters are taken by value because the coroutine must keep them from frame to frame. If
// the routine is stopped while waiting, the callback is not called.
Routine EngineHelper::GetTextForRemote(std::string url, std::function<void(const std::string&)> callback) {
    Log::Debug("url:{}", url);
    // Shared, since the reply may come after this routine has been stopped.
    const auto reply = std::make_shared<std::optional<Http::Response>>();
    Http::Send({.url = url, .timeoutSeconds = kDownloadTimeout},
               [reply](const Http::Response& response) { *reply = response; });
    while (!*reply) co_await NextFrame{};

    const Http::Response& response = **reply;
    if (!response.IsOk()) Log::Error("cannot download {}: {}", url, response.error);
    if (callback) callback(response.IsOk() ? response.body : std::string());
}

void EngineHelper::SendEmail(const std::string& smtpAddress, int port, const std::string& subject,
                             const std::string& toEmail, const std::string& fromEmail, const std::string& password,
                             const std::string& content) {
    // A line break in an address would start a new line in the From or To header that Send builds.
    if ((toEmail + fromEmail).find_first_of("\r\n") != std::string::npos) {
        Log::Error("cannot send the mail: an address holds a line break");
        return;
    }
    // Port 465 speaks TLS from the first byte; on other ports the connection starts plain and is
    // upgraded.
    const std::string url = fmt::format("{}://{}:{}", port == kImplicitTlsPort ? "smtps" : "smtp", smtpAddress, port);
    std::thread(Send, Mail{url, subject, toEmail, fromEmail, password, content}).detach();
}

std::string EngineHelper::GetMacAddress() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const auto interfaces = Own(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // The address can be null, so that is tested first; the AF_PACKET test is what makes the
        // cast to sockaddr_ll below valid.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET || entry->ifa_flags & IFF_LOOPBACK) continue;
        Log::Debug("{}", entry->ifa_name);
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        // The length is capped at the array's size; an interface reporting length 0 is passed over
        // for the next.
        const std::span address(link.sll_addr, std::min<size_t>(link.sll_halen, sizeof link.sll_addr));
        if (!address.empty()) return fmt::format("{:02X}", fmt::join(address, ""));
    }
    return {};
}

}  // namespace gf

#include "app/Settings.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <toml++/toml.h>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ranges>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "framework/Config.h"
#include "model/clock/WorldTimeManager.h"

namespace gf {
namespace {

// A settings file is a few lines; anything much bigger is not one.
constexpr ssize_t kMostBytes = 64 * 1024;

bool IsLabelCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

// Dot-separated labels, none empty and none beginning or ending with a hyphen; an IPv4 address is one too.
bool IsHostName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(Strings::Split(name, '.'), [](std::string_view label) {
        return !label.empty() && !label.starts_with('-') && !label.ends_with('-') &&
               std::ranges::all_of(label, IsLabelCharacter);
    });
}

bool IsIpv6Address(std::string_view text) {
    in6_addr address;
    return inet_pton(AF_INET6, std::string(text).c_str(), &address) == 1;
}

// A name or an IPv4 address, or an IPv6 address in brackets, then an optional port.
bool IsHostAndPort(std::string_view text) {
    std::string_view rest;
    if (text.starts_with('[')) {
        const size_t close = text.find(']');
        if (close == std::string_view::npos || !IsIpv6Address(text.substr(1, close - 1))) return false;
        rest = text.substr(close + 1);
    } else {
        const size_t colon = std::min(text.find(':'), text.size());
        if (!IsHostName(text.substr(0, colon))) return false;
        rest = text.substr(colon);
    }
    if (rest.empty()) return true;
    if (rest.front() != ':' || rest.size() == 1) return false;
    int port = 0;
    const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), port);
    return error == std::errc() && end == rest.data() + rest.size() && port >= 1 && port <= 65535;
}

bool IsServerAddress(std::string_view text) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!text.starts_with(scheme)) continue;
        const std::string_view rest = text.substr(scheme.size());
        return IsHostAndPort(rest.substr(0, rest.find_first_of("/?#")));
    }
    return false;
}

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

[[noreturn]] void Refuse(const std::string& path, std::string_view why) {
    throw std::runtime_error(fmt::format("{}: {}", path, why));
}

// The text of the regular file at `path`; nothing when there is no file at all. Anything else that stands there, or
// a file that cannot be read, is refused: a configured server would otherwise go unused without a word.
std::optional<std::string> ReadRegularFile(const std::string& path) {
    // Without blocking, a pipe opens at once and is then refused.
    const int handle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        const int error = errno;
        struct stat link;
        if (error == ENOENT && ::lstat(path.c_str(), &link) != 0) return std::nullopt;
        Refuse(path, fmt::format("cannot be read: {}", std::strerror(error)));
    }
    const struct Closer {
        int handle;
        ~Closer() { ::close(handle); }
    } closer{handle};
    struct stat status;
    if (::fstat(handle, &status) != 0) Refuse(path, fmt::format("cannot be read: {}", std::strerror(errno)));
    if (!S_ISREG(status.st_mode)) Refuse(path, fmt::format("is {}, not a file of settings", KindOf(status.st_mode)));
    // Read one byte past the limit, so that a file that grows while it is read is caught too.
    std::string text(kMostBytes + 1, '\0');
    ssize_t size = 0;
    while (size <= kMostBytes) {
        const ssize_t got = ::read(handle, text.data() + size, text.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) Refuse(path, fmt::format("cannot be read: {}", std::strerror(errno)));
        if (got == 0) break;
        size += got;
    }
    if (size > kMostBytes)
        Refuse(path, fmt::format("is bigger than the {} KB that settings may take", kMostBytes / 1024));
    text.resize(size);
    return text;
}

toml::table ParseToml(const std::string& text, const std::string& path) {
    try {
        return toml::parse(text, path);
    } catch (const toml::parse_error& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", path, error.source().begin.line, error.description()));
    }
}

using Texts = std::vector<std::pair<std::string, const toml::node*>>;

// The texts that `node` gives a setting, each with its node, for the line of a refusal; nothing when the node is of
// the wrong type.
std::optional<Texts> TextsOf(const toml::node& node, bool takesList) {
    Texts texts;
    const auto add = [&texts](const toml::node& item) {
        if (const auto* text = item.as_string()) texts.emplace_back(text->get(), &item);
        return item.is_string();
    };
    const auto* list = node.as_array();
    if (list && takesList ? std::ranges::all_of(*list, add) : add(node)) return texts;
    return std::nullopt;
}

const char* TypeRefusal(const toml::node& node, bool takesList) {
    if (takesList) return "takes a text in quotes, or a list of them";
    return node.is_array() ? "takes one text, not a list" : "takes a text in quotes";
}

struct Warning {
    int line;
    std::string text;
};

// Keys under a table are no settings either, and are warned about one by one, by their whole name.
void WarnUnknown(const toml::node& node, const std::string& key, const std::string& path,
                 std::vector<Warning>& warnings) {
    if (const auto* inner = node.as_table(); inner && !inner->empty()) {
        for (const auto& [name, child] : *inner)
            WarnUnknown(child, key + "." + std::string(name.str()), path, warnings);
        return;
    }
    const int line = static_cast<int>(node.source().begin.line);
    warnings.push_back({line, fmt::format("{}:{}: {}: not a setting; ignored", path, line, key)});
}

void Assign(std::string& field, const Texts& texts) {
    field = texts.front().first;
}

void Assign(std::vector<std::string>& field, const Texts& texts) {
    field.clear();
    for (const auto& text : texts | std::views::keys) field.push_back(text);
}

}  // namespace

std::string Settings::Refusal(std::string_view key, std::string_view value) {
    if (HasControlCharacter(value)) return "holds a control character";
    if (key == "server" && !value.empty() && !IsServerAddress(value))
        return fmt::format("\"{}\" is not an http:// or https:// address with a host", value);
    if (key == "time-server" && !IsHostAndPort(value))
        return fmt::format("\"{}\" is not a host with an optional :port", value);
    return {};
}

std::vector<std::string> Settings::Read(const std::string& path, const std::set<std::string>& given) {
    const std::optional<std::string> text = ReadRegularFile(path);
    if (!text) return {};
    const toml::table table = ParseToml(*text, path);
    const auto where = [&path](const toml::node& node, const std::string& key) {
        return fmt::format("{}:{}: {}", path, node.source().begin.line, key);
    };
    std::vector<Warning> warnings;
    for (const auto& [name, node] : table) {
        const std::string key(name.str());
        bool known = false;
        ForEachKey([&](std::string_view setting, auto& field, const char*) {
            if (setting != key) return;
            known = true;
            constexpr bool takesList = std::is_same_v<std::decay_t<decltype(field)>, std::vector<std::string>>;
            const std::optional<Texts> texts = TextsOf(node, takesList);
            if (!texts) throw std::runtime_error(fmt::format("{}: {}", where(node, key), TypeRefusal(node, takesList)));
            for (const auto& [value, item] : *texts) {
                if (std::string why = Refusal(key, value); !why.empty())
                    throw std::runtime_error(fmt::format("{}: {}", where(*item, key), why));
            }
            if (!given.contains(key)) Assign(field, *texts);
        });
        if (!known) WarnUnknown(node, key, path, warnings);
    }
    std::ranges::stable_sort(warnings, {}, &Warning::line);
    std::vector<std::string> texts;
    for (Warning& warning : warnings) texts.push_back(std::move(warning.text));
    return texts;
}

void Settings::Apply() const {
    Config::HTTP_URL = serverAddress.empty() || serverAddress.ends_with('/') ? serverAddress : serverAddress + "/";
    MarletConfig::ANDROID_AD_ID = androidAdId;
    MarletConfig::IOS_AD_ID = iosAdId;
    WorldTimeManager::SetTimeServers(timeServers);
    Services::Current().community = community;
}

}  // namespace gf

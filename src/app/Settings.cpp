#include "app/Settings.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <toml++/toml.h>
#include <cerrno>
#include <cstring>
#include <memory>
#include <ranges>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "framework/Config.h"
#include "model/clock/WorldTimeManager.h"

namespace gf {
namespace {

// A settings file is a few lines; anything much bigger is not one.
constexpr ssize_t kMostBytes = 64 * 1024;

// Letters and digits in any script, since the transfer turns a name such as 金羽.example into its ASCII form itself.
bool IsLabelCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// Dot-separated labels, none empty and none beginning or ending with a hyphen; an IPv4 address is one too.
bool IsHostName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(Strings::Split(name, '.'), [](std::string_view label) {
        return !label.empty() && !label.starts_with('-') && !label.ends_with('-') &&
               std::ranges::all_of(label, IsLabelCharacter);
    });
}

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

// One part of a parsed address; nothing when it has none.
std::optional<std::string> PartOf(CURLU* address, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(address, part, &text, 0) != CURLUE_OK) return std::nullopt;
    return std::string(CurlText(text, curl_free).get());
}

struct Address {
    std::string scheme, host;
    std::optional<std::string> port, user, query, fragment;
    std::string path;
};

// `text` split as the transfer reads it, with a scheme of any name; nothing when it cannot be read. An IPv6 host comes
// in its brackets, and the transfer has checked it.
std::optional<Address> ParseAddress(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> address(curl_url(), curl_url_cleanup);
    if (!address || curl_url_set(address.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    return Address{.scheme = PartOf(address.get(), CURLUPART_SCHEME).value_or(""),
                   .host = PartOf(address.get(), CURLUPART_HOST).value_or(""),
                   .port = PartOf(address.get(), CURLUPART_PORT),
                   .user = PartOf(address.get(), CURLUPART_USER),
                   .query = PartOf(address.get(), CURLUPART_QUERY),
                   .fragment = PartOf(address.get(), CURLUPART_FRAGMENT),
                   .path = PartOf(address.get(), CURLUPART_PATH).value_or("")};
}

// A name or an IPv4 address, or an IPv6 address in brackets, and a port from 1 when one is given.
bool HasHostAndPort(const Address& address) {
    return (address.host.starts_with('[') || IsHostName(address.host)) && address.port != "0";
}

bool IsServerAddress(const std::string& text) {
    const std::optional<Address> address = ParseAddress(text);
    return address && (address->scheme == "http" || address->scheme == "https") && HasHostAndPort(*address);
}

// Nothing but the host and the port.
bool IsHostAndPort(const std::string& text) {
    const std::optional<Address> address = ParseAddress("ntp://" + text);
    return address && HasHostAndPort(*address) && address->path == "/" && !address->user && !address->query &&
           !address->fragment;
}

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(Strings::Decode(text), Strings::IsControl);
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

// The text of the key that a key-value pair or a table header begins with, up to its "=" or "]".
std::string_view KeyText(std::string_view line) {
    line = Strings::Trim(line);
    const bool isHeader = line.starts_with('[');
    line.remove_prefix(line.starts_with("[[") ? 2 : isHeader ? 1 : 0);
    for (size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (c == (isHeader ? ']' : '=')) return line.substr(0, at);
        if (c == '\'') at = std::min(line.find('\'', at + 1), line.size());
        if (c != '"') continue;
        // Up to the closing quote, passing over each escaped character.
        for (++at; at < line.size() && line[at] != '"'; ++at) at += line[at] == '\\';
    }
    return {};
}

// The key that the line of `text` begins with, dotted, as TOML reads it; empty when there is none.
std::string KeyOnLine(std::string_view text, size_t line) {
    const std::vector<std::string_view> lines = Strings::Split(text, '\n');
    if (line < 1 || line > lines.size()) return {};
    try {
        const toml::table alone = toml::parse(fmt::format("{} = 0", KeyText(lines[line - 1])));
        std::string key;
        for (const toml::table* table = &alone; table && table->size() == 1; table = table->begin()->second.as_table())
            key += (key.empty() ? "" : ".") + std::string(table->begin()->first.str());
        return key;
    } catch (const toml::parse_error&) {
        return {};
    }
}

toml::table ParseToml(const std::string& text, const std::string& path) {
    try {
        return toml::parse(text, path);
    } catch (const toml::parse_error& error) {
        const size_t line = error.source().begin.line;
        // The library's message spells such a key wrongly.
        if (const std::string key = KeyOnLine(text, line);
            !key.empty() && error.description().find("cannot redefine existing") != std::string_view::npos)
            throw std::runtime_error(fmt::format("{}:{}: {}: given twice", path, line, key));
        throw std::runtime_error(fmt::format("{}:{}: {}", path, line, error.description()));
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
    if (key == "server" && !value.empty() && !IsServerAddress(std::string(value)))
        return fmt::format("\"{}\" is not an http:// or https:// address with a host", value);
    if (key == "time-server" && !IsHostAndPort(std::string(value)))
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

#include "app/Settings.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "framework/Config.h"
#include "model/WorldTimeManager.h"

namespace gf {
namespace {

using Strings::Trim;

bool IsHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

// A name or an IPv4 address, or an IPv6 address in brackets, then an optional port.
bool IsHostAndPort(std::string_view text) {
    size_t hostEnd = 0;
    if (text.starts_with('[')) {
        hostEnd = text.find(']');
        if (hostEnd == std::string_view::npos || hostEnd < 3) return false;
        ++hostEnd;
    } else {
        while (hostEnd < text.size() && IsHostCharacter(text[hostEnd])) ++hostEnd;
        if (hostEnd == 0) return false;
    }
    const std::string_view rest = text.substr(hostEnd);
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

bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

// One value from the front of `text`: a quoted text, or a bare word up to a comma or a bracket. Consumes it.
std::optional<std::string> TakeValue(std::string_view& text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    const char quote = text.front();
    if (quote != '"' && quote != '\'') {
        const size_t end = std::min(text.find_first_of(",]#"), text.size());
        std::string bare(Trim(text.substr(0, end)));
        text.remove_prefix(end);
        return bare.empty() ? std::nullopt : std::optional(bare);
    }
    std::string value;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == quote) {
            text.remove_prefix(i + 1);
            return value;
        }
        if (quote == '"' && text[i] == '\\' && i + 1 < text.size()) ++i;
        value += text[i];
    }
    return std::nullopt;
}

struct Line {
    std::string key;
    std::vector<std::string> values;
    bool isList = false;
};

// Nothing when the line is malformed.
std::optional<Line> ParseLine(std::string_view text) {
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    Line line{.key = std::string(Trim(text.substr(0, equals)))};
    std::string_view rest = Trim(text.substr(equals + 1));
    if (line.key.empty() || !std::ranges::all_of(line.key, IsHostCharacter)) return std::nullopt;
    line.isList = rest.starts_with('[');
    if (line.isList) {
        rest.remove_prefix(1);
        while (!Trim(rest).starts_with(']')) {
            auto value = TakeValue(rest);
            if (!value) return std::nullopt;
            line.values.push_back(std::move(*value));
            rest = Trim(rest);
            if (rest.starts_with(','))
                rest.remove_prefix(1);
            else if (!rest.starts_with(']'))
                return std::nullopt;
        }
        rest = Trim(rest).substr(1);
    } else {
        auto value = TakeValue(rest);
        if (!value) return std::nullopt;
        line.values.push_back(std::move(*value));
    }
    rest = Trim(rest);
    if (!rest.empty() && !rest.starts_with('#')) return std::nullopt;
    return line;
}

void Assign(std::string& field, const std::vector<std::string>& values) {
    field = values.front();
}

void Assign(std::vector<std::string>& field, const std::vector<std::string>& values) {
    field = values;
}

}  // namespace

std::string Settings::Refusal(std::string_view key, std::string_view value) {
    if (key == "server" && !value.empty() && !IsServerAddress(value))
        return fmt::format("\"{}\" is not an http:// or https:// address with a host", value);
    if (key == "time-server" && !IsHostAndPort(value))
        return fmt::format("\"{}\" is not a host with an optional :port", value);
    return {};
}

std::vector<std::string> Settings::Read(const std::string& path, const std::set<std::string>& given) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::vector<std::string> warnings;
    std::map<std::string, int> seen;
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        const auto where = [&](std::string_view key) {
            return key.empty() ? fmt::format("{}:{}", path, number) : fmt::format("{}:{}: {}", path, number, key);
        };
        const std::string_view content = Trim(text);
        if (content.empty() || content.starts_with('#')) continue;
        const std::optional<Line> line = IsUtf8(content) ? ParseLine(content) : std::nullopt;
        if (!line) {
            warnings.push_back(where("") + ": not a line of the form name = \"value\"; ignored");
            continue;
        }
        if (const auto [first, added] = seen.try_emplace(line->key, number); !added)
            throw std::runtime_error(fmt::format("{}: given again, after line {}", where(line->key), first->second));
        bool known = false;
        ForEachKey([&](std::string_view key, auto& field, const char*) {
            if (key != line->key) return;
            known = true;
            constexpr bool isList = std::is_same_v<std::decay_t<decltype(field)>, std::vector<std::string>>;
            if (line->isList && !isList) throw std::runtime_error(where(key) + ": takes one text, not a list");
            for (const std::string& value : line->values) {
                if (std::string why = Refusal(key, value); !why.empty())
                    throw std::runtime_error(fmt::format("{}: {}", where(key), why));
            }
            if (!given.contains(line->key)) Assign(field, line->values);
        });
        if (!known) warnings.push_back(where(line->key) + ": not a setting; ignored");
    }
    return warnings;
}

void Settings::Apply() const {
    Config::HTTP_URL = serverAddress.empty() || serverAddress.ends_with('/') ? serverAddress : serverAddress + "/";
    MarletConfig::ANDROID_AD_ID = androidAdId;
    MarletConfig::IOS_AD_ID = iosAdId;
    WorldTimeManager::SetTimeServers(timeServers);
    Services::Current().community = community;
}

}  // namespace gf

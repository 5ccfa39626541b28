/*
 * Reads UTF-8 through one decoder, TakeCharacter, which consumes at least one byte per call, so
 * loops over malformed text still end. Decode and Utf16Length need only the codes;
 * ForEachCharacter also passes on the source bytes, which lets WithoutControls and Printable treat
 * malformed input by what it was made of. Trim, Split and Words work on bytes and return views, so
 * the text they were given must outlive the result.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include <fmt/format.h>

namespace gf::Strings {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr char32_t kReplacement = 0xfffd;

struct CodeRange {
    char32_t first, last;
};
// Zero-width spaces and joiners, direction marks, line and paragraph separators, embeddings and overrides, isolates,
// and the byte-order mark, which also reads as a zero-width space.
constexpr CodeRange kFormatControls[] = {{0x200b, 0x200f}, {0x2028, 0x202e}, {0x2066, 0x2069}, {0xfeff, 0xfeff}};

// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The count of leading one bits is the sequence's length: 0xe2 is 11100010, so three bytes. A
    // count of 1 is a continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // Keeps the lead's payload bits. For e2 82 ac that is 2, and six more bits from each following
    // byte make 0x82, then 0x20ac.
    char32_t code = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is left in the text to start the next character: e2
        // followed by "A" reads as U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    // The smallest code that needs each length, indexed by length. It rejects overlong forms: c0
    // 80 decodes to 0, below 0x80, and becomes one U+FFFD for both bytes.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    return code < kSmallest[length] || code > 0x10ffff || isSurrogate ? kReplacement : code;
}

// Calls `visit(code, bytes)` for each character, where a malformed one is U+FFFD and `bytes` what it was made of.
template <typename Visit>
void ForEachCharacter(std::string_view utf8, Visit&& visit) {
    while (!utf8.empty()) {
        const std::string_view rest = utf8;
        const char32_t code = TakeCharacter(utf8);
        visit(code, rest.substr(0, rest.size() - utf8.size()));
    }
}

template <typename Number>
std::optional<Number> ToNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The error covers an empty text and a number out of range, the position anything left over,
    // as in "12px". Leading spaces and a plus sign are refused too.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::u32string Decode(std::string_view utf8) {
    std::u32string text;
    while (!utf8.empty()) text += TakeCharacter(utf8);
    return text;
}

std::string Encode(std::u32string_view text) {
    constexpr unsigned kLeads[] = {0, 0xc0, 0xe0, 0xf0};
    std::string utf8;
    for (const char32_t code : text) {
        // Each comparison that holds adds a trailing byte. 0x20ac passes two, so its lead is 0xe0
        // | 2 and then come 82 and ac. Codes are not checked, so the caller must pass valid ones.
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        utf8 += static_cast<char>(kLeads[trailing] | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return utf8;
}

int Utf16Length(std::string_view utf8) {
    int length = 0;
    while (!utf8.empty()) length += TakeCharacter(utf8) > 0xffff ? 2 : 1;
    return length;
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b". The last piece is added after the loop, so an empty text gives
    // one empty piece.
    for (size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // Trimming before each round puts a word at the front, so no piece is empty and each step
    // moves forward.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(kSpace)));
    }
    return words;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would match at 0 forever, so it leaves the text unchanged. Replacements are
    // not searched again: "aa" to "a" turns "aaa" into "aa".
    for (size_t at = 0; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size())) {
        result.append(text.substr(0, at)).append(with);
    }
    return result.append(text);
}

bool IsControl(char32_t code) {
    const auto holds = [code](const CodeRange& range) { return code >= range.first && code <= range.last; };
    return code < 0x20 || (code >= 0x7f && code < 0xa0) || std::ranges::any_of(kFormatControls, holds);
}

std::string WithoutControls(std::string_view utf8) {
    std::string text;
    ForEachCharacter(utf8, [&text](char32_t code, std::string_view bytes) {
        if (!IsControl(code)) text += bytes;
    });
    return text;
}

std::string Printable(std::string_view utf8) {
    // A text may contain U+FFFD itself; only its bytes tell it from a malformed sequence. A
    // cut-off e2 82 is printed as two escapes, while a real U+FFFD passes unchanged.
    static constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";
    std::string text;
    ForEachCharacter(utf8, [&text](char32_t code, std::string_view bytes) {
        if (IsControl(code)) {
            text += fmt::format("\\u{:04x}", static_cast<uint32_t>(code));
        } else if (code == kReplacement && bytes != kReplacementBytes) {
            for (const char byte : bytes) text += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        } else {
            text += bytes;
        }
    });
    return text;
}

std::optional<long long> ToInteger(std::string_view text) {
    return ToNumber<long long>(text);
}

// "inf" and "nan" are read as numbers too, so the result need not be finite.
std::optional<double> ToReal(std::string_view text) {
    return ToNumber<double>(text);
}

}  // namespace gf::Strings

/*
 * Reads XML assets into documents that can report an error as file, line and message. Load keeps
 * its results in a table by kind and lower-cased path, while Parse and ParseRoot hand a new
 * document to the caller each time. All three construct an XmlFile, whose constructor throws on
 * malformed text. Errors from parsing and from Fail both end in FailAt, which counts lines in the
 * kept text.
 */
#include "engine/assets/XmlFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/Strings.h"

namespace gf {
namespace {

// A map's entries do not move, so the pointers that Load answers stay good as others are added.
std::map<std::pair<AssetKind, std::string>, XmlFile> gFiles;

std::string NameOf(AssetKind kind, std::string_view path) {
    return fmt::format("{}.{}", path, kind == AssetKind::Picture ? "svg" : "xml");
}

// The text up to the end of the root's opening tag, closed, past any declaration, comment or doctype before it; all of
// it where that cannot be found, so that the parser reports what is wrong.
std::string RootAlone(std::string text) {
    size_t at = 0;
    // What precedes the root is skipped but stays in the text, so line numbers still match the
    // file. `<svg width="4"><g/></svg>` becomes `<svg width="4"></svg>`.
    while ((at = text.find('<', at)) != text.npos &&
           (text.compare(at, 2, "<?") == 0 || text.compare(at, 2, "<!") == 0)) {
        at = text.compare(at, 4, "<!--") == 0 ? text.find("-->", at) : text.find('>', at);
        if (at == text.npos) return text;
    }
    if (at == text.npos) return text;
    const size_t nameEnd = text.find_first_of(" \t\r\n/>", at);
    if (nameEnd == text.npos) return text;
    const std::string name = text.substr(at + 1, nameEnd - at - 1);
    for (char quote = 0; ++at < text.size();) {
        // A '>' inside a quoted attribute value does not end the tag.
        if (quote) {
            quote = text[at] == quote ? 0 : quote;
        } else if (text[at] == '"' || text[at] == '\'') {
            quote = text[at];
        } else if (text[at] == '>') {
            const bool isEmpty = text[at - 1] == '/';
            text.resize(at + 1);
            if (!isEmpty) text += "</" + name + ">";
            return text;
        }
    }
    return text;
}

}  // namespace

const XmlFile* XmlFile::Load(AssetKind kind, std::string_view path) {
    std::pair key{kind, Strings::ToLowerAscii(path)};
    if (const auto found = gFiles.find(key); found != gFiles.end()) return &found->second;
    std::optional<std::string> text = Assets::Read(kind, path);
    if (!text) return nullptr;
    return &gFiles.try_emplace(std::move(key), NameOf(kind, path), std::move(*text)).first->second;
}

std::unique_ptr<const XmlFile> XmlFile::Parse(AssetKind kind, std::string_view path) {
    std::optional<std::string> text = Assets::Read(kind, path);
    return text ? std::make_unique<const XmlFile>(NameOf(kind, path), std::move(*text)) : nullptr;
}

std::unique_ptr<const XmlFile> XmlFile::ParseRoot(AssetKind kind, std::string_view path) {
    std::optional<std::string> text = Assets::Read(kind, path);
    return text ? std::make_unique<const XmlFile>(NameOf(kind, path), RootAlone(std::move(*text))) : nullptr;
}

// Destroys the document, so pointers from Load and nodes taken from it must no longer be used.
void XmlFile::Forget(AssetKind kind, std::string_view path) {
    gFiles.erase({kind, Strings::ToLowerAscii(path)});
}

XmlFile::XmlFile(std::string name, std::string text) : mName(std::move(name)), mText(std::move(text)) {
    // load_buffer parses a copy, which leaves mText whole for counting lines.
    const pugi::xml_parse_result result = mDocument.load_buffer(mText.data(), mText.size());
    if (!result) FailAt(result.offset, result.description());
}

pugi::xml_node XmlFile::FindById(std::string_view id) const {
    // Below the root, in the order that a search from the root finds them; the first of an id is kept.
    struct Indexer : pugi::xml_tree_walker {
        std::unordered_map<std::string_view, pugi::xml_node>& ids;
        explicit Indexer(std::unordered_map<std::string_view, pugi::xml_node>& ids) : ids(ids) {}
        bool for_each(pugi::xml_node& node) override {
            if (const pugi::xml_attribute named = node.attribute("id")) ids.try_emplace(named.value(), node);
            return true;
        }
    };
    // The first caller builds the index while others wait; after that it is only read. Its keys
    // are views into the document's attribute values, which live as long as this object.
    std::call_once(mIdsIndexed, [this] {
        Indexer indexer(mIds);
        Root().traverse(indexer);
    });
    const auto found = mIds.find(id);
    return found != mIds.end() ? found->second : pugi::xml_node();
}

void XmlFile::Fail(pugi::xml_node element, std::string_view message) const {
    FailAt(element.offset_debug(), message);
}

void XmlFile::FailAt(ptrdiff_t offset, std::string_view message) const {
    const auto end = mText.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(mText));
    throw AssetError(fmt::format("{}:{}: {}", mName, 1 + std::count(mText.begin(), end, '\n'), message));
}

}  // namespace gf

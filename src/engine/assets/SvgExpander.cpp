/*
 * Flattens a picture and the parts it uses into two SVG elements, a `defs` of gradients and a `g`
 * of shapes. ExpandSvg opens the picture and Expand starts Copy at its root; Copy walks the tree,
 * and CopyUsed and ResolveGradient send it on into the elements that links name. A Scope goes down
 * with the walk and carries the variables and the file in which a "#id" is sought. PictureParts
 * holds the parsed files that links name and may be shared between threads, while an SvgExpander
 * serves one picture.
 */
#include <fmt/core.h>

#include <map>
#include <sstream>

#include "engine/assets/Picture.h"
#include "engine/assets/XmlFile.h"
#include "engine/core/Strings.h"
#include "engine/data/XmlReader.h"

namespace gf {
namespace {

// The picture itself is at depth 0, so 24 uses may nest and the 25th throws.
constexpr int kDeepestUse = 24;

// What an element inherits: the file it stands in, the colour variables, and the `use` that led to it.
struct Scope {
    const XmlFile* file;
    std::map<std::string, std::string, std::less<>> variables;
    // Points into the stack frame of the Copy that met the `use`, which is still running while
    // this scope exists.
    const Scope* user = nullptr;
    int depth = 0;
};

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// Expects `from` just past an opening bracket and counts nested pairs: in "var(--a, f(x))" from 4
// it answers 13, the last bracket, and not the 12 of the inner one.
size_t ClosingBracket(std::string_view text, size_t from) {
    for (int open = 1; from < text.size(); ++from) {
        open += (text[from] == '(') - (text[from] == ')');
        if (open == 0) return from;
    }
    return text.size() - 1;
}

std::string ResolveVariables(std::string_view text, const Scope& scope, pugi::xml_node element) {
    constexpr std::string_view kOpening = "var(";
    const size_t start = text.find(kOpening);
    if (start == text.npos) return std::string(text);
    const size_t inner = start + kOpening.size();
    const size_t end = ClosingBracket(text, inner);
    const std::string_view arguments = text.substr(inner, end - inner);
    const size_t comma = arguments.find(',');
    const auto variable = scope.variables.find(Strings::Trim(arguments.substr(0, comma)));
    if (variable == scope.variables.end() && comma == text.npos) {
        scope.file->Fail(element, fmt::format("nothing sets {}", arguments));
    }
    // The fallback is worked out only when the variable is unset, so an unset name inside an
    // unneeded fallback does no harm. Only the first comma splits: "var(--a, var(--b, red))" tries
    // --a, then --b, then red. A stored value goes in as it is, because ReadStyle resolved it
    // before storing it.
    const std::string value = variable != scope.variables.end()
                                  ? variable->second
                                  : ResolveVariables(Strings::Trim(arguments.substr(comma + 1)), scope, element);
    return std::string(text.substr(0, start)) + value + ResolveVariables(text.substr(end + 1), scope, element);
}

// Takes the variables of the element's style into the scope and answers the rest of the style.
std::string ReadStyle(pugi::xml_node element, Scope& scope) {
    std::string rest;
    for (const std::string_view declaration : Strings::Split(element.attribute("style").value(), ';')) {
        const size_t colon = declaration.find(':');
        if (colon == declaration.npos) continue;
        const std::string name(Strings::Trim(declaration.substr(0, colon)));
        // Declarations take effect in order, so one sees the variables set before it in the same
        // style and otherwise the inherited ones. "--c:red;fill:var(--c)" leaves "fill:red;".
        const std::string value = ResolveVariables(Strings::Trim(declaration.substr(colon + 1)), scope, element);
        if (name.starts_with("--")) {
            scope.variables[name] = value;
        } else {
            rest += fmt::format("{}:{};", name, value);
        }
    }
    return rest;
}

// Good for one picture: the output document and the gradient count are not reset between calls. It
// owns the parsed picture, since the nodes being copied belong to that document.
class SvgExpander {
public:
    explicit SvgExpander(PictureParts& parts) : mParts(parts) {}

    const XmlFile* OpenPicture(std::string_view path) {
        mPicture = XmlFile::Parse(AssetKind::Picture, path);
        return mPicture.get();
    }

    std::string Expand(const XmlFile& file, Vec2 size) {
        mGradients = mOutput.append_child("defs");
        pugi::xml_node shapes = mOutput.append_child("g");
        if (const std::vector<float> box = ParseFloats(file.Root().attribute("viewBox").value()); box.size() == 4) {
            // SVG applies the rightmost transform first, so the box's corner moves to the origin
            // before scaling. A viewBox of "10 20 50 50" at a size of 100 by 100 gives "scale(2 2)
            // translate(-10 -20)".
            shapes.append_attribute("transform") =
                fmt::format("scale({} {}) translate({} {})", size.x / box[2], size.y / box[3], -box[0], -box[1])
                    .c_str();
        }
        Copy(file.Root(), shapes, {&file});
        std::ostringstream text;
        mOutput.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return text.str();
    }

private:
    pugi::xml_node Copy(pugi::xml_node element, pugi::xml_node parent, const Scope& inherited) {
        std::optional<Scope> styled;
        std::string style;
        // Only an element with a style pays for a scope of its own; the others share their
        // parent's. The copy keeps its variables from reaching siblings.
        if (element.attribute("style")) style = ReadStyle(element, styled.emplace(inherited));
        const Scope& scope = styled ? *styled : inherited;

        const std::string_view name = element.name();
        const bool becomesGroup = IsOneOf(name, {"svg", "symbol", "use"});
        pugi::xml_node copy = parent.append_child(becomesGroup ? "g" : element.name());
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // Ids are dropped because a part used twice would repeat them; ResolveGradient gives
            // its copies new ones. The style is added below, without its variables.
            if (IsOneOf(attribute.name(), {"style", "id"})) continue;
            if (becomesGroup && IsOneOf(attribute.name(), {"x", "y", "width", "height", "viewBox"})) continue;
            const std::string value = ResolveVariables(attribute.value(), scope, element);
            copy.append_attribute(attribute.name()) = ResolveGradient(value, scope, element).c_str();
        }
        if (!style.empty()) copy.append_attribute("style") = style.c_str();
        if (name == "use") CopyUsed(element, copy, scope);
        for (const pugi::xml_node child : element.children()) {
            // Definitions are passed over where they stand and copied only when a link names them,
            // which calls Copy on them directly. Text and comments are left out.
            const bool isDefinition = IsOneOf(child.name(), {"defs", "symbol", "linearGradient", "radialGradient"});
            if (child.type() == pugi::node_element && !isDefinition) Copy(child, copy, scope);
        }
        return copy;
    }

    void CopyUsed(pugi::xml_node use, pugi::xml_node group, const Scope& scope) {
        const std::string link = ResolveVariables(use.attribute("href").value(), scope, use);
        const size_t hash = link.find('#');
        // "#leaf" is sought in the file the `use` stands in, "Art/Parts#leaf" in that other file,
        // and "Art/Parts" means its whole root.
        const XmlFile* file = hash == 0 ? scope.file : mParts.Open(link.substr(0, hash));
        pugi::xml_node used;
        if (file) used = hash == link.npos ? file->Root() : file->FindById(std::string_view(link).substr(hash + 1));
        if (!used) scope.file->Fail(use, "there is no " + link);
        // A cycle is recognised by its depth alone; without this the recursion would not end.
        if (scope.depth >= kDeepestUse) scope.file->Fail(use, link + " uses itself");
        if (use.attribute("x") || use.attribute("y")) {
            // A group of its own, inside the one that took the `transform` of the `use`, so that
            // the shift is applied before that transform, as SVG has it.
            group = group.append_child("g");
            group.append_attribute("transform") =
                fmt::format("translate({} {})", use.attribute("x").as_float(), use.attribute("y").as_float()).c_str();
        }
        // The variables go along, so a style on the `use` can colour the part. The part's own file
        // becomes the one for its "#id" links and error lines.
        Copy(used, group, {file, scope.variables, &scope, scope.depth + 1});
    }

    // Each use of a gradient gets a copy of its own, since its colours may be variables.
    std::string ResolveGradient(const std::string& value, const Scope& scope, pugi::xml_node element) {
        constexpr std::string_view kOpening = "url(";
        if (!value.starts_with(kOpening)) return value;
        // From "url(#sky)" this takes "#sky"; the first such value in a picture becomes
        // "url(#g1)".
        const std::string link = value.substr(kOpening.size(), value.find(')') - kOpening.size());
        const pugi::xml_node gradient = FindGradient(link, scope);
        if (!gradient) scope.file->Fail(element, "there is no gradient " + link);
        const std::string copyId = fmt::format("g{}", ++mGradientCount);
        Copy(gradient, mGradients, scope).prepend_attribute("id") = copyId.c_str();
        return fmt::format("url(#{})", copyId);
    }

    // "Art/Some/File#id", or "#id" in this file or one that uses it.
    pugi::xml_node FindGradient(std::string_view link, const Scope& scope) {
        const size_t hash = link.find('#');
        if (hash == link.npos) return {};
        const std::string_view id = link.substr(hash + 1);
        if (hash > 0) {
            const XmlFile* file = mParts.Open(link.substr(0, hash));
            return file ? file->FindById(id) : pugi::xml_node();
        }
        // The nearest file wins, then the one whose `use` led here, and so on out to the picture,
        // so a part can be painted with a gradient that its user defines.
        for (const Scope* owner = &scope; owner; owner = owner->user) {
            if (const pugi::xml_node gradient = owner->file->FindById(id)) return gradient;
        }
        return {};
    }

    PictureParts& mParts;
    std::unique_ptr<const XmlFile> mPicture;
    pugi::xml_document mOutput;
    pugi::xml_node mGradients;
    int mGradientCount = 0;
};

}  // namespace

// Held by pointer in the map, so its address stays the same while other threads add entries.
struct PictureParts::File {
    std::once_flag parsed;
    std::unique_ptr<const XmlFile> file;
};

// Defined here, where File is complete, as the map of unique_ptr needs.
PictureParts::PictureParts() = default;
PictureParts::~PictureParts() = default;

const XmlFile* PictureParts::Open(std::string_view path) {
    File* entry = nullptr;
    {
        const std::scoped_lock lock(mLock);
        std::unique_ptr<File>& found = mFiles[Strings::ToLowerAscii(path)];
        if (!found) found = std::make_unique<File>();
        entry = found.get();
    }
    // Parsed outside the lock, so that only the pictures that want this file wait for it.
    std::call_once(entry->parsed, [&] { entry->file = XmlFile::Parse(AssetKind::Picture, path); });
    return entry->file.get();
}

std::string ExpandSvg(const Picture& picture, PictureParts* parts) {
    // Declared before the expander, which refers to it and so must be destroyed first.
    std::optional<PictureParts> own;
    SvgExpander expander(parts ? *parts : own.emplace());
    const XmlFile* file = expander.OpenPicture(picture.path);
    if (!file) throw AssetError(picture.path + ".svg: cannot be read");
    return expander.Expand(*file, picture.size);
}

}  // namespace gf

#include "art/RoosterLook.h"

#include <fmt/core.h>

#include <pugixml.hpp>

#include "art/RoosterSkeleton.h"
#include "engine/assets/Assets.h"

namespace gf {
namespace {

class LookReader {
public:
    explicit LookReader(const std::string& path)
        : mPath(path), mText(Assets::Read(AssetKind::Xml, path).value_or("")) {}

    std::vector<RoosterLook> Read() {
        pugi::xml_document document;
        if (const auto parsed = document.load_string(mText.c_str()); !parsed) Fail(parsed.offset, parsed.description());

        const pugi::xml_node root = document.document_element();
        const RoosterLook standard = Override({}, root.child("Default"));
        for (const pugi::xml_node species : root.children("Species")) {
            mLooks.push_back(Override(species.attribute("like") ? Relative(species) : standard, species));
        }
        return std::move(mLooks);
    }

private:
    const RoosterLook& Relative(pugi::xml_node species) const {
        const std::string model = species.attribute("like").value();
        const auto found = std::ranges::find(mLooks, model, &RoosterLook::model);
        if (found == mLooks.end()) Fail(species.offset_debug(), fmt::format("no species '{}' above this one", model));
        return *found;
    }

    RoosterLook Override(RoosterLook look, pugi::xml_node element) const {
        look.model = element.attribute("model").value();
        for (const pugi::xml_attribute part : element.child("Parts").attributes()) {
            if (!IsRoosterSlot(part.name())) Fail(element.offset_debug(), fmt::format("no slot '{}'", part.name()));
            look.parts[part.name()] = part.value();
        }
        for (const pugi::xml_attribute entry : element.child("Colors").attributes()) {
            const std::optional<Color> color = Color::Parse(entry.value());
            if (!color) Fail(element.offset_debug(), fmt::format("'{}' is not a colour", entry.value()));
            look.colors[entry.name()] = *color;
        }
        const auto read = [build = element.child("Build")](const char* name, float& factor) {
            factor = build.attribute(name).as_float(factor);
        };
        read("size", look.build.size);
        read("trunk", look.build.trunk);
        read("head", look.build.head);
        read("tail", look.build.tail);
        read("legs", look.build.legs);
        return look;
    }

    [[noreturn]] void Fail(std::ptrdiff_t offset, const std::string& problem) const {
        const auto line = 1 + std::count(mText.begin(), mText.begin() + offset, '\n');
        throw AssetError(fmt::format("{}.xml:{}: {}", mPath, line, problem));
    }

    std::string mPath;
    std::string mText;
    std::vector<RoosterLook> mLooks;
};

}  // namespace

std::vector<RoosterLook> LoadRoosterLooks(const std::string& path) {
    return LookReader(path).Read();
}

}  // namespace gf

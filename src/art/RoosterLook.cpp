/*
 * Reads the looks of all species from one XML file. Each look starts as a copy, either of the
 * Default element or of a species further up, and Override lays the element's own parts, colours
 * and build factors over it. Bad entries are reported through XmlFile::Fail, which must not
 * return, since the code after it relies on the check having passed.
 */
#include "art/RoosterLook.h"

#include <fmt/core.h>

#include "art/RoosterSkeleton.h"
#include "engine/assets/XmlFile.h"

namespace gf {
namespace {

// Ties each attribute of Build to its field; a new factor needs an entry here to be read.
constexpr std::pair<const char*, float RoosterBuild::*> kFactors[] = {{"size", &RoosterBuild::size},
                                                                      {"trunk", &RoosterBuild::trunk},
                                                                      {"head", &RoosterBuild::head},
                                                                      {"tail", &RoosterBuild::tail},
                                                                      {"legs", &RoosterBuild::legs}};

// `look` with what the element says laid over it.
RoosterLook Override(RoosterLook look, const XmlFile& file, pugi::xml_node element) {
    // The model is never inherited: without the attribute it becomes empty. Missing Parts, Colors
    // or Build elements leave the copied values alone.
    look.model = element.attribute("model").value();
    for (const pugi::xml_attribute part : element.child("Parts").attributes()) {
        if (!IsRoosterSlot(part.name())) file.Fail(element, fmt::format("there is no slot '{}'", part.name()));
        look.parts[part.name()] = part.value();
    }
    for (const pugi::xml_attribute entry : element.child("Colors").attributes()) {
        const std::optional<Color> color = Color::Parse(entry.value());
        if (!color) file.Fail(element, fmt::format("'{}' is not a colour", entry.value()));
        look.colors[entry.name()] = *color;
    }
    for (const auto& [name, factor] : kFactors) {
        // A given factor replaces the inherited one and does not multiply it: size 1.5 over an
        // inherited 1.2 gives 1.5. Text that is no number reads as 0 and is refused below.
        look.build.*factor = element.child("Build").attribute(name).as_float(look.build.*factor);
        if (look.build.*factor <= 0) file.Fail(element, fmt::format("'{}' must be above 0", name));
    }
    return look;
}

}  // namespace

std::vector<RoosterLook> LoadRoosterLooks(const std::string& path) {
    const XmlFile* file = XmlFile::Load(AssetKind::Xml, path);
    if (!file) throw AssetError(path + ": there is no such file");

    const RoosterLook standard = Override({}, *file, file->Root().child("Default"));
    std::vector<RoosterLook> looks;
    for (const pugi::xml_node species : file->Root().children("Species")) {
        const std::string like = species.attribute("like").value();
        // Only species already read are searched, so a relative must stand higher in the file, and
        // no circle can arise. With two of the same model the first is taken.
        const auto relative = std::ranges::find(looks, like, &RoosterLook::model);
        if (!like.empty() && relative == looks.end()) {
            file->Fail(species, fmt::format("there is no species '{}' above this one", like));
        }
        // Override takes its look by value, so the relative is copied before push_back can move
        // the vector's elements. The copy includes whatever the relative itself inherited.
        looks.push_back(Override(like.empty() ? standard : *relative, *file, species));
    }
    return looks;
}

}  // namespace gf

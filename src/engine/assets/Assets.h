#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Record.h"

namespace gf {

class Node;

// A malformed asset. The text begins with the file and the line.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Told apart by extension: .svg; .xml (layouts, animations, records); .wav and .ogg; anything else.
enum class AssetKind { Picture, Xml, Sound, Text };

// The game's files by resource path: "/"-separated, without extension, in any letter case.
// A missing asset answers empty; a malformed one throws AssetError. Pictures load through Sprite::Load.
namespace Assets {

// Makes the files below `folder` known. The engine mounts the game's own folders when it starts.
void Mount(const std::string& folder);

// Supplies the assets of one kind under "<folder>/<name>" from code; `generate` answers the text that the file would
// hold. It is given one of `names` as spelt there, at most once, when the asset is first used.
void AddGenerator(AssetKind kind, std::string_view folder, const std::vector<std::string>& names,
                  std::function<std::string(const std::string& name)> generate);
bool Exists(AssetKind kind, std::string_view path);
// The resource paths at any depth below `folder` (everywhere, when it is empty), sorted.
std::vector<std::string> List(AssetKind kind, std::string_view folder = {});
// The contents as they are on disk.
std::optional<std::string> Read(AssetKind kind, std::string_view path);
// Where the asset is on disk; empty for a missing or generated one.
std::string FileOf(AssetKind kind, std::string_view path);

// A layout as a sleeping tree of nodes, to be copied with Instantiate. Built once and kept for the whole run.
// A picture serves too: it gives a node with a SpriteRenderer.
Ref<Node> LoadTemplate(std::string_view path);

// An XML file whose root element names a registered Record class. Loaded once and shared.
std::shared_ptr<const Record> LoadRecord(std::string_view path);
template <typename T>
std::shared_ptr<const T> LoadRecord(std::string_view path) {
    return std::dynamic_pointer_cast<const T>(LoadRecord(path));
}

// Seams for the tests: nothing in the game calls these.
// Supplies one asset from memory, replacing any other of that path.
void AddText(AssetKind kind, std::string_view path, std::string text);
// Puts back what AddText replaced, and forgets what was built from its texts, so that a stand-in at a real path does
// not outlive its test.
void RestoreTexts();

}  // namespace Assets

}  // namespace gf

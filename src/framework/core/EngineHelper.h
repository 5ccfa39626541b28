#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "framework/util/RandomHelper.h"

namespace gf {

class Image;
class Tween;

// Small operations between the game and the engine.
namespace EngineHelper {

// Shows the picture "Res/" + `resPath`. A missing one is a warning and leaves an image with its layout's sprite, a
// SpriteRenderer with none.
void UpdateSprite(std::string_view resPath, Image* image);

// Covers the screen and changes the scene; `completed` runs once the new one has woken. That scene removes the cover.
void LoadSceneAsync(const std::string& sceneName, std::function<void()> completed = {});

// Delivers the event to the first node beneath the widget that it was aimed at, or to that node's nearest ancestor
// that listens for it.
void PassEvent(const Pointer& data, UiEvent function);

// Whether the safe area is lower than the screen.
bool IsNotch();

using RandomHelper::RandomItem;
using RandomHelper::RandomRange;

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
// Fades the images and texts of a node and all below it. `callBack` runs at the end of each fade.
void SetObjectFadeOut(Node& gameObj, float time, const std::function<void()>& callBack = {});
// Also ends when the tween is killed.
Routine WaitUntilTweenCompeletd(Tween tween);
// A record, bypassing the ResourceManager's cache.
template <typename T>
std::shared_ptr<const T> GetAssetConfig(std::string_view path) {
    return Assets::LoadRecord<T>(path);
}

}  // namespace EngineHelper
}  // namespace gf

#include "framework/core/EngineHelper.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/core/ResourceManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/TransitionScene.h"

namespace gf {

namespace {

// A scene that loads faster than this never shows the spinner.
constexpr float kSceneSpinnerDelay = 2;

// `path` names a picture, or a layout with a sprite renderer on its root.
Sprite FindSprite(const std::string& path) {
    ResourceManager& resources = ResourceManager::Instance();
    if (const Sprite picture = resources.LoadResource<Sprite>(path)) return picture;
    const Ref<Node> layout = resources.LoadResource<Node>(path);
    return layout ? layout->GetComponent<SpriteRenderer>()->GetSprite() : Sprite();
}

}  // namespace

void EngineHelper::UpdateSprite(std::string_view resPath, Image* image) {
    Guarded("UpdateSprite:", [resPath, target = Ref<Image>(image)] {
        const Sprite sprite = FindSprite(fmt::format("Res/{}", resPath));
        if (!sprite) Log::Warn("未找到图片:{}", resPath);
        if (dynamic_cast<SpriteRenderer*>(target.Get())) {
            target->SetSprite(sprite);
        } else {
            target->SetOverrideSprite(sprite);
        }
    });
}

void EngineHelper::LoadSceneAsync(const std::string& sceneName, std::function<void()> completed) {
    if (TransitionScene::Instance) TransitionScene::Instance->ShowMask();
    DialogManager::AddLoadingCricle(kSceneSpinnerDelay);
    Scenes::LoadAsync(sceneName, [completed = std::move(completed)] {
        DialogManager::RemoveLoadingCricle();
        if (completed) completed();
    });
}

// The event goes where it would have gone without the widget that passes it on: to the next hit beneath that widget
// and all within it, or to the nearest ancestor of that hit that listens, as a button's picture catches the pointer for
// the button. It is then aimed at that hit, so that a widget there which passes it on too hands it further down.
void EngineHelper::PassEvent(const Pointer& data, UiEvent function) {
    const Ref<Node> passer = Input::FindListener(data.target, function);
    for (const Ref<Node>& hit : Input::HitList(data.position)) {
        if (hit == data.target || (passer && hit->IsWithin(*passer))) continue;
        Pointer passed = data;
        passed.target = hit;
        if (const Ref<Node> widget = Input::FindListener(hit, function)) Input::Deliver(*widget, function, passed);
        return;
    }
}

bool EngineHelper::IsNotch() {
    return Platform::SafeArea().Size().y != kScreenSize.y;
}

void EngineHelper::SetObjectFadeOut(Node& gameObj, float time, const std::function<void()>& callBack) {
    for (const Ref<Graphic>& graphic : gameObj.GetComponentsInChildren<Graphic>()) {
        Tween::Fade(graphic, 0, time).OnComplete(callBack);
    }
}

Routine EngineHelper::WaitUntilTweenCompeletd(Tween tween) {
    while (tween.IsActive()) co_await NextFrame{};
}

}  // namespace gf

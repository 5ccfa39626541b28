/*
 * Enters the framework's component types in the scene registry, with one Register call for each
 * type. The calls are grouped by folder: core, dialogs, overlays, widgets and animation. Nothing
 * here runs by itself at load time, so RegisterFrameworkModule must be called before anything
 * relies on the registry knowing these types.
 */
#include "framework/FrameworkModule.h"

#include "engine/scene/Registry.h"
#include "framework/animation/AnimatorHelper.h"
#include "framework/animation/FrameAnimation.h"
#include "framework/animation/IdleMotion.h"
#include "framework/animation/ShakeComponent.h"
#include "framework/animation/UIFadeInFadeOut.h"
#include "framework/core/AudioManager.h"
#include "framework/core/CommonEvent.h"
#include "framework/core/InitializerComponent.h"
#include "framework/core/SchedulerManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogActionComponent.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/LoadingComponent.h"
#include "framework/overlays/LoadingCricleComponent.h"
#include "framework/overlays/OpeningGuard.h"
#include "framework/overlays/PopComponent.h"
#include "framework/overlays/ShowFinishedEffectComponent.h"
#include "framework/overlays/TipComponent.h"
#include "framework/overlays/TipCtrl.h"
#include "framework/overlays/TransitionScene.h"
#include "framework/widgets/ButtonLongPress.h"
#include "framework/widgets/CollectionsTag.h"
#include "framework/widgets/DebugInfo.h"
#include "framework/widgets/EventTriggerListener.h"
#include "framework/widgets/IDragableScrollViewItem.h"
#include "framework/widgets/NumberComponent.h"
#include "framework/widgets/NumberWidget.h"
#include "framework/widgets/ProgressBarComponent.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"
#include "framework/widgets/SafeAreaFitter.h"
#include "framework/widgets/StarLevelWidget.h"
#include "framework/widgets/ToggleTrigger.h"
#include "framework/widgets/TranslationTextComponent.h"

namespace gf {

// A further component needs both its own line here and the include of its header, because the
// template is given the class itself and not a name. CustomBehaviour has no line: it serves as a
// base for components such as ShakeComponent and CommonEvent.
void RegisterFrameworkModule() {
    // AudioManager::Instance is set by the component's Awake, so until a node that carries it
    // wakes, the static sound calls play nothing.
    Register<AudioManager>();
    Register<CommonEvent>();
    Register<InitializerComponent>();
    Register<SchedulerManager>();

    Register<BaseDialog>();
    Register<DialogActionComponent>();
    Register<DialogManager>();

    Register<LoadingComponent>();
    Register<LoadingCricleComponent>();
    Register<OpeningGuard>();
    Register<PopComponent>();
    Register<ShowFinishedEffectComponent>();
    Register<TipComponent>();
    Register<TipCtrl>();
    Register<TransitionScene>();

    Register<ButtonLongPress>();
    Register<CollectionsTag>();
    Register<DebugInfo>();
    Register<EventTriggerListener>();
    Register<IDragableScrollViewItem>();
    Register<NumberComponent>();
    Register<NumberWidget>();
    Register<ProgressBarComponent>();
    Register<ReuseScrollRectCtrl>();
    Register<SafeAreaFitter>();
    Register<StarLevelWidget>();
    Register<ToggleTrigger>();
    Register<TranslationTextComponent>();

    Register<AnimatorHelper>();
    // Blink, FlutterCtrl and Rotate share the header IdleMotion.h, which is why no include bears
    // their names.
    Register<Blink>();
    Register<FlutterCtrl>();
    // Shares FrameAnimation.h with SpriteFrameAnimationComponent. Their base has no line because
    // its pure virtual ShowSprite makes it abstract.
    Register<FrameAnimationComponent>();
    Register<Rotate>();
    Register<ShakeComponent>();
    Register<SpriteFrameAnimationComponent>();
    Register<UIFadeInFadeOut>();
}

}  // namespace gf

/*
 * Writes a clip's values to the nodes it keys, through one Binding per channel of the set. A
 * binding remembers the node's rest value, which positions, rotations and scales build on. Restart
 * has to come before the first Pose of a new clip, as it fixes the values to blend from. Pose then
 * drives the channels that the clip keys, and brings back to rest those that only an earlier clip
 * drove.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"

namespace gf::anim {

Rig::Rig(std::shared_ptr<const ClipSet> set, Node& root) : mSet(std::move(set)), mBindings(mSet->channels.size()) {
    Bind(root);
}

void Rig::Bind(Node& root) {
    std::vector<Ref<Node>> nodes;
    for (const std::string& name : mSet->nodes) nodes.push_back(name.empty() ? Ref(&root) : root.FindDescendant(name));

    for (size_t i = 0; i < mBindings.size(); ++i) {
        const Channel& channel = mSet->channels[i];
        Binding& binding = mBindings[i];
        Node* node = nodes[channel.node];
        // A binding whose node is still the same keeps its rest value and blend; only a different
        // node resets it. The components are looked up again each time.
        if (node != binding.node) binding = {channel.property, node};
        if (!node || channel.property < Property::Alpha) continue;
        binding.group = node->GetComponent<OpacityGroup>();
        binding.graphic = node->GetComponent<Graphic>();
        binding.image = node->GetComponent<Image>();
    }
}

std::vector<std::string> Rig::Unbound() const {
    std::vector<std::string> names;
    for (size_t i = 0; i < mBindings.size(); ++i) {
        const std::string& name = mSet->nodes[mSet->channels[i].node];
        if (!mBindings[i].IsBound() && std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return names;
}

void Rig::Restart() {
    for (Binding& binding : mBindings) {
        // `shown` may itself be part-way through a blend, so cutting one short does not make the
        // pose jump.
        binding.blendFrom = binding.shown;
        binding.keyed = false;
    }
    mHasUnreleased = true;
}

void Rig::Pose(const Clip& clip, float time, float weight) {
    for (const Curve& curve : clip.curves) Drive(mBindings[curve.channel], curve, time, weight);
    if (!mHasUnreleased) return;
    // At weight 1 the loop below releases for the last time, and later calls skip it until
    // Restart. An old offset of 10 shows as 7.5 at weight 0.25 and as 0 at weight 1.
    mHasUnreleased = weight < 1;
    for (Binding& binding : mBindings) {
        if (binding.driven && !binding.keyed) Release(binding, weight);
    }
}

void Rig::Drive(Binding& binding, const Curve& curve, float time, float weight) {
    if (!binding.IsBound()) return;
    // The order counts: this tests the old `driven` and refreshes `rest`, which Neutral may return
    // on the next line.
    binding.NoticeOutsideChange();
    if (!binding.driven) binding.blendFrom = binding.Neutral();
    binding.driven = binding.keyed = true;

    // A stepped channel rests until its first key.
    const bool rests = IsStepped(binding.property) && time < curve.keys.front().time;
    if (binding.property == Property::Sprite) {
        binding.ShowSprite(rests ? nullptr : &mSet->sprites[static_cast<size_t>(curve.At(time))]);
    } else {
        binding.Show(rests ? binding.rest : curve.At(time), weight);
    }
}

void Rig::Release(Binding& binding, float weight) {
    if (!binding.IsBound()) return;
    binding.NoticeOutsideChange();
    binding.driven = weight < 1;
    if (binding.property == Property::Sprite) {
        binding.ShowSprite(nullptr);
    } else {
        binding.Show(binding.Neutral(), weight);
    }
}

bool Rig::Binding::IsBound() const {
    switch (property) {
        case Property::Alpha: return group || graphic;
        case Property::Red:
        case Property::Green:
        case Property::Blue: return graphic;
        case Property::Fill:
        case Property::Sprite: return image;
        default: return node;
    }
}

float Rig::Binding::Neutral() const {
    if (property <= Property::Rotation) return 0;
    return property <= Property::ScaleY ? 1 : rest;
}

// A value other than the one last written was set by other code and becomes the new rest. With
// rest 100 and offset 10, 110 is written; if the node then reads 150, the same offset puts it at
// 160. Read must return exactly what Write stored, or each pose would shift the rest.
void Rig::Binding::NoticeOutsideChange() {
    if (property == Property::Sprite) {
        if (!driven || image->GetSprite() != writtenSprite) restSprite = image->GetSprite();
    } else if (const float value = Read(); !driven || value != written) {
        rest = written = value;
    }
}

// `shown` stays relative and unclamped for the next blend, while `posed` is what the node gets.
// With a rest scale of 2, blending from 1 to 1.5 at weight 0.5 shows 1.25 and poses 2.5.
void Rig::Binding::Show(float value, float weight) {
    shown = weight >= 1 || IsStepped(property) ? value : Lerp(blendFrom, value, weight);
    float posed = shown;
    if (property <= Property::Rotation) {
        posed = rest + shown;
    } else if (property <= Property::ScaleY) {
        posed = rest * shown;
    } else {
        // Eases that overshoot can leave the range 0 to 1.
        posed = Clamp01(shown);
    }
    if (std::exchange(written, posed) != posed) Write(posed);
}

void Rig::Binding::ShowSprite(const Sprite* sprite) {
    writtenSprite = sprite ? *sprite : restSprite;
    if (image->GetSprite() != writtenSprite) image->SetSprite(writtenSprite);
}

float Rig::Binding::Read() const {
    switch (property) {
        case Property::X: return node->AnchoredPosition().x;
        case Property::Y: return node->AnchoredPosition().y;
        case Property::Rotation: return node->Rotation();
        case Property::ScaleX: return node->LocalScale().x;
        case Property::ScaleY: return node->LocalScale().y;
        case Property::Alpha: return group ? group->Alpha() : graphic->Alpha();
        case Property::Red: return graphic->GetColor().r;
        case Property::Green: return graphic->GetColor().g;
        case Property::Blue: return graphic->GetColor().b;
        case Property::Fill: return image->FillAmount();
        default: return node->IsActive() ? 1 : 0;
    }
}

// Channels share a position, scale or colour, so a write takes the current whole and changes one
// part; x and y curves thus do not undo each other.
void Rig::Binding::Write(float value) const {
    Node& target = *node;
    const Vec3 scale = target.LocalScale();
    switch (property) {
        case Property::X: return target.SetAnchoredPosition({value, target.AnchoredPosition().y});
        case Property::Y: return target.SetAnchoredPosition({target.AnchoredPosition().x, value});
        case Property::Rotation: return target.SetRotation(value);
        case Property::ScaleX: return target.SetLocalScale({value, scale.y, scale.z});
        case Property::ScaleY: return target.SetLocalScale({scale.x, value, scale.z});
        case Property::Alpha: return group ? group->SetAlpha(value) : graphic->SetAlpha(value);
        case Property::Fill: return image->SetFillAmount(value);
        case Property::Active: return target.SetActive(value != 0);
        default: break;
    }
    // Only the three colour channels get here, since Drive and Release send sprites to ShowSprite.
    Color color = graphic->GetColor();
    (property == Property::Red ? color.r : property == Property::Green ? color.g : color.b) = value;
    graphic->SetColor(color);
}

}  // namespace gf::anim

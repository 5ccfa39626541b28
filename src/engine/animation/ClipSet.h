#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/assets/Sprite.h"

// A clips file in memory, shared by every Animator that names it. Names are resolved to indices on loading.
namespace gf::anim {

// The first three add to the rest pose, the scales multiply it, and the others replace it.
enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, Red, Green, Blue, Fill, Active, Sprite };

inline bool IsStepped(Property property) {
    return property >= Property::Active;
}

// One property of one node that some clip of the set keys.
struct Channel {
    int node;
    Property property;

    bool operator==(const Channel&) const = default;
};

struct Key {
    float time;
    // A sprite is an index into ClipSet::sprites.
    float value;
    // Of the segment that ends here.
    Ease ease;
};

struct Curve {
    int channel;
    std::vector<Key> keys;
    // Multiplies the keys, where a track has `scale` as well as `scaleX` or `scaleY`.
    std::vector<Key> factor;

    float At(float time) const;
};

struct ClipEvent {
    float time;
    std::string handler, text;
};

struct Transition {
    struct Condition {
        int parameter;
        bool wanted;
    };

    int to;
    // -1 for none.
    int trigger = -1;
    std::vector<Condition> conditions;
    bool atEnd = false;
    float blendSeconds = 0;
};

struct Clip {
    std::string name;
    float length = 0;
    bool loops = false;
    // The parameter that multiplies its speed; -1 for none.
    int speedBy = -1;
    std::vector<Curve> curves;
    // By time.
    std::vector<ClipEvent> events;
    // The ways out, in the file's order.
    std::vector<Transition> transitions;
};

struct ClipSet {
    // Loaded once and kept. Throws AssetError.
    static std::shared_ptr<const ClipSet> Load(std::string_view path);

    const Clip* Find(std::string_view name) const;
    // -1 for an unknown name.
    int ParameterIndex(std::string_view name) const;

    std::vector<Clip> clips;
    // May be empty.
    std::string start;
    std::vector<std::string> nodes;
    std::vector<Channel> channels;
    std::vector<Sprite> sprites;
    // Triggers, flags and numbers alike.
    std::vector<std::string> parameters;
};

}  // namespace gf::anim

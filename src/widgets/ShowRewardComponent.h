#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace gf {

// Celebrates every gain: gold and diamonds fly to their counters, and items raise a label with their amount.
// Each scene has one, from Kit/SceneKit. Points are world positions in the interface.
class ShowRewardComponent : public Component {
public:
    static inline Ref<ShowRewardComponent> Instance;

    void Describe(Fields& fields) override;

    // The pictures start about the hidden one that they copy unless a point is given.
    void ShowGoldGet(int64_t count, std::optional<Vec2> startPosition = {});
    void ShowDiamondGet(int64_t count, std::optional<Vec2> startPosition = {});

    // The label starts at this component's origin unless a point is given. An unknown item shows nothing.
    void ShowGetPropNumber(int propId, int64_t count, std::optional<Vec2> startPosition = {});
    void ShowGoldGetNumber(int64_t count, std::optional<Vec2> startPosition = {});
    void ShowDiamondGetNumber(int64_t count, std::optional<Vec2> startPosition = {});

protected:
    void Awake() override { Instance = this; }

private:
    // How many pictures fly for that amount.
    static int GetShowCount(int64_t count);

    void Update() override;

    void ShowGet(Ref<Node> picture, const Node& counter, int64_t count, std::optional<Vec2> startPosition);
    Routine CreateOne(Ref<Node> picture, Vec2 start, Vec2 end, int index);
    void ShowGetNumber(const std::string& iconPath, Vec2 start, int64_t count);
    // Pushes the older labels up until the newest has room.
    void SetOffPosition();

    Ref<Node> mGoldImage, mDiamondImage;  // Hidden; their copies fly.
    Ref<Node> mGoldDefaultEndPosition, mDiamondDefaultEndPosition;
    Ref<Node> mRewardNumberPrefab;

    struct Label {
        Ref<Node> node;
        float top;  // The local height at which it is gone.
    };
    std::vector<Label> mRewardNumberPrefabObjects;  // Oldest first.
};

}  // namespace gf

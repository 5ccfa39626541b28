#include "framework/widgets/ReuseScrollRectCtrl.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"

namespace gf {

namespace {

constexpr int kSpareLines = 3;
// A line is reused once its middle is this many lines beyond the start of the view.
constexpr float kRecycleDistance = 2;

}  // namespace

void ReuseScrollRectCtrl::InitComponent(IReuseScrollRect* source) {
    scrollRect = GetComponent<ScrollView>();
    if (scrollRect->IsHorizontal() == scrollRect->IsVertical()) {
        Log::Warn("该组件暂时只支持上下或者左右滑动");
        return;
    }
    if (!reuseScroll)
        scrollRect->Scrolled().Add(WhileAlive(this, [this](Vec2 position) { OnScrollRectDrag(position); }));
    reuseScroll = source;
    InitData();
}

void ReuseScrollRectCtrl::ReloadScroll() {
    if (reuseScroll) InitData();
}

void ReuseScrollRectCtrl::InitData() {
    const bool vertical = scrollRect->IsVertical();
    itemSize = reuseScroll->GetItemSize();
    mPitch = Along(itemSize + reuseScroll->GetItemGap());
    allDataCount = reuseScroll->GetAllDataCount();
    mPerLine = vertical ? reuseScroll->GetEachLineCount() : 1;
    if (mPitch <= 0 || mPerLine < 1) throw std::logic_error(GetNode().Path() + ": the list's items take no room");
    lineCount = static_cast<int>(std::ceil(Along(GetNode().Size()) / mPitch)) + kSpareLines;

    const int allLines = (allDataCount + mPerLine - 1) / mPerLine;
    const float length = mPitch * static_cast<float>(allLines);
    if (vertical) {
        scrollRect->Content()->SetHeight(length);
    } else {
        scrollRect->Content()->SetWidth(length);
    }
    InitItems(std::min(lineCount * mPerLine, allDataCount));

    // A list that has become shorter may now stand beyond its end.
    const Vec2 position = glm::clamp(scrollRect->NormalizedPosition(), 0.0f, 1.0f);
    scrollRect->SetNormalizedPosition(position);
    OnScrollRectDrag(position);
}

void ReuseScrollRectCtrl::InitItems(int poolSize) {
    for (const ItemStruct& item : itemStructs) {
        if (item.transform) item.transform->Destroy();
    }
    itemStructs.clear();
    for (const Ref<Node>& view : reuseScroll->CreateUIItems(poolSize)) itemStructs.push_back({view});
    mHead = 0;
}

void ReuseScrollRectCtrl::OnScrollRectDrag(Vec2 position) {
    const float progress = Clamp01(scrollRect->IsVertical() ? 1 - position.y : position.x);
    const int oldHead = mHead;
    MoveWindow(progress * Along(scrollRect->Content()->Size() - GetNode().Size()));

    // However far the list has jumped, each view is filled at most once. Rows are filled in the order they come
    // into sight: going back, the new head first and on towards the start, each row from its right-hand end.
    const int poolSize = static_cast<int>(itemStructs.size());
    const bool back = mHead < oldHead;
    for (int step = 0; step < poolSize; ++step) {
        const int dataIndex = back ? mHead + poolSize - 1 - step : mHead + step;
        if (itemStructs[dataIndex % poolSize].dataIndex != dataIndex) UpdateUIData(dataIndex % poolSize, dataIndex);
    }
}

// Between the two thresholds lies a band in which nothing moves, so a wavering finger refills no views.
void ReuseScrollRectCtrl::MoveWindow(float offset) {
    const int poolSize = static_cast<int>(itemStructs.size());
    const int lastHead = allDataCount - poolSize;
    while (mHead < lastHead && offset - CenterOf(mHead) > kRecycleDistance * mPitch) {
        mHead = std::min(mHead + mPerLine, lastHead);
    }
    while (mHead > 0 && CenterOf(mHead + poolSize - 1) - offset > static_cast<float>(lineCount - 1) * mPitch) {
        mHead = (mHead - 1) / mPerLine * mPerLine;
    }
}

void ReuseScrollRectCtrl::UpdateUIData(int itemIndex, int dataIndex) {
    ItemStruct& item = itemStructs[itemIndex];
    const Rect content = scrollRect->Content()->LocalRect();
    const float column = static_cast<float>(dataIndex % mPerLine) + 0.5f;
    const Vec2 center = scrollRect->IsVertical()
                            ? Vec2(content.min.x + itemSize.x * column, content.max.y - CenterOf(dataIndex))
                            : Vec2(content.min.x + CenterOf(dataIndex), content.Center().y);
    item.transform->SetLocalPosition(center + (item.transform->Pivot() - 0.5f) * itemSize);
    item.dataIndex = dataIndex;
    reuseScroll->UpdateItem(itemIndex, dataIndex);
}

float ReuseScrollRectCtrl::Along(Vec2 size) const {
    return scrollRect->IsVertical() ? size.y : size.x;
}

float ReuseScrollRectCtrl::CenterOf(int dataIndex) const {
    const int line = dataIndex / mPerLine;
    return Along(itemSize) / 2 + mPitch * static_cast<float>(line);
}

}  // namespace gf

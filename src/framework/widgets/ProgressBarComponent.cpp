/*
 * Turns a progress into a bar width and, where there is a text, a percentage.
 */
#include "framework/widgets/ProgressBarComponent.h"

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"

namespace gf {

void ProgressBarComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, progressBar, progressBarWidth, percentText);
}

void ProgressBarComponent::SetProgress(float progress) {
    progressBar->SetWidth(progressBarWidth * progress);
    // Cut, not rounded: 0.756 becomes 756, then 75%.
    if (percentText) percentText->SetText(std::to_string(static_cast<int>(progress * 1000) / 10) + "%");
}

}  // namespace gf

#pragma once

namespace gf {

// What general widgets need to know of the tutorial. The tutorial's director derives from this; while it exists it
// is the one asked, and a scene without a director blocks nothing.
class TutorialGate {
public:
    // A step is current, or the tutorial's mask is up.
    static bool IsTutorialRunning() { return sCurrent && sCurrent->IsGuiding(); }
    // The current step does not accept touches yet.
    static bool AreTouchesBlocked() { return sCurrent && sCurrent->IsMaskTouch(); }

    virtual bool IsGuiding() const = 0;
    virtual bool IsMaskTouch() const = 0;

protected:
    // Makes this the gate that is asked. A director calls it when it wakes.
    void PublishGate() { sCurrent = this; }

    virtual ~TutorialGate() {
        if (sCurrent == this) sCurrent = nullptr;
    }

private:
    static inline const TutorialGate* sCurrent = nullptr;
};

}  // namespace gf

#pragma once

namespace game {

// A place that offers a mission; the activator closes every one while a mission runs.
class MissionPickerBase {
public:
    virtual ~MissionPickerBase() = default;

    // Locked pickers stay closed when the activator opens the others.
    virtual bool IsLocked() const = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
};

}  // namespace game

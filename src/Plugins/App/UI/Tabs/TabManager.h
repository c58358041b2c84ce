#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Task.h"

#include <vector>

namespace game {

class Tab;

// A tab bar: every Tab on the objects under it, one chosen at a time. The default tab is chosen
// a frame after the bar first shows.
class TabManager : public engine::Behaviour {
public:
    explicit TabManager(Tab* defaultTab = nullptr) : _defaultTab(defaultTab) {}

    void SetDefaultTab(Tab* tab) { _defaultTab = tab; }
    // A tab from elsewhere chooses none of these.
    void Choose(const Tab* chosenTab);
    const std::vector<Tab*>& Tabs() const { return _tabs; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Task ChooseDefaultNextFrame();

    Tab* _defaultTab;
    std::vector<Tab*> _tabs;
};

}  // namespace game

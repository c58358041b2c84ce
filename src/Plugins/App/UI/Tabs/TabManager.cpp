/*
 * Gathers the tabs below it once, at Awake, and switches between them by refreshing each one.
 */
#include "Plugins/App/UI/Tabs/TabManager.h"

#include "Plugins/App/UI/Tabs/Tab.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

namespace game {

void TabManager::Awake() {
    GetGameObject().GetComponentsInChildren(_tabs, true);
}

void TabManager::Start() {
    GetWorld().StartTask(ChooseDefaultNextFrame(), this);
}

engine::Task TabManager::ChooseDefaultNextFrame() {
    co_await engine::NextFrame();
    Choose(_defaultTab);
}

void TabManager::Choose(const Tab* chosenTab) {
    // A null chosenTab equals no tab, so without a default every page is hidden.
    for (Tab* tab : _tabs) tab->Refresh(tab == chosenTab);
}

}  // namespace game

#pragma once

#include "Plugins/FSA/CallbackList.h"
#include "Scripts/Missions/IMissionDisplayData.h"

#include <string>

namespace game {

class IMissionProgressHandler;

// A mission as pickers, screens and the map see it.
class IMission : public IMissionDisplayData {
public:
    virtual void SetIsAvailable(bool available) = 0;
    virtual bool TimeLimit() const = 0;
    // Seconds left while a limited mission runs; 0 otherwise.
    virtual float RemainingTime() const = 0;
    virtual void StartMission(IMissionProgressHandler* progressHandler) = 0;
    virtual int GetRewardScore() const = 0;
    virtual int GetRewardMoney() const = 0;
    virtual CallbackList<>& MissionPass() = 0;
    virtual CallbackList<>& MissionFail() = 0;
    // Raised with the new status line.
    virtual CallbackList<const std::string&>& CompletenessChange() = 0;
    virtual void ForceFail() = 0;
};

}  // namespace game

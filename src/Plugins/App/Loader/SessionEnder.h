#pragma once

#include "Engine/Core/Component.h"

namespace game {

class Session;

// What the end-of-session buttons call: ends the session and tells the menu it was left from one
// (the preference "fromWhere" = 1).
class SessionEnder : public engine::Component {
public:
    static constexpr const char* kFromWhereKey = "fromWhere";

    void End();

protected:
    void Awake() override;

private:
    Session* _session = nullptr;
};

}  // namespace game

/*
 * Lets logging be switched without knowing the machine's trigger type.
 */
#pragma once

namespace game {

class IFsaLogger {
public:
    virtual ~IFsaLogger() = default;

    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace game

#pragma once

namespace game {

// A model kept somewhere: read and change it through Model, then ask for it to be kept.
template <class T>
class IModelContainer {
public:
    using ModelType = T;

    virtual ~IModelContainer() = default;
    virtual T& Model() = 0;
    virtual void SetModel(T model) = 0;
    virtual void SaveChanges() = 0;
};

}  // namespace game

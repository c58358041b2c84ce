#pragma once

#include "Engine/Core/Component.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// How far things of one named layer are drawn.
struct LayerCullSetting {
    std::string LayerName;
    float Distance = 0.0f;  // metres; 0: as far as the camera sees
};

// Reads content/graphics/culling.json: {"LayerCulling": [{"LayerName": ..., "Distance": ...}]}.
// A name none of the game's layers has is a content error naming the file and field.
std::vector<LayerCullSetting> LoadLayerCulling(const std::filesystem::path& file);

// On the camera: when created, gives each named layer its draw distance, so people and small
// props are not drawn where they would cover a pixel or two.
class GraphicsPerLayerCulling : public engine::Component {
public:
    explicit GraphicsPerLayerCulling(std::vector<LayerCullSetting> settings)
        : _settings(std::move(settings)) {}

protected:
    void Awake() override;

private:
    std::vector<LayerCullSetting> _settings;
};

}  // namespace game

#pragma once

#include "Engine/UI/Graphic.h"

#include <memory>

namespace engine {

// A region of a texture, in uv with v = 0 at the top row. No texture means a
// plain colour rectangle.
struct Sprite {
    std::shared_ptr<Texture2D> texture;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
};

// A sprite or a colour filling the rectangle, optionally only partly (health
// bars, reload rings): FillAmount 0 … 1 of the rectangle, horizontally,
// vertically or as a sweep about the centre.
class Image : public Graphic {
public:
    enum class FillMethod : std::int32_t { None = 0, Horizontal = 1, Vertical = 2, Radial360 = 3 };
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the
    // bottom, 1 from the top. Radial: the sweep starts at 0 bottom, 1 right,
    // 2 top, 3 left.
    using Graphic::Graphic;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

protected:
    void Populate(Batch2D& list) const override;

private:
    void PopulateRadial(Batch2D& list, glm::vec4 color) const;
    glm::vec2 SpriteUv(glm::vec2 fraction) const;

    Sprite _sprite;
    FillMethod _fillMethod = FillMethod::None;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _fillAmount = 1.0f;
};

}  // namespace engine

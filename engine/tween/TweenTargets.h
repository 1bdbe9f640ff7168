#pragma once

#include <concepts>

#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace engine {

// What the interface tweens need from an element, so this module never depends on the UI module:
// images and texts have a colour (their alpha is colour.a), canvas groups an alpha of their own,
// filled images a fill amount in [0, 1].
template <class T>
concept ColorTarget = std::derived_from<T, Object> && requires(T& target, const Color& color) {
    { target.color() } -> std::convertible_to<Color>;
    target.SetColor(color);
};

template <class T>
concept AlphaTarget = std::derived_from<T, Object> && requires(T& target, float alpha) {
    { target.alpha() } -> std::convertible_to<float>;
    target.SetAlpha(alpha);
};

template <class T>
concept FillTarget = std::derived_from<T, Object> && requires(T& target, float amount) {
    { target.fillAmount() } -> std::convertible_to<float>;
    target.SetFillAmount(amount);
};

} // namespace engine

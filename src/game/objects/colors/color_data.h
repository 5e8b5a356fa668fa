#pragma once

#include <map>
#include <stdexcept>

#include "game/common/prelude.h"

namespace plonx {

/// Who tints or fades an object. The higher wins.
enum class ChangeColorInvokerType { MoltenTemperature = 10, OnSpawn = 100, GhostEquip = 200 };

/// A stack of overrides of one value.
template <class T>
class ColorDataComponent {
public:
    bool HasElements() const { return !_elements.empty(); }
    void SetData(ChangeColorInvokerType invokerType, const T& value) { _elements[invokerType] = value; }
    void RemoveData(ChangeColorInvokerType invokerType) { _elements.erase(invokerType); }

    /// The value under the highest key. Throws when there is none.
    const T& GetValue() const {
        if (_elements.empty()) {
            throw std::out_of_range("No override is set");
        }
        return _elements.rbegin()->second;
    }

private:
    std::map<ChangeColorInvokerType, T> _elements;
};

/// The colour of one sprite: its own, under independent overrides of tint and of opacity.
class ColorData {
public:
    explicit ColorData(Color defaultColor) : _defaultColor(defaultColor) {}

    Color DefaultColor() const { return _defaultColor; }
    /// The winning tint, whose alpha is not used, at the default alpha times the winning one.
    Color GetColor() const;

    void SetColor(ChangeColorInvokerType invokerType, Color color) { _colors.SetData(invokerType, color); }
    void ResetColor(ChangeColorInvokerType invokerType) { _colors.RemoveData(invokerType); }
    void SetAlpha(ChangeColorInvokerType invokerType, float alpha) { _alphas.SetData(invokerType, alpha); }
    void ResetAlpha(ChangeColorInvokerType invokerType) { _alphas.RemoveData(invokerType); }
    void Reset(ChangeColorInvokerType invokerType);

private:
    Color _defaultColor;
    ColorDataComponent<Color> _colors;
    ColorDataComponent<float> _alphas;
};

}  // namespace plonx

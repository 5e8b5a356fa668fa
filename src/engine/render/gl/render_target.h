#pragma once

#include "engine/render/gl/gl_object.h"

namespace engine {

/// A texture with a stencil that can be drawn into.
class RenderTarget {
public:
    RenderTarget();

    /// Makes it what is drawn into and read from, at this size. A change of size loses its pixels.
    void Bind(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    unsigned TextureName() const { return _color.Name(); }

private:
    void Resize(int width, int height);

    GlObject _framebuffer;
    GlObject _color;
    GlObject _stencil;
    int _width = 0;
    int _height = 0;
};

}  // namespace engine

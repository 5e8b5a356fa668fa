/*
 * Keeps a framebuffer with a colour texture and a depth and stencil buffer. `Bind` must come
 * before drawing: it allocates storage when the size differs from the last, and sets the viewport
 * to the whole target.
 */
#include "engine/render/gl/render_target.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/gl/texture_cache.h"

namespace engine {

RenderTarget::RenderTarget()
    : _framebuffer(glGenFramebuffers, glDeleteFramebuffers),
      _color(glGenTextures, glDeleteTextures),
      _stencil(glGenRenderbuffers, glDeleteRenderbuffers) {}

void RenderTarget::Bind(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    if (width != _width || height != _height) {
        Resize(width, height);
    }
    glViewport(0, 0, width, height);
}

void RenderTarget::Resize(int width, int height) {
    // The size counts as unknown until the framebuffer proves complete. If this throws, the next
    // `Bind` tries again instead of taking the target as ready.
    _width = 0;
    _height = 0;
    glBindTexture(GL_TEXTURE_2D, _color.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ConfigureBoundTexture({});
    // Left bound, the texture could be sampled while it is being drawn into.
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Name(), 0);

    glBindRenderbuffer(GL_RENDERBUFFER, _stencil.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil.Name());

    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("A picture of {} by {} pixels cannot be drawn", width, height));
    }
    _width = width;
    _height = height;
}

}  // namespace engine

#pragma once

namespace engine {

/// Owns the name of an OpenGL object. The context must be current when it goes.
class GlObject {
public:
    using Generate = void (*)(int count, unsigned* names);
    using Delete = void (*)(int count, const unsigned* names);

    GlObject(Generate generate, Delete remove) : _delete(remove) { generate(1, &_name); }
    ~GlObject() { _delete(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    unsigned Name() const { return _name; }

private:
    unsigned _name = 0;
    Delete _delete;
};

}  // namespace engine

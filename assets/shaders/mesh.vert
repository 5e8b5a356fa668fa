// Places a draw list's vertices, which arrive in pixels of the target.

uniform vec2 uTargetSize;

layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aMaskUv;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHide;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aModes;
layout(location = 7) in vec4 aAmounts;

out vec2 vUv;
out vec2 vMaskUv;
out vec2 vLocal;
out vec2 vHide;
out vec2 vViewport;
out vec4 vColor;
flat out vec4 vModes;
flat out vec4 vAmounts;

void main() {
    vUv = aUv;
    vMaskUv = aMaskUv;
    vLocal = aLocal;
    vHide = aHide;
    vViewport = aPixel / uTargetSize;
    vColor = aColor;
    vModes = aModes;
    vAmounts = aAmounts;
    gl_Position = vec4(vViewport * 2.0 - 1.0, 0.0, 1.0);
}

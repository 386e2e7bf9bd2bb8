// Pen cursors (circle, reticles, roller, projection circle, debug): flat 2D marks
// drawn over the sheet with the renderer's matrices.
ATTRIBUTE vec4 Position;
ATTRIBUTE vec4 SourceColor;
ATTRIBUTE vec2 TextureCoord;

uniform mat4 M;
uniform mat4 V;
uniform mat4 P;

VARYING vec4 DestinationColor;
VARYING vec2 TextureCoordOut;

void main()
{
    DestinationColor = SourceColor;
    TextureCoordOut = TextureCoord;
    gl_Position = P * V * M * Position;
}

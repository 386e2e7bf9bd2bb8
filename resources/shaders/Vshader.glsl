// The main drawing program: strokes into layers, layers and the paper onto the screen,
// previews, screenshots and overlays. One Vertex record per vertex.
ATTRIBUTE highp vec4 Position;
ATTRIBUTE highp vec4 SourceColor;
ATTRIBUTE highp vec2 TextureCoord;

uniform highp mat4 M;
uniform highp mat4 V;
uniform highp mat4 P;

VARYING highp vec4 DestinationColor;
VARYING highp vec2 TextureCoordOut;

void main()
{
    DestinationColor = SourceColor;
    TextureCoordOut = TextureCoord;
    gl_Position = (P * V * M) * Position;
}

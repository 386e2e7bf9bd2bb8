// The 3D pen model. Records are 52 bytes: position, colour, texture coordinate, normal.
ATTRIBUTE vec4 Position;
ATTRIBUTE vec4 SourceColor;
ATTRIBUTE vec2 TextureCoord;
ATTRIBUTE vec3 Normal;

uniform mat4 M;
uniform mat4 V;
uniform mat4 P;

VARYING vec4 VertexColor;
VARYING vec2 VertexTexCoord;
VARYING vec3 VertexNormal;
VARYING vec3 ScenePosition;
VARYING vec3 CameraPosition;

void main()
{
    VertexColor = SourceColor;
    VertexTexCoord = TextureCoord;
    // The normal is deliberately not turned by M: the lights are fixed to the pen.
    VertexNormal = normalize(Normal);
    vec4 scene = M * Position;
    ScenePosition = scene.xyz;
    // -(R^T * t) with R the rotation part of V and t its translation column, written
    // column by column because GLSL 1.10 has neither transpose() nor mat3(mat4).
    vec3 t = V[3].xyz;
    CameraPosition = -vec3(dot(V[0].xyz, t), dot(V[1].xyz, t), dot(V[2].xyz, t));
    gl_Position = P * V * scene;
}

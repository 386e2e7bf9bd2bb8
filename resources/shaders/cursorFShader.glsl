#ifdef GL_ES
precision highp float;
#endif

VARYING vec4 DestinationColor;
VARYING vec2 TextureCoordOut;

uniform sampler2D Texture;
// 1: the bound texture as it is (the vertex colour is ignored); anything else: the vertex colour.
uniform int textureStyle;

FRAGCOLOR

void main()
{
    vec4 colour = DestinationColor;
    if (textureStyle == 1)
        colour = TEXTURE(Texture, TextureCoordOut);
    OUTPUT = colour;
}

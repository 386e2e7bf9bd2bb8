VARYING highp vec4 DestinationColor;
VARYING highp vec2 TextureCoordOut;

uniform sampler2D Texture;
uniform sampler2D NormalMap;
// 0 vertex colour, 1 texture x alpha, 2 vertex colour with the texture alpha as coverage,
// 3 like 2 divided by alpha, 4 raw texture, 5 texture x vertex colour.
uniform int textureStyle;
uniform highp float alpha;

uniform bool useLight;
uniform highp vec3 LightPosition;
uniform highp vec3 LightIntensities;
uniform highp float LightAmbientCoefficient;

uniform bool useDepthBlur;
// 0 to 100.
uniform highp float depthBlur;

FRAGCOLOR

// Width over height of the A5 sheet (148 / 210): keeps the blur round on the sheet.
const highp vec2 sheetAspect = vec2(1.0, 0.7047619047619047619);

highp vec4 blurTap(highp vec2 offset, highp float radius)
{
    return TEXTURE(Texture, TextureCoordOut + offset * sheetAspect * radius);
}

void main()
{
    highp vec4 c = DestinationColor;
    highp vec4 colour;

    // Every uniform is read on every path that could reach it, so no compiler can
    // drop one the renderer looks up.
    if (textureStyle == 0) {
        colour = c;
    } else {
        highp vec4 t = TEXTURE(Texture, TextureCoordOut);
        if (textureStyle == 1) {
            colour = t * alpha;
        } else if (textureStyle == 2) {
            if (t.a == 0.0)
                discard;
            colour = vec4(c.rgb, t.a * c.a);
        } else if (textureStyle == 3) {
            colour = vec4(c.rgb, t.a * c.a / alpha);
        } else if (textureStyle == 4) {
            colour = t;
        } else {
            colour = t * c;
            if (colour.a == 0.0)
                discard;
        }
    }

    if (useDepthBlur) {
        highp float radius = clamp((depthBlur / 100.0) * 1.0, -0.1, 0.1);
        // Unrolled: GLSL 1.00 and 1.10 have no array initialisers.
        highp vec4 sum = colour;
        sum += blurTap(vec2(0.0, 0.4), radius);
        sum += blurTap(vec2(0.15, 0.37), radius);
        sum += blurTap(vec2(0.29, 0.29), radius);
        sum += blurTap(vec2(-0.37, 0.15), radius);
        sum += blurTap(vec2(0.4, 0.0), radius);
        sum += blurTap(vec2(0.37, -0.15), radius);
        sum += blurTap(vec2(0.29, -0.29), radius);
        sum += blurTap(vec2(-0.15, -0.37), radius);
        sum += blurTap(vec2(0.0, -0.4), radius);
        sum += blurTap(vec2(-0.15, 0.37), radius);
        sum += blurTap(vec2(-0.29, 0.29), radius);
        sum += blurTap(vec2(0.37, 0.15), radius);
        sum += blurTap(vec2(-0.4, 0.0), radius);
        sum += blurTap(vec2(-0.37, -0.15), radius);
        sum += blurTap(vec2(-0.29, -0.29), radius);
        sum += blurTap(vec2(0.15, -0.37), radius);
        colour = sum / 17.0 * alpha;
    }

    if (useLight) {
        highp vec3 normal = TEXTURE(NormalMap, TextureCoordOut).rgb * 2.0 - 1.0;
        normal.x = -normal.x;
        highp vec3 toLight = vec3(-LightPosition.x, -LightPosition.y, LightPosition.z);
        highp float attenuation = 1.0 / (0.8 + 0.1 * length(toLight));
        highp vec3 n = normalize(normal);
        highp vec3 l = normalize(toLight);
        highp vec3 diffuse = LightIntensities * max(dot(n, l), 0.0);
        highp vec3 ambient = LightIntensities * LightAmbientCoefficient;
        colour = vec4(colour.rgb * (0.0001 * ambient + diffuse * attenuation), colour.a);
    }

    OUTPUT = colour;
}

#ifdef GL_ES
precision highp float;
#endif

// These structures mirror the light and material value classes field by field; the
// uploads look the uniforms up by these names.
struct DirectionalLight {
    vec3 direction;
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
};

struct PointLight {
    vec3 position;
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
    float constant;
    float linear;
    float quadratic;
};

struct SpotLight {
    vec3 position;
    vec3 spotDirection;
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
    float constant;
    float linear;
    float quadratic;
    float innerCutOff;
    float outerCutOff;
};

struct Material {
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
    float shininess;
};

#define MAX_NR_DIRECTIONAL_LIGHTS 10

uniform int numberOfDirectionalLight;
uniform DirectionalLight directionalLight[MAX_NR_DIRECTIONAL_LIGHTS];
// uniform int numberOfPointLight;
// uniform PointLight pointLight[10];
// uniform int numberOfSpotLight;
// uniform SpotLight spotLight[10];

uniform sampler2D Texture;
uniform bool HasTexture;
uniform bool HasLight;
uniform vec4 PenTipColor;

VARYING vec4 VertexColor;
VARYING vec2 VertexTexCoord;
VARYING vec3 VertexNormal;
VARYING vec3 ScenePosition;
VARYING vec3 CameraPosition;

FRAGCOLOR

vec3 directionalTerms(DirectionalLight light, vec3 N, vec3 E, Material m)
{
    vec3 L = -light.direction;
    float diffuseFactor = max(dot(N, L), 0.0);
    float specularFactor = pow(max(dot(E, reflect(-L, N)), 0.0), m.shininess);
    return light.ambient * m.ambient + diffuseFactor * light.diffuse * m.diffuse
         + specularFactor * light.specular * m.specular;
}

void main()
{
    vec4 colour = vec4(1.0);
    if (HasLight) {
        Material m;
        m.ambient = vec3(1.0);
        m.diffuse = vec3(1.0);
        m.specular = vec3(1.0);
        m.shininess = 128.0 * 0.08;
        vec3 N = normalize(VertexNormal);
        vec3 E = normalize(CameraPosition - ScenePosition);
        vec3 sum = vec3(0.0);
        for (int i = 0; i < MAX_NR_DIRECTIONAL_LIGHTS; ++i) {
            if (i >= numberOfDirectionalLight)
                break;
            sum += directionalTerms(directionalLight[i], N, E, m);
        }
        colour = vec4(sum, 1.0);
    }
    if (HasTexture)
        colour = colour * TEXTURE(Texture, VertexTexCoord) * VertexColor;
    else
        colour = PenTipColor * VertexColor;
    OUTPUT = colour;
}

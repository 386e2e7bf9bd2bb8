// Phong lighting values for the shaders: directional, point and spot lights and a material,
// each with a static upload into a program's uniforms under the GLSL names of the pen's
// fragment shader, whose structures mirror these classes field by field. Plain values,
// shared through the ...Ptr aliases; the 3D pen owns the only lights in use.
#pragma once

#include <QVector3D>

#include <memory>
#include <vector>

// A forward declaration is enough because the type appears here only inside shared_ptr parameters;
// the source that defines sendToGPU needs the full QOpenGLShaderProgram header.
class QOpenGLShaderProgram;

// A light with a direction and three colour terms; it holds no position and no attenuation terms.
class DirectionalLight
{
public:
    // Entries of the shader's directionalLight array.
    static constexpr int MaxLights = 10;

    DirectionalLight();
    DirectionalLight(const DirectionalLight &other);
    DirectionalLight(const QVector3D &direction, const QVector3D &ambient, const QVector3D &diffuse,
                     const QVector3D &specular);
    // Defaulted, so it copies the four vectors memberwise, and any field added to the class is
    // copied too without touching this line.
    DirectionalLight &operator=(const DirectionalLight &other) = default;

    // Getters return references into the light itself. One kept after the last DirectionalLightPtr
    // to the light is released dangles, and while it is valid it shows later setter calls.
    const QVector3D &getDirection() const { return direction; }
    void setDirection(const QVector3D &value) { direction = value; }
    const QVector3D &getAmbient() const { return ambient; }
    void setAmbient(const QVector3D &value) { ambient = value; }
    const QVector3D &getDiffuse() const { return diffuse; }
    void setDiffuse(const QVector3D &value) { diffuse = value; }
    const QVector3D &getSpecular() const { return specular; }
    void setSpecular(const QVector3D &value) { specular = value; }

    // The program must be bound. True when every uniform was found and set.
    static bool sendToGPU(const std::shared_ptr<QOpenGLShaderProgram> &program,
                          const std::shared_ptr<DirectionalLight> &light);
    static bool sendToGPU(const std::shared_ptr<QOpenGLShaderProgram> &program,
                          const std::vector<std::shared_ptr<DirectionalLight>> &lights);

private:
    QVector3D direction; // the direction the light travels
    QVector3D ambient;
    QVector3D diffuse;
    QVector3D specular;
};

// Adds a position and three attenuation coefficients to the colour terms; it has no spot direction
// or cut-off, which SpotLight adds.
class PointLight
{
public:
    PointLight();
    PointLight(const PointLight &other);
    PointLight(const QVector3D &position, const QVector3D &ambient, const QVector3D &diffuse,
               const QVector3D &specular, const float &constant, const float &linear, const float &quadratic);
    PointLight &operator=(const PointLight &other) = default;

    const QVector3D &getPosition() const { return position; }
    void setPosition(const QVector3D &value) { position = value; }
    const QVector3D &getAmbient() const { return ambient; }
    void setAmbient(const QVector3D &value) { ambient = value; }
    const QVector3D &getDiffuse() const { return diffuse; }
    void setDiffuse(const QVector3D &value) { diffuse = value; }
    const QVector3D &getSpecular() const { return specular; }
    void setSpecular(const QVector3D &value) { specular = value; }
    // Like the vector getters, these return references to the member, not copies, so a reference
    // taken before setConstant shows the new value afterwards.
    const float &getConstant() const { return constant; }
    void setConstant(float value) { constant = value; }
    const float &getLinear() const { return linear; }
    void setLinear(float value) { linear = value; }
    const float &getQuadratic() const { return quadratic; }
    void setQuadratic(float value) { quadratic = value; }

    static bool sendToGPU(const std::shared_ptr<QOpenGLShaderProgram> &program, const std::shared_ptr<PointLight> &light);
    static bool sendToGPU(const std::shared_ptr<QOpenGLShaderProgram> &program,
                          const std::vector<std::shared_ptr<PointLight>> &lights);

private:
    QVector3D position;
    QVector3D ambient;
    QVector3D diffuse;
    QVector3D specular;
    // Example: constant 1, linear 0.09 and quadratic 0.032 at distance 10 give 1 / (1 + 0.9 + 3.2)
    // = 1 / 5.1, a factor of about 0.196.
    float constant = 0; // attenuation 1 / (constant + linear d + quadratic d^2)
    float linear = 0;
    float quadratic = 0;
};

// A point light narrowed to a cone: the same position and attenuation fields as PointLight, plus
// the cone's axis and its two cut-offs.
class SpotLight
{
public:
    SpotLight();
    SpotLight(const SpotLight &other);
    SpotLight(const QVector3D &position, const QVector3D &spotDirection, const QVector3D &ambient,
              const QVector3D &diffuse, const QVector3D &specular, const float &constant, const float &linear,
              const float &quadratic, const float &innerCutOff, const float &outerCutOff);
    SpotLight &operator=(const SpotLight &other) = default;

    const QVector3D &getPosition() const { return position; }
    void setPosition(const QVector3D &value) { position = value; }
    const QVector3D &getSpotDirection() const { return spotDirection; }
    void setSpotDirection(const QVector3D &value) { spotDirection = value; }
    const QVector3D &getAmbient() const { return ambient; }
    void setAmbient(const QVector3D &value) { ambient = value; }
    const QVector3D &getDiffuse() const { return diffuse; }
    void setDiffuse(const QVector3D &value) { diffuse = value; }
    const QVector3D &getSpecular() const { return specular; }
    void setSpecular(const QVector3D &value) { specular = value; }
    const float &getConstant() const { return constant; }
    void setConstant(float value) { constant = value; }
    const float &getLinear() const { return linear; }
    void setLinear(float value) { linear = value; }
    const float &getQuadratic() const { return quadratic; }
    void setQuadratic(float value) { quadratic = value; }
    const float &getInnerCutOff() const { return innerCutOff; }
    void setInnerCutOff(float value) { innerCutOff = value; }
    const float &getOuterCutOff() const { return outerCutOff; }
    void setOuterCutOff(float value) { outerCutOff = value; }

    static bool sendToGPU(const std::shared_ptr<QOpenGLShaderProgram> &program, const std::shared_ptr<SpotLight> &light);
    static bool sendToGPU(const std::shared_ptr<QOpenGLShaderProgram> &program,
                          const std::vector<std::shared_ptr<SpotLight>> &lights);

private:
    QVector3D position;
    QVector3D spotDirection;
    QVector3D ambient;
    QVector3D diffuse;
    QVector3D specular;
    float constant = 0;
    float linear = 0;
    float quadratic = 0;
    // Because the cosine falls as the angle grows, the inner value is the larger one: half angles
    // of 12.5 and 17.5 degrees give about 0.976 and 0.954.
    float innerCutOff = 0; // cosines of the cone's inner and outer half angles
    float outerCutOff = 0;
};

// The surface side of the Phong terms, uploaded on its own next to the lights; it has no position
// or direction.
class Material
{
public:
    Material();
    Material(const Material &other);
    Material(const QVector3D &ambient, const QVector3D &diffuse, const QVector3D &specular, const float &shininess);
    // Defaulted like the lights' assignments, so the three vectors and the exponent are copied
    // memberwise.
    Material &operator=(const Material &other) = default;

    const QVector3D &getAmbient() const { return ambient; }
    void setAmbient(const QVector3D &value) { ambient = value; }
    const QVector3D &getDiffuse() const { return diffuse; }
    void setDiffuse(const QVector3D &value) { diffuse = value; }
    const QVector3D &getSpecular() const { return specular; }
    void setSpecular(const QVector3D &value) { specular = value; }
    const float &getShininess() const { return shininess; }
    void setShininess(float value) { shininess = value; }

    // Writes "material.ambient" ... "material.shininess"; no log line.
    static bool sendToGPU(const std::shared_ptr<QOpenGLShaderProgram> &program, const std::shared_ptr<Material> &material);

    // Ready-made presets, each handed back as a MaterialPtr that can go straight to sendToGPU.
    static std::shared_ptr<Material> pearl();
    static std::shared_ptr<Material> emerald();
    static std::shared_ptr<Material> bronze();

private:
    QVector3D ambient;
    QVector3D diffuse;
    QVector3D specular;
    // Higher values narrow the highlight, because the specular factor is a cosine raised to this
    // power: 0.9 to the 32nd is about 0.034, while 0.9 squared is 0.81.
    float shininess = 0; // the Phong exponent
};

using DirectionalLightPtr = std::shared_ptr<DirectionalLight>;
using PointLightPtr = std::shared_ptr<PointLight>;
using SpotLightPtr = std::shared_ptr<SpotLight>;
using MaterialPtr = std::shared_ptr<Material>;

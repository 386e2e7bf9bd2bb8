/*
 * Writes light and material values into shader uniforms looked up by name. Each light kind has a
 * single form, which fills one struct (directionalLight, pointLight or spotLight), and a list
 * form, which fills indexed array entries plus a count. setField logs a missing uniform and clears
 * ok but carries on, so one absent field does not stop the others from being written. Material
 * writes its four fields without logging and offers three presets. setUniformValue acts on the
 * bound program, so callers bind it first.
 */
#include "cursors/Light.h"

#include <QDebug>
#include <QOpenGLShaderProgram>

#include <algorithm>
#include <functional>

namespace {

// Sets one uniform; a missing one is logged as critical with the given text and noted.
template <typename T>
void setField(QOpenGLShaderProgram &program, const QString &name, const T &value, const char *missing, bool &ok)
{
    const int location = program.uniformLocation(name);
    if (location == -1) {
        qCritical().noquote() << QLatin1String(missing);
        ok = false;
        return;
    }
    program.setUniformValue(location, value);
}

// ("pointLight", 2, "ambient") gives "pointLight[2].ambient".
QString indexed(const char *prefix, size_t i, const char *field)
{
    return QStringLiteral("%1[%2].%3").arg(QLatin1String(prefix)).arg(i).arg(QLatin1String(field));
}

// ("spotLight", "position") gives "spotLight.position".
QString single(const char *prefix, const char *field)
{
    return QStringLiteral("%1.%2").arg(QLatin1String(prefix), QLatin1String(field));
}

constexpr const char DirectionalMiss[] = "[OpenGL] DirectionalLight::sendToGPU : Failed to get valid location.";
constexpr const char PointMiss[] = "[OpenGL] PointLight::sendToGPU : Failed to get valid location.";
constexpr const char SpotMiss[] = "[OpenGL] SpotLight::sendToGPU : Failed to get valid location.";

} // namespace

// ---- DirectionalLight ----

DirectionalLight::DirectionalLight() = default;
DirectionalLight::DirectionalLight(const DirectionalLight &other) = default;
DirectionalLight::DirectionalLight(const QVector3D &d, const QVector3D &a, const QVector3D &df, const QVector3D &s)
    : direction(d), ambient(a), diffuse(df), specular(s)
{
}

bool DirectionalLight::sendToGPU(const std::shared_ptr<QOpenGLShaderProgram> &program, const DirectionalLightPtr &light)
{
    // Checked before dereferencing either pointer.
    if (!program || !light) {
        qCritical() << "[OpenGL] DirectionalLight::sendToGPU : Program or light is nullptr.";
        return false;
    }
    bool ok = true;
    // All four fields are attempted even when earlier ones are missing.
    setField(*program, single("directionalLight", "direction"), light->direction, DirectionalMiss, ok);
    setField(*program, single("directionalLight", "ambient"), light->ambient, DirectionalMiss, ok);
    setField(*program, single("directionalLight", "diffuse"), light->diffuse, DirectionalMiss, ok);
    setField(*program, single("directionalLight", "specular"), light->specular, DirectionalMiss, ok);
    return ok;
}

bool DirectionalLight::sendToGPU(const std::shared_ptr<QOpenGLShaderProgram> &program,
                                 const std::vector<DirectionalLightPtr> &lights)
{
    // An empty list returns false without logging.
    if (!program || lights.empty())
        return false;
    bool ok = true;
    // The shader holds MaxLights entries and loops up to the count it is given: a longer
    // list sends its first MaxLights lights and never a count beyond the array.
    const size_t count = std::min(lights.size(), size_t(MaxLights));
    // Extra entries are dropped, and the result is false even if every upload that follows
    // succeeds.
    if (lights.size() > count) {
        qCritical().noquote() << QStringLiteral("[DirectionalLight] %1 lights given, only the first %2 are sent")
                                     .arg(lights.size())
                                     .arg(MaxLights);
        ok = false;
    }
    for (size_t i = 0; i < count; ++i) {
        const DirectionalLightPtr &light = lights[i];
        // A null entry stops the loop at its index; entries before it have already been written
        // and later ones are not.
        if (!light) {
            qCritical() << "[DirectionalLight] Light is nullptr";
            return false;
        }
        // The value sent is the clamped count, not the list size.
        setField(*program, QStringLiteral("numberOfDirectionalLight"), GLint(count),
                 "[DirectionalLight] Number of light is invalid", ok);
        setField(*program, indexed("directionalLight", i, "direction"), light->direction,
                 "[DirectionalLight] Light direction is invalid", ok);
        setField(*program, indexed("directionalLight", i, "ambient"), light->ambient, DirectionalMiss, ok);
        setField(*program, indexed("directionalLight", i, "diffuse"), light->diffuse, DirectionalMiss, ok);
        setField(*program, indexed("directionalLight", i, "specular"), light->specular, DirectionalMiss, ok);
    }
    return ok;
}

// ---- PointLight ----

PointLight::PointLight() = default;
PointLight::PointLight(const PointLight &other) = default;
PointLight::PointLight(const QVector3D &p, const QVector3D &a, const QVector3D &d, const QVector3D &s, const float &c,
                       const float &l, const float &q)
    : position(p), ambient(a), diffuse(d), specular(s), constant(c), linear(l), quadratic(q)
{
}

namespace {

// The name builder lets the single and list forms share one field list of seven uniforms, each a
// separate lookup.
void sendPointFields(QOpenGLShaderProgram &program, const std::function<QString(const char *)> &name,
                     const PointLight &light, bool &ok)
{
    setField(program, name("position"), light.getPosition(), PointMiss, ok);
    setField(program, name("ambient"), light.getAmbient(), PointMiss, ok);
    setField(program, name("diffuse"), light.getDiffuse(), PointMiss, ok);
    setField(program, name("specular"), light.getSpecular(), PointMiss, ok);
    setField(program, name("constant"), GLfloat(light.getConstant()), PointMiss, ok);
    setField(program, name("linear"), GLfloat(light.getLinear()), PointMiss, ok);
    setField(program, name("quadratic"), GLfloat(light.getQuadratic()), PointMiss, ok);
}

// Same as the point fields plus spotDirection and the two cut-off angles, ten uniforms in all.
void sendSpotFields(QOpenGLShaderProgram &program, const std::function<QString(const char *)> &name,
                    const SpotLight &light, bool &ok)
{
    setField(program, name("position"), light.getPosition(), SpotMiss, ok);
    setField(program, name("spotDirection"), light.getSpotDirection(), SpotMiss, ok);
    setField(program, name("ambient"), light.getAmbient(), SpotMiss, ok);
    setField(program, name("diffuse"), light.getDiffuse(), SpotMiss, ok);
    setField(program, name("specular"), light.getSpecular(), SpotMiss, ok);
    setField(program, name("constant"), GLfloat(light.getConstant()), SpotMiss, ok);
    setField(program, name("linear"), GLfloat(light.getLinear()), SpotMiss, ok);
    setField(program, name("quadratic"), GLfloat(light.getQuadratic()), SpotMiss, ok);
    setField(program, name("innerCutOff"), GLfloat(light.getInnerCutOff()), SpotMiss, ok);
    setField(program, name("outerCutOff"), GLfloat(light.getOuterCutOff()), SpotMiss, ok);
}

} // namespace

bool PointLight::sendToGPU(const std::shared_ptr<QOpenGLShaderProgram> &program, const PointLightPtr &light)
{
    if (!program || !light) {
        qCritical() << "[OpenGL] PointLight::sendToGPU : Program or light is nullptr.";
        return false;
    }
    bool ok = true;
    // Names the fields of the single struct, such as "pointLight.constant".
    sendPointFields(*program, [](const char *field) { return single("pointLight", field); }, *light, ok);
    return ok;
}

// Unlike the directional list, this list is not clamped, so the count and indices follow the
// list's size.
bool PointLight::sendToGPU(const std::shared_ptr<QOpenGLShaderProgram> &program, const std::vector<PointLightPtr> &lights)
{
    if (!program || lights.empty()) {
        qCritical() << "[OpenGL] PointLight::sendToGPU : Program is nullptr or light is empty.";
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < lights.size(); ++i) {
        if (!lights[i]) {
            qCritical() << "[OpenGL] PointLight::sendToGPU : Light is nullptr.";
            return false;
        }
        setField(*program, QStringLiteral("numberOfPointLight"), GLint(lights.size()), PointMiss, ok);
        // i is captured by value so that each name uses this entry's index.
        sendPointFields(*program, [i](const char *field) { return indexed("pointLight", i, field); }, *lights[i], ok);
    }
    return ok;
}

// ---- SpotLight ----

SpotLight::SpotLight() = default;
SpotLight::SpotLight(const SpotLight &other) = default;
SpotLight::SpotLight(const QVector3D &p, const QVector3D &sd, const QVector3D &a, const QVector3D &d,
                     const QVector3D &s, const float &c, const float &l, const float &q, const float &inner,
                     const float &outer)
    : position(p), spotDirection(sd), ambient(a), diffuse(d), specular(s), constant(c), linear(l), quadratic(q),
      innerCutOff(inner), outerCutOff(outer)
{
}

bool SpotLight::sendToGPU(const std::shared_ptr<QOpenGLShaderProgram> &program, const SpotLightPtr &light)
{
    if (!program || !light) {
        qCritical() << "[OpenGL] SpotLight::sendToGPU : Program or light is nullptr.";
        return false;
    }
    bool ok = true;
    sendSpotFields(*program, [](const char *field) { return single("spotLight", field); }, *light, ok);
    return ok;
}

bool SpotLight::sendToGPU(const std::shared_ptr<QOpenGLShaderProgram> &program, const std::vector<SpotLightPtr> &lights)
{
    if (!program || lights.empty()) {
        qCritical() << "[OpenGL] SpotLight::sendToGPU : Program or light is nullptr.";
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < lights.size(); ++i) {
        if (!lights[i]) {
            qCritical() << "[OpenGL] SpotLight::sendToGPU : Light is nullptr.";
            return false;
        }
        setField(*program, QStringLiteral("numberOfSpotLight"), GLint(lights.size()), SpotMiss, ok);
        sendSpotFields(*program, [i](const char *field) { return indexed("spotLight", i, field); }, *lights[i], ok);
    }
    return ok;
}

// ---- Material ----

Material::Material() = default;
Material::Material(const Material &other) = default;
Material::Material(const QVector3D &a, const QVector3D &d, const QVector3D &s, const float &shine)
    : ambient(a), diffuse(d), specular(s), shininess(shine)
{
}

// A null program or material returns false silently.
bool Material::sendToGPU(const std::shared_ptr<QOpenGLShaderProgram> &program, const MaterialPtr &material)
{
    if (!program || !material)
        return false;
    bool ok = true;
    // Reports whether the uniform exists and writes it only in that case; nothing is logged.
    const auto set = [&](const char *name, const auto &value) {
        const int location = program->uniformLocation(name);
        if (location == -1)
            return false;
        program->setUniformValue(location, value);
        return true;
    };
    ok &= set("material.ambient", material->ambient);
    ok &= set("material.diffuse", material->diffuse);
    ok &= set("material.specular", material->specular);
    // A missing shininess returns false at once, while missing colour fields are folded into ok,
    // so the result is false either way; the difference is only whether shininess is attempted
    // after them.
    if (!set("material.shininess", GLfloat(material->shininess)))
        return false;
    return ok;
}

// Each call returns a new shared Material, so a caller may change one preset instance without
// affecting the others.
MaterialPtr Material::pearl()
{
    return std::make_shared<Material>(QVector3D(0.25f, 0.20725f, 0.20725f), QVector3D(1.0f, 0.829f, 0.829f),
                                      QVector3D(0.296648f, 0.296648f, 0.296648f), 11.264f);
}

MaterialPtr Material::emerald()
{
    return std::make_shared<Material>(QVector3D(0.0215f, 0.1745f, 0.0215f), QVector3D(0.07568f, 0.61424f, 0.07568f),
                                      QVector3D(0.633f, 0.727811f, 0.633f), 76.8f);
}

MaterialPtr Material::bronze()
{
    return std::make_shared<Material>(QVector3D(0.2125f, 0.1275f, 0.054f), QVector3D(0.714f, 0.4284f, 0.18144f),
                                      QVector3D(0.393548f, 0.271906f, 0.166721f), 25.6f);
}

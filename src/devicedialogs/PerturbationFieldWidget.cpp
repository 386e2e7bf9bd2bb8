/*
 * Draws the disturbance field on the GPU. initializeGL compiles the two shaders and fills a buffer
 * with one quad covering the view. Each paintGL sends the sensor data as uniforms and draws that
 * quad, so the fragment shader sums one Gaussian per sensor at every pixel. Two flags mark which
 * uniform arrays must be sent again, and cleanup frees the GL objects when the context goes away
 * or the widget is destroyed.
 */
#include "devicedialogs/PerturbationFieldWidget.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include <cmath>

namespace {

// The field is turned by a quarter turn (x and y swapped) like the software image.
const char *const kVertexShader = R"(
attribute vec2 vertex;
varying vec2 vertexPos;
void main()
{
    gl_Position = vec4(vertex, 0.0, 1.0);
    vertexPos = (vec2(vertex.y, vertex.x) + vec2(1.0, 1.0)) * 0.5;
}
)";

// Worked band: with lowBoundary 50 and numSteps 4, band is 51.25. A sum of 120 gives ceil(70 /
// 51.25) = 2, so level is (255 / 4) * 2 / 255 = 0.5, and sums of 255 reach 1. GLSL ES 1.00 only
// guarantees loops with constant bounds, hence the break at numSensors.
const char *const kFragmentShader = R"(
varying vec2 vertexPos;
uniform vec2 positions[32];
uniform float values[32];
uniform int numSensors;
uniform vec4 color;
uniform float lowBoundary;
uniform float numSteps;
uniform float width;
uniform float height;
uniform float radius;
uniform float gaussWidth;

float gauss(vec2 d, float r)
{
    return exp(-(d.x * d.x + d.y * d.y) / (2.0 * r * r));
}

void main()
{
    vec2 realpos = vertexPos * vec2(width, height);
    float v = 0.0;
    for (int i = 0; i < 32; ++i) {
        if (i >= numSensors)
            break;
        v += values[i] * gauss((positions[i] - realpos) * gaussWidth, radius);
    }
    float band = (255.0 - lowBoundary) / numSteps;
    float level = (255.0 / numSteps) * ceil(max(0.0, min(255.0, v) - lowBoundary) / band) / 255.0;
    gl_FragColor = vec4(color.rgb * level, level);
}
)";

QByteArray shaderSource(const char *body, bool fragment)
{
    const QOpenGLContext *ctx = QOpenGLContext::currentContext();
    QByteArray header = ctx && ctx->isOpenGLES() ? QByteArray("#version 100\n") : QByteArray("#version 120\n");
    if (fragment && ctx && ctx->isOpenGLES())
        header += "precision highp float;\n";
    return header + body;
}

} // namespace

PerturbationFieldWidget::PerturbationFieldWidget(QWidget *parent, float gaussianScale_, int numSteps_, int lowBoundary_)
    : QOpenGLWidget(parent), gaussianScale(gaussianScale_), numSteps(float(numSteps_)), lowBoundary(float(lowBoundary_))
{
    // Bands outside these ranges would divide by zero or by a negative span in the shader.
    if (!(std::isfinite(gaussianScale) && gaussianScale > 0)) {
        qWarning() << "[PerturbationFieldWidget] Gaussian scale" << gaussianScale_ << "is not positive: 1 used";
        gaussianScale = 1;
    }
    if (numSteps_ < 1) {
        qWarning() << "[PerturbationFieldWidget] Step count" << numSteps_ << "below 1: 1 used";
        numSteps = 1;
    }
    if (lowBoundary_ < 0 || lowBoundary_ >= 255) {
        qWarning() << "[PerturbationFieldWidget] Low boundary" << lowBoundary_ << "outside 0 to 254: clamped";
        lowBoundary = float(qBound(0, lowBoundary_, 254));
    }
    // An 8-bit alpha buffer plus a translucent widget kept on top let the transparent parts of the
    // field show what lies beneath.
    QSurfaceFormat fmt = format();
    fmt.setAlphaBufferSize(8);
    setFormat(fmt);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AlwaysStackOnTop);
}

PerturbationFieldWidget::~PerturbationFieldWidget()
{
    // The base class destroys the context after this object's members are gone: cleanup()
    // must not run then.
    if (QOpenGLContext *ctx = context())
        disconnect(ctx, &QOpenGLContext::aboutToBeDestroyed, this, &PerturbationFieldWidget::cleanup);
    cleanup();
}

void PerturbationFieldWidget::cleanup()
{
    // No context means initializeGL never ran, so there is nothing to free. makeCurrent is needed
    // because GL objects can only be deleted in their own context.
    if (!context())
        return;
    makeCurrent();
    delete program;
    program = nullptr;
    vbo.destroy();
    vao.destroy();
    doneCurrent();
}

// Only x and y of each position are kept. Positions go out again at the next paint, but nothing
// here asks for one.
void PerturbationFieldWidget::initializeSensors(float client_width, float client_height, QList<QVector3D> positions)
{
    sensorPositions.clear();
    sensorValues.clear();
    clientWidth = client_width;
    clientHeight = client_height;
    for (const QVector3D &p : positions) {
        sensorPositions.append(QVector2D(p.x(), p.y()));
        sensorValues.append(0.0f);
    }
    valuesChanged = true;
    positionsUploaded = false;
}

void PerturbationFieldWidget::updateSensorValues(QList<qreal> values)
{
    // Extra values are dropped, and missing ones keep their last value. update and repaint make
    // the new values visible at once.
    if (values.size() != sensorValues.size())
        qDebug() << "[PertubationWidget] Warning : Values count differs from sensors count.";
    const int n = qMin(values.size(), sensorValues.size());
    for (int i = 0; i < n; ++i)
        sensorValues[i] = float(values.at(i));
    valuesChanged = true;
    update();
    repaint();
}

void PerturbationFieldWidget::updateColor(QColor c)
{
    color = c;
}

void PerturbationFieldWidget::initializeGL()
{
    // UniqueConnection keeps a repeated initialisation from connecting cleanup twice.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &PerturbationFieldWidget::cleanup, Qt::UniqueConnection);
    QOpenGLFunctions *f = context()->functions();
    f->glClearColor(0, 0, 0, 0);
    delete program;
    program = new QOpenGLShaderProgram;
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, shaderSource(kVertexShader, false))
        || !program->addShaderFromSourceCode(QOpenGLShader::Fragment, shaderSource(kFragmentShader, true))) {
        qWarning() << "[PerturbationFieldWidget] Shader compilation failed:" << program->log();
    }
    // The attribute is fixed at location 0 before linking, to match the attribute pointer set
    // below.
    program->bindAttributeLocation("vertex", 0);
    if (!program->link())
        qWarning() << "[PerturbationFieldWidget] Shader link failed:" << program->log();
    program->bind();
    vao.create();
    QOpenGLVertexArrayObject::Binder binder(&vao);
    // In triangle-strip order, these four corners make two triangles covering all of clip space,
    // so every pixel runs the fragment shader.
    quadCorners = {QVector2D(-1, -1), QVector2D(-1, 1), QVector2D(1, -1), QVector2D(1, 1)};
    vbo.create();
    vbo.bind();
    vbo.allocate(quadCorners.constData(), int(quadCorners.size() * sizeof(QVector2D)));
    f->glEnableVertexAttribArray(0);
    f->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
    vbo.release();
    program->release();
    // A new program has no uniforms yet, so both arrays go out at the next paint.
    positionsUploaded = false;
    valuesChanged = true;
}

void PerturbationFieldWidget::setUniforms()
{
    // The shader's arrays hold MaxSensors entries: no more reach it.
    const int n = qMin(sensorPositions.size(), int(MaxSensors));
    // Uniform values stay in the program, so positions are sent once per program or per
    // initializeSensors.
    if (!positionsUploaded) {
        program->setUniformValueArray("positions", sensorPositions.constData(), n);
        positionsUploaded = true;
    }
    if (valuesChanged) {
        program->setUniformValueArray("values", sensorValues.constData(), n, 1);
        valuesChanged = false;
    }
    program->setUniformValue("numSensors", n);
    program->setUniformValue("color", color.isValid() ? color : QColor(Qt::transparent));
    program->setUniformValue("lowBoundary", lowBoundary);
    program->setUniformValue("numSteps", numSteps);
    program->setUniformValue("width", clientWidth);
    program->setUniformValue("height", clientHeight);
    // The spread grows with the zone: a zone 100 wide gives a radius of 20. gaussWidth shrinks
    // distances by gaussianScale.
    program->setUniformValue("radius", clientWidth / 5.0f);
    program->setUniformValue("gaussWidth", 1.0f / gaussianScale);
}

void PerturbationFieldWidget::paintGL()
{
    if (!program)
        return;
    QOpenGLFunctions *f = context()->functions();
    program->bind();
    setUniforms();
    f->glClearColor(0, 0, 0, 0);
    f->glClear(GL_COLOR_BUFFER_BIT);
    if (!vao.isCreated())
        vao.create();
    QOpenGLVertexArrayObject::Binder binder(&vao);
    vbo.bind();
    // Where vertex array objects are unsupported, create leaves none. In that case the attribute
    // layout is set on every paint, with the buffer bound.
    if (!vao.isCreated()) {
        f->glEnableVertexAttribArray(0);
        f->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
    }
    f->glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    vbo.release();
    program->release();
}

// An OpenGL view of the magnetic disturbance: the sum of one Gaussian per sensor, scaled
// by the sensor's value, banded into a few transparency steps and tinted with one colour,
// drawn by a fragment shader on a quad over the whole widget. Takes the same inputs as the
// magnetic-environment window's software image.
#pragma once

#include <QColor>
#include <QList>
#include <QOpenGLBuffer>
#include <QOpenGLVertexArrayObject>
#include <QOpenGLWidget>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

class QOpenGLShaderProgram;

class PerturbationFieldWidget : public QOpenGLWidget
{
    Q_OBJECT
public:
    static constexpr int MaxSensors = 32; // size of the shader's arrays

    // gaussianScale: the Gaussian's distances are divided by it (> 0); numSteps: transparency
    // bands (at least 1); lowBoundary: sums below it are transparent (0 to 254).
    PerturbationFieldWidget(QWidget *parent, float gaussianScale, int numSteps, int lowBoundary);
    ~PerturbationFieldWidget() override;

    float getGaussianScale() const { return gaussianScale; }
    float getNumSteps() const { return numSteps; }
    float getLowBoundary() const { return lowBoundary; }
    QVector<float> getSensorValues() const { return sensorValues; }
    int sensorCount() const { return sensorPositions.size(); }

public slots:
    void cleanup();
    // Drawing-zone size in the units of the positions; every sensor's value starts at 0.
    void initializeSensors(float client_width, float client_height, QList<QVector3D> positions);
    void updateSensorValues(QList<qreal> values);
    void updateColor(QColor color);

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void setUniforms();

    QOpenGLVertexArrayObject vao;
    QOpenGLBuffer vbo{QOpenGLBuffer::VertexBuffer};
    QOpenGLShaderProgram *program = nullptr;
    QColor color;
    float clientWidth = 1, clientHeight = 1;
    QVector<QVector2D> quadCorners;
    QVector<QVector2D> sensorPositions;
    QVector<float> sensorValues;
    bool positionsUploaded = false;
    bool valuesChanged = true;
    float gaussianScale;
    float numSteps;
    float lowBoundary;
};

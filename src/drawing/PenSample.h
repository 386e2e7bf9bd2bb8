// One pen or mouse sample as the render manager receives it: built once where it enters, and
// carried unchanged along the stroke road until the stroke stores it as a dot.
// Units: position x and y in sheet coordinates (-1 to 1), z the tip's height as the device reports
// it; angles x = phi and y = theta, the two tilt angles in degrees; timestamp in device ticks
// (1/280 s, a 16-bit wrapping counter held as a double); contact true while the tip touches.
#pragma once

#include <QVector2D>
#include <QVector3D>

namespace DrawingLib {

struct PenSample {
    QVector3D position;
    QVector2D angles;
    bool contact = false;
    double timestamp = 0.0;
};

} // namespace DrawingLib

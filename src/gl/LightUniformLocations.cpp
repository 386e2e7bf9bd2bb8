/*
 * Starts all three uniform locations at -1, meaning not yet looked up.
 */
#include "LightUniformLocations.h"

LightUniformLocations::LightUniformLocations()
    : lightPosition(-1), lightIntensities(-1), lightAmbientCoefficient(-1)
{
}

LightUniformLocations::~LightUniformLocations() = default;

// The uniform locations of the paper lighting in the main drawing program; a member of
// the renderer, filled by its initialisation. -1 until looked up.
#pragma once

struct LightUniformLocations
{
    LightUniformLocations();
    ~LightUniformLocations();

    int lightPosition;            // "LightPosition"
    int lightIntensities;         // "LightIntensities"
    int lightAmbientCoefficient;  // "LightAmbientCoefficient"
};

/*
 * Gives the abstract recorder's virtual destructor its single out-of-line definition.
 */
#include "cursors/Track3DRecorder.h"

Track3DRecorder::~Track3DRecorder() = default;

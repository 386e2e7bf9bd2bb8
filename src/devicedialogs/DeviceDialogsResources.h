// Registers the pictures of the device windows (and those of the message boxes they use).
// Safe to call more than once; every device window calls it in its constructor.
#pragma once

void initDeviceDialogsResources();

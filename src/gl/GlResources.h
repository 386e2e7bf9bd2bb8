// Registers the built-in shader sources (":/GLSL/...") and textures (":/Textures/...")
// compiled into lumetra_gl. Call once before the first shader or texture is read.
#pragma once

void initGlResources();

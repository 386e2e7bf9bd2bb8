#version 460
#ifdef GL_ES
precision highp float;
#endif
#define VARYING in
#define FRAGCOLOR out highp vec4 fragColor;
#define OUTPUT fragColor
#define TEXTURE texture

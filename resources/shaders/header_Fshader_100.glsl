// VERSION 100
#ifdef GL_ES
precision highp float;
#endif
#define VARYING varying
#define FRAGCOLOR
#define OUTPUT gl_FragColor
#define TEXTURE texture2D

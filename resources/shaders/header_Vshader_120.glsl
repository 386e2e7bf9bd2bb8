#version 120
#define VARYING varying
#define ATTRIBUTE attribute
#define TEXTURE texture2D

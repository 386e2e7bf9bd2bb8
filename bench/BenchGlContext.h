// The OpenGL set-up the renderer benchmarks share: an offscreen context made current, the
// renderer's capability probe run on it, then the benchmarks. Needs a display (xvfb-run).
#pragma once

#include <benchmark/benchmark.h>

#include "gl/OpenGLInfo.h"

#include <QApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <cstdio>

namespace BenchGl {

inline QOpenGLContext *context = nullptr;
inline QOffscreenSurface *surface = nullptr;

inline void makeCurrent()
{
    context->makeCurrent(surface);
}

inline int runBenchmarks(int argc, char **argv)
{
    QApplication app(argc, argv);
    QOffscreenSurface offscreen;
    offscreen.create();
    QOpenGLContext glContext;
    if (!glContext.create() || !glContext.makeCurrent(&offscreen)) {
        std::fprintf(stderr, "no OpenGL context (run under xvfb-run)\n");
        return 1;
    }
    context = &glContext;
    surface = &offscreen;
    if (OpenGLInfo::instance()->initialize() != 0) {
        std::fprintf(stderr, "OpenGL context below the renderer's minimum\n");
        return 1;
    }
    std::printf("GL renderer: %s\n", qPrintable(OpenGLInfo::instance()->getGLRenderer()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    context = nullptr;
    surface = nullptr;
    return 0;
}

} // namespace BenchGl

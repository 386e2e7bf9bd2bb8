// Resource paths of the main drawing program and the names programs are shared under
// in OpenGLResources.
#pragma once

namespace ShaderPaths {

inline constexpr const char MainVertexShader[] = ":/GLSL/Vshader.glsl";
inline constexpr const char MainFragmentShader[] = ":/GLSL/Fshader.glsl";
inline constexpr const char HeaderVertexPrefix[] = ":/GLSL/header_Vshader_";
inline constexpr const char HeaderFragmentPrefix[] = ":/GLSL/header_Fshader_";

inline constexpr const char MainProgram[] = "ORVO_PROGRAM";
inline constexpr const char CursorProgram[] = "CURSOR_PROGRAM";
inline constexpr const char Cursor3DProgram[] = "CURSOR3D_PROGRAM";

} // namespace ShaderPaths

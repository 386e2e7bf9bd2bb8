// Guards the 3D pen: meshes that do not load from the resources in the expected layout
// (triangles along +z, point at the origin, every corner with a texture coordinate and a
// normal), broken OBJ input read past its arrays, material text not served or a missing MTL
// not failing the load, lights that do not reach the shader's uniforms or overflow its array,
// a pen not placed and tilted by the pen's angles above its marker, and an initialisation
// that goes on without its program.
#include "CursorPrograms.h"
#include "TestEnvironment.h"

#include "cursors/Cursor3D.h"
#include "cursors/Light.h"
#include "cursors/TinyobjloaderWrapper.h"

#include <QOpenGLExtraFunctions>
#include <QOpenGLFunctions>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Returns true only when the file opens for writing and every byte goes out. A short write counts
// as failure, so a broken fixture stops the test at its QVERIFY.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Reads a vec3 uniform back from the linked program through the current context. When the name is
// not active, the location is -1 and the -99 sentinel comes back, so a comparison against a real
// value fails visibly instead of matching zeros.
QVector3D readVec3(QOpenGLShaderProgram &program, const char *name)
{
    GLfloat v[3] = {-99, -99, -99};
    const int location = program.uniformLocation(name);
    if (location >= 0)
        QOpenGLContext::currentContext()->functions()->glGetUniformfv(program.programId(), location, v);
    return QVector3D(v[0], v[1], v[2]);
}

// Integer counterpart of readVec3. A missing uniform yields -99, which no expected count can
// equal.
GLint readInt(QOpenGLShaderProgram &program, const char *name)
{
    GLint v = -99;
    const int location = program.uniformLocation(name);
    if (location >= 0)
        QOpenGLContext::currentContext()->functions()->glGetUniformiv(program.programId(), location, &v);
    return v;
}

// Builds count lights whose direction x equals the light's index, e.g. light 9 has direction (9,
// 1, 2), so a read-back shows which list entry reached which array slot. The other three vectors
// are shared; lightListBeyondTheShaderArray reads the second one back as ambient.
std::vector<DirectionalLightPtr> numberedLights(int count)
{
    std::vector<DirectionalLightPtr> lights;
    for (int i = 0; i < count; ++i)
        lights.push_back(std::make_shared<DirectionalLight>(QVector3D(float(i), 1, 2), QVector3D(0.1f, 0.2f, 0.3f),
                                                            QVector3D(0.4f, 0.5f, 0.6f), QVector3D(0.7f, 0.8f, 0.9f)));
    return lights;
}

// Where a model-space point of the pen (centimetres) lands in GL pixels.
QPointF project(const QMatrix4x4 &pvm, QVector3D point, int side)
{
    // QMatrix4x4::map divides by w, giving normalised device coordinates in [-1, 1]. These are
    // scaled to [0, side] with rows counted from the bottom, as count() expects. For example, ndc
    // (0, 0) with side 256 becomes (128, 128).
    const QVector3D ndc = pvm.map(point);
    return QPointF((ndc.x() + 1) * 0.5 * side, (ndc.y() + 1) * 0.5 * side);
}

} // namespace

// Each slot builds its own fixtures. The GL ones create a CursorPrograms, which clears
// OpenGLResources and unloads the cursor textures when it goes out of scope, so no slot sees
// another's programs.
class TestPen3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::skipSoftwareAnisotropicFiltering(); }
    void meshesLoadWithTheirLayout_data();
    void meshesLoadWithTheirLayout();
    void brokenIndicesGiveZeroVectors();
    void materialTextIsServedWhateverTheObjNames();
    void loadFailures_data();
    void loadFailures();
    void lightListReachesTheShader();
    void lightListBeyondTheShaderArray();
    void lightUploadFailures();
    void initialisationFailures_data();
    void initialisationFailures();
    void modelMatrixPlacesThePen_data();
    void modelMatrixPlacesThePen();
    void markerFollowsContactAndHeight_data();
    void markerFollowsContactAndHeight();
    void penDrawnTiltedAboveItsMarker_data();
    void penDrawnTiltedAboveItsMarker();
};

void TestPen3D::meshesLoadWithTheirLayout_data()
{
    QTest::addColumn<QString>("obj");
    QTest::addColumn<double>("zMin");
    QTest::addColumn<double>("zMax");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("triangles");
    // The tip spans z 0 to 0.47 cm and the body starts at 0.47, so the two meshes meet without a
    // gap. The counts are OBJ positions and triangular faces.
    QTest::newRow("tip") << ":Meshes/ballpoint3D_tip.obj" << 0.0 << 0.47 << 201 << 380;
    QTest::newRow("body") << ":Meshes/ballpoint3D_body.obj" << 0.47 << 15.06 << 1002 << 1996;
}

void TestPen3D::meshesLoadWithTheirLayout()
{
    QFETCH(QString, obj);
    QFETCH(double, zMin);
    QFETCH(double, zMax);
    QFETCH(int, positions);
    QFETCH(int, triangles);
    // Kept alive for the whole slot: its vertex counts are compared with the loaded meshes at the
    // end.
    Cursor3D cursor; // registers the resources
    QString mtl = obj;
    // The MTL path is derived from the OBJ path, e.g. ":Meshes/ballpoint3D_tip.obj" becomes
    // ":Meshes/ballpoint3D_tip.mtl".
    mtl.replace(".obj", ".mtl");

    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    QVERIFY(TinyobjloaderWrapper::loadObj(attrib, shapes, materials, obj, mtl));
    // attrib.vertices holds flat x, y, z floats, so its size divided by 3 is the number of
    // positions.
    QCOMPARE(int(attrib.vertices.size() / 3), positions);
    QCOMPARE(materials.size(), size_t(1));
    QCOMPARE(QString::fromStdString(materials[0].name), QStringLiteral("blinn5SG"));
    int faces = 0;
    for (const tinyobj::shape_t &shape : shapes) {
        // Every face must already be a triangle; a quad in the resource would show up here as a
        // count of 4.
        for (unsigned n : shape.mesh.num_face_vertices)
            QCOMPARE(n, 3u);
        faces += int(shape.mesh.num_face_vertices.size());
        // tinyobjloader stores an absent texture coordinate or normal as -1, so this checks that
        // every corner names both.
        for (const tinyobj::index_t &i : shape.mesh.indices)
            QVERIFY(i.texcoord_index >= 0 && i.normal_index >= 0);
    }
    QCOMPARE(faces, triangles);
    double lo = 1e9, hi = -1e9;
    // Starting at index 2 and stepping by 3 visits only the z coordinates, giving the mesh's
    // extent along the pen axis.
    for (size_t i = 2; i < attrib.vertices.size(); i += 3) {
        lo = std::min(lo, double(attrib.vertices[i]));
        hi = std::max(hi, double(attrib.vertices[i]));
    }
    QVERIFY2(std::abs(lo - zMin) < 1e-3 && std::abs(hi - zMax) < 1e-3, qPrintable(QString("%1 %2").arg(lo).arg(hi)));

    // The cursor's own lists: three white vertices per triangle with unit normals.
    std::vector<Vertex_PCTN> vertices;
    // loadMesh expands indexed faces into one vertex per corner, hence 3 per triangle, e.g. the
    // tip's 380 triangles give 1140 vertices.
    QVERIFY(Cursor3D::loadMesh(obj, mtl, Qt::white, vertices, false));
    QCOMPARE(int(vertices.size()), 3 * triangles);
    for (const Vertex_PCTN &v : vertices) {
        QCOMPARE(v.w, 1.0f);
        QCOMPARE(v.a, 1.0f);
        QVERIFY(std::abs(QVector3D(v.nx, v.ny, v.nz).length() - 1.0f) < 1e-3f);
        QVERIFY(v.u >= 0 && v.u <= 1 && v.v >= 0 && v.v <= 1);
    }
    // The cursor's own counts, filled when it was built, must match a fresh load of the same mesh.
    QCOMPARE(obj.contains("tip") ? cursor.getTipVertexCount() : cursor.getBodyVertexCount(), 3 * triangles);

    // Inverted normals point the other way.
    std::vector<Vertex_PCTN> inverted;
    QVERIFY(Cursor3D::loadMesh(obj, mtl, Qt::white, inverted, true));
    // With the inversion flag set, each normal's sign flips. Vertex 5 serves as a sample.
    QCOMPARE(inverted[5].nx, -vertices[5].nx);
}

void TestPen3D::brokenIndicesGiveZeroVectors()
{
    // Builds on-disk OBJ input that tinyobjloader reads but whose indices are incomplete or out of
    // range.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Corner 2 has no texture coordinate or normal; corner 3 names a normal beyond the list
    // (tinyobjloader keeps such an index as it is); the quad comes back as two triangles.
    QVERIFY(writeFile(dir.filePath("m.obj"), "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\nvt 0.5 0.5\nvn 0 0 1\n"
                                             "f 1/1/1 2 3/1/7\nf 1/1/1 2/1/1 4/1/1 3/1/1\n"));
    // An empty material file still lets the load succeed.
    QVERIFY(writeFile(dir.filePath("m.mtl"), ""));
    // Pre-filled with 4 entries. The result of 9 (3 + 6), not 13, shows loadMesh replaces the list
    // rather than appending to it.
    std::vector<Vertex_PCTN> vertices(4);
    QVERIFY(Cursor3D::loadMesh(dir.filePath("m.obj"), dir.filePath("m.mtl"), QColor(255, 0, 0), vertices, false));
    QCOMPARE(vertices.size(), size_t(9));
    // Corner 1 names vn 1, which is (0, 0, 1).
    QCOMPARE(vertices[0].nz, 1.0f);
    // A corner without a normal index gets a zero normal rather than a read outside the normal
    // list.
    QCOMPARE(QVector3D(vertices[1].nx, vertices[1].ny, vertices[1].nz), QVector3D());
    QCOMPARE(QVector2D(vertices[1].u, vertices[1].v), QVector2D());
    QCOMPARE(vertices[1].x, 1.0f); // its position is still read
    // The normal index 7 lies beyond the single normal, and it also gives a zero vector.
    QCOMPARE(QVector3D(vertices[2].nx, vertices[2].ny, vertices[2].nz), QVector3D());
    // The vertex colour comes from the QColor argument (255, 0, 0), not from any material.
    QCOMPARE(vertices[2].r, 1.0f);
    QCOMPARE(vertices[2].g, 0.0f);
}

// The OBJ names two material libraries, neither of which exists. The wrapper must serve the
// explicitly given MTL text for them instead.
void TestPen3D::materialTextIsServedWhateverTheObjNames()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("m.obj"), "mtllib elsewhere.mtl\nmtllib again.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\n"
                                             "usemtl gloss\nf 1 2 3\n"));
    // The text after the NUL byte is not read.
    QVERIFY(writeFile(dir.filePath("given.mtl"), QByteArray("newmtl gloss\nKd 0.2 0.4 0.6\n\0newmtl hidden\n", 43)));
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    QVERIFY(TinyobjloaderWrapper::loadObj(attrib, shapes, materials, dir.filePath("m.obj"), dir.filePath("given.mtl")));
    // The second mtllib finds the text used up; nothing after the NUL is read.
    QVERIFY(!materials.empty());
    QCOMPARE(QString::fromStdString(materials[0].name), QStringLiteral("gloss"));
    // gloss may appear only once, at index 0, and hidden never; a second read of the text by the
    // second mtllib would duplicate gloss.
    for (const tinyobj::material_t &m : materials)
        QVERIFY(m.name != "hidden" && (m.name != "gloss" || &m == &materials[0]));
    // The second Kd component, 0.4, arrives in diffuse[1].
    QCOMPARE(materials[0].diffuse[1], tinyobj::real_t(0.4));
    // "usemtl gloss" resolves to material 0 for the single face.
    QCOMPARE(shapes.at(0).mesh.material_ids.at(0), 0);
}

// Each row expects the wrapper's warning for the missing file, followed by Cursor3D's general load
// warning.
void TestPen3D::loadFailures_data()
{
    QTest::addColumn<QString>("obj");
    QTest::addColumn<QString>("mtl");
    QTest::addColumn<QString>("message");
    QTest::newRow("no OBJ") << "missing.obj" << "m.mtl" << "TinyobjloaderWrapper::loadObj : Failed to open the mesh file.";
    QTest::newRow("no MTL, OBJ fine") << "m.obj" << "missing.mtl"
                                      << "TinyobjloaderWrapper::loadObj : Failed to open the material file.";
}

void TestPen3D::loadFailures()
{
    QFETCH(QString, obj);
    QFETCH(QString, mtl);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("m.obj"), "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"));
    QVERIFY(writeFile(dir.filePath("m.mtl"), ""));
    // Pre-sized to 2 so the final check proves a failed load leaves the caller's list untouched.
    std::vector<Vertex_PCTN> vertices(2);
    // QTest fails the slot if an ignored message never arrives, so both warnings are required, not
    // just tolerated.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    QTest::ignoreMessage(QtWarningMsg, "Cursor 3D : Failed to load 3D model of the cursor.");
    QVERIFY(!Cursor3D::loadMesh(dir.filePath(obj), dir.filePath(mtl), Qt::white, vertices, false));
    QCOMPARE(vertices.size(), size_t(2)); // left as it was
}

// The program is bound first because glUniform calls act on the currently used program. Cursor3D's
// default light list is read back here: two lights with fixed directions and colours.
void TestPen3D::lightListReachesTheShader()
{
    CursorPrograms gl(16);
    QVERIFY2(gl.isValid(), qPrintable(gl.errorString()));
    auto program = OpenGLResources::instance()->getProgram("CURSOR3D_PROGRAM");
    program->bind();
    Cursor3D cursor;
    QVERIFY(DirectionalLight::sendToGPU(program, cursor.getLights()));
    QCOMPARE(readInt(*program, "numberOfDirectionalLight"), 2);
    QCOMPARE(readVec3(*program, "directionalLight[0].direction"), QVector3D(1, 1, 1));
    QCOMPARE(readVec3(*program, "directionalLight[1].direction"), QVector3D(-1, -1, 1));
    QCOMPARE(readVec3(*program, "directionalLight[1].diffuse"), QVector3D(0.5f, 0.5f, 0.5f));
    QCOMPARE(readVec3(*program, "directionalLight[1].specular"), QVector3D(0.1f, 0.1f, 0.1f));
    program->release();
}

// Sending twelve lights returns false and logs one critical line. The count is still clamped to
// 10, and slot 9 receives the tenth list entry (direction x 9), so the last array entry is
// written.
void TestPen3D::lightListBeyondTheShaderArray()
{
    CursorPrograms gl(16);
    QVERIFY2(gl.isValid(), qPrintable(gl.errorString()));
    auto program = OpenGLResources::instance()->getProgram("CURSOR3D_PROGRAM");
    program->bind();
    // Twelve lights: the count stays within the shader's ten entries, which all arrive.
    QTest::ignoreMessage(QtCriticalMsg, "[DirectionalLight] 12 lights given, only the first 10 are sent");
    QVERIFY(!DirectionalLight::sendToGPU(program, numberedLights(12)));
    QCOMPARE(readInt(*program, "numberOfDirectionalLight"), 10);
    QCOMPARE(readVec3(*program, "directionalLight[9].direction"), QVector3D(9, 1, 2));
    QCOMPARE(readVec3(*program, "directionalLight[9].ambient"), QVector3D(0.1f, 0.2f, 0.3f));
    program->release();
}

// The single-light overload looks up non-array uniform names, which this shader lacks. That gives
// four location failures and a false result.
void TestPen3D::lightUploadFailures()
{
    CursorPrograms gl(16);
    QVERIFY2(gl.isValid(), qPrintable(gl.errorString()));
    auto program = OpenGLResources::instance()->getProgram("CURSOR3D_PROGRAM");
    program->bind();

    // The pen's lights are an array: the single-light names are not there.
    for (int i = 0; i < 4; ++i)
        QTest::ignoreMessage(QtCriticalMsg, "[OpenGL] DirectionalLight::sendToGPU : Failed to get valid location.");
    QVERIFY(!DirectionalLight::sendToGPU(program, numberedLights(1).front()));

    // An empty list: false without a line for directional lights, with one for the others.
    QVERIFY(!DirectionalLight::sendToGPU(program, std::vector<DirectionalLightPtr>()));
    QTest::ignoreMessage(QtCriticalMsg, "[OpenGL] PointLight::sendToGPU : Program is nullptr or light is empty.");
    QVERIFY(!PointLight::sendToGPU(program, std::vector<PointLightPtr>()));
    QTest::ignoreMessage(QtCriticalMsg, "[OpenGL] SpotLight::sendToGPU : Program or light is nullptr.");
    QVERIFY(!SpotLight::sendToGPU(program, std::vector<SpotLightPtr>()));

    // A null entry in the middle: the lights before it are sent.
    std::vector<DirectionalLightPtr> lights = numberedLights(3);
    lights[1].reset();
    lights[0]->setDirection(QVector3D(7, 7, 7));
    QTest::ignoreMessage(QtCriticalMsg, "[DirectionalLight] Light is nullptr");
    QVERIFY(!DirectionalLight::sendToGPU(program, lights));
    QCOMPARE(readVec3(*program, "directionalLight[0].direction"), QVector3D(7, 7, 7));
    QCOMPARE(readInt(*program, "numberOfDirectionalLight"), 3);

    // Material presets and uploads: the pen's shader has no material uniform.
    QVERIFY(!Material::sendToGPU(program, Material::bronze()));
    QCOMPARE(Material::emerald()->getShininess(), 76.8f);
    QCOMPARE(Material::pearl()->getDiffuse(), QVector3D(1.0f, 0.829f, 0.829f));
    program->release();
}

void TestPen3D::initialisationFailures_data()
{
    QTest::addColumn<bool>("withProgram");
    QTest::addColumn<QString>("message");
    QTest::newRow("no 3D program") << false << "[OpenGL] Cursor3D::initialize : CURSOR3D_PROGRAM not found";
    QTest::newRow("program without lights") << true << "[OpenGL] Failed to send lights to GPU";
}

// Writes a fragment stage that declares every uniform and varying Cursor3D looks up, but no light
// uniforms. It is written with the renderer's header macros (VARYING, FRAGCOLOR, TEXTURE, OUTPUT).
// Every input feeds the output so the linker keeps it active; an input the output never uses can
// be dropped and its lookup fail.
void TestPen3D::initialisationFailures()
{
    QFETCH(bool, withProgram);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // A fragment stage with every name the pen looks up but no light uniforms.
    const QString unlit = dir.filePath("unlit.glsl");
    QVERIFY(writeFile(unlit, "#ifdef GL_ES\nprecision highp float;\n#endif\n"
                             "uniform sampler2D Texture;\nuniform bool HasTexture;\nuniform bool HasLight;\n"
                             "uniform vec4 PenTipColor;\nVARYING vec4 VertexColor;\nVARYING vec2 VertexTexCoord;\n"
                             "VARYING vec3 VertexNormal;\nVARYING vec3 ScenePosition;\nVARYING vec3 CameraPosition;\n"
                             "FRAGCOLOR\nvoid main()\n{\n    vec4 c = PenTipColor * VertexColor;\n"
                             "    if (HasTexture)\n        c = c * TEXTURE(Texture, VertexTexCoord);\n"
                             "    if (HasLight)\n        c.rgb = c.rgb * (VertexNormal + ScenePosition + CameraPosition);\n"
                             "    OUTPUT = c;\n}\n"));
    CursorPrograms gl(16, unlit);
    QVERIFY2(gl.isValid(), qPrintable(gl.errorString()));
    // Clearing removes both registered programs, so initialize finds no CURSOR3D_PROGRAM.
    if (!withProgram)
        OpenGLResources::instance()->clear();
    Cursor3D cursor;
    // With the program present, the light upload logs these lines in two identical groups of five
    // before initialize reports its own failure.
    if (withProgram)
        QTest::ignoreMessage(QtCriticalMsg, "[DirectionalLight] Number of light is invalid");
    if (withProgram) {
        QTest::ignoreMessage(QtCriticalMsg, "[DirectionalLight] Light direction is invalid");
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtCriticalMsg, "[OpenGL] DirectionalLight::sendToGPU : Failed to get valid location.");
        QTest::ignoreMessage(QtCriticalMsg, "[DirectionalLight] Number of light is invalid");
        QTest::ignoreMessage(QtCriticalMsg, "[DirectionalLight] Light direction is invalid");
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtCriticalMsg, "[OpenGL] DirectionalLight::sendToGPU : Failed to get valid location.");
    }
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
    // initialize returns false in both rows, and the following draw must leave the white clear
    // colour untouched.
    QVERIFY(!cursor.initialize());
    gl.draw(cursor); // nothing to draw with: skipped
    QCOMPARE(gl.gl.pixel(8, 8), (TestSupport::Rgba8{255, 255, 255, 255}));
}

// Height is in the pen's units: 5250 becomes scene z 0.5, i.e. height / 10500. The tip's x and y
// come out negated through the sheet's flip.
void TestPen3D::modelMatrixPlacesThePen_data()
{
    QTest::addColumn<QVector3D>("pen");
    QTest::addColumn<QVector2D>("angles");
    QTest::addColumn<bool>("contact");
    QTest::addColumn<QVector3D>("tip");     // where the point lands
    QTest::addColumn<QVector3D>("axis");    // unit direction from the point along the body

    // For 30 degrees, s = 0.5 and c is about 0.866. phi tilts the axis away from -z by that angle,
    // and theta turns the tilt from +x toward +y.
    const float s = std::sin(qDegreesToRadians(30.0f)), c = std::cos(qDegreesToRadians(30.0f));
    QTest::newRow("upright, hovering") << QVector3D(0.2f, 0.1f, 5250) << QVector2D(0, 0) << false
                                       << QVector3D(-0.2f, -0.1f, 0.5f) << QVector3D(0, 0, -1);
    QTest::newRow("in contact: point on the sheet") << QVector3D(0.2f, 0.1f, 5250) << QVector2D(0, 0) << true
                                                    << QVector3D(-0.2f, -0.1f, 0) << QVector3D(0, 0, -1);
    QTest::newRow("phi 30, theta 0") << QVector3D() << QVector2D(30, 0) << true << QVector3D()
                                     << QVector3D(s, 0, -c);
    QTest::newRow("phi 30, theta 90") << QVector3D() << QVector2D(30, 90) << true << QVector3D()
                                      << QVector3D(0, s, -c);
}

void TestPen3D::modelMatrixPlacesThePen()
{
    QFETCH(QVector3D, pen);
    QFETCH(QVector2D, angles);
    QFETCH(bool, contact);
    QFETCH(QVector3D, tip);
    QFETCH(QVector3D, axis);
    Cursor3D cursor;
    cursor.setState(pen, angles, contact, QSizeF(0.1, 0.1), Qt::red, 1.0);
    cursor.updateModelMatrix();
    const QMatrix4x4 m = cursor.getModelMatrix();
    // Model-space origin is the pen point, so it must land on the expected tip.
    QVERIFY((m.map(QVector3D()) - tip).length() < 1e-5f);
    // 10 cm along the pen's own +z is 0.4 scene units along the axis.
    const QVector3D along = (m.map(QVector3D(0, 0, 10)) - tip) / 0.4f;
    QVERIFY2((along - axis).length() < 1e-4f, qPrintable(QString("%1 %2 %3").arg(along.x()).arg(along.y()).arg(along.z())));
    // getTipPosition keeps the unflipped x and y. Its z is height / 10500, e.g. 5250 gives 0.5,
    // and it is forced to 0 in contact.
    QCOMPARE(cursor.getTipPosition(), QVector3D(pen.x(), pen.y(), contact ? 0.0f : pen.z() / 10500.0f));
}

// With size 0.1, the base ring radius is 0.05. Contact keeps it there even at height 40000.
// Hovering at 10000 doubles it, and -10000 gives the same radius, so the sign of the height does
// not matter. The accent red is 1 for the magenta of contact and 0.5 for grey.
void TestPen3D::markerFollowsContactAndHeight_data()
{
    QTest::addColumn<bool>("contact");
    QTest::addColumn<float>("height");
    QTest::addColumn<double>("ringRadius");
    QTest::addColumn<double>("accentRed");
    QTest::newRow("contact: half size, magenta") << true << 40000.0f << 0.05 << 1.0;
    QTest::newRow("hover at 0: half size, grey") << false << 0.0f << 0.05 << 0.5;
    QTest::newRow("hover high: ring grows") << false << 10000.0f << 0.1 << 0.5;
    QTest::newRow("hover below: same ring") << false << -10000.0f << 0.1 << 0.5;
}

void TestPen3D::markerFollowsContactAndHeight()
{
    QFETCH(bool, contact);
    QFETCH(float, height);
    QFETCH(double, ringRadius);
    QFETCH(double, accentRed);
    Cursor3D cursor;
    cursor.setState(QVector3D(0.3f, 0.2f, height), QVector2D(), contact, QSizeF(0.1, 0.1), Qt::black, 1.0);
    cursor.setColor(QColor(0, 0, 255, 128));
    const Cursor3D::Marker g = cursor.marker();
    // Fixed vertex counts for the ticks, disc and ring, whatever the state.
    QCOMPARE(g.ticks.size(), size_t(8));
    QCOMPARE(g.disc.size(), size_t(180));
    QCOMPARE(g.ring.size(), size_t(120));
    // ring[0] sits one radius above the pen's y, 0.2.
    QVERIFY(std::abs(g.ring[0].y - 0.2f - ringRadius) < 1e-5); // angle 0 on the +y side
    QVERIFY(std::abs(g.ticks[0].r - accentRed) < 1e-3);
    QVERIFY(std::abs(g.ring[0].r - 0.9f) < 1e-4); // even segments light grey, odd ones the accent
    QVERIFY(std::abs(g.ring[2].r - accentRed) < 1e-3);
    // The disc keeps the colour's alpha: 128 / 255 is about 0.502.
    QVERIFY(std::abs(g.disc[0].a - 128 / 255.0) < 1e-3); // the colour's own alpha
    // The disc is built in unflipped scene x, so a vertex carries the pen's 0.3.
    QCOMPARE(g.disc[1].x, 0.3f);
}

void TestPen3D::penDrawnTiltedAboveItsMarker_data()
{
    QTest::addColumn<QVector2D>("angles");
    QTest::addColumn<QString>("shot");
    QTest::newRow("phi 35, theta 0") << QVector2D(35, 0) << "pen3d_phi35_theta0";
    QTest::newRow("phi 35, theta 120") << QVector2D(35, 120) << "pen3d_phi35_theta120";
}

// Draws the real pen into a 256-pixel framebuffer, then checks coloured regions where its own
// model matrix says the barrel, cap, tip and marker ticks should appear.
void TestPen3D::penDrawnTiltedAboveItsMarker()
{
    QFETCH(QVector2D, angles);
    QFETCH(QString, shot);
    constexpr int Side = 256;
    CursorPrograms gl(Side);
    QVERIFY2(gl.isValid(), qPrintable(gl.errorString()));
    Cursor3D cursor;
    QVERIFY(cursor.initialize());
    QCOMPARE(gl.gl.takeGlError(), 0u);
    cursor.setState(QVector3D(0, 0, 0), angles, true, QSizeF(0.12, 0.12), Qt::black, 1.0);
    cursor.setColor(QColor(230, 30, 30));

    // The drawing view's camera: 55 degrees, looking at the sheet from z -1.92... here moved
    // sideways so that the pen's length shows.
    QMatrix4x4 projection;
    // A 55-degree vertical field of view, square aspect, near 0.01 and far 100.
    projection.perspective(55, 1, 0.01f, 100);
    QMatrix4x4 view;
    // The eye sits below and behind the sheet, so a pen tilted by 35 degrees shows its length
    // rather than its end.
    view.lookAt(QVector3D(0.0f, -0.9f, -1.1f), QVector3D(0, 0, -0.2f), QVector3D(0, 1, 0));
    gl.draw(cursor, QColor(240, 238, 230), projection, view);
    QCOMPARE(gl.gl.takeGlError(), 0u);
    if (!qEnvironmentVariableIsEmpty("LUMETRA_SHOT_DIR"))
        gl.gl.image().save(qEnvironmentVariable("LUMETRA_SHOT_DIR") + "/" + shot + ".png");

    // Recomputed from the state set above, so the projected check points follow the same placement
    // as the drawn pen.
    cursor.updateModelMatrix();
    const QMatrix4x4 pvm = projection * view * cursor.getModelMatrix();
    // The marker is drawn in sheet coordinates, so its ticks are projected through the sheet's
    // model matrix instead of the pen's.
    const QMatrix4x4 pvSheet = projection * view * Cursor::sheetModelMatrix();
    // The barrel's middle (z 8 cm) is in the picture's blue.
    const QPointF barrel = project(pvm, QVector3D(0, 0, 8), Side);
    // Blue dominant by more than 25 over red, and not dark.
    const auto blue = [](const TestSupport::Rgba8 &p) { return p.b > p.r + 25 && p.b > 50; };
    // A 7 by 7 box centred on the projected point allows a few pixels of rasterisation offset.
    const int barrelBlue = gl.count(blue, QRect(barrel.toPoint() - QPoint(3, 3), QSize(7, 7)));
    QVERIFY2(barrelBlue >= 10, qPrintable(QString("%1 at %2,%3").arg(barrelBlue).arg(barrel.x()).arg(barrel.y())));
    // The cap (z 14.5 cm) is metal grey, further along the same tilt.
    const QPointF cap = project(pvm, QVector3D(0, 0, 14.5f), Side);
    const auto grey = [](const TestSupport::Rgba8 &p) { return std::abs(p.r - p.b) < 20 && p.r > 70 && p.r < 250; };
    QVERIFY(gl.count(grey, QRect(cap.toPoint() - QPoint(3, 3), QSize(7, 7))) >= 10);
    // Nothing of the pen on the other side of the point.
    const QPointF opposite = project(pvm, QVector3D(0, 0, -8), Side);
    QCOMPARE(gl.count(blue, QRect(opposite.toPoint() - QPoint(5, 5), QSize(11, 11))), 0);
    // The tip shows the brush colour at the point; the marker's magenta ticks surround it.
    const QPointF point = project(pvm, QVector3D(0, 0, 0.3f), Side);
    const auto red = [](const TestSupport::Rgba8 &p) { return p.r > 180 && p.g < 80 && p.b < 80; };
    QVERIFY(gl.count(red, QRect(point.toPoint() - QPoint(4, 4), QSize(9, 9))) >= 3);
    // The ring radius is half of size 0.12, i.e. 0.06, and the extra 0.006 reaches the outer end
    // of a tick along +x.
    const QPointF tickEnd = project(pvSheet, QVector3D(0.06f + 0.006f, 0, 0), Side);
    const auto magenta = [](const TestSupport::Rgba8 &p) { return p.r > 200 && p.g < 60 && p.b > 200; };
    QVERIFY(gl.count(magenta, QRect(tickEnd.toPoint() - QPoint(4, 4), QSize(9, 9))) >= 2);
}

LUMETRA_TEST_MAIN(TestPen3D)
#include "tst_pen3d.moc"

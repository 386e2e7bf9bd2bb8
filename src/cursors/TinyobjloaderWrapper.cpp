/*
 * Loads Wavefront OBJ meshes through tinyobjloader in two ways. From Qt file paths, the mesh and
 * its material file are each read whole into memory and parsed from streams; from plain file
 * names, tinyobjloader opens the files itself. In the stream route, MaterialStringStreamReader
 * serves the one material text whenever the mesh asks for a material library, so the material file
 * the caller names replaces any the mesh names. Errors and warnings are joined and printed to
 * standard error, and PrintInfo dumps a loaded result to standard output.
 */
#include "cursors/TinyobjloaderWrapper.h"

#include <QDebug>
#include <QFile>

#include <cstdio>
#include <iostream>

namespace {

// The text of a file: its bytes up to the first NUL, through UTF-8 and back.
std::string textOf(QFile &file)
{
    // readAll takes the whole file from the current position, which is the start right after open.
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    // Example: a 100-byte file with a NUL at offset 60 keeps only its first 60 bytes.
    if (nul >= 0)
        bytes.truncate(nul);
    // Decoding and re-encoding replaces malformed UTF-8 sequences with the replacement character,
    // so tinyobjloader always gets valid UTF-8.
    return QString::fromUtf8(bytes).toUtf8().toStdString();
}

} // namespace

// The text is copied into the member stream once, and every later read moves that stream's single
// read position forward.
MaterialStringStreamReader::MaterialStringStreamReader(const std::string &materialText)
    : stream(materialText, std::ios_base::in | std::ios_base::out)
{
}

MaterialStringStreamReader::~MaterialStringStreamReader() = default;

// Ignores the requested library name and the warning out-parameter, so every mtllib line in the
// mesh loads the same text, and a second request finds the stream already read.
bool MaterialStringStreamReader::operator()(const std::string &, std::vector<tinyobj::material_t> *materials,
                                            std::map<std::string, int> *matMap, std::string *, std::string *err)
{
    std::string warning;
    tinyobj::LoadMtl(matMap, materials, &stream, &warning, err);
    // Warnings are folded into err, and only when the caller passed one.
    if (!warning.empty() && err)
        err->append(warning);
    // Always reports success, so a bad material text never fails the mesh load by itself.
    return true;
}

// Both files must open, so a mesh without materials still needs a material path that can be
// opened.
bool TinyobjloaderWrapper::loadObj(tinyobj::attrib_t &attrib, std::vector<tinyobj::shape_t> &shapes,
                                   std::vector<tinyobj::material_t> &materials, QString objPath, QString mtlPath)
{
    QFile obj(objPath);
    if (!obj.open(QIODevice::ReadOnly)) {
        qWarning() << "TinyobjloaderWrapper::loadObj : Failed to open the mesh file.";
        return false;
    }
    if (!obj.isReadable()) {
        qWarning() << "TinyobjloaderWrapper::loadObj : mesh file is not readable.";
        return false;
    }
    std::stringstream objStream;
    // The mesh file is read whole and closed before the material file is touched.
    objStream << textOf(obj);
    obj.close();

    QFile mtl(mtlPath);
    if (!mtl.open(QIODevice::ReadOnly)) {
        qWarning() << "TinyobjloaderWrapper::loadObj : Failed to open the material file.";
        return false;
    }
    if (!mtl.isReadable()) {
        qWarning() << "TinyobjloaderWrapper::loadObj : material file is not readable.";
        return false;
    }
    const std::string mtlText = textOf(mtl);
    mtl.close();

    const bool ok = StreamLoadObj(attrib, shapes, materials, objStream, mtlText);
    if (!ok)
        qWarning() << "TinyobjloaderWrapper::StreamLoadObj Failed";
    return ok;
}

bool TinyobjloaderWrapper::StreamLoadObj(tinyobj::attrib_t &attrib, std::vector<tinyobj::shape_t> &shapes,
                                         std::vector<tinyobj::material_t> &materials, std::stringstream &objStream,
                                         const std::string &mtlText)
{
    MaterialStringStreamReader reader(mtlText);
    std::string warning, error;
    // The final true asks tinyobjloader to triangulate polygons; the reader supplies the material
    // text in place of files on disk.
    const bool ok = tinyobj::LoadObj(&attrib, &shapes, &materials, &warning, &error, &objStream, &reader, true);
    // Warnings follow errors in one message on standard error; they never change the returned
    // result.
    error += warning;
    if (!error.empty())
        std::cerr << error << "\n";
    return ok;
}

// tinyobjloader opens filename itself and looks for material files under mtlBaseDir; unlike the
// QString overload, there is no NUL cut or UTF-8 pass, and triangulation is the caller's choice.
bool TinyobjloaderWrapper::loadObj(tinyobj::attrib_t &attrib, std::vector<tinyobj::shape_t> &shapes,
                                   std::vector<tinyobj::material_t> &materials, const char *filename,
                                   const char *mtlBaseDir, bool triangulate)
{
    std::string warning, error;
    const bool ok =
        tinyobj::LoadObj(&attrib, &shapes, &materials, &warning, &error, filename, mtlBaseDir, triangulate);
    error += warning;
    if (!error.empty())
        std::cerr << error << "\n";
    if (!ok) {
        qWarning() << "Failed to load/parse .obj.\n";
        return false;
    }
    return true;
}

void TinyobjloaderWrapper::PrintInfo(const tinyobj::attrib_t &attrib, const std::vector<tinyobj::shape_t> &shapes,
                                     const std::vector<tinyobj::material_t> &materials)
{
    // The flat arrays hold three floats per position or normal and two per texture coordinate, so
    // 24 vertex floats print as 8 vertices.
    std::cout << "# of vertices  : " << (attrib.vertices.size() / 3) << std::endl;
    std::cout << "# of normals   : " << (attrib.normals.size() / 3) << std::endl;
    std::cout << "# of texcoords : " << (attrib.texcoords.size() / 2) << std::endl;
    std::cout << "# of shapes    : " << shapes.size() << std::endl;
    std::cout << "# of materials : " << materials.size() << std::endl;

    for (size_t v = 0; v < attrib.vertices.size() / 3; ++v)
        std::printf("  v[%ld] = (%f, %f, %f)\n", long(v), double(attrib.vertices[3 * v]),
                    double(attrib.vertices[3 * v + 1]), double(attrib.vertices[3 * v + 2]));
    for (size_t v = 0; v < attrib.normals.size() / 3; ++v)
        std::printf("  n[%ld] = (%f, %f, %f)\n", long(v), double(attrib.normals[3 * v]),
                    double(attrib.normals[3 * v + 1]), double(attrib.normals[3 * v + 2]));
    for (size_t v = 0; v < attrib.texcoords.size() / 2; ++v)
        std::printf("  uv[%ld] = (%f, %f)\n", long(v), double(attrib.texcoords[2 * v]),
                    double(attrib.texcoords[2 * v + 1]));

    for (size_t i = 0; i < shapes.size(); ++i) {
        const tinyobj::mesh_t &mesh = shapes[i].mesh;
        std::printf("shape[%ld].name = %s\n", long(i), shapes[i].name.c_str());
        std::printf("Size of shape[%ld].indices: %lu\n", long(i), static_cast<unsigned long>(mesh.indices.size()));
        std::printf("shape[%ld].num_faces: %lu\n", long(i), static_cast<unsigned long>(mesh.num_face_vertices.size()));
        // All faces' indices sit end to end in mesh.indices, and offset marks where the current
        // face begins; face counts of 3 then 4 put the second face at index 3.
        size_t offset = 0;
        for (size_t f = 0; f < mesh.num_face_vertices.size(); ++f) {
            const size_t fnum = mesh.num_face_vertices[f];
            std::printf("  face[%ld].fnum = %ld\n", long(f), long(fnum));
            // The bound check stops at the end of the index array even if the face counts claim
            // more vertices.
            for (size_t v = 0; v < fnum && offset + v < mesh.indices.size(); ++v) {
                const tinyobj::index_t idx = mesh.indices[offset + v];
                // Printed as vertex/normal/texcoord, not in OBJ's own v/vt/vn order; tinyobjloader
                // stores -1 for a missing index.
                std::printf("    face[%ld].v[%ld].idx = %d/%d/%d\n", long(f), long(v), idx.vertex_index,
                            idx.normal_index, idx.texcoord_index);
            }
            // Material ids are printed only for faces that have one stored.
            if (f < mesh.material_ids.size())
                std::printf("  face[%ld].material_id = %d\n", long(f), mesh.material_ids[f]);
            offset += fnum;
        }
        std::printf("shape[%ld].num_tags: %lu\n", long(i), static_cast<unsigned long>(mesh.tags.size()));
        for (size_t t = 0; t < mesh.tags.size(); ++t) {
            const tinyobj::tag_t &tag = mesh.tags[t];
            std::printf("  tag[%ld] = %s ", long(t), tag.name.c_str());
            std::printf(" ints: [");
            // The j ? test puts a comma before every value but the first.
            for (size_t j = 0; j < tag.intValues.size(); ++j)
                std::printf("%s%d", j ? ", " : "", tag.intValues[j]);
            std::printf("]");
            std::printf(" floats: [");
            for (size_t j = 0; j < tag.floatValues.size(); ++j)
                std::printf("%s%f", j ? ", " : "", double(tag.floatValues[j]));
            std::printf("]");
            std::printf(" strings: [");
            for (size_t j = 0; j < tag.stringValues.size(); ++j)
                std::printf("%s%s", j ? ", " : "", tag.stringValues[j].c_str());
            std::printf("]");
            std::printf("\n");
        }
    }

    for (size_t i = 0; i < materials.size(); ++i) {
        const tinyobj::material_t &m = materials[i];
        // Prints the first three components of a colour array.
        const auto colour = [](const char *name, const tinyobj::real_t *c) {
            std::printf("  material.%s = (%f, %f ,%f)\n", name, double(c[0]), double(c[1]), double(c[2]));
        };
        std::printf("material[%ld].name = %s\n", long(i), m.name.c_str());
        colour("Ka", m.ambient);
        colour("Kd", m.diffuse);
        colour("Ks", m.specular);
        colour("Tr", m.transmittance);
        colour("Ke", m.emission);
        std::printf("  material.Ns = %f\n", double(m.shininess));
        std::printf("  material.Ni = %f\n", double(m.ior));
        std::printf("  material.dissolve = %f\n", double(m.dissolve));
        std::printf("  material.illum = %d\n", m.illum);
        std::printf("  material.map_Ka = %s\n", m.ambient_texname.c_str());
        std::printf("  material.map_Kd = %s\n", m.diffuse_texname.c_str());
        std::printf("  material.map_Ks = %s\n", m.specular_texname.c_str());
        std::printf("  material.map_Ns = %s\n", m.specular_highlight_texname.c_str());
        std::printf("  material.map_bump = %s\n", m.bump_texname.c_str());
        std::printf("    bump_multiplier = %f\n", double(m.bump_texopt.bump_multiplier));
        std::printf("  material.map_d = %s\n", m.alpha_texname.c_str());
        std::printf("  material.disp = %s\n", m.displacement_texname.c_str());
        std::printf("  <<PBR>>\n");
        std::printf("  material.Pr     = %f\n", double(m.roughness));
        std::printf("  material.Pm     = %f\n", double(m.metallic));
        std::printf("  material.Ps     = %f\n", double(m.sheen));
        std::printf("  material.Pc     = %f\n", double(m.clearcoat_thickness));
        std::printf("  material.Pcr    = %f\n", double(m.clearcoat_roughness));
        std::printf("  material.aniso  = %f\n", double(m.anisotropy));
        std::printf("  material.anisor = %f\n", double(m.anisotropy_rotation));
        std::printf("  material.map_Ke = %s\n", m.emissive_texname.c_str());
        std::printf("  material.map_Pr = %s\n", m.roughness_texname.c_str());
        std::printf("  material.map_Pm = %s\n", m.metallic_texname.c_str());
        std::printf("  material.map_Ps = %s\n", m.sheen_texname.c_str());
        std::printf("  material.norm   = %s\n", m.normal_texname.c_str());
        // Keys tinyobjloader did not recognise, printed as stored.
        for (const auto &parameter : m.unknown_parameter)
            std::printf("  material.%s = %s\n", parameter.first.c_str(), parameter.second.c_str());
        std::printf("\n");
    }
    // Flushes so that everything printed appears before the caller goes on.
    std::fflush(stdout);
}

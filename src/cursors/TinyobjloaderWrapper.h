// Wavefront OBJ loading over tinyobjloader: an OBJ file and its MTL file (Qt resources in
// practice) are read whole into memory and parsed from there, the MTL text standing in for
// whatever material file the OBJ names. Static functions only; the 3D pen is the user.
#pragma once

#include <QString>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <tiny_obj_loader.h>

// Serves the one MTL text it was given, whichever material file the OBJ asks for. The text
// is read from its stream once: a second "mtllib" line finds the stream at its end.
class MaterialStringStreamReader : public tinyobj::MaterialReader
{
public:
    explicit MaterialStringStreamReader(const std::string &materialText);
    ~MaterialStringStreamReader() override;

    bool operator()(const std::string &matId, std::vector<tinyobj::material_t> *materials,
                    std::map<std::string, int> *matMap, std::string *warn, std::string *err) override;

private:
    std::stringstream stream;
};

class TinyobjloaderWrapper
{
public:
    // Both paths are opened with QFile (":Meshes/..." resources accepted); every face comes
    // back as triangles. False after a warning line.
    static bool loadObj(tinyobj::attrib_t &attrib, std::vector<tinyobj::shape_t> &shapes,
                        std::vector<tinyobj::material_t> &materials, QString objPath, QString mtlPath);
    // Parses the OBJ text of the stream with the MTL text as its only material file.
    static bool StreamLoadObj(tinyobj::attrib_t &attrib, std::vector<tinyobj::shape_t> &shapes,
                              std::vector<tinyobj::material_t> &materials, std::stringstream &objStream,
                              const std::string &mtlText);
    // Straight from the file system, material files looked up under mtlBaseDir.
    static bool loadObj(tinyobj::attrib_t &attrib, std::vector<tinyobj::shape_t> &shapes,
                        std::vector<tinyobj::material_t> &materials, const char *filename, const char *mtlBaseDir,
                        bool triangulate);
    // A dump of a loaded mesh to standard output, for debugging.
    static void PrintInfo(const tinyobj::attrib_t &attrib, const std::vector<tinyobj::shape_t> &shapes,
                          const std::vector<tinyobj::material_t> &materials);
};

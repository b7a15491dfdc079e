#pragma once

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace solvarin::bench {

/// A frame as the client handed it to the driver, in a file: the textures' sizes and kinds, and each draw's vertices
/// and indices. `solvarin-draw-floor` draws it again with SDL alone, so that what the driver costs for such frames is
/// told apart from what the client costs. Written and read on one machine, in its own byte order.
struct FrameFile {
    /// As SDL takes it: in window pixels from the top, the colour's bytes red, green, blue and alpha.
    struct Vertex {
        float x, y;
        uint32_t color;
        float u, v;
    };

    struct Texture {
        int32_t columns = 0; ///< Zero for a page that had no texture.
        int32_t rows = 0;
        uint32_t target = 0; ///< Whether it was drawn into, where a picture of its own is only uploaded to.
    };

    struct Draw {
        uint32_t texture = 0;
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };

    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t background = 0; ///< Red, green, blue and alpha from the lowest byte.
    std::vector<Texture> textures;
    std::vector<Draw> draws;

    void Write(const std::string& path) const {
        std::ofstream file(path, std::ios::binary);
        Put(file, Magic);
        Put(file, width);
        Put(file, height);
        Put(file, background);
        PutAll(file, textures);
        Put(file, static_cast<uint32_t>(draws.size()));
        for (const Draw& draw : draws) {
            Put(file, draw.texture);
            PutAll(file, draw.vertices);
            PutAll(file, draw.indices);
        }
        if (!file.flush()) {
            throw std::runtime_error("Can't write the frame to " + path);
        }
    }

    static FrameFile Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        if (Get<uint32_t>(file) != Magic) {
            throw std::runtime_error(path + " holds no frame");
        }
        FrameFile frame;
        frame.width = Get<uint32_t>(file);
        frame.height = Get<uint32_t>(file);
        frame.background = Get<uint32_t>(file);
        GetAll(file, frame.textures);
        frame.draws.resize(Get<uint32_t>(file));
        for (Draw& draw : frame.draws) {
            draw.texture = Get<uint32_t>(file);
            GetAll(file, draw.vertices);
            GetAll(file, draw.indices);
            if (draw.texture >= frame.textures.size()) {
                throw std::runtime_error(path + " draws from a texture that it does not have");
            }
            for (const uint32_t index : draw.indices) {
                if (index >= draw.vertices.size()) {
                    throw std::runtime_error(path + " draws a corner that it does not have");
                }
            }
        }
        if (!file) {
            throw std::runtime_error(path + " ends before its frame does");
        }
        return frame;
    }

private:
    static constexpr uint32_t Magic = 0x53'46'52'31; // "SFR1"
    /// Of any list in the file, so that a damaged count can't ask for all the memory there is.
    static constexpr uint32_t MostItems = 1u << 24;

    template <typename Value>
    static void Put(std::ofstream& file, const Value& value) {
        file.write(reinterpret_cast<const char*>(&value), sizeof(Value));
    }

    template <typename Value>
    static void PutAll(std::ofstream& file, const std::vector<Value>& values) {
        Put(file, static_cast<uint32_t>(values.size()));
        file.write(reinterpret_cast<const char*>(values.data()),
                   static_cast<std::streamsize>(sizeof(Value) * values.size()));
    }

    template <typename Value>
    static Value Get(std::ifstream& file) {
        Value value{};
        file.read(reinterpret_cast<char*>(&value), sizeof(Value));
        return value;
    }

    template <typename Value>
    static void GetAll(std::ifstream& file, std::vector<Value>& values) {
        const auto count = Get<uint32_t>(file);
        if (!file || count > MostItems) {
            throw std::runtime_error("a frame's file holds a list it can't have");
        }
        values.resize(count);
        file.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(sizeof(Value) * count));
    }
};

} // namespace solvarin::bench

/*
 * Turns RGBA pixels into PNG files and back through libpng. Writing encodes the whole picture in
 * memory before the target path is touched, while reading decodes row by row from the open file.
 * In both, libpng reports its errors by jumping back to the setjmp block, which frees the libpng
 * structs and turns the error into an InvalidOperationException naming the path.
 */
#include "Engine/Rendering/PngWriter.h"

#include "Engine/Core/Errors.h"
#include "Engine/Util/Files.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

void WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba) {
    // Four bytes per pixel, multiplied as size_t: a 2 x 3 image needs exactly 24. Sizes below one
    // are refused first, since a negative one would become huge in the cast.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        throw ArgumentException("Pixel buffer does not match the image size.", "rgba");
    }
    std::string encoded;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw InvalidOperationException("Could not encode the image '" + path + "'.");
    }
    // libpng hands over the output in pieces; each is appended to `encoded`, which arrives through
    // the io pointer. A string has nothing to flush, so that callback is empty.
    png_set_write_fn(
        png, &encoded,
        [](png_structp writer, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(writer))
                ->append(reinterpret_cast<const char*>(data), length);
        },
        [](png_structp) {});
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, rgba.data() + std::size_t(y) * std::size_t(width) * 4);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // A kill or a full disk during the write leaves the old picture, never half of a new one.
    try {
        WriteFileAtomically(path, encoded);
    } catch (const std::filesystem::filesystem_error& error) {
        throw InvalidOperationException("Could not write the image '" + path +
                                        "': " + error.code().message() + ".");
    }
}

std::vector<std::uint8_t> ReadPng(const std::string& path, int& width, int& height) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) throw InvalidOperationException("Could not open '" + path + "'.");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<std::uint8_t> rgba;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw InvalidOperationException("'" + path + "' is not a readable PNG.");
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    width = int(png_get_image_width(png, info));
    height = int(png_get_image_height(png, info));
    const int type = png_get_color_type(png, info);
    // Grey, palette and 16-bit images stop here, because the row arithmetic below counts on four
    // bytes per pixel. The size outputs are already set by then.
    if (png_get_bit_depth(png, info) != 8 || (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGBA)) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw InvalidOperationException("'" + path + "' is not an 8-bit RGB or RGBA PNG.");
    }
    // Opaque alpha goes after each RGB triple: (10, 20, 30) is read as (10, 20, 30, 255).
    if (type == PNG_COLOR_TYPE_RGB) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // Has to follow the alpha request, so that libpng applies it to the rows read below.
    png_read_update_info(png, info);
    rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        png_read_row(png, rgba.data() + std::size_t(y) * std::size_t(width) * 4, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return rgba;
}

}  // namespace engine

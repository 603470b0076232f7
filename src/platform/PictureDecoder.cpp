// DecodePicture: the kind told by the first bytes, then libpng's simplified reader or TurboJPEG.
#include "platform/PictureDecoder.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include <fmt/format.h>

namespace prowl {
namespace {

constexpr std::array<uint8_t, 8> PngMagic{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<uint8_t, 3> JpegMagic{0xFF, 0xD8, 0xFF};

bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> magic) {
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

std::string OverTheLimit(unsigned width, unsigned height, int maxSide) {
    return fmt::format("{} × {} pixels, over the {} × {} limit", width, height, maxSide, maxSide);
}

bool Fits(unsigned width, unsigned height, int maxSide) {
    return width > 0 && height > 0 && width <= static_cast<unsigned>(maxSide) && height <= static_cast<unsigned>(maxSide);
}

uint32_t BigEndian32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// The chunks that make the picture, copied whole (each keeps its check sum), up to IEND.
// libpng would take a chunk's length on trust and allocate it, and would inflate text and
// colour profiles without a bound, so the reader never sees a length that runs past the end
// of the bytes nor any chunk but these. False when a length runs past the end.
bool PictureChunks(std::span<const uint8_t> bytes, std::vector<uint8_t>& out) {
    static constexpr std::array<std::string_view, 7> Kept{"IHDR", "PLTE", "tRNS", "gAMA", "sRGB", "IDAT", "IEND"};
    out.assign(bytes.begin(), bytes.begin() + PngMagic.size());
    for (size_t at = PngMagic.size(); at + 8 <= bytes.size();) {
        const uint32_t length = BigEndian32(&bytes[at]);
        if (length > bytes.size() - at - 8 || bytes.size() - at - 8 - length < 4) return false;
        const size_t whole = 12 + size_t{length};
        const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        if (std::find(Kept.begin(), Kept.end(), type) != Kept.end())
            out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + whole));
        if (type == "IEND") break;
        at += whole;
    }
    return true;
}

DecodedPicture DecodePng(std::span<const uint8_t> bytes, int maxSide) {
    DecodedPicture out;
    std::vector<uint8_t> chunks;
    if (!PictureChunks(bytes, chunks)) {
        out.error = "the picture does not decode (a chunk runs past the end of the data)";
        return out;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, chunks.data(), chunks.size())) {
        out.error = fmt::format("the picture does not decode ({})", image.message);
        return out;
    }
    if (!Fits(image.width, image.height, maxSide)) {
        out.error = OverTheLimit(image.width, image.height, maxSide);
        png_image_free(&image);
        return out;
    }
    image.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        out.error = fmt::format("the picture does not decode ({})", image.message);
        out.rgba.clear();
        return out;  // a failed read frees the image itself
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}

DecodedPicture DecodeJpeg(std::span<const uint8_t> bytes, int maxSide) {
    DecodedPicture out;
    std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitDecompress(), tjDestroy);
    if (!tj) {
        out.error = "the JPEG decoder could not be made";
        return out;
    }
    // TurboJPEG takes a mutable pointer and a 32-bit size but only reads.
    auto* data = const_cast<unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(tj.get(), data, size, &width, &height, &subsampling, &colorspace) != 0) {
        out.error = fmt::format("the picture does not decode ({})", tjGetErrorStr2(tj.get()));
        return out;
    }
    if (!Fits(static_cast<unsigned>(width), static_cast<unsigned>(height), maxSide)) {
        out.error = OverTheLimit(static_cast<unsigned>(width), static_cast<unsigned>(height), maxSide);
        return out;
    }
    out.rgba.resize(static_cast<size_t>(width) * height * 4);
    // A damaged stream fails instead of showing grey where data is missing; a progressive
    // picture of endless scans is cut off instead of keeping the worker busy.
    const int flags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
    if (tjDecompress2(tj.get(), data, size, out.rgba.data(), width, width * 4, height, TJPF_RGBA, flags) != 0) {
        out.error = fmt::format("the picture does not decode ({})", tjGetErrorStr2(tj.get()));
        out.rgba.clear();
        return out;
    }
    out.width = width;
    out.height = height;
    return out;
}

}  // namespace

DecodedPicture DecodePicture(std::span<const uint8_t> bytes, int maxSide) {
    if (StartsWith(bytes, PngMagic)) return DecodePng(bytes, maxSide);
    if (StartsWith(bytes, JpegMagic)) return DecodeJpeg(bytes, maxSide);
    DecodedPicture out;
    out.error = "not a PNG or JPEG picture";
    return out;
}

}  // namespace prowl

/*
 * Loads a clip by walking the chunks of its WAV file just far enough to work out the playing time;
 * the samples are not read. Load logs a warning and returns null when the file cannot be opened or
 * yields no length. The finished clip holds only a name, a path and that length.
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Unsigned bytes keep values above 127 from turning negative, and the shifts give the same result
// on any host: hex 44 AC 00 00 reads as 44100.
std::uint32_t ReadLittle32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

// Seconds of sound in a RIFF/WAVE file: the data chunk's size over the format's byte rate.
std::optional<float> ReadWaveLength(std::istream& in) {
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::string_view(riff.data(), 4) != "RIFF" ||
        std::string_view(riff.data() + 8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::uint32_t byteRate = 0;
    std::array<char, 8> header{};
    while (in.read(header.data(), header.size())) {
        const std::string_view id(header.data(), 4);
        const std::uint32_t size = ReadLittle32(header.data() + 4);
        if (id == "fmt ") {
            std::array<char, 16> format{};
            if (size < format.size() || !in.read(format.data(), format.size())) {
                return std::nullopt;
            }
            byteRate = ReadLittle32(format.data() + 8);
            // Skips what is left of the chunk and the pad byte after an odd size: a size of 18
            // leaves 2 bytes to skip.
            in.seekg(size - format.size() + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // Reached when the data comes before any format chunk or the stated rate is zero;
            // either would mean dividing by zero.
            if (byteRate == 0) {
                return std::nullopt;
            }
            // For example, 176400 bytes at 88200 bytes a second last 2 seconds.
            return static_cast<float>(static_cast<double>(size) / byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

} // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, float lengthSeconds)
    : _name(std::move(name))
    , _file(std::move(file))
    , _length(lengthSeconds) {}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name,
                                                 Log& log) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // A name the system refuses, or a file it will not open, is not a missing file: say which.
        std::error_code refused;
        // This overload reports failure through the error code instead of throwing, so a refused
        // name still ends in a warning.
        const bool there = std::filesystem::exists(file, refused);
        log.Warn("[audio] missing clip " + file.string() +
                 (refused ? ": " + refused.message()
                  : there ? ": not readable"
                          : ""));
        return nullptr;
    }
    const std::optional<float> length = ReadWaveLength(in);
    if (!length) {
        log.Warn("[audio] not a WAV file: " + file.string());
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(name), file, *length);
}

} // namespace engine

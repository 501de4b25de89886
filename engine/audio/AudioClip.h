#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Log;

// A sound to play: the file it comes from and how long it lasts. Clips are shared and never
// change once loaded.
class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path file, float lengthSeconds);

    // Reads the length from a WAV file's header; nullptr (and a log line) when the file is
    // missing or is not a WAV file.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file, std::string name,
                                                 Log& log);

    const std::string& GetName() const { return _name; }
    const std::filesystem::path& GetFile() const { return _file; }
    float GetLength() const { return _length; }

private:
    std::string _name;
    std::filesystem::path _file;
    float _length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine

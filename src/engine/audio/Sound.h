#pragma once

#include <string>
#include <string_view>

namespace gf {

struct SoundFile;

// A handle on a piece of music or an effect; cheap to copy, and valid for the whole run.
class Sound {
public:
    Sound() = default;

    // Empty when there is no such sound. Throws AssetError for a file that is neither an Ogg Vorbis nor a WAV.
    static Sound Load(std::string_view path);

    explicit operator bool() const { return mFile != nullptr; }
    bool operator==(const Sound&) const = default;

    std::string_view Path() const;
    // The last segment of the path.
    std::string Name() const;
    // In seconds; known without a sound device too.
    float Length() const;
    // For the mixer.
    const SoundFile& Source() const { return *mFile; }

private:
    explicit Sound(const SoundFile* file) : mFile(file) {}

    const SoundFile* mFile = nullptr;
};

}  // namespace gf

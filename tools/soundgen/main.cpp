// soundgen: synthesises the game's sound effects into a folder (res/ of the build).
//   soundgen OUTDIR
#include <cstdio>
#include <filesystem>
#include <string>

#include <sndfile.h>

#include "SoundBank.h"

namespace {

// Writes one mono file and returns false with a message in error when any step fails; error is
// left alone on success.
bool writeSound(const std::string& path, const sounds::Synth::Buffer& samples, std::string& error) {
    SF_INFO info{};
    info.samplerate = sounds::Synth::kRate;
    info.channels = 1;
    // The length test keeps size() - 4 from wrapping below zero. Any name without .wav is written
    // as MP3.
    const bool wav = path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0;
    info.format = wav ? (SF_FORMAT_WAV | SF_FORMAT_PCM_16) : (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
    // Asked before opening, so a library built without MP3 support is reported without creating a
    // file.
    if (!sf_format_check(&info)) {
        error = path + ": this libsndfile cannot write the format";
        return false;
    }
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (f == nullptr) {
        error = path + ": " + sf_strerror(nullptr);
        return false;
    }
    const auto n = static_cast<sf_count_t>(samples.size());
    const bool ok = sf_write_float(f, samples.data(), n) == n;
    // The message must be read before sf_close, which frees the handle it belongs to.
    if (!ok) error = path + ": " + sf_strerror(f);
    sf_close(f);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTDIR\n");
        return 2;
    }
    const std::string outDir = argv[1];
    for (const auto& s : sounds::SoundBank::all()) {
        const std::string path = outDir + "/" + s.file;
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        std::string error;
        // A folder error skips the write. The first failure ends the run, and sounds written
        // before it stay on disk.
        if (ec || !writeSound(path, s.samples, error)) {
            std::fprintf(stderr, "soundgen: %s\n", ec ? ec.message().c_str() : error.c_str());
            return 1;
        }
    }
    return 0;
}

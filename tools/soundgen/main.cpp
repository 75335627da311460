// SPDX-License-Identifier: MIT
// Synthesises every sound the program plays. Output is identical on every run.
#include <filesystem>
#include <iostream>
#include <string_view>

#include "sounds.h"
#include "wav_file.h"

// Exits with 2 on bad usage, 1 when the directory or a file cannot be written, and 0 after every
// file is written.
int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "--out") {
        std::cerr << "usage: soundgen --out DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[2];
    std::error_code error;
    // The error_code overload reports failure instead of throwing. A directory that already exists
    // is not an error.
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::cerr << "soundgen: cannot create " << dir << ": " << error.message() << '\n';
        return 1;
    }
    for (const soundgen::SoundRecipe& sound : soundgen::Catalogue()) {
        const auto pcm = soundgen::Finish(sound.make(), sound.peakDb);
        // Stops at the first failed write. Files written before it stay on disk.
        if (!soundgen::WriteWav(dir / sound.file, pcm, soundgen::kSampleRate)) {
            std::cerr << "soundgen: cannot write " << (dir / sound.file) << '\n';
            return 1;
        }
    }
    return 0;
}

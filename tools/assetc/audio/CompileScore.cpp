/*
 * Takes a score through reading, synthesis and encoding to a file. The peak is checked before
 * writeFile opens the output, so a score that is too loud leaves an earlier file untouched.
 */
#include "assetc/audio/CompileScore.h"

#include "assetc/Files.h"
#include "assetc/SourceError.h"
#include "assetc/audio/ScoreReader.h"
#include "assetc/audio/Synthesiser.h"
#include "assetc/audio/VorbisEncoder.h"

namespace assetc {
namespace {

// Vorbis overshoots a little on sharp attacks.
constexpr float kHighestPeak = 0.9f;

}  // namespace

void compileScore(const std::filesystem::path& score, const std::filesystem::path& ogg) {
    const Score piece = readScore(score);
    const Sound sound = synthesise(piece);
    if (peakOf(sound) > kHighestPeak)
        throw SourceError(score, piece.loudnessLine, "this loudness would clip");
    writeFile(ogg, encodeVorbis(sound));
}

}  // namespace assetc

/*
 * Compresses a stereo sound into an Ogg Vorbis stream held in memory. Samples pass in chunks
 * through the analysis, which yields blocks; each block becomes a packet, and packets gather into
 * pages whose bytes are appended to one string. The headers must go in before any audio, and an
 * empty write at the end closes the stream.
 */
#include "assetc/audio/VorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace assetc {
namespace {

constexpr int kChannels = 2;
constexpr float kQuality = 0.5f;
constexpr int kStreamSerial = 1;  // usually random, but builds must be repeatable
constexpr std::size_t kChunkSamples = 4096;

// Good for one encode only: the bytes pile up in a member, and the stream cannot go on once it has
// ended.
class VorbisEncoder {
public:
    VorbisEncoder() {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, kChannels, kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&analysis_, &info_);
        vorbis_block_init(&analysis_, &block_);
        ogg_stream_init(&stream_, kStreamSerial);
    }

    // Clears in the reverse order of the set-up, because the block refers to the analysis state
    // and that state refers to the info.
    ~VorbisEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&analysis_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    // The libraries' structs hold pointers to one another and to memory of their own, so a copy
    // would share and clear them twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    std::string encode(const Sound& sound) {
        writeHeaders();
        for (std::size_t start = 0; start < sound.length(); start += kChunkSamples) {
            // The last chunk is whatever remains: 10000 samples go in as 4096, 4096 and 1808.
            const int count = static_cast<int>(std::min(kChunkSamples, sound.length() - start));
            float** buffers = vorbis_analysis_buffer(&analysis_, count);
            std::copy_n(&sound.left[start], count, buffers[0]);
            std::copy_n(&sound.right[start], count, buffers[1]);
            writeSamples(count);
        }
        writeSamples(0);  // ends the stream
        return bytes_;
    }

private:
    void writeHeaders() {
        ogg_packet headers[3];
        vorbis_analysis_headerout(&analysis_, &comment_, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        writePages(ogg_stream_flush);  // the audio must start on a page of its own
    }

    void writeSamples(int count) {
        vorbis_analysis_wrote(&analysis_, count);
        // A chunk may complete no block or several, so this drains what is ready. The packet's
        // data belongs to the block, but the stream copies it before the next block is taken.
        while (vorbis_analysis_blockout(&analysis_, &block_) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
            writePages(ogg_stream_pageout);
        }
    }

    // The caller picks how eagerly pages are taken: flush forces out a part-filled page, while
    // pageout waits for enough data or the end of the stream.
    void writePages(int (*takePage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; takePage(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state analysis_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string bytes_;
};

}  // namespace

std::string encodeVorbis(const Sound& sound) {
    return VorbisEncoder().encode(sound);
}

}  // namespace assetc

/*
 * Converts rendered float samples into the game's file formats and writes them to disk.
 * encodeWav16 builds a mono 16-bit file through the wav16 helpers. encodeOggVorbis drives
 * libvorbis and libogg in their usual order: setup, the three header packets flushed onto their
 * own pages, audio fed in chunks and paged out until end of stream, then teardown in reverse
 * order. writeIfChanged compares against the file already on disk before writing.
 */
#include "sound_encoding.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "wav16.h"

namespace {

// libogg reports lengths as long; the size must not be negative.
void appendBytes(Bytes& out, const unsigned char* data, long size) {
    const size_t old = out.size();
    out.resize(old + static_cast<size_t>(size));
    std::memcpy(out.data() + old, data, static_cast<size_t>(size));
}

void appendPage(Bytes& out, const ogg_page& page) {
    appendBytes(out, page.header, page.header_len);
    appendBytes(out, page.body, page.body_len);
}

}  // namespace

Bytes encodeWav16(const Samples& mono) {
    Bytes out;
    out.reserve(44 + mono.size() * 2);
    appendWav16Header(out, static_cast<uint32_t>(mono.size()), 1, kSampleRate);
    for (float v : mono) {
        // Clamps to ±1 and scales by 32767, so -1 maps to -32767. For example, 0.5 gives 16383.5,
        // which rounds to 16384.
        const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        appendSample16(out, static_cast<int16_t>(q));
    }
    return out;
}

Bytes encodeOggVorbis(const Samples& interleavedStereo, float quality, uint32_t serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 2, kSampleRate, quality);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The serial number comes from the caller rather than being chosen randomly.
    ogg_stream_init(&stream, static_cast<int>(serial));

    Bytes out;
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    // Flushing puts the header packets on pages of their own before any audio is added.
    while (ogg_stream_flush(&stream, &page) != 0)
        appendPage(out, page);

    const size_t frames = interleavedStereo.size() / 2;
    constexpr size_t kChunk = 4096;
    size_t done = 0;
    bool finished = false;
    // Each pass feeds up to 4096 frames. Once every frame is in, a pass writes 0 to mark end of
    // stream, and draining then ends with the page flagged as end of stream.
    while (!finished) {
        const size_t n = std::min(kChunk, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                // Splits the interleaved pairs into libvorbis's separate left and right buffers.
                buffer[0][i] = interleavedStereo[2 * (done + i)];
                buffer[1][i] = interleavedStereo[2 * (done + i) + 1];
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                    if (ogg_page_eos(&page) != 0) finished = true;
                }
            }
        }
        // If draining produced no end-of-stream page, whatever the stream still holds is flushed
        // and the loop stops, so it cannot spin after the end is marked.
        if (n == 0 && !finished) {
            while (ogg_stream_flush(&stream, &page) != 0)
                appendPage(out, page);
            finished = true;
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

// A true result with written still false means the file already held these bytes and was left
// untouched.
bool writeIfChanged(const std::string& path, const Bytes& bytes, bool& written) {
    written = false;
    {
        std::ifstream existing(path, std::ios::binary);
        if (existing) {
            const Bytes old((std::istreambuf_iterator<char>(existing)),
                            std::istreambuf_iterator<char>());
            if (old == bytes) return true;
        }
    }
    std::error_code error;
    // The error code is not checked; if the folder is missing, opening the file below fails
    // instead.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // The stream state after the write shows whether every byte went out.
    written = static_cast<bool>(file);
    return written;
}

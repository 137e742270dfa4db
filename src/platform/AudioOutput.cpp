/*
 * Works out the length of an Ogg Vorbis file from its head and tail, and starts playback under a
 * fresh voice number. The length found by Open later decides whether Play reports the file as
 * music or as a sound.
 */
#include "platform/AudioOutput.h"

#include <fstream>

#include "platform/Activity.h"

namespace platform {

namespace {

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    // The last byte is the most significant: 44 AC 00 00 becomes 0xAC44, which is 44100.
    for (const unsigned char byte : std::views::reverse(bytes)) value = value << 8 | byte;
    return value;
}

std::string ReadAt(std::ifstream& file, std::uintmax_t offset, std::size_t size) {
    // Bytes that cannot be read stay zero, so a file that fails to open is refused by the codec
    // check in Open.
    std::string bytes(size, '\0');
    file.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), static_cast<std::streamsize>(size));
    return bytes;
}

}  // namespace

std::optional<AudioFile> AudioFile::Open(const std::filesystem::path& path) {
    // The first page holds the sample rate, and the last one the number of samples.
    constexpr std::size_t FirstPageSize = 58, CodecOffset = 28, RateOffset = 40;
    constexpr std::size_t LargestPage = 65'307, SamplesOffset = 6;
    constexpr std::string_view PageMark("OggS\0", 5);

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size < FirstPageSize) return std::nullopt;

    std::ifstream file(path, std::ios::binary);
    const std::string head = ReadAt(file, 0, FirstPageSize);
    const std::size_t tailSize = std::min<std::uintmax_t>(size, LargestPage);
    const std::string tail = ReadAt(file, size - tailSize, tailSize);
    // Starting 14 bytes before the end leaves room for the eight-byte count that begins 6 bytes
    // after the mark. The size check above keeps this subtraction from wrapping.
    const std::size_t lastPage = tail.rfind(PageMark, tailSize - SamplesOffset - 8);
    const std::uint64_t rate = LittleEndian(head.substr(RateOffset, 4));
    if (head.compare(CodecOffset, 7, "\1vorbis") != 0 || rate == 0 || lastPage == tail.npos) return std::nullopt;

    const std::uint64_t samples = LittleEndian(tail.substr(lastPage + SamplesOffset, 8));
    return AudioFile{path, static_cast<float>(samples) / static_cast<float>(rate)};
}

AudioOutput::Voice AudioOutput::Play(const AudioFile& file, float volume, bool loop) {
    // Shared by all outputs, so replacing one output does not start the numbers again.
    static Voice lastVoice = 0;
    const Voice voice = ++lastVoice;
    Start(voice, file, volume, loop);
    OnActivity({file.IsMusic() ? "music" : "sound", file.path.stem().string()});
    return voice;
}

}  // namespace platform

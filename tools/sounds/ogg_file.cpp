/*
 * Writes a track as Ogg Vorbis in two passes. Encode has libsndfile produce the file, then
 * PinSerialNumber reads it back, gives each page a fixed serial number and a matching checksum,
 * and overwrites it in place. The second pass needs the first to have closed the file.
 */
#include "ogg_file.h"

#include <sndfile.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <numeric>
#include <span>
#include <stdexcept>

namespace korvel {
namespace {

constexpr double kQuality = 0.4;

// Where things lie in the header of an Ogg page.
constexpr size_t kSerialAt = 14;
constexpr size_t kChecksumAt = 22;
constexpr size_t kSegmentCountAt = 26;
constexpr size_t kSegmentSizesAt = 27;

using Bytes = std::span<std::uint8_t>;

void Encode(const std::filesystem::path& path, const Track& track) {
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = static_cast<int>(track.channels.size());
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  // Closing the handle writes out what is still buffered, so it must go out of scope before the
  // file is read again.
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &info),
                                                         sf_close);
  if (!file) throw std::runtime_error(path.string() + ": " + sf_strerror(nullptr));
  double quality = kQuality;
  sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

  Samples frame;
  for (size_t i = 0; i < track.Length(); ++i) {
    frame.clear();
    // One sample from each channel makes a frame, so the channels must be equally long.
    for (const Samples& channel : track.channels) frame.push_back(channel[i]);
    if (sf_writef_double(file.get(), frame.data(), 1) != 1) {
      throw std::runtime_error(path.string() + ": " + sf_strerror(file.get()));
    }
  }
}

// The CRC that Ogg prescribes: highest bit first, starting from zero, with no final inversion. The
// common zlib CRC-32 shares the polynomial but gives other values.
std::uint32_t Checksum(Bytes page) {
  constexpr std::uint32_t kPolynomial = 0x04C11DB7;
  std::uint32_t sum = 0;
  for (const std::uint32_t byte : page) {
    sum ^= byte << 24;
    for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? kPolynomial : 0);
  }
  return sum;
}

void Put(Bytes at, std::uint32_t value) {
  for (size_t i = 0; i < sizeof value; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

Bytes FirstPage(Bytes stream) {
  const Bytes sizes = stream.subspan(kSegmentSizesAt, stream[kSegmentCountAt]);
  // A page is 27 fixed bytes, the size table and the segments: sizes 255 and 10 make 27 + 2 + 265
  // = 294 bytes.
  return stream.first(std::accumulate(sizes.begin(), sizes.end(), kSegmentSizesAt + sizes.size()));
}

// The encoder draws a serial number at random, so every run would change every file.
void PinSerialNumber(const std::filesystem::path& path) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
  for (Bytes rest = bytes; !rest.empty();) {
    const Bytes page = FirstPage(rest);
    Put(page.subspan(kSerialAt), 1);
    // The checksum covers its own field, which must count as zero while the sum is taken.
    Put(page.subspan(kChecksumAt), 0);
    Put(page.subspan(kChecksumAt), Checksum(page));
    rest = rest.subspan(page.size());
  }
  // A file stream needs a seek between reading and writing. No page changed its length, so the new
  // bytes cover the old ones exactly.
  file.seekp(0);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  // A failed open also ends up here, since the stream stays in its failed state.
  if (!file.flush()) throw std::runtime_error(path.string() + ": cannot be rewritten");
}

}  // namespace

void WriteOggFile(const std::filesystem::path& path, const Track& track) {
  Encode(path, track);
  PinSerialNumber(path);
}

}  // namespace korvel

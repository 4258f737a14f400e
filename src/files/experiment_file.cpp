// The frame around the experiment text, its seal, and DES in ECB mode over both.
#include "files/experiment_file.h"

#include <nettle/des.h>
#include <nettle/sha2.h>

#include <array>

#include "files/syntax.h"
#include "files/texts.h"

namespace ferrowen {
namespace {

constexpr std::size_t length_size = 4;  // little-endian
constexpr std::size_t block_size = DES_BLOCK_SIZE;

constexpr std::size_t FrameSize(std::size_t text_size) {
  return (length_size + text_size + block_size - 1) / block_size * block_size;
}

// The start of a SHA-256 of the frame, after it. Damage garbles a block of the frame or of the
// seal, and then they no longer match. Files from before the seal end with the frame, and whatever
// reads the frame alone still reads the files with it.
constexpr std::size_t seal_size = block_size;
static_assert(max_file_size == FrameSize(max_text_size) + seal_size);

std::string SealOf(std::string_view frame) {
  sha256_ctx context;
  sha256_init(&context);
  sha256_update(&context, frame.size(), reinterpret_cast<const std::uint8_t*>(frame.data()));
  std::array<std::uint8_t, seal_size> seal{};
  sha256_digest(&context, seal.size(), seal.data());
  return {seal.begin(), seal.end()};
}

// Runs `cipher` over the whole blocks of `bytes`, and drops the rest.
std::string Apply(decltype(des_encrypt)& cipher, std::string bytes, std::string_view password) {
  std::array<std::uint8_t, DES_KEY_SIZE> key{};
  for (std::size_t i = 0; i < password.size(); ++i) {
    key[i % key.size()] ^= static_cast<std::uint8_t>(password[i]);
  }
  des_ctx context;
  des_set_key(&context, key.data());  // reports a weak key, but sets it all the same

  bytes.resize(bytes.size() / block_size * block_size);
  auto* const data = reinterpret_cast<std::uint8_t*>(bytes.data());
  cipher(&context, bytes.size(), data, data);
  return bytes;
}

// The signature spans the first two blocks. Under another password, or in another kind of file,
// neither holds its half; when one does, the other block has been damaged.
[[noreturn]] void RefuseHeader(std::string_view frame) {
  const auto holds = [&](std::size_t at, std::string_view part) {
    return frame.substr(std::min(at, frame.size()), part.size()) == part;
  };
  const std::size_t first_half = block_size - length_size;
  if (!holds(length_size, syntax::signature.substr(0, first_half)) &&
      !holds(block_size, syntax::signature.substr(first_half))) {
    throw FileError(texts::not_an_experiment_or_wrong_password);
  }
  const bool cut = frame.size() < length_size + syntax::signature.size();
  throw FileError(texts::OnLine(1).append(cut ? texts::cut_short : texts::damaged));
}

// Whether the text stops at its end record, as a whole text does.
bool StopsAtTheEnd(std::string_view text) {
  const std::string last_line = std::string(syntax::line_end).append(syntax::end);
  return text.ends_with(last_line) || text.ends_with(last_line + std::string(syntax::line_end));
}

}  // namespace

std::string EncodeExperimentFile(const Experiment& experiment, std::string_view password) {
  const std::string text = WriteExperimentText(experiment);
  if (text.size() > max_text_size) throw FileError(texts::too_large);

  std::string frame;
  for (std::size_t i = 0; i < length_size; ++i) frame += static_cast<char>(text.size() >> 8 * i);
  frame += text;
  frame.resize(FrameSize(text.size()));
  frame += SealOf(frame);
  return Apply(des_encrypt, std::move(frame), password);
}

Experiment DecodeExperimentFile(std::string_view bytes, std::string_view password) {
  if (bytes.size() > max_file_size) throw FileError(texts::too_large);
  const std::string frame = Apply(des_decrypt, std::string(bytes), password);
  const std::string_view body = std::string_view(frame).substr(std::min(length_size, frame.size()));
  if (!body.starts_with(syntax::signature)) RefuseHeader(frame);

  std::size_t text_size = 0;
  for (std::size_t i = 0; i < length_size; ++i) {
    text_size |= std::size_t{static_cast<std::uint8_t>(frame[i])} << 8 * i;
  }
  const std::size_t frame_size = FrameSize(text_size);
  const std::string_view text = body.substr(0, text_size);

  if (frame.size() >= frame_size + seal_size &&
      frame.compare(frame_size, seal_size, SealOf(frame.substr(0, frame_size))) == 0) {
    // The text is as it was written, so a fault in it is no damage.
    Experiment experiment = ReadSealedExperimentText(text);
    if (bytes.size() > frame_size + seal_size) throw FileError(texts::surplus_content);
    return experiment;
  }
  // A file from before the seal, or one whose seal alone was cut off. A fault in it may be a slip
  // in a text made by hand.
  if (bytes.size() == frame_size && StopsAtTheEnd(text)) return ReadExperimentText(text);

  // Cut short, lengthened, or changed where the seal tells it. The text is read only to find the
  // line where it breaks.
  const std::string_view damage = bytes.size() < frame_size ? texts::cut_short : texts::damaged;
  LocateDamage(text, damage);
  // Whole, and then the start of its seal, as when the end of a sealed file was cut off.
  if (bytes.size() > frame_size && bytes.size() < frame_size + seal_size &&
      Apply(des_encrypt, SealOf(frame.substr(0, frame_size)), password)
          .starts_with(bytes.substr(frame_size))) {
    throw FileError(texts::cut_short);
  }
  throw FileError(damage);
}

}  // namespace ferrowen

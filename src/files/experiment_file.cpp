// The frame around the experiment text, and DES in ECB mode over it.
#include "files/experiment_file.h"

#include <nettle/des.h>

#include <array>

#include "files/syntax.h"
#include "files/texts.h"

namespace ferrowen {
namespace {

constexpr std::size_t length_size = 4;  // little-endian
constexpr std::size_t block_size = DES_BLOCK_SIZE;

std::size_t FrameSize(std::size_t text_size) {
  return (length_size + text_size + block_size - 1) / block_size * block_size;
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

}  // namespace

std::string EncodeExperimentFile(const Experiment& experiment, std::string_view password) {
  const std::string text = WriteExperimentText(experiment);
  if (text.size() > max_text_size) throw FileError(texts::too_large);

  std::string frame;
  for (std::size_t i = 0; i < length_size; ++i) frame += static_cast<char>(text.size() >> 8 * i);
  frame += text;
  frame.resize(FrameSize(text.size()));
  return Apply(des_encrypt, std::move(frame), password);
}

Experiment DecodeExperimentFile(std::string_view bytes, std::string_view password) {
  if (bytes.size() > max_file_size) throw FileError(texts::too_large);
  const std::string frame = Apply(des_decrypt, std::string(bytes), password);
  const std::string_view body = std::string_view(frame).substr(std::min(length_size, frame.size()));
  if (!body.starts_with(syntax::signature)) {
    throw FileError(texts::not_an_experiment_or_wrong_password);
  }

  std::size_t text_size = 0;
  for (std::size_t i = 0; i < length_size; ++i) {
    text_size |= std::size_t{static_cast<std::uint8_t>(frame[i])} << 8 * i;
  }
  // The text comes first, since it can tell on which line a file breaks off.
  Experiment experiment = ReadExperimentText(body.substr(0, text_size));
  if (text_size > body.size()) throw FileError(texts::cut_short);
  if (bytes.size() > FrameSize(text_size)) throw FileError(texts::surplus_content);
  return experiment;
}

}  // namespace ferrowen

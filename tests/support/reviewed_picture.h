#pragma once
// Reviewed picture tests: a plot file rendered by Ghostscript as a grey-level
// image and compared with a reference image that a person has looked at and
// found right. A rendering that does not match is kept for review in the
// temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ghostscript.h"

// A grey-level image read from a binary PGM file.
struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
};

// Reads the next header number of a PGM file, passing over comments.
inline bool pgm_number(std::istream& in, int& value) {
  for (;;) {
    in >> std::ws;
    if (in.peek() != '#') break;
    std::string comment;
    std::getline(in, comment);
  }
  return static_cast<bool>(in >> value);
}

inline bool read_pgm(const std::string& path, GreyImage& image) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  if (!(in >> magic) || magic != "P5") return false;
  if (!pgm_number(in, image.width) || !pgm_number(in, image.height) || !pgm_number(in, maxval)) return false;
  if (maxval != 255 || image.width <= 0 || image.height <= 0) return false;
  in.get();  // the one blank after the header
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  in.read(reinterpret_cast<char*>(image.pixels.data()), static_cast<std::streamsize>(image.pixels.size()));
  return in.gcount() == static_cast<std::streamsize>(image.pixels.size());
}

// How closely a rendering must match its reference: a pixel matches when
// its grey level is within grey_tolerance of the reference's, and at most
// differing_share of the pixels may not match.
struct PictureTolerance {
  int dpi;
  int grey_tolerance;
  double differing_share;
};

// Renders the first page of the plot file and compares it with the
// reference image (a path below the tests' source folder); a rendering that
// does not match is kept as `kept` in the temporary directory.
inline ::testing::AssertionResult matches_reviewed_picture(const std::string& plot_file, const std::string& reference,
                                                           const std::string& kept, const PictureTolerance& tolerance) {
  const std::string rendered = plot_file + ".pgm";
  ::testing::AssertionResult rendering = render_grey_image(plot_file, tolerance.dpi, rendered);
  if (!rendering) return rendering;
  GreyImage actual, expected;
  if (!read_pgm(rendered, actual)) return ::testing::AssertionFailure() << "unreadable rendering " << rendered;
  std::filesystem::path kept_path = std::filesystem::temp_directory_path() / kept;
  std::filesystem::copy_file(rendered, kept_path, std::filesystem::copy_options::overwrite_existing);
  std::string reference_path = std::string(VORANDEL_TEST_DATA) + "/" + reference;
  if (!read_pgm(reference_path, expected))
    return ::testing::AssertionFailure() << "no reference image " << reference_path << "; see " << kept_path;
  if (actual.width != expected.width || actual.height != expected.height)
    return ::testing::AssertionFailure() << "size " << actual.width << " x " << actual.height << " instead of "
                                         << expected.width << " x " << expected.height << "; see " << kept_path;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < actual.pixels.size(); ++i)
    if (std::abs(actual.pixels[i] - expected.pixels[i]) > tolerance.grey_tolerance) ++differing;
  double share = static_cast<double>(differing) / static_cast<double>(actual.pixels.size());
  if (share > tolerance.differing_share)
    return ::testing::AssertionFailure() << differing << " pixels differ; the rendering is in " << kept_path;
  std::filesystem::remove(kept_path);
  return ::testing::AssertionSuccess();
}

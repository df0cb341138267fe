#pragma once
// The check of the reviewed picture tests: a page rendered by Ghostscript
// as a grey-level image (binary PGM) is compared pixel by pixel with a
// reference image kept in the tests' data, after someone has looked at it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <string>
#include <vector>

struct GreyImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // row by row from the top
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

// How closely a rendering must match its reference: a pixel differs when
// its grey level is more than tolerance from the reference; at most
// max_share of the pixels compared may differ. Columns before
// first_column are not compared (what changes from run to run, such as
// the date of a stamp).
struct PictureMatch {
  int tolerance = 48;
  double max_share = 0.0002;
  int first_column = 0;
};

// Copies a rendering that does not match for review, under a name made
// from kept_name with a random part (as mkstemps makes it) in the temporary
// folder; returns where it is.
inline std::string keep_for_review(const std::string& rendered, const std::string& kept_name) {
  std::filesystem::path name(kept_name);
  std::string pattern =
      (std::filesystem::temp_directory_path() / (name.stem().string() + "-XXXXXX" + name.extension().string())).string();
  int fd = mkstemps(pattern.data(), static_cast<int>(name.extension().string().size()));
  if (fd < 0) return "(not kept: " + pattern + " could not be made)";
  close(fd);
  std::filesystem::copy_file(rendered, pattern, std::filesystem::copy_options::overwrite_existing);
  return pattern;
}

// Passes when the image in the file rendered matches the reference image
// (a path below the tests' data). A rendering that does not match is kept
// for review (keep_for_review).
inline ::testing::AssertionResult matches_reference(const std::string& rendered, const std::string& reference,
                                                    const std::string& kept_name, const PictureMatch& match) {
  GreyImage actual, expected;
  if (!read_pgm(rendered, actual)) return ::testing::AssertionFailure() << "no rendering " << rendered;
  std::string reference_path = std::string(VORANDEL_TEST_DATA) + "/" + reference;
  if (!read_pgm(reference_path, expected))
    return ::testing::AssertionFailure() << "no reference image " << reference_path << "; see "
                                         << keep_for_review(rendered, kept_name);
  if (actual.width != expected.width || actual.height != expected.height)
    return ::testing::AssertionFailure() << "the rendering is " << actual.width << " by " << actual.height
                                         << " pixels, the reference " << expected.width << " by " << expected.height
                                         << "; see " << keep_for_review(rendered, kept_name);
  std::size_t differing = 0, compared = 0;
  for (int row = 0; row < actual.height; ++row) {
    for (int column = match.first_column; column < actual.width; ++column) {
      std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(actual.width) +
                      static_cast<std::size_t>(column);
      ++compared;
      if (std::abs(actual.pixels[i] - expected.pixels[i]) > match.tolerance) ++differing;
    }
  }
  double share = static_cast<double>(differing) / static_cast<double>(compared);
  if (share > match.max_share)
    return ::testing::AssertionFailure() << differing << " pixels differ; the rendering is in "
                                         << keep_for_review(rendered, kept_name);
  return ::testing::AssertionSuccess();
}

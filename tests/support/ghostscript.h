#pragma once
// Ghostscript checks of the plot files the tests write. A machine without
// Ghostscript fails these checks: a plot file that nobody rendered is not
// known to be valid.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

// Runs a shell command; returns its exit status and what it wrote.
inline int run_command(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
  int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline ::testing::AssertionResult ghostscript_run(const std::string& arguments) {
  std::string output;
  int status = run_command("gs -dSAFER -dBATCH -dNOPAUSE -q " + arguments, output);
  if (status == 127) return ::testing::AssertionFailure() << "Ghostscript (gs) is not installed";
  if (status != 0 || output.find("Error") != std::string::npos)
    return ::testing::AssertionFailure() << "Ghostscript failed (status " << status << "):\n" << output;
  return ::testing::AssertionSuccess();
}

// Passes when Ghostscript renders every page of the file without an error.
inline ::testing::AssertionResult renders_in_ghostscript(const std::string& path) {
  return ghostscript_run("-sDEVICE=nullpage '" + path + "'");
}

// Renders the first page of the file as a grey-level image (binary PGM) at
// the resolution in dots per inch.
inline ::testing::AssertionResult render_grey_image(const std::string& path, int dpi, const std::string& image) {
  return ghostscript_run("-sDEVICE=pgmraw -dFirstPage=1 -dLastPage=1 -r" + std::to_string(dpi) + " -sOutputFile='" +
                         image + "' '" + path + "'");
}

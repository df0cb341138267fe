#pragma once
// The caliper test log of the depth-log pages. Its entry point,
// log_azcm_tst_plot, is declared with the other track routines in
// depthlog/depthlog.h, where the depth-log menu calls it after each of its
// commands: for each test command it turns the per-line codes of the depth
// window (C-size code, DC flag, RB flag), or the calipers themselves, into
// pass flags in the work column of IWD1, draws one depth track per test
// with the AzCmax of the retained lines and counts them on the console.
// Commands 333 and 335 also write the lines that pass the global ASE or
// ADE test into an extraction file.
#include <string>

// The texts of one family's extraction file.
struct ExtractionFamily {
  int cmd;                   // the command that writes it: 333 or 335
  const char* file_suffix;   // after the data file name: "_extr_ase.txt"
  const char* header_label;  // "ASE output"
  const char* title_suffix;  // after the data file name in the title: "_extracted_ASE"
};
inline constexpr ExtractionFamily kAseExtraction{333, "_extr_ase.txt", "ASE output", "_extracted_ASE"};
inline constexpr ExtractionFamily kAdeExtraction{335, "_extr_ade.txt", "ADE output", "_extracted_ADE"};

// The extraction export of a family, into a new file named after the data
// file: the header of beginexfile, then, through the extraction writer
// and its menu, the data description, the counts of the search and the
// lines i1..i2 whose pass flag in column iflag of IWD1 is 1, with every
// variable of the data type. A user who leaves the writer's menu without
// writing gets the file closed with its header alone.
void write_extraction(const ExtractionFamily& family, int iflag, int i1, int i2);

// Starts an extraction file on the unit: opens a new file under name
// (asked, with name as the default, until one can be created) unless the
// unit is open already, which is told on the console; then writes the run
// stamp, the label (the family's header label) and the borehole
// parameters. Returns with the unit open and name holding the base name
// of its file.
void beginexfile(int unit, std::string& name, const std::string& label);

#pragma once
// The engine that both column writers run: the checks of the caller's
// codes, the menu, the file policy, the lines of the file and the report.
// A writer differs from the other only by what a ColumnWriterKind tells:
// its identity and the look of its messages, its header kinds, the records
// it writes, and what it says about them in its menu, header and report.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "columns/columns.h"
#include "console/frames.h"

// The caller's arguments that both writers take; the three codes and the
// file name come back as corrected, chosen in the menu or opened.
struct ColumnWriterCall {
  int& ifmtouta;
  int& ihdtouta;
  int& ioca;
  int unit;
  std::string& outfile;
  const std::string& infile;
  const std::string& title;
  const std::string& label;
  const std::string& type;
  int id;
  ColumnArray RDAT;
  int ndata;
  std::span<const std::string> NAMVAR;
  std::span<const int> JCOL;
  int nvar;
  int inter;
};

class ColumnWriterKind {
 public:
  ColumnWriterKind(RoutineId routine, int width, int end, std::vector<std::string> names)
      : id(std::move(routine)), number_width(width), item_end(end), header_names(std::move(names)) {}
  virtual ~ColumnWriterKind() = default;

  const RoutineId id;
  const int number_width;  // columns of the integers in its messages
  const int item_end;      // column where every item line of its menu ends
  const std::vector<std::string> header_names;  // header kinds 1, 2 ..., each at its width

  // The layout of its lines of text and integers: "(4(1x,a,1x,i4))".
  std::string numbers() const;

  // Records first() to last() that chosen() accepts are written.
  virtual int first() const = 0;
  virtual int last() const = 0;
  virtual bool chosen(int record) const = 0;
  // Lines shown in the menu before its file management block.
  virtual void menu_lines(int out) const = 0;
  // Lines that end a full header, after the data description block.
  virtual void header_lines(int unit) const = 0;
  // The report's lines about the records, saved being how many were written.
  virtual void report_lines(int out, int saved) const = 0;
};

// Runs a writer: checks and corrects the codes, shows the menu for an
// even code (99 leaves with nothing written, opened or closed), finds or
// opens the output by the file policy, writes the header, the title, the
// column names and the chosen records, warns when values did not fit their
// field, and reports.
void write_columns(ColumnWriterCall& call, const ColumnWriterKind& kind);

// A rule of 43 "-" on the unit, as the writers' headers and menus draw it.
void writer_rule(int unit);

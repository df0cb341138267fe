#include <string>

#include "columns/column_writer.h"
#include "columns/reader_common.h"
#include "console/format.h"
#include "console/textlen.h"

namespace {

constexpr const char* kLines = "(4(1x,a))";

// The records of a search interval whose test value is the one asked for,
// with the search told in the menu, in the extraction headers and in the
// report.
class Extraction : public ColumnWriterKind {
 public:
  Extraction(int first_record, int last_record, std::span<const int> tests, int test_value, int records,
             int array_lines)
      : ColumnWriterKind({"writextreal1", " 3.0", "2024-06-07"}, 6, 42,
                         {padded("Standard header: Title +Col names", 34), "Prog +Data +Extraction +Std header",
                          padded("Data +Extraction +Std header", 34)}),
        i1(first_record),
        i2(last_record),
        ITSTDAT(tests),
        itest(test_value),
        ndata(records),
        mxline(array_lines) {}

  int first() const override { return i1; }
  int last() const override { return i2; }
  bool chosen(int record) const override { return item(ITSTDAT, record) == itest; }

  void menu_lines(int out) const override {
    writer_rule(out);
    write_fmt(out, kLines, {"EXTRACTION CRITERIA"});
    writer_rule(out);
    write_fmt(out, numbers(), {"1st   line:", i1});
    write_fmt(out, numbers(), {"last  line:", i2});
    write_fmt(out, numbers(), {"total line:", ndata});
    write_fmt(out, numbers(), {"test value:", itest});
    writer_rule(out);
  }

  // The extraction parameters block: the search and its counts.
  void header_lines(int unit) const override {
    int extracted = 0;
    for (int i = i1; i <= i2; ++i)
      if (chosen(i)) ++extracted;
    write_fmt(unit, kLines, {"EXTRACTION PARAMETERS"});
    writer_rule(unit);
    write_fmt(unit, numbers(), {"Test value               =", itest});
    write_fmt(unit, numbers(), {"1st  searched line       =", i1});
    write_fmt(unit, numbers(), {"last searched line       =", i2});
    write_fmt(unit, numbers(), {"Total number of data     =", ndata});
    write_fmt(unit, numbers(), {"Number of searched data  =", i2 - i1 + 1});
    write_fmt(unit, numbers(), {"Number of extracted data =", extracted});
    writer_rule(unit);
  }

  void report_lines(int out, int saved) const override {
    write_fmt(out, kLines, {"NUMBER OF LINES:"});
    write_fmt(out, numbers(), {"  SAVED                 =", saved});
    write_fmt(out, numbers(), {"  IN SEARCH INTERVAL    =", i2 - i1 + 1});
    write_fmt(out, numbers(), {"  IN FULL DATA SET      =", ndata});
    write_fmt(out, numbers(), {"  IN ARRAY SIZE         =", mxline});
  }

 private:
  int i1, i2;
  std::span<const int> ITSTDAT;
  int itest;
  int ndata;
  int mxline;
};

}  // namespace

// Writes the variables of the records i1..i2 whose test value equals
// itest as a column data file, after a menu of layout and header for an
// even code; its headers can record the search and its counts.
void writextreal1(int& ifmtouta, int& ihdtouta, int& ioca, int unit, std::string& outfile, const std::string& infile,
                  const std::string& title, const std::string& label, const std::string& type, int id, int i1,
                  int i2, std::span<const int> ITSTDAT, int itest, ColumnArray RDAT, int ndata,
                  std::span<const std::string> NAMVAR, std::span<const int> JCOL, int nvar, int inter) {
  ColumnWriterCall call{ifmtouta, ihdtouta, ioca, unit,  outfile, infile, title, label,
                        type,     id,       RDAT, ndata, NAMVAR,  JCOL,   nvar,  inter};
  write_columns(call, Extraction(i1, i2, ITSTDAT, itest, ndata, RDAT.mxline));
}

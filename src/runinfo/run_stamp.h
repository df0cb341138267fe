#pragma once
// The run stamp and the data description block of output files: text lines
// that tell a reader of a file when, where and by which routines it was
// written, and which data set it holds.
#include <string>

// The run stamp on the unit: date and time of writing, user and host (run
// info code 0 or 1), system and processor, the main program and the active
// menu routines, and the command number (run info code 0 or 2). Each line
// is at most 60 characters, written after one blank.
void writeruninfo2(int unit);
// The run stamp without its command line: the run info code is raised to
// the next odd code for the time of the stamp, then put back.
void writeruninfo_nocommand(int unit);
// The eight lines that describe a data set: label, type name and
// identifier, input and output file names, title, number of variables and
// number of data lines; every value starts in column 20. The last argument
// is passed by the writers and not read.
void writedatainfo0(const std::string& label, const std::string& type, int id, const std::string& infile,
                    const std::string& outfile, const std::string& title, int ndata, int nvar, int unit,
                    int unused = 0);

#pragma once
// The prompts: every question the program asks for a single value goes
// through these routines. Each writes " Enter " and the prompt (trimmed)
// on the standard output unit, reads one answer from the standard input
// unit (the keyboard, or the command file while one runs), refuses an
// answer it cannot read or one outside its bounds with an error frame and
// asks again, and echoes every accepted value after "New value =". While
// output level 2 is on, a dotted line comes before the question and after
// the echo, and prompts with a default show it.
//
// A prompt with a default takes it when the answer line begins with a
// blank, a line feed or a carriage return (an empty line, and " 12", take
// the default). Number prompts with a default read the first 20
// characters of the line, inchardef the first 80 (infilename takes a file
// name whole), inlogicdef the first character; number prompts without a
// default pass over blank lines and read the first value of the next line,
// dropping the rest of it.
//
// Text answers: the answer string's current size is its declared length
// L; the answer is cut or blank-padded to exactly L characters.
//
// ierr is set to 0 and never changed. When the keyboard input has ended
// the run ends (RunStop, status 3); a command file that ends is closed and
// the question is asked again at the keyboard.
#include <cstddef>
#include <string>

// An integer, no default.
void ininteg1(int& answer, const std::string& prompt, int& ierr);
// An integer with a default.
void inintegdef(int& answer, const std::string& prompt, int idefault, int& ierr);
// A real with a default.
void inrealdef(float& answer, const std::string& prompt, float rdefault, int& ierr);
// A text, no default: the whole answer line.
void inchar1(std::string& answer, const std::string& prompt, int& ierr);
// A text with a default (of any length).
void inchardef(std::string& answer, const std::string& prompt, const std::string& cdefault, int& ierr);
// The characters a file name holds, whatever the name offered.
constexpr std::size_t kFileNameLength = 250;
// A file name with a default, asked as inchardef asks a text, but the whole
// name is taken: a name longer than kFileNameLength (the blanks after it not
// counted) is refused with an error frame that says the limit, and the
// question is asked again. The answer holds at least kFileNameLength
// characters.
void infilename(std::string& answer, const std::string& prompt, const std::string& cdefault, int& ierr);
// Yes or no with a default; "h" shows a help table.
void inlogicdef(bool& answer, const std::string& prompt, bool ldefault, int& ierr);

// Bounded prompts: the answer must lie in [lower, upper], both ends
// included; the range is shown with every question ("inside  [0,99]").
// A default outside the bounds is offered and taken as the nearest bound.

// An integer in [lower, upper], no default.
void inintegvin1(int& answer, const std::string& prompt, int lower, int upper, int& ierr);
// An integer in [lower, upper] with a default.
void inintegvindef(int& answer, const std::string& prompt, int idefault, int lower, int upper, int& ierr);
// A real in [lower, upper] with a default. The value the answer holds on
// entry takes part in choosing the layout of the default line.
void inrealvindef(float& answer, const std::string& prompt, float rdefault, float lower, float upper, int& ierr);

// The number of characters of the decimal form of value, minus sign
// included: 1 for 0, 11 for -2147483648.
void integlen(int& n, int value);

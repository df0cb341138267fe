#include "runinfo/plot_stamps.h"

#include <utility>

#include "console/frames.h"
#include "console/numtext.h"
#include "console/textlen.h"
#include "plot/attribute_setters.h"
#include "plot/drawing.h"
#include "runinfo/runinfo.h"
#include "runinfo/stamp_lines.h"

namespace {

const RoutineId kCmplotruninfo2{"cmplotrunin", " 2.5", "2021-02-28"};

// A block of stamp lines drawn one below the other at half the text height
// found when the block begins, 1.5 stamp heights apart; end() puts the
// height back.
class StampBlock {
 public:
  StampBlock(float x, float y) : x_(x), y_(y) {
    stextsize(height_, 3);
    stamp_height_ = 0.5f * height_;
    stextsize(stamp_height_, 1);
  }
  // Draws a line and moves down to the next one.
  void line(const std::string& text) {
    cmtext2(x_, y_, text);
    y_ = y_ - 1.5f * stamp_height_;
  }
  // Draws a text as line k of the block.
  void line_at(const std::string& text, int k) {
    cmtext2(x_, y_ - (stamp_height_ * 1.5f) * static_cast<float>(k - 1), text);
  }
  void end() { stextsize(height_, 1); }

 private:
  float x_;
  float y_;
  float height_ = 0.0f;
  float stamp_height_ = 0.0f;
};

// The chain of routines as one or more lines: pieces are joined while the
// line stays within the work line; a piece that does not fit starts the
// next line with its own leading blank, which goes when a further piece is
// joined to it.
class RoutineChain {
 public:
  RoutineChain(StampBlock& block, std::string first) : block_(block), line_(std::move(first)) {}
  void add(const std::string& piece) {
    std::string joined = trimmed(line_);
    if (joined.size() + piece.size() <= kStampLineLength) {
      line_ = joined + piece;
    } else {
      block_.line(stamp_work_line(line_));
      line_ = piece;
    }
  }
  void draw() { block_.line(stamp_work_line(line_)); }

 private:
  StampBlock& block_;
  std::string line_;
};

// The name and version of the routine at a level, as the chain shows it.
std::string routine(int level) {
  const Runinfo3com& r = runinfo3com;
  return trimmed(r.ROUTNAME(level)) + "_" + trimmed(r.ROUTVERS(level));
}

// The lines below the system line: the routines from the main program down
// to the third level ("-> x" when there are more) and the command number
// when the run info code shows it; an impossible level is reported on the
// console and shown as the error line instead.
void routine_lines(StampBlock& block) {
  const Runinfo3com& r = runinfo3com;
  if (r.ROUTLEVEL < 1) {
    stamp_level_error(kCmplotruninfo2);
    block.line(stamp_work_line(kStampLevelErrorText));
    return;
  }
  RoutineChain chain(block, routine(1));
  int last = r.ROUTLEVEL <= 3 ? r.ROUTLEVEL : 2;
  for (int k = 2; k <= last; ++k) chain.add(" -> " + routine(k));
  if (r.ROUTLEVEL > 3) {
    chain.add(" -> " + routine(3) + " -> x");
    stamp_level_warning(kCmplotruninfo2);
  }
  if (stamp_shows_command()) chain.add(" Command = " + stamp_command_number());
  chain.draw();
}

}  // namespace

void cmplotruninfo2(float x, float y) {
  StampBlock block(x, y);
  block.line(stamp_run_line());
  if (stamp_shows_user()) block.line(stamp_user_line("by "));
  block.line(stamp_system_line());
  routine_lines(block);
  block.end();
}

void cmplotdatainfo0(const std::string& label, const std::string& type, const std::string& file,
                     const std::string& title, int ndata, float x, float y, int) {
  StampBlock block(x, y);
  block.line(stamp_work_line(trimmed(label) + " data type: " + trimmed(type)));
  block.line(stamp_work_line("File name: " + trimmed(file)));
  block.line(stamp_work_line("Title: " + trimmed(title)));
  block.line(stamp_work_line("Number of data: " + intg2str(ndata, 6)));
  block.end();
}

void cmplotcharinfo2(const std::string& text, int k, float x, float y, int) {
  StampBlock block(x, y);
  block.line_at(text, k);
  block.end();
}

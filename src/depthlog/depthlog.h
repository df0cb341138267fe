#pragma once
// The depth logs: the "Analysis & depth plots" menu and the stages of its
// command cycle. At each entry the menu finds the larger caliper of every
// data line (and adds AzCmax to data that lack it); before a plot it brings
// AzCmax and RBCmax into their display windows, turns the depth window into
// a row range and computes the per-sample codes of that range; it then
// frames the log page with its axes and stamps and hands the command to the
// fixed chain of track routines.
#include <string>
#include <vector>

#include "console/farray.h"
#include "console/frames.h"
#include "console/textlen.h"

// The menu's identity: its frames, its reports and its registration in the
// run information all show it.
inline const RoutineId kLogplot2Id{"logplot2   ", "23.0", "2020-11-08"};

// Columns of the per-line codes in IWD1.
constexpr int kCategoryColumn = 1;  // work column of the category and test flags
constexpr int kCsizeColumn = 2;     // C-size code
constexpr int kDcColumn = 3;        // DC flag
constexpr int kCmaxColumn = 4;      // caliper holding Cmax, 1 or 2
constexpr int kRbColumn = 5;        // RB flag
// Work column of RWD1 that holds RBCmax.
constexpr int kRbcmaxColumn = 13;

// What one call of the menu works with, from its entry to the 99 that ends
// it; nothing of it outlives the call.
struct LogCall {
  bool ltyp = false;        // known type: 100, 110, 200, 210, 300
  bool lC12 = false;        // caliper type: 100, 110, 200, 210
  bool lAz = false;         // AzCmax type: 110, 210
  bool lRB = false;         // RB type: 200, 210
  FArray<int, 1, 2> JC{};   // data columns of C1 (or CAL) and C2
  bool update = true;       // the next plot command recomputes the codes
  int cmd = 0;              // the last answer to "your choice"
  int i1 = 0, i2 = 0;       // first and last data line of the depth window
  int n = 0;                // their count
};

// --- The menu -------------------------------------------------------------------

// The "Analysis & depth plots" menu. intera 4 or 5 gives the remembered
// settings their defaults (with a note) and returns; any other value runs
// the menu until 99.
void logplot2(int intera);

// The menu's settings, remembered from one call to the next for the run.
struct Logplot2Memory {
  std::string plotfile = padded("log.ps", 40);  // default name of the plot files the menu opens
  int isat = 0;           // saturation switch, 0 or 1 (shown and asked only)
  int nfwd = 66;          // intervals of the forward rotation, 1..1000
  int ncen = 66;          // intervals of the centred rotation, even, 2..1000
  int isymb = 5;          // marker type while the menu runs
  float symbsize = 0.2f;  // marker size while the menu runs, cm
};
extern Logplot2Memory logplot2_memory;

// What the menu does with a command it has read (any but 99): the
// command's own action, then the plot-file step, the codes when the update
// flag asks for them, the page, the tracks and the full output, each where
// the command calls for it.
void log_command_cycle(LogCall& call);

// --- Call state ----------------------------------------------------------------

// A fresh call state for the data type in force: the four type conditions
// and, for a known type, the caliper columns; update flag true, row range 0.
LogCall start_log_call();
// The condition that the type holds AzCmax, evaluated again for the type in
// force (after the entry has extended it).
bool type_has_azcmax();
// A plot command is any number from 100 to 400.
bool is_plot_command(int cmd);

// --- Larger-caliper derivations at menu entry ----------------------------------

// For a caliper type: the Cmax caliper of every data line, RBCmax for types
// with RB, and for types 100 and 200 the AzCmax extension with AzCmax of
// every line; a short report on the console. Other types: nothing.
void derive_larger_caliper(LogCall& call);

// --- Per-sample codes -------------------------------------------------------------

// The C-size code 10..110 of a line from its smaller and larger caliper, the
// saturation values of the calipers that hold them, and the reduction and
// gauge limits l1 = bs + cbsmin, l2 = bs + cbsmax.
int csize_code(float cmin, float cmax, float satmin, float satmax, float l1, float l2);
// DC flag: 1 when abs(c1 - c2) is at least cdiff (or not a number), else 0.
int dc_flag(float c1, float c2, float cdiff);
// RB flag: 1 when rbcmax, already reduced into [0, 180), lies in [lo, hi].
int rb_flag(float rbcmax, float lo, float hi);
// The computing step before a plot: AzCmax into its window, the depth
// window into the row range, then the C-size code, DC and RB flags of every
// line of the range, with a report; clears the update flag. False when the
// depth window gives no row range: the plot is skipped, the flag stays set.
bool compute_sample_codes(LogCall& call);

// --- Log page -------------------------------------------------------------------------

// The page of a plot command, before its tracks: the depth axis and the
// AzCmax axes set to the windows of the borehole parameters, then the run
// stamp, the data stamp and the parameter lines. Nothing without a known
// type.
void draw_log_page(const LogCall& call, int nfwd, int ncen);
// The parameter lines of the plot stamp of a command (50 characters each, at
// most 4): the depth window, then the interval count of the rotation
// commands, or the borehole parameters of the test and category commands.
std::vector<std::string> stamp_parameter_lines(const LogCall& call, int nfwd, int ncen);

// --- Full data output --------------------------------------------------------

// Command 500: every data line and variable of the loaded data, AzCmax as
// held, into a file named after the data file (full header, tab layout),
// through the column writer's menu.
void write_full_output();

// --- Track dispatch -------------------------------------------------------------

// The track routines, in the order in which a page draws them.
enum class Track {
  Data,             // log_dat_plot3
  P1az,             // log_p1az_plot
  Rotation,         // log_rot_plot
  CsizeCouples,     // log_azcm_11cdcat_plot2
  EightCategories,  // log_azcm_8hgcat_plot
  SevenCategories,  // log_azcm_7hgcat_plot
  CaliperTests,     // log_azcm_tst_plot
  SelectedData,     // log_azcm_select_plot
};
// The routines the command of the call passes through, in calling order.
std::vector<Track> track_chain(const LogCall& call);
// Hands the command to each routine of its chain.
void dispatch_tracks(const LogCall& call, int nfwd, int ncen);

// --- Track frame -----------------------------------------------------------------

// Frames one log track: the label becomes the label of x axis ix; box 1
// takes x axis ix, y axis iy (the depth axis) and the long sides of iside
// (1 depth scale left, 2 right, 3 both, 4 neither; any other code keeps the
// stored sides); subplot isub becomes current with a user window spanning
// the two axes, depth growing downward; unless iside is 0 the frame is
// drawn. A bad axis number is reported by the axis store and replaced
// there (x by 1, y by 2).
void slogbox(int isub, int ix, int iy, int iside, const std::string& label);

// --- Category tracks -------------------------------------------------------------

// One category of a classification log, as the log's table gives it.
struct Category {
  int isub = 0;             // subplot of its track
  int iside = 4;            // annotated side of the frame, as for slogbox
  std::string label;        // label of the AzCmax axis (14) of its track
  std::string short_label;  // 3 characters, blank-padded
  std::string long_label;   // 45 characters, blank-padded
  int code = 0;             // the code its data lines carry in the key column
};
// The markers of a category drawn into a frame shared with other categories.
struct CategoryMarkers {
  int colour = 0;   // line colour
  int type = 0;     // marker type
  float size = 0;   // marker size, cm
};

// Frames a track of x axis ix against depth (axis 1) in subplot isub with
// its label and side code, through slogbox. False, after a warning frame
// of routine id naming the track by its title, when the window has no
// width or height: the track is then skipped.
bool frame_track(const RoutineId& id, const std::string& title, int isub, int ix, int iside, const std::string& label);
// Picks the lines i1..i1+n-1 whose key column holds value, packing their
// AzCmax and depth into the work columns 10 and 11 of RWD1 from line i1
// on; writes on the console a block of the title lines with the numbers of
// lines tested and retained; and marks each retained line at its AzCmax
// and depth in the current subplot: with the marker attributes in force,
// or with own set just before the markers.
void mark_key_lines(const std::vector<std::string>& titles, int key, int value, int i1, int n,
                    const CategoryMarkers* own = nullptr);

// The same for a category: its track on the AzCmax axis 14, its short and
// long label as the block's titles, its code as the key value.
bool frame_category_track(const RoutineId& id, const Category& category);
void mark_category(const Category& category, int key, int i1, int n, const CategoryMarkers* own = nullptr);

// --- Track routines ---------------------------------------------------------------
// Each draws the tracks of the commands that are its own over lines i1..i2
// and nothing for any other number.

// Data tracks and the cross plot.
void log_dat_plot3(int i1, int i2, bool ltyp, bool lC12, bool lAz, bool lRB, int cmd);
// Pad-1 azimuth tracks.
void log_p1az_plot(int i1, int i2, int cmd);
// Rotation-rate tracks over nfwd forward and ncen centred intervals.
void log_rot_plot(int i1, int i2, int nfwd, int ncen, int cmd);
// C-size couple logs (icsize: code column of the C-size code).
void log_azcm_11cdcat_plot2(int icsize, int i1, int i2, int n, int cmd);
// Eight-category logs (code columns of the category, C-size code, DC and RB flags).
void log_azcm_8hgcat_plot(int icat, int icsize, int idc, int irb, int i1, int i2, int n, int cmd);
// Seven-category logs.
void log_azcm_7hgcat_plot(int icat, int icsize, int idc, int irb, int i1, int i2, int n, int cmd);
// Caliper test tracks (JCC: data columns of C1 and C2; lrb: the type has RB).
void log_azcm_tst_plot(int iflag, int icsize, int idc, int irb, int i1, int i2, int n, const FArray<int, 1, 2>& JCC,
                       bool lrb, int cmd);
// AzCmax of the selected-data files.
void log_azcm_select_plot();

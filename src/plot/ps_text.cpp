// Texts in the PostScript plot file.
#include <cmath>
#include <string>

#include "console/format.h"
#include "console/numtext.h"
#include "console/restrict_warning.h"
#include "console/textlen.h"
#include "console/units.h"
#include "math/math.h"
#include "plot/attributes.h"
#include "plot/postscript.h"

namespace {

// The largest text height, in points, whose font line can be written.
constexpr float kLargestTextSize = 1.0e9f;
// The largest angle magnitude the rotate line can hold (f7.2).
constexpr float kLargestAngle = 9999.99f;

// The font of the text: the current font, or Helvetica while none has
// been set.
std::string font_name() {
  int font = psparams_90.IFONT;
  if (font < 1 || font > 16) font = 1;
  return trimmed(psparams_90.FONTS(font));
}

// The text as it goes between the parentheses of a PostScript string:
// "(", ")" and a backslash preceded by a backslash, bytes outside printable ASCII
// as three-digit octal escapes, so that any title gives a valid file.
std::string psstring(const std::string& text) {
  std::string out;
  for (char ch : text) {
    auto byte = static_cast<unsigned char>(ch);
    if (ch == '(' || ch == ')' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 32 || byte > 126) {
      out += '\\';
      out += static_cast<char>('0' + (byte >> 6));
      out += static_cast<char>('0' + ((byte >> 3) & 7));
      out += static_cast<char>('0' + (byte & 7));
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace

// The justification code's magnitude a chooses the reference point: a / 4
// lowers the baseline by none, half or the whole text size, across the
// text's direction; a mod 4 starts (0, 1), centres (2) or ends (3) the text
// at the point. A negative code shows the text without its leading and
// trailing blanks. A text at a point, angle or size that is not finite is
// left out; an angle too large for the rotate line turns by its remainder
// of 360 degrees, which is the same turn.
void PostScriptDevice::text(float x, float y, const std::string& text) {
  float size = psparams_90.TEXTSIZE;
  float angle = plt2blk.ATEXT;
  if (std::fabs(angle) > kLargestAngle) angle = std::fmod(angle, 360.0f);
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(angle) || !(std::fabs(size) < kLargestTextSize))
    return;
  int u = psparams_90.IUPLOT;
  int a = std::abs(plt2blk.IJUSTTEXT);
  std::string shown = plt2blk.IJUSTTEXT < 0 ? trimmed(text) : text;

  int v = a / 4;
  if (v == 0) {
    psmoveto(x, y, 0);
  } else {
    float d = 0.5f * size * static_cast<float>(v);
    float t = rad(angle);
    float xm = x + d * std::sin(t);
    float ym = y - d * std::cos(t);
    psmoveto(xm, ym, 0);
  }
  if (angle != 0.0f) write_fmt(u, "(f7.2,1x,a)", {angle, "rotate"});
  unit_write_line(u, intg2str(static_cast<int>(size), 11) + " " + font_name() + " findfont exch scalefont setfont");
  psrgbcolor(3);

  int h = a % 4;
  // GCC 12 wrongly warns of an overlap here (see console/restrict_warning.h).
  BEGIN_NO_WRONG_RESTRICT_WARNING
  if (h <= 1) {
    unit_write_line(u, "(" + psstring(shown) + ") show");
  } else {
    unit_write_line(u, "(" + psstring(shown) + ")");
    write_fmt(u, "(a,1x,i2,1x,a)", {"dup stringwidth pop", h - 4, "div 0 rmoveto"});
    unit_write_line(u, "show");
  }
  END_NO_WRONG_RESTRICT_WARNING
  if (angle != 0.0f) write_fmt(u, "(f7.2,1x,a)", {-angle, "rotate"});
}

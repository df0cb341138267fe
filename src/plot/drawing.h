#pragma once
// Drawing in user units of the current subplot and in centimetres on the
// page: polylines, polygons, markers and texts. Each routine converts its
// points to device units and hands them to the plot device
// (plot/device.h) with the current attributes (plot/attributes.h).
// Polylines and polygons of any length pass through the 501-point plot
// buffer in chunks that share one point; a polygon of more than 501
// vertices is drawn as several polygons, each cut announced by a warning.
#include <string>

// An open polyline through n points in user units of the current subplot.
void usline(const float* x, const float* y, int n);
// An open polyline through n points in centimetres on the page.
void cmline(const float* x, const float* y, int n);
// A closed polygon through n points in user units, filled by the current
// fill style.
void uspolygon(const float* x, const float* y, int n);
// The current marker, of the current size, centred on each of n points in
// user units; a negative marker code asks for a filled marker.
void ussymbol(const float* x, const float* y, int n);
// A text at a point given in centimetres on the page.
void cmtext2(float x, float y, const std::string& text);
// A text at a point given in user units of the current subplot.
void ustext2(float x, float y, const std::string& text);
// The line style of the attribute menu: the device has no line styles, so
// it does nothing.
void slinestyle(int style, int inter);
// Copies the next chunk of the source points, from index is (1-based) on,
// into the destination, at most nbmax points; nb receives the number
// copied and is the index of the last point copied, so the next chunk
// begins with it. A start beyond nx is reported in an error frame and
// nothing is copied (nb and is untouched).
void buffer2(float* xbuf, float* ybuf, int nbmax, int& nb, const float* x, const float* y, int nx, int& is);

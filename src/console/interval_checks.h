#pragma once
// Checks that a value lies in the closed interval [vmin, vmax]. A value
// inside passes silently with ierr 0. A value outside is reported in a
// frame naming the caller (subname), the value's label (name), the value
// and the interval; ierr is 1 below vmin, 2 above vmax.
//
// gravity chooses the report: 0 a warning, 1 an error, 2 to 4 an error
// closed with severity 0 to 2 (resume question, stop question, stop); 10
// to 14 the same, and the value is set to the violated bound. Any other
// gravity is itself reported and then acts as 3. The caller orders the
// bounds.
#include <string>

void cinvin3(int& v, int vmin, int vmax, const std::string& name, const std::string& subname, int gravity,
             int& ierr);
void crevin3(float& v, float vmin, float vmax, const std::string& name, const std::string& subname, int gravity,
             int& ierr);

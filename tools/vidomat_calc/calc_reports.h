// What vidomat-calc prints after the actions: the fields as the dialog shows them, the
// JSON object, or the calculation step by step. All UTF-8.
#ifndef VIDOMAT_TOOLS_VIDOMAT_CALC_CALC_REPORTS_H
#define VIDOMAT_TOOLS_VIDOMAT_CALC_CALC_REPORTS_H

#include "tools/vidomat_calc/calc_options.h"

#include <string>

// Whether it fits: with an entered video rate, the resulting data amount is at most the
// max. data amount; otherwise some video rate is left after audio and overheads.
bool calculation_fits(bool video_entered);

// One line per field: its label, its text and its unit.
std::string fields_report();
// One quantity as a bare integer in its base unit, with a line break.
std::string value_report(CalcValue value);

// Why it does not fit, and by how much, in one line for standard error (without the
// program's name and the line break).
std::string does_not_fit_reason(bool video_entered);

// The summary in base units, then "fields" and "state" as the scenario snapshot has them.
std::string json_report(bool fits);

#endif

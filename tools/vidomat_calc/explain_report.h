// The calculation step by step with exact integers and units, so that a user can check
// every step by hand: the budget from the max. data amount to the video rate, and the
// way back from the rates as shown to the resulting data amount.
#ifndef VIDOMAT_TOOLS_VIDOMAT_CALC_EXPLAIN_REPORT_H
#define VIDOMAT_TOOLS_VIDOMAT_CALC_EXPLAIN_REPORT_H

#include "tools/vidomat_calc/calc_files.h"

#include <cstdint>
#include <string>

// What is left for audio and video, per second, as the calculation divides it out.
struct VideoBudget {
    bool negative;       // reserve and overheads take more than the max. data amount
    uint64_t over_bits;  // when negative: by how much
    uint64_t per_second; // otherwise: for audio and video per second (0 for length 0 s)
    uint64_t total;      // the same, at most 4 294 967 295 b/s
    uint64_t for_video;  // what the audio rate leaves of it, or 0
};
VideoBudget video_budget();

// Digits grouped in threes by a space, as the dialog writes them.
std::string grouped(uint64_t value);

// With what was read from files (--length-of, --audio-of) first.
std::string explain_report(bool video_entered, bool fits, const CalcFiles& files);

#endif

// The options as a user's actions on the running calculator, in a fixed order: output
// format, medium, max. data amount, length, audio, reserve, safety margin, video rate,
// units. Each value is checked before it is entered, in the unit in force then.
#ifndef VIDOMAT_TOOLS_VIDOMAT_CALC_CALC_ACTIONS_H
#define VIDOMAT_TOOLS_VIDOMAT_CALC_CALC_ACTIONS_H

#include "tools/vidomat_calc/calc_files.h"
#include "tools/vidomat_calc/calc_options.h"
#include "tools/vidomat_calc/calc_status.h"

// Plays the options on the started calculator, with the length and audio rates read
// from files for --length-of and --audio-of. Errors have status_bad_value.
CalcError play_options(const CalcOptions& options, const CalcFiles& files);

// Every medium the medium field accepts, in UTF-8, with its capacity in bits, as the
// list of the format "frei" offers them. It chooses that format and each medium in turn:
// for when the calculation is over.
struct MediumPreset {
    std::string name;
    uint64_t capacity_bits;
};
std::vector<MediumPreset> every_medium();

// A note for standard error when the --max-size value is a medium's size in a unit with a
// binary prefix ("4,7 GB": 4,7 × 1024³ bytes, while the medium "4,7 GB" means 4,7 × 1000³
// bytes and holds 4 703 000 000); "" otherwise. After the calculation: it uses
// every_medium().
std::string max_size_note(const std::string& max_size);

#endif

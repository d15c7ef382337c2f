/*
 * Runs one vidomat-calc invocation. It parses the options and answers help or version at once.
 * Otherwise it reads the files the options name, starts the calculator with the settings, plays
 * the options as actions and prints the one report the output option picks. The status is the
 * error's own when parsing, reading, starting, playing or writing fails; otherwise it is
 * status_fits or status_does_not_fit. Messages for standard error come only after the report is
 * flushed, the max-size note last.
 */
#include "tools/vidomat_calc/calc_run.h"

#include "tools/vidomat_calc/calc_actions.h"
#include "tools/vidomat_calc/calc_files.h"
#include "tools/vidomat_calc/calc_options.h"
#include "tools/vidomat_calc/calc_reports.h"
#include "tools/vidomat_calc/calculator_start.h"
#include "tools/vidomat_calc/explain_report.h"
#include "tools/vidomat_calc/help_text.h"

#include <string>

namespace {

// Returns the error's status so that callers can end with `return fail(...)`.
int fail(const CalcError& error, std::FILE* err) {
    std::fprintf(err, "vidomat-calc: %s\n", error.message.c_str());
    return error.status;
}

void print(const std::string& text, std::FILE* out) {
    std::fwrite(text.data(), 1, text.size(), out);
}

} // namespace

int run_calc(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
    CalcOptions options;
    CalcError error = parse_options(argc, argv, options);
    // failed() looks only at the message, so an error with an empty message counts as none.
    if (failed(error)) {
        return fail(error, err);
    }
    // Help wins when both are asked for, and neither reads any file.
    if (options.help || options.version) {
        print(options.help ? calc_help_text : calc_version_text, out);
        return status_fits;
    }
    // The files first: a file that cannot be read stops the run before the first action.
    CalcFiles files;
    error = read_option_files(options, files);
    if (!failed(error)) {
        error = start_with_settings(options.settings);
    }
    if (!failed(error)) {
        error = play_options(options, files);
    }
    if (failed(error)) {
        return fail(error, err);
    }
    // An entered video rate changes the fit test and the last step of the explanation.
    const bool video_entered = options.video.has_value();
    const bool fits = calculation_fits(video_entered);
    if (options.output == output_json) {
        print(json_report(fits), out);
    } else if (options.output == output_explain) {
        print(explain_report(video_entered, fits, files), out);
    } else if (options.output == output_value) {
        print(value_report(options.value), out);
    } else {
        print(fields_report(), out);
    }
    // Checks both the flush and the stream's error flag, since an earlier fwrite may have failed
    // without the flush failing.
    if (std::fflush(out) != 0 || std::ferror(out) != 0) {
        // Neither "fits" nor "does not fit" may stand for output that never arrived.
        return fail(CalcError{status_output_failed, "die Ausgabe konnte nicht geschrieben werden"},
                    err);
    }
    if (!fits) {
        std::fprintf(err, "vidomat-calc: %s\n", does_not_fit_reason(video_entered).c_str());
    }
    // Last: finding the note takes the calculator through every medium.
    const std::string note = options.max_size ? max_size_note(*options.max_size) : "";
    if (!note.empty()) {
        std::fprintf(err, "vidomat-calc: %s\n", note.c_str());
    }
    return fits ? status_fits : status_does_not_fit;
}

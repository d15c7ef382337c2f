/*
 * Parses the command line into CalcOptions, keeping each value as written. Single-value options
 * are found through a table of member pointers and may appear once; list options append each time;
 * --json, --explain and --value all set the one output field, and --help and --version are plain
 * flags. The rule that at most one of --frames, --time and --length-of is given is checked only
 * after the last argument.
 */
#include "tools/vidomat_calc/calc_options.h"

#include <iterator>

namespace {

struct ValueOption {
    const char* name;
    std::optional<std::string> CalcOptions::*value;
};

// --value has no member: its null pointer sends the value to set_value instead of storing it.
const ValueOption value_options[] = {
    {"--format", &CalcOptions::format},
    {"--medium", &CalcOptions::medium},
    {"--max-size", &CalcOptions::max_size},
    {"--frames", &CalcOptions::frames},
    {"--time", &CalcOptions::time},
    {"--length-of", &CalcOptions::length_of},
    {"--reserve", &CalcOptions::reserve},
    {"--margin", &CalcOptions::margin},
    {"--video", &CalcOptions::video},
    {"--video-unit", &CalcOptions::video_unit},
    {"--result-unit", &CalcOptions::result_unit},
    {"--settings", &CalcOptions::settings},
    {"--value", nullptr},
};

// Options that may be given more than once, each time adding one more value.
struct ListOption {
    const char* name;
    std::vector<std::string> CalcOptions::*values;
};

const ListOption list_options[] = {
    {"--audio", &CalcOptions::audio},
    {"--audio-of", &CalcOptions::audio_of},
};

CalcError usage(const std::string& problem) {
    return CalcError{status_usage, problem + " (vidomat-calc --help zeigt alle Optionen)"};
}

// Sets an output option; false when another one is set already.
bool set_output(CalcOptions& options, CalcOutput output) {
    // output_fields is the value before any output option, so the same output given twice passes:
    // --json --json leaves output_json.
    if (options.output != output_fields && options.output != output) {
        return false;
    }
    options.output = output;
    return true;
}

// The --value name, as the output it selects.
CalcError set_value(CalcOptions& options, const std::string& name) {
    // Checked before the name, so a second --value reports the repetition rather than a conflict
    // with itself.
    if (options.output == output_value) {
        return usage("--value ist mehrfach angegeben");
    }
    std::string names;
    for (uint32_t value = 0; value < value_count; ++value) {
        if (name == calc_value_names[value]) {
            if (!set_output(options, output_value)) {
                return usage("--value, --json und --explain schließen einander aus");
            }
            options.value = static_cast<CalcValue>(value);
            return no_error();
        }
        // The names are collected while scanning, so the message lists all of them exactly when
        // nothing matched.
        names += std::string(value == 0 ? "" : ", ") + calc_value_names[value];
    }
    return usage("--value: „" + name + "“ ist keine Größe; angeboten werden " + names);
}

} // namespace

const char* const calc_value_names[value_count] = {"video-rate",   "audio-rate", "result-size",
                                                   "max-size",     "reserve",    "length-seconds",
                                                   "length-frames"};

CalcError parse_options(int argc, const char* const* argv, CalcOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        // A value after "=" counts only when the argument starts with "--": "--time=1:30" is
        // attached, while "x=1" keeps the name "x" and fails as an unexpected argument.
        const bool attached = equals != std::string::npos && argument.compare(0, 2, "--") == 0;
        // "--json=1" is attached, so it skips these flags and then fails as an unknown option,
        // since neither table holds "--json".
        if (!attached && (name == "--json" || name == "--explain")) {
            if (!set_output(options, name == "--json" ? output_json : output_explain)) {
                return usage(options.output == output_value
                                 ? "--value, --json und --explain schließen einander aus"
                                 : "--json und --explain schließen einander aus");
            }
            continue;
        }
        if (!attached && (name == "--help" || name == "--version")) {
            (name == "--help" ? options.help : options.version) = true;
            continue;
        }
        const ValueOption* option = nullptr;
        for (const ValueOption& candidate : value_options) {
            // Every candidate is compared and the last match kept; the names in each table are
            // distinct, so at most one matches.
            option = name == candidate.name ? &candidate : option;
        }
        const ListOption* list = nullptr;
        for (const ListOption& candidate : list_options) {
            list = name == candidate.name ? &candidate : list;
        }
        if (option == nullptr && list == nullptr) {
            return usage(argument.compare(0, 1, "-") == 0
                             ? "unbekannte Option „" + argument + "“"
                             : "unerwartetes Argument „" + argument + "“");
        }
        if (!attached && i + 1 >= argc) {
            return usage("zu " + name + " fehlt der Wert");
        }
        // The next argument is taken whatever it looks like, so "--video --json" gives --video the
        // value "--json".
        const std::string value = attached ? argument.substr(equals + 1) : argv[++i];
        if (list != nullptr) {
            (options.*list->values).push_back(value);
        } else if (option->value == nullptr) {
            const CalcError error = set_value(options, value);
            if (failed(error)) {
                return error;
            }
        } else if ((options.*option->value).has_value()) {
            return usage(name + " ist mehrfach angegeben");
        } else {
            options.*option->value = value;
        }
    }
    if ((options.frames ? 1 : 0) + (options.time ? 1 : 0) + (options.length_of ? 1 : 0) > 1) {
        return usage("--frames, --time und --length-of schließen einander aus");
    }
    return no_error();
}

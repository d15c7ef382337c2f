#include "tools/vidomat_calc/calc_actions.h"

#include "tools/vidomat_calc/explain_report.h"

#include "engine/calculator_state.h"
#include "engine/field_conversion.h"
#include "platform/shared/text_encoding.h"
#include "tools/vidomat_calc/value_check.h"
#include "tools/vidomat_calc/value_text.h"
#include "tools/vidomat_script/driven_dialog.h"

namespace {

const char* const value_help =
    "erwartet wird eine Zahl wie 224000, 224 000 oder 218,75, wahlweise mit einer Einheit: "
    "B, KB, MB, GB (Bytes) oder b, Kb, Mb, Gb (Bits), auch KiB, MiB, GiB, Kib, Mib, Gib";

CalcError bad_value(const char* option, const std::string& value, const std::string& problem) {
    return CalcError{status_bad_value, std::string(option) + ": „" + value + "“: " + problem};
}

// Pastes the text into a field, as a user does, and confirms it with Enter.
void enter(uint32_t field, const std::string& text) {
    driven_paste(field, text);
    driven_key_enter();
}

// Clicks the quantity's Bytes or Bits button and chooses the unit in its selector, even
// when that unit is shown already.
void set_unit(Quantity quantity, Unit unit) {
    const QuantityUnit& place = quantity_units[quantity];
    // Rates have "Bits" first, data amounts "Bytes".
    const bool first = place.is_rate ? unit.in_bits : !unit.in_bits;
    driven_click(first ? place.first_radio : place.second_radio);
    driven_choose(place.selector, unit_name(unit));
}

// The unit the quantity's field shows now.
Unit unit_in_force(Quantity quantity) {
    return Unit{quantity_in_bits(quantity), quantity_prefix(quantity)};
}

// A data amount or rate as written: its unit (the one given, else the one in force),
// the text to paste and the number as read, checked in that unit. With `choose_unit` a
// given unit is set in the dialog first.
CalcError prepare_quantity(const char* option, const std::string& value, Quantity quantity,
                           bool choose_unit, std::string& field_text, MixedNumber& read,
                           Unit& unit) {
    ValueText text;
    const ValueSyntax syntax = split_value(value, text);
    if (syntax == value_not_a_number) {
        return bad_value(option, value, value_help);
    }
    if (syntax == value_unknown_unit) {
        return bad_value(option, value, "keine bekannte Einheit; " + std::string(value_help));
    }
    if (text.has_unit && choose_unit) {
        set_unit(quantity, text.unit);
    }
    unit = text.has_unit ? text.unit : unit_in_force(quantity);
    field_text = field_text_of(text.number);
    std::string problem = check_decimal(field_text, read);
    if (problem.empty()) {
        problem = quantity_units[quantity].is_rate ? check_rate_range(read, unit)
                                                   : check_amount_range(read, unit);
    }
    return problem.empty() ? no_error() : bad_value(option, value, problem);
}

CalcError enter_quantity(const char* option, const std::string& value, Quantity quantity) {
    std::string field_text;
    MixedNumber read{};
    Unit unit{};
    const CalcError error = prepare_quantity(option, value, quantity, true, field_text, read, unit);
    if (!failed(error)) {
        enter(quantity_units[quantity].value_field, field_text);
    }
    return error;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string lower_case(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

// Format names in any case: the dialog shows "DVD" and "frei".
CalcError choose_format(const std::string& format) {
    const std::string name = lower_case(format);
    if (name != "dvd" && name != "frei") {
        return bad_value("--format", format,
                         "angeboten werden dvd und frei (VCD und SVCD wählt der Dialog nicht)");
    }
    driven_click(name == "dvd" ? radio_dvd : radio_free);
    return no_error();
}

bool list_holds(uint32_t id, const std::string& text) {
    for (uint32_t i = 0; i < driven_list_count(id); ++i) {
        if (driven_list_item(id, i) == text) {
            return true;
        }
    }
    return false;
}

// A medium's name as the list writes it, when it begins with the number: a decimal point
// becomes the decimal comma, and the unit gets its space ("4.7GB" is "4,7 GB"). The rest
// stays as written.
std::string medium_as_listed(const std::string& medium) {
    size_t at = 0;
    while (at < medium.size() && is_digit(medium[at])) {
        ++at;
    }
    if (at == 0) {
        return medium;
    }
    std::string out = medium.substr(0, at);
    if (at + 1 < medium.size() && (medium[at] == '.' || medium[at] == ',') &&
        is_digit(medium[at + 1])) {
        out += ',';
        for (++at; at < medium.size() && is_digit(medium[at]); ++at) {
            out += medium[at];
        }
    }
    if (at < medium.size() && is_letter(medium[at])) {
        out += ' ';
    }
    return out + medium.substr(at);
}

CalcError choose_medium(const std::string& medium) {
    const std::string text = utf8_to_windows1252(medium_as_listed(medium));
    if (list_holds(field_medium, text)) {
        driven_choose(field_medium, text);
    } else {
        enter(field_medium, text);
    }
    if (!driven_field_text(field_medium).empty()) {
        return no_error();
    }
    // The run ends with this error: the calculator may show the list of every medium.
    std::string media;
    for (const MediumPreset& preset : every_medium()) {
        media += (media.empty() ? "" : ", ") + preset.name;
    }
    return bad_value("--medium", medium, "kein bekanntes Medium; angeboten werden " + media);
}

CalcError enter_length(const CalcOptions& options, const CalcFiles& files) {
    if (files.length) {
        // The whole frames, entered as --frames enters them.
        const std::string frames = std::to_string(files.length->frames);
        const std::string problem = check_frames(frames);
        if (!problem.empty()) {
            return bad_value("--length-of", files.length->path, frames + " Frames: " + problem);
        }
        driven_click(radio_frames);
        enter(field_length, frames);
        return no_error();
    }
    const bool frames = options.frames.has_value();
    const std::string& value = frames ? *options.frames : *options.time;
    const std::string problem = frames ? check_frames(value) : check_time(value);
    if (!problem.empty()) {
        return bad_value(frames ? "--frames" : "--time", value, problem);
    }
    driven_click(frames ? radio_frames : radio_time);
    enter(field_length, value);
    return no_error();
}

// Several audio tracks, or tracks from files: each rate read as the audio field reads
// it in its unit, the files' rates in bits per second, the sum entered in bits per second.
CalcError enter_audio_tracks(const std::vector<std::string>& tracks,
                             const std::vector<FileAudio>& file_tracks) {
    uint64_t sum = 0;
    for (const FileAudio& track : file_tracks) {
        // Each rate below 2^32: no sum of them can wrap.
        if (track.stream.bit_rate > max_uint32) {
            return bad_value("--audio-of", track.path,
                             "die Audiospur " + std::to_string(track.stream.index) + " hat " +
                                 std::to_string(track.stream.bit_rate) +
                                 " b/s, mehr als 4 294 967 295 b/s");
        }
        sum += track.stream.bit_rate;
    }
    for (const std::string& track : tracks) {
        std::string field_text;
        MixedNumber read{};
        Unit unit{};
        const CalcError error =
            prepare_quantity("--audio", track, quantity_audio, false, field_text, read, unit);
        if (failed(error)) {
            return error;
        }
        sum += scale_rate_display(!unit.in_bits, unit.prefix, read);
    }
    if (sum > max_uint32) {
        return CalcError{status_bad_value, std::string(tracks.empty() ? "--audio-of" : "--audio") +
                                               ": die Summe der Audio-Datenraten, " +
                                               std::to_string(sum) +
                                               " b/s, ist größer als 4 294 967 295 b/s"};
    }
    set_unit(quantity_audio, Unit{true, 0});
    enter(field_audio_rate, std::to_string(sum));
    return no_error();
}

CalcError enter_margin(const std::string& margin) {
    if (!is_number_text(margin, true)) {
        return bad_value("--margin", margin, "erwartet wird eine Zahl von Prozent wie 0,09 oder 5");
    }
    const std::string field_text = field_text_of(margin);
    MixedNumber read{};
    std::string problem = check_decimal(field_text, read);
    if (problem.empty() && read.whole >= 100) {
        problem = "die Sicherheitsreserve muss unter 100 % liegen";
    }
    if (!problem.empty()) {
        return bad_value("--margin", margin, problem);
    }
    enter(field_margin, field_text);
    return no_error();
}

CalcError set_unit_option(const char* option, const std::string& name, Quantity quantity) {
    Unit unit{};
    if (!parse_unit(name, unit)) {
        return bad_value(option, name,
                         "keine Einheit; angeboten werden B, KB, MB, GB, b, Kb, Mb und Gb (auch "
                         "KiB, MiB, GiB, Kib, Mib, Gib)");
    }
    set_unit(quantity, unit);
    return no_error();
}

} // namespace

CalcError play_options(const CalcOptions& options, const CalcFiles& files) {
    CalcError error = no_error();
    if (options.format) {
        error = choose_format(*options.format);
    }
    if (!failed(error) && options.medium) {
        error = choose_medium(*options.medium);
    }
    if (!failed(error) && options.max_size) {
        error = enter_quantity("--max-size", *options.max_size, quantity_max_size);
    }
    const bool length_entered = options.frames || options.time || files.length;
    if (!failed(error) && length_entered) {
        error = enter_length(options, files);
    }
    if (!failed(error) && options.audio.size() == 1 && files.audio.empty()) {
        error = enter_quantity("--audio", options.audio[0], quantity_audio);
    } else if (!failed(error) && options.audio.size() + files.audio.size() > 0) {
        error = enter_audio_tracks(options.audio, files.audio);
    }
    if (!failed(error) && options.reserve) {
        error = enter_quantity("--reserve", *options.reserve, quantity_reserve);
    }
    if (!failed(error) && options.margin) {
        error = enter_margin(*options.margin);
    }
    if (!failed(error) && options.video) {
        error = enter_quantity("--video", *options.video, quantity_video);
    }
    if (!failed(error) && options.video_unit) {
        error = set_unit_option("--video-unit", *options.video_unit, quantity_video);
    }
    if (!failed(error) && options.result_unit) {
        error = set_unit_option("--result-unit", *options.result_unit, quantity_result);
    }
    // A length below 12 frames is 0 seconds, from which the dialog derives no video rate:
    // it would go on showing the one it had.
    if (!failed(error) && !options.video && length_entered && calc.length_seconds == 0) {
        error = bad_value(files.length     ? "--length-of"
                          : options.frames ? "--frames"
                                           : "--time",
                          files.length     ? files.length->path
                          : options.frames ? *options.frames
                                           : *options.time,
                          "eine Länge unter einer Sekunde (weniger als 12 Frames) ergibt keine "
                          "Video-Datenrate");
    }
    return error;
}

std::vector<MediumPreset> every_medium() {
    // The list of the format "frei" holds the media of every other format. It is filled
    // when the format is chosen; a format of "frei" set by an entry may show another list.
    driven_click(radio_dvd);
    driven_click(radio_free);
    std::vector<MediumPreset> media;
    for (uint32_t i = 0; i < driven_list_count(field_medium); ++i) {
        const std::string name = driven_list_item(field_medium, i);
        driven_choose(field_medium, name);
        media.push_back(MediumPreset{windows1252_to_utf8(name), calc.max_size_bits});
    }
    return media;
}

namespace {

// A number (digits with group spaces, decimals after ',' or '.') times 1000^prefix, as a
// canonical decimal text: no group spaces, no leading zeros, no trailing decimal zeros.
std::string decimal_times_thousands(const std::string& number, uint32_t prefix) {
    std::string whole;
    std::string fraction;
    bool in_fraction = false;
    for (const char c : number) {
        if (c == ',' || c == '.') {
            in_fraction = true;
        } else if (c != ' ') {
            (in_fraction ? fraction : whole) += c;
        }
    }
    const size_t shift = 3 * static_cast<size_t>(prefix);
    fraction.resize(fraction.size() > shift ? fraction.size() : shift, '0');
    whole += fraction.substr(0, shift);
    fraction.erase(0, shift);
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return (whole.empty() ? "0" : whole) + (fraction.empty() ? "" : "." + fraction);
}

const char* const powers[4] = {"", "", "²", "³"};

} // namespace

std::string max_size_note(const std::string& max_size) {
    ValueText text;
    if (split_value(max_size, text) != value_ok || !text.has_unit || text.unit.in_bits ||
        text.unit.prefix == 0) {
        return "";
    }
    const uint64_t asked_bytes = calc.max_size_bits / 8;
    const std::string asked = decimal_times_thousands(text.number, text.unit.prefix);
    for (const MediumPreset& medium : every_medium()) {
        // The medium's name begins with its size in decimal units: "4,7 GB", "700 MB / ...".
        ValueText size;
        const size_t end = medium.name.find(' ', medium.name.find(' ') + 1);
        if (split_value(medium.name.substr(0, end), size) != value_ok || !size.has_unit ||
            size.unit.in_bits || decimal_times_thousands(size.number, size.unit.prefix) != asked) {
            continue;
        }
        const std::string unit = unit_name(text.unit);
        const std::string power = powers[text.unit.prefix];
        return "Hinweis: --max-size „" + max_size + "“ rechnet mit 1 " + unit + " = 1024" + power +
               " B und ergibt " + grouped(asked_bytes) + " B; das Medium „" + medium.name +
               "“ meint 1 " + unit_name(size.unit) + " = 1000" + powers[size.unit.prefix] +
               " B und fasst " + grouped(medium.capacity_bits / 8) + " B: dafür --medium \"" +
               medium.name + "\"";
    }
    return "";
}

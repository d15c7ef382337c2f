/*
 * Turns the calculator state after the actions into the outputs: one labelled line per dialog
 * field, a JSON object, a single value, and the reason a calculation does not fit. The field lines
 * read the dialog texts and radio buttons, converted from Windows-1252 to UTF-8; the JSON and
 * value outputs read the calc state directly. does_not_fit_reason assumes calculation_fits
 * returned false: with an entered video rate it subtracts the max. size from the result size.
 */
#include "tools/vidomat_calc/calc_reports.h"

#include "engine/calculator_state.h"
#include "platform/shared/text_encoding.h"
#include "tools/vidomat_calc/explain_report.h"
#include "tools/vidomat_script/driven_dialog.h"
#include "tools/vidomat_script/snapshot.h"

namespace {

std::string shown(uint32_t id) {
    return windows1252_to_utf8(driven_field_text(id));
}

std::string format_name() {
    const uint32_t radios[] = {radio_dvd, radio_vcd, radio_svcd, radio_free};
    const char* const names[] = {"DVD", "VCD", "SVCD", "frei"};
    // The first checked radio names the format; with none checked the name is empty.
    for (uint32_t i = 0; i < 4; ++i) {
        if (driven_checked(radios[i])) {
            return names[i];
        }
    }
    return "";
}

std::string line(const char* label, const std::string& value, const std::string& unit = "") {
    // An empty unit adds nothing, not even a space: "Sicherheitsreserve (%): 5".
    return std::string(label) + ": " + value + (unit.empty() ? "" : " " + unit) + "\n";
}

std::string json_key(const char* name, uint64_t value) {
    return std::string("\"") + name + "\": " + std::to_string(value) + ", ";
}

} // namespace

bool calculation_fits(bool video_entered) {
    // With an entered video rate the result size must stay within the max. size; otherwise the
    // rate is derived, and the calculation fits only when it came out above 0.
    return video_entered ? calc.result_size_bits <= calc.max_size_bits : calc.video_rate != 0;
}

std::string fields_report() {
    const bool frames = driven_checked(radio_frames);
    std::string out = line("Ausgabeformat", format_name());
    out += line("Medium", shown(field_medium));
    out += line("max. Datenmenge", shown(field_max_size), shown(selector_max_size));
    out += line("Länge", shown(field_length), frames ? "Frames" : "(Std : Min : Sek)");
    out += line("Audio-Datenrate", shown(field_audio_rate), shown(selector_audio) + "/s");
    out += line("reservieren", shown(field_reserve), shown(selector_reserve));
    out += line("Sicherheitsreserve (%)", shown(field_margin));
    out += line("Video-Datenrate", shown(field_video_rate), shown(selector_video) + "/s");
    out += line("resultierende Datenmenge", shown(field_result_size), shown(selector_result));
    return out;
}

std::string json_report(bool fits) {
    // Each json_key ends in ", ", so the fields and state snapshots that follow close the object
    // without a trailing comma.
    std::string out = std::string("{\"fits\": ") + (fits ? "true" : "false") + ", ";
    out += json_key("video_bits_per_second", calc.video_rate_shown);
    out += json_key("audio_bits_per_second", calc.audio_rate_shown);
    out += json_key("result_size_bits", calc.result_size_bits);
    out += json_key("max_size_bits", calc.max_size_bits);
    out += json_key("reserve_bits", calc.reserve_bits);
    out += json_key("length_seconds", calc.length_seconds);
    out += json_key("length_frames", calc.length_frames);
    out += "\"fields\": " + snapshot_fields() + ", \"state\": " + snapshot_state() + "}\n";
    return out;
}

std::string value_report(CalcValue value) {
    // The array follows the CalcValue order, so a new enumerator needs its entry here and its name
    // in calc_value_names.
    const uint64_t values[value_count] = {
        calc.video_rate_shown, calc.audio_rate_shown, calc.result_size_bits, calc.max_size_bits,
        calc.reserve_bits,     calc.length_seconds,   calc.length_frames};
    return std::to_string(values[value]) + "\n";
}

namespace {

// "N bit (M B)", the bytes rounded up: at least that much has to go.
std::string bits_and_bytes(uint64_t bits) {
    // 9 bits give 9 / 8 + 1 = 2 bytes; 16 bits give exactly 2.
    return grouped(bits) + " bit (" + grouped(bits / 8 + (bits % 8 != 0 ? 1 : 0)) + " B)";
}

} // namespace

std::string does_not_fit_reason(bool video_entered) {
    if (video_entered) {
        return "passt nicht: die resultierende Datenmenge übersteigt die max. Datenmenge um " +
               bits_and_bytes(calc.result_size_bits - calc.max_size_bits);
    }
    const VideoBudget budget = video_budget();
    // The cases are tried in turn: reserve and overhead above the max. size, then a zero length,
    // then audio taking all of the rate, and last a rate that the safety factor brings to 0.
    if (budget.negative) {
        return "passt nicht: reservieren und Overhead übersteigen die max. Datenmenge um " +
               bits_and_bytes(budget.over_bits) + "; für Audio und Video bleibt nichts";
    }
    if (calc.length_seconds == 0) {
        return "passt nicht: aus der Länge 0 s folgt keine Video-Datenrate";
    }
    if (budget.for_video == 0) {
        const uint64_t audio = calc.audio_rate;
        return "passt nicht: die Audio-Datenrate " + grouped(audio) + " b/s " +
               (audio > budget.total
                    ? "übersteigt um " + grouped(audio - budget.total) + " b/s die "
                    : "braucht alle ") +
               grouped(budget.total) + " b/s, die je Sekunde für Audio und Video bleiben; für " +
               "Video bleibt nichts";
    }
    return "passt nicht: für Video bleiben " + grouped(budget.for_video) +
           " b/s, nach dem Sicherheitsfaktor 0 b/s";
}

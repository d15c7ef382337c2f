/*
 * Writes the calculation as text from the calculator state `calc`. The text has three parts in
 * this order: what was read from files, the budget down from the max. data amount to the video
 * rate, and the way back from the rates as shown up to the resulting data amount. Every number
 * line goes through step(): an operation sign, the label padded to 46 columns, the number
 * right-aligned in 16, the unit and an optional note. The budget's numbers come from
 * video_budget(), and the same numbers reach callers through the header.
 */
#include "tools/vidomat_calc/explain_report.h"

#include "engine/calculator_state.h"
#include "numbers/mixed_number.h"

namespace {

constexpr size_t label_width = 46;
constexpr size_t number_width = 16;

} // namespace

// Puts a space before each digit that starts a group of three counted from the right: 4703000000
// has 10 digits, so spaces go before indexes 1, 4 and 7, giving "4 703 000 000"; 0 stays "0".
std::string grouped(uint64_t value) {
    const std::string digits = std::to_string(value);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ' ';
        }
        out += digits[i];
    }
    return out;
}

VideoBudget video_budget() {
    VideoBudget budget{};
    // payload_bits is read as signed here: a stored 2^64−5 counts as −5, and 0 − payload_bits then
    // gives over_bits 5.
    if (static_cast<int64_t>(calc.payload_bits) < 0) {
        budget.negative = true;
        budget.over_bits = static_cast<uint64_t>(0) - calc.payload_bits;
        return budget;
    }
    // With length 0 no division happens, so per_second, total and for_video all stay 0.
    if (calc.length_seconds != 0) {
        budget.per_second = mixed_divide_wide(calc.payload_bits, calc.length_seconds).whole;
    }
    // Rates are 32-bit, so a per-second budget of 5 000 000 000 is capped at 4 294 967 295.
    budget.total = budget.per_second > max_uint32 ? max_uint32 : budget.per_second;
    // Subtracts the audio rate only when something is left, so the result is 0 rather than
    // wrapping round.
    budget.for_video = budget.total > calc.audio_rate ? budget.total - calc.audio_rate : 0;
    return budget;
}

namespace {

// Characters, not bytes: the labels hold umlauts.
size_t width(const std::string& text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "Länge", six bytes,
    // is five columns wide.
    size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

std::string padded(const std::string& text, size_t columns, bool right) {
    // Text wider than the column gets no fill and is not cut, so that line simply runs longer.
    const std::string fill(columns > width(text) ? columns - width(text) : 0, ' ');
    return right ? fill + text : text + fill;
}

// "op label ........ number unit  note"
std::string step(const char* operation, const std::string& label, const std::string& number,
                 const char* unit, const std::string& note = "") {
    std::string out = std::string(operation) + " " + padded(label, label_width, false) +
                      padded(number, number_width, true) + " " + unit;
    return out + (note.empty() ? "" : "  " + note) + "\n";
}

std::string factor() {
    return grouped(calc.video_factor_num) + " / " + grouped(calc.video_factor_den);
}

std::string budget(bool video_entered) {
    std::string out = "Datenbudget (ganze Zahlen; jede Division rundet ab):\n";
    out += step(" ", "max. Datenmenge", grouped(calc.max_size_bits), "bit");
    out += step("−", "reservieren", grouped(calc.reserve_bits), "bit");
    out += step("−",
                "Overhead je Frame (" + grouped(calc.length_frames) + " Frames × " +
                    grouped(calc.overhead_per_frame_bits) + " bit)",
                grouped(calc.frames_overhead_bits), "bit");
    out += step("−", "fester Overhead", grouped(calc.fixed_overhead_bits), "bit");
    const VideoBudget numbers = video_budget();
    // When reserve and overheads exceed the max. data amount, nothing is left to divide, and the
    // budget ends at that line.
    if (numbers.negative) {
        out += step("=", "für Audio und Video", "−" + grouped(numbers.over_bits), "bit",
                    "negativ: Video-Datenrate 0");
        return out;
    }
    out += step("=", "für Audio und Video", grouped(calc.payload_bits), "bit");
    if (calc.length_seconds == 0) {
        return out + "  Länge 0 s: daraus folgt keine Video-Datenrate.\n";
    }
    const uint64_t per_second = numbers.per_second;
    const uint64_t total = numbers.total;
    // The note appears only when video_budget() capped the rate, that is when total < per_second.
    out += step("÷", "Länge " + grouped(calc.length_seconds) + " s", grouped(per_second), "b/s",
                total < per_second ? "mehr als 32 bit: 4 294 967 295 b/s" : "");
    out += step("−", "Audio-Datenrate", grouped(calc.audio_rate), "b/s");
    const uint64_t for_video = numbers.for_video;
    out += step("=", "für Video", grouped(for_video), "b/s",
                for_video == 0 ? "nichts bleibt für Video" : "");
    // The explanation does not compute the video rate; it shows calc.video_rate, either as entered
    // or after the safety factor.
    if (video_entered) {
        return out + step(" ", "Video-Datenrate eingegeben", grouped(calc.video_rate), "b/s");
    }
    return out + step("×", "Sicherheitsfaktor " + factor(), grouped(calc.video_rate), "b/s",
                      "= Video-Datenrate");
}

std::string way_back(bool fits) {
    std::string out = "Rückrechnung aus den Raten, wie sie angezeigt werden:\n";
    out += step(" ", "Video-Datenrate wie angezeigt", grouped(calc.video_rate_shown), "b/s");
    // Multiplying by den/num undoes the safety factor the shown video rate carries.
    const uint32_t video =
        mul_div(calc.video_rate_shown, calc.video_factor_den, calc.video_factor_num);
    out += step("÷", "Sicherheitsfaktor " + factor(), grouped(video), "b/s");
    out += step("+", "Audio-Datenrate wie angezeigt", grouped(calc.audio_rate_shown), "b/s");
    // The sum is taken in 64 bits so that two 32-bit rates cannot wrap. 4 000 000 000 + 400 000
    // 000 prints as 4 400 000 000 with the note, while the next step multiplies by the capped 4
    // 294 967 295.
    const uint64_t sum = static_cast<uint64_t>(video) + calc.audio_rate_shown;
    const uint64_t total = sum > max_uint32 ? max_uint32 : sum;
    out += step("=", "zusammen", grouped(sum), "b/s",
                total < sum ? "mehr als 32 bit: 4 294 967 295 b/s" : "");
    out += step("×", "Länge " + grouped(calc.length_seconds) + " s",
                grouped(wide_multiply(calc.length_seconds, static_cast<uint32_t>(total))), "bit");
    out += step("+", "Overhead je Frame", grouped(calc.frames_overhead_bits), "bit");
    out += step("+", "fester Overhead", grouped(calc.fixed_overhead_bits), "bit");
    out += step("+", "reservieren", grouped(calc.reserve_bits), "bit");
    // The resulting data amount is taken from calc, not summed here, so the lines above let a
    // reader check it.
    out += step("=", "resultierende Datenmenge", grouped(calc.result_size_bits), "bit");
    out += step(" ", "max. Datenmenge", grouped(calc.max_size_bits), "bit",
                fits ? "passt" : "passt nicht");
    return out;
}

// The exact duration a file states, in seconds with its six decimals.
std::string seconds_of(uint64_t duration_us) {
    // Pads the microseconds to six digits: 1 000 001 µs gives micros "1" and so "1,000001", and 90
    // 500 000 µs gives "90,500000".
    const std::string micros = std::to_string(duration_us % 1000000);
    return grouped(duration_us / 1000000) + "," + std::string(6 - micros.size(), '0') + micros;
}

std::string from_files(const CalcFiles& files) {
    // With no length file and no audio file, the section, heading included, is left out.
    if (!files.length && files.audio.empty()) {
        return "";
    }
    std::string out = "Aus den Dateien:\n";
    if (files.length) {
        out += "  Länge von „" + files.length->path +
               "“: " + seconds_of(files.length->duration_us) + " s (" +
               grouped(files.length->duration_us) + " µs) = " + grouped(files.length->frames) +
               " Frames (25 je Sekunde, auf ganze Frames aufgerundet)\n";
    }
    for (const FileAudio& track : files.audio) {
        out += "  Audio von „" + track.path + "“, Spur " + std::to_string(track.stream.index) +
               " (" + track.stream.codec + "): " + grouped(track.stream.bit_rate) + " b/s\n";
    }
    return out;
}

} // namespace

std::string explain_report(bool video_entered, bool fits, const CalcFiles& files) {
    return from_files(files) + budget(video_entered) + way_back(fits);
}

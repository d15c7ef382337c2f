// What the drivers whose program runs in their own process (the in-memory, Windows and
// GTK drivers) do with what the program keeps: the calculator's state is read from
// `calc`, the settings file is the file itself, and a script's "fail" lines go to the
// failure layer over the file system in use, which fails the next such operation.
#include "tools/vidomat_script/driven_dialog.h"

#include "engine/calculator_state.h"
#include "platform/fault/fault_file_system.h"
#include "settings/settings_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

DrivenState driven_state() {
    DrivenState state;
    state.mode_flags = calc.mode_flags;
    state.edit_state = calc.edit_state;
    state.max_size_bits = calc.max_size_bits;
    state.reserve_bits = calc.reserve_bits;
    state.payload_bits = static_cast<int64_t>(calc.payload_bits);
    state.frames_overhead_bits = calc.frames_overhead_bits;
    state.length_seconds = calc.length_seconds;
    state.length_frames = calc.length_frames;
    state.audio_rate = calc.audio_rate;
    state.audio_rate_shown = calc.audio_rate_shown;
    state.video_rate = calc.video_rate;
    state.video_rate_shown = calc.video_rate_shown;
    state.result_size_bits = calc.result_size_bits;
    state.video_factor_num = calc.video_factor_num;
    state.video_factor_den = calc.video_factor_den;
    state.chapter_count = calc.chapter_count;
    for (const char* const choice : calc.media_choice) {
        size_t length = 0;
        while (length < media_choice_size && choice[length] != '\0') {
            ++length;
        }
        state.media_choice.emplace_back(choice, length);
    }
    return state;
}

bool driven_settings_file(std::string& bytes) {
    struct stat status;
    std::ifstream file(settings_file_name, std::ios::binary);
    if (stat(settings_file_name, &status) != 0 || !S_ISREG(status.st_mode) || !file) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

bool driven_write_settings_file(const std::string& bytes) {
    std::ofstream file(settings_file_name, std::ios::binary | std::ios::trunc);
    return (file << bytes) && file.flush();
}

void driven_delete_settings_file() {
    std::remove(settings_file_name);
}

void driven_fail_next_open() {
    fault_file_system_wrap();
    fault_fail_next_open();
}

void driven_fail_next_read() {
    fault_file_system_wrap();
    fault_fail_next_read();
}

void driven_fail_next_write() {
    fault_file_system_wrap();
    fault_fail_next_write();
}

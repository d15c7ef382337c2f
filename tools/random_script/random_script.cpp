// vidomat-random-script SEED: prints a random scenario script, the same one for the same
// seed. It plays the script on the in-memory dialog while writing it (in a scratch folder
// of its own), so every list choice names an item the list holds at that moment.
//
// A script is one to three runs of the program. Before each start it may prepare the
// settings file (delete it, write it empty, short, as a record, foreign, longer than a
// record, or change a few bytes of what the last run left), the answer to the next
// Yes/No question, and in one script of five file failures; then come random user
// actions (random_actions.h), a "dump" after every one to four of them. A run ends when
// an action closes the program; the next one begins with "start". Scripts with "fail"
// lines are marked so in their first line, for front ends that cannot inject failures.
//
// Left out on purpose, as known differences between the front ends:
// - typing into a medium or unit text that is already wider than its field (Wine's edit
//   field then also removes the character before the caret; the in-memory dialog follows
//   the documented behaviour, see the scenario field_too_wide_text);
// - typing a text longer than 255 characters: the real edit field takes 30 000 (the
//   documented default limit), the in-memory dialog keeps only the first 255. The
//   program reads only those 255 either way (field_text_size).
#include "dialog/dialog_procedure.h"
#include "engine/calculator_state.h"
#include "platform/fault/fault_file_system.h"
#include "platform/memory/memory_dialog.h"
#include "platform/shared/edit_width.h"
#include "platform/shared/text_encoding.h"
#include "settings/settings_file.h"
#include "shell/control_ids.h"
#include "tools/random_bytes/byte_input.h"
#include "tools/random_script/random_actions.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t random_bytes = 1 << 16;
constexpr uint32_t max_runs = 3;
const uint8_t magic[4] = {0x55, 0x44, 0x33, 0x22};
const char* const medium_texts[] = {"4,7 GB", "8,5 GB", "700 MB / 80 Min.",
                                    "13 GB",  "2,6 GB", "800 MB / 90 Min.",
                                    "1,4 GB", "17 GB",  ""};

// SplitMix64: the bytes of a seed.
std::vector<uint8_t> bytes_of_seed(uint64_t seed) {
    std::vector<uint8_t> bytes(random_bytes);
    for (size_t i = 0; i < bytes.size(); i += 8) {
        seed += 0x9E3779B97F4A7C15u;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        for (size_t k = 0; k < 8; ++k) {
            bytes[i + k] = static_cast<uint8_t>(z >> (8 * k));
        }
    }
    return bytes;
}

void copy_text(char* target, const char* source) {
    std::strncpy(target, source, field_text_size - 1);
    target[field_text_size - 1] = '\0';
}

// A text survives the script's way to the program unchanged: no control characters and
// none of the bytes Windows-1252 leaves unassigned.
bool survives_script(uint8_t byte) {
    return byte >= 0x20 && byte != 0x7F && byte != 0x81 && byte != 0x8D && byte != 0x8F &&
           byte != 0x90 && byte != 0x9D;
}

void keep_what_survives(char* text) {
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        if (survives_script(static_cast<uint8_t>(*in))) {
            *out++ = *in;
        }
    }
    *out = '\0';
}

bool all_survive(const char* text) {
    for (; *text != '\0'; ++text) {
        if (!survives_script(static_cast<uint8_t>(*text))) {
            return false;
        }
    }
    return true;
}

std::string hex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const uint8_t byte : bytes) {
        out += digits[byte >> 4];
        out += digits[byte & 15];
    }
    return out;
}

std::vector<uint8_t> read_settings_file() {
    std::ifstream file(settings_file_name, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
}

class Generator {
  public:
    explicit Generator(ByteInput& input) : input_(input) {}

    std::vector<std::string> script() {
        const bool faults = input_.byte() % 5 == 0;
        const uint32_t runs = 1 + input_.byte() % max_runs;
        for (uint32_t run = 0; run < runs; ++run) {
            prepare_start(faults);
            start(run > 0);
            play_run(3 + byte() % 16, faults);
            if (run + 1 < runs || byte() % 2 == 0) {
                end_run();
            }
            line("dump");
        }
        return lines_;
    }

  private:
    void line(const std::string& text) {
        lines_.push_back(text);
    }

    uint32_t word() {
        return input_.word32();
    }

    uint8_t byte() {
        return input_.byte();
    }

    void write_file(const std::vector<uint8_t>& bytes) {
        std::ofstream file(settings_file_name, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        line("file hex " + hex(bytes));
    }

    static void put(std::vector<uint8_t>& record, uint32_t offset, uint64_t value, uint32_t width) {
        for (uint32_t i = 0; i < width; ++i) {
            record[offset + i] = static_cast<uint8_t>(value >> (8 * i));
        }
    }

    // A number of the kind the record holds: often small or zero, sometimes anything.
    uint64_t value(uint64_t typical) {
        switch (byte() % 4) {
        case 0:
            return 0;
        case 1:
            return typical;
        case 2:
            return typical / (1 + byte() % 16) + byte();
        default:
            return static_cast<uint64_t>(word()) << 32 | word();
        }
    }

    std::vector<uint8_t> record() {
        std::vector<uint8_t> record(settings_record_size, 0);
        std::copy(std::begin(magic), std::end(magic), record.begin());
        uint32_t flags = word() & mode_flags_used;
        if (byte() % 4 != 0) {
            flags |= remember_settings | remember_values;
        }
        if (byte() % 8 == 0) {
            flags = word(); // bits no version ever wrote
        }
        put(record, record_mode_flags, flags, 4);
        put(record, record_max_size_bits, value(37624000000u), 8);
        put(record, record_audio_rate, value(224000), 4);
        put(record, record_video_rate, value(5000000), 4);
        put(record, record_length_seconds, value(5400), 4);
        put(record, record_length_frames, value(135000), 8);
        put(record, record_reserve_bits, value(80000000), 8);
        const uint32_t den = byte() % 4 == 0 ? word() : 10000;
        put(record, record_factor_num, byte() % 4 == 0 ? word() : byte() % 8 * 1250 + byte(), 4);
        put(record, record_factor_den, den, 4);
        put(record, record_chapter_count, value(12), 4);
        for (uint32_t slot = 0; slot < media_format_count; ++slot) {
            const char* const text = medium_texts[byte() % std::size(medium_texts)];
            std::copy(text, text + std::strlen(text),
                      record.begin() + record_media_choice + slot * media_choice_size);
        }
        return record;
    }

    std::vector<uint8_t> random_bytes(size_t count) {
        std::vector<uint8_t> bytes(count);
        for (uint8_t& b : bytes) {
            b = byte();
        }
        return bytes;
    }

    // The settings file as the next start finds it.
    void prepare_file() {
        switch (byte() % 16) {
        case 6:
        case 7:
            std::remove(settings_file_name);
            line("file delete");
            break;
        case 8:
            write_file({});
            break;
        case 9: { // a beginning of a record
            std::vector<uint8_t> bytes = record();
            bytes.resize(1 + byte() % (settings_record_size - 1));
            write_file(bytes);
            break;
        }
        case 10:
        case 11:
            write_file(record());
            break;
        case 12: { // not a record of this program
            std::vector<uint8_t> bytes = random_bytes(4 + byte() % 400);
            bytes[0] = bytes[0] == magic[0] ? 0 : bytes[0];
            write_file(bytes);
            break;
        }
        case 13: { // a record with more after it
            std::vector<uint8_t> bytes = record();
            const std::vector<uint8_t> tail = random_bytes(1 + byte() % 64);
            bytes.insert(bytes.end(), tail.begin(), tail.end());
            write_file(bytes);
            break;
        }
        case 14:
        case 15: { // a few bytes of what the last run left changed
            std::vector<uint8_t> bytes = read_settings_file();
            if (!bytes.empty()) {
                for (uint32_t n = 1 + byte() % 3; n > 0; --n) {
                    const size_t at = (4 + word()) % bytes.size();
                    bytes[at] = byte();
                }
                write_file(bytes);
            }
            break;
        }
        default:
            break; // the file as it is, or none
        }
    }

    void prepare_answer() {
        const uint8_t choice = byte() % 8;
        if (choice < 2) {
            memory_answer_next_yes_no(choice == 0);
            line(choice == 0 ? "answer yes" : "answer no");
        }
    }

    void prepare_failure() {
        switch (byte() % 6) {
        case 0:
            fault_fail_next_open();
            line("fail open");
            break;
        case 1:
            fault_fail_next_read();
            line("fail read");
            break;
        case 2:
            fault_fail_next_write();
            line("fail write");
            break;
        default:
            break;
        }
    }

    void prepare_start(bool faults) {
        prepare_file();
        prepare_answer();
        if (faults) {
            prepare_failure();
        }
    }

    void start(bool again) {
        memory_reset();
        start_calculator();
        if (again) {
            line("start");
        }
        if (byte() % 2 == 0) {
            line("dump");
        }
    }

    // Typing into a text that is already wider than its field, or making a text longer
    // than 255 characters, are known differences.
    static bool known_difference(const RandomAction& action) {
        if (action.command != command_type || action.text[0] == '\0') {
            return false;
        }
        const uint32_t limit = edit_width_limit(action.id);
        const char* const text = memory_field_text(action.id);
        const size_t length = std::strlen(text);
        return (limit != 0 && edit_text_width(text, length) > limit) ||
               length + std::strlen(action.text) > field_text_size - 1;
    }

    static bool ends_program(const RandomAction& action) {
        const RandomCommand command = action.command;
        return command == command_close || (command == command_click && action.id == id_close) ||
               (command == command_menu && action.id == cmd_exit) ||
               (command == command_key && std::strcmp(action.text, "escape") == 0);
    }

    // Users work on one field for a while: three in four actions on a combo box take the
    // one the last such action took (and a choice one of its list's items).
    void stay_on_last_field(RandomAction& action) {
        const RandomCommand command = action.command;
        const bool any_combo = command == command_focus || command == command_type ||
                               command == command_backspace || command == command_replace ||
                               command == command_paste;
        if (last_field_ != 0 &&
            (any_combo || command == command_dropdown || command == command_choose) &&
            byte() % 4 != 0) {
            if (any_combo) {
                action.id = last_field_;
            } else if (has_drop_down_list(last_field_) && command == command_dropdown) {
                action.id = last_field_;
            } else if (has_drop_down_list(last_field_) && memory_list_count(last_field_) > 0) {
                action.id = last_field_;
                const uint32_t index = byte() % memory_list_count(last_field_);
                copy_text(action.text, memory_list_item(last_field_, index));
            }
        }
        if (any_combo || command == command_dropdown || command == command_choose) {
            last_field_ = action.id;
        }
    }

    void perform(const RandomAction& action) {
        perform_random_action(action);
        line(windows1252_to_utf8(random_action_line(action)));
    }

    // Plays `count` actions, or fewer when one of them ends the program.
    void play_run(uint32_t count, bool faults) {
        uint32_t since_dump = 0;
        uint32_t dump_every = 1 + byte() % 4;
        while (count > 0 && memory_running()) {
            RandomAction action = random_action(input_);
            stay_on_last_field(action);
            keep_what_survives(action.text);
            if (known_difference(action) ||
                (action.command == command_choose && !all_survive(action.text))) {
                continue;
            }
            if (ends_program(action) && byte() % 4 != 0) {
                continue; // most runs go on for a while
            }
            if (byte() % 32 == 0) {
                prepare_answer();
            }
            if (faults && byte() % 16 == 0) {
                prepare_failure();
            }
            perform(action);
            --count;
            if (memory_running() && ++since_dump >= dump_every) {
                line("dump");
                since_dump = 0;
                dump_every = 1 + byte() % 4;
            }
        }
    }

    // Ends the program, if an action has not, in one of the ways a user closes it.
    void end_run() {
        if (!memory_running()) {
            return;
        }
        const RandomAction closings[] = {
            {command_click, id_close, "", 0},
            {command_menu, cmd_exit, "", 0},
            {command_key, 0, "escape", 0},
            {command_close, 0, "", 0},
        };
        line("dump");
        if (memory_list_open()) {
            perform({command_key, 0, "f4", 0}); // the menu and the close box need it closed
        }
        perform(closings[byte() % std::size(closings)]);
        if (memory_running()) {
            perform(closings[3]);
        }
    }

    ByteInput& input_;
    std::vector<std::string> lines_;
    uint32_t last_field_ = 0;
};

// A folder of its own for the settings file of the script's runs, removed at the end.
class ScratchFolder {
  public:
    ScratchFolder() {
        char name[] = "/tmp/vidomat-random-script-XXXXXX";
        if (mkdtemp(name) == nullptr || chdir(name) != 0) {
            std::perror("vidomat-random-script: scratch folder");
            std::exit(2);
        }
        path_ = name;
    }
    ~ScratchFolder() {
        std::remove(settings_file_name);
        if (chdir("/") == 0) {
            rmdir(path_.c_str());
        }
    }

  private:
    std::string path_;
};

} // namespace

int main(int argc, char** argv) {
    char* end = nullptr;
    const uint64_t seed = argc == 2 ? std::strtoull(argv[1], &end, 10) : 0;
    if (argc != 2 || end == argv[1] || *end != '\0') {
        std::cerr << "usage: vidomat-random-script SEED\n";
        return 2;
    }
    const std::vector<uint8_t> bytes = bytes_of_seed(seed);
    ByteInput input(bytes.data(), bytes.size());
    std::vector<std::string> lines;
    {
        ScratchFolder folder;
        lines = Generator(input).script();
    }
    bool faults = false;
    for (const std::string& text : lines) {
        faults = faults || text.compare(0, 5, "fail ") == 0;
    }
    std::cout << "# random scenario " << seed << (faults ? " with file failures" : "")
              << " (vidomat-random-script " << seed << ")\n";
    for (const std::string& text : lines) {
        std::cout << text << '\n';
    }
    return 0;
}

// vidomat-calc run as a script runs it: command lines with the outcomes worked out by
// hand from the calculation (payload = max. data amount - reserve - 776 bit per frame -
// 580 000 000 bit; video rate = (payload / seconds - audio) * 9991 / 10000; result =
// seconds * (shown video * 10000 / 9991 + shown audio) + both overheads + reserve).
#include "calculator_fixture.h"
#include "program_run.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One case of the table: the arguments given to vidomat-calc, the exit status it must end with,
// and text fragments the test looks for. In the table, 64 goes with options that are unknown, lack
// a value or clash with each other, and 65 with values that do not parse or leave their range.
struct CommandLine {
    // The case's name: PrintTo shows it in failure messages and case_name turns it into the test's
    // name, so it has to stay distinct from every other entry's after that mapping.
    const char* what;
    // Passed as they stand after the program's name; an empty list runs the program in its
    // start-up state.
    std::vector<std::string> arguments;
    // 0 and 1 both print the summary on standard output; the test body then reads expected from
    // stdout, and from stderr for every other status.
    int status;
    // Lines that standard output must hold (status 0 and 1), or what the message on
    // standard error must hold (the other statuses, which print nothing on stdout).
    std::vector<std::string> expected;
    // With status 0 and 1: what standard error must hold; empty: nothing at all.
    std::vector<std::string> note = {};
};

// A case is named by what it shows (also in test listings, instead of its bytes).
void PrintTo(const CommandLine& line, std::ostream* out) {
    *out << line.what;
}

// Each entry becomes one test through ValuesIn. The start-up figures behind most comments: 37 624
// 000 000 - 90 000 * 776 (69 840 000) - 580 000 000 = 36 974 160 000 bit of payload, / 3 600 s =
// 10 270 600 b/s for audio and video together. The 649 840 000 bit added back is both overheads,
// 69 840 000 + 580 000 000. The audio case expects 10 300 000 - 10 270 600 = 29 400 b/s too much.
// Expected texts are the program's German output, with spaces between thousands and a comma before
// decimals.
const CommandLine command_lines[] = {
    // 4,7 GB = 37 624 000 000 bit, 90 000 frames, 3 600 s, 224 000 b/s:
    // (36 974 160 000 / 3 600 - 224 000) * 0,9991 = 10 037 558; back: 37 623 996 400 bit.
    {"start-up state",
     {},
     0,
     {"Ausgabeformat: DVD", "Medium: 4,7 GB", "max. Datenmenge: 4 703 000 000 B",
      "Länge: 90 000 Frames", "Audio-Datenrate: 224 000 b/s", "reservieren: 0 B",
      "Sicherheitsreserve (%): 0,09", "Video-Datenrate: 10 037 558 b/s",
      "resultierende Datenmenge: 4 702 999 550 B"}},
    // 5 400 s, 135 000 frames: 36 939 240 000 / 5 400 = 6 840 600; - 224 000 = 6 616 600;
    // * 0,9991 = 6 610 645. Back: 6 616 599 + 224 000 = 6 840 599; * 5 400 + 104 760 000
    // + 580 000 000 = 37 623 994 600 bit = 4 702 999 325 B.
    {"medium, time and audio",
     {"--medium", "4,7 GB", "--time", "1:30:00", "--audio", "224000"},
     0,
     {"Länge: 1 : 30 : 00 (Std : Min : Sek)", "Video-Datenrate: 6 610 645 b/s",
      "resultierende Datenmenge: 4 702 999 325 B"}},
    {"the way back gives the same data amount",
     {"--medium", "4,7 GB", "--time", "1:30:00", "--audio", "224000", "--video", "6610645"},
     0,
     {"Ausgabeformat: frei", "Video-Datenrate: 6 610 645 b/s",
      "resultierende Datenmenge: 4 702 999 325 B"}},
    // 12 000 000 * 10 000 / 9 991 = 12 010 809; + 224 000; * 3 600 + 649 840 000 =
    // 44 695 152 400 bit, above 37 624 000 000.
    // 44 695 152 400 - 37 624 000 000 = 7 071 152 400 bit = 883 894 050 B too much.
    {"a video rate too high for the medium",
     {"--video", "12 000 000"},
     1,
     {"Video-Datenrate: 12 000 000 b/s", "resultierende Datenmenge: 5 586 894 050 B"},
     {"vidomat-calc: passt nicht: die resultierende Datenmenge übersteigt die max. Datenmenge "
      "um 7 071 152 400 bit (883 894 050 B)\n"}},
    // 8 000 KB/s = 65 536 000 b/s: 237 598 366 000 bit = 28 323,932 4.. MB.
    {"a video rate in KB and the result in MB",
     {"--video", "8000 KB", "--result-unit", "MB"},
     1,
     {"Video-Datenrate: 8 000 KB/s", "resultierende Datenmenge: 28 323,9324 MB"},
     {"um 199 974 366 000 bit (24 996 795 750 B)"}},
    // 224 000 + 192 * 1 024 = 420 608 b/s: (10 270 600 - 420 608) * 0,9991 = 9 841 127.
    {"two audio tracks, one in Kb",
     {"--audio", "224000", "--audio", "192 Kb"},
     0,
     {"Audio-Datenrate: 420 608 b/s", "Video-Datenrate: 9 841 127 b/s",
      "resultierende Datenmenge: 4 702 999 550 B"}},
    // 27,343 75 KB = 224 000 b/s exactly, + 64 000: (10 270 600 - 288 000) * 0,9991.
    {"two audio tracks, one in KB with decimals",
     {"--audio", "27,34375KB", "--audio", "64000b"},
     0,
     {"Audio-Datenrate: 288 000 b/s", "Video-Datenrate: 9 973 615 b/s"}},
    {"audio above what the medium holds per second",
     {"--audio", "10300000"},
     1,
     {"Video-Datenrate: 0 b/s"},
     {"passt nicht: die Audio-Datenrate 10 300 000 b/s übersteigt um 29 400 b/s die "
      "10 270 600 b/s, die je Sekunde für Audio und Video bleiben"}},
    // 5 GB reserve = 42 949 672 960 bit: the payload is negative. Result: 3 600 * 224 000
    // + 649 840 000 + 42 949 672 960 = 44 405 912 960 bit.
    {"a reserve larger than the medium",
     {"--reserve", "5 GB"},
     1,
     {"reservieren: 5 GB", "Video-Datenrate: 0 b/s", "resultierende Datenmenge: 5 550 739 120 B"},
     {"passt nicht: reservieren und Overhead übersteigen die max. Datenmenge um "
      "5 975 512 960 bit (746 939 120 B)"}},
    // 4,7 GB in bytes = 4,7 * 8 * 1 073 741 824 = 40 372 692 582 bit (rounded down).
    {"a max. data amount with a decimal point",
     {"--max-size", "4.7 GB"},
     0,
     {"Ausgabeformat: frei", "max. Datenmenge: 4,7 GB", "Video-Datenrate: 10 800 395 b/s",
      "resultierende Datenmenge: 5 046 585 800 B"},
     {"Hinweis: --max-size „4.7 GB“ rechnet mit 1 GB = 1024³ B und ergibt 5 046 586 572 B; "
      "das Medium „4,7 GB“ meint 1 GB = 1000³ B und fasst 4 703 000 000 B: dafür --medium "
      "\"4,7 GB\"\n"}},
    // The same medium sizes in other binary units, and sizes that are no medium's.
    {"700 MiB is not the CD's 700 MB",
     {"--max-size", "700 MiB"},
     0,
     {"max. Datenmenge: 700 MB"},
     {"734 003 200 B", "„700 MB / 80 Min.“", "700 000 000 B"}},
    {"8500 MB is not the 8,5 GB medium", {"--max-size", "8500 MB"}, 0, {}, {"„8,5 GB“"}},
    {"4,7 Gb are bits, no medium's size", {"--max-size", "4,7 Gb"}, 0, {"max. Datenmenge: 4,7 Gb"}},
    {"4,8 GB is no medium's size", {"--max-size", "4,8 GB"}, 0, {"max. Datenmenge: 4,8 GB"}},
    {"bytes without a prefix are what they say",
     {"--max-size", "4 700 000 000 B"},
     0,
     {"max. Datenmenge: 4 700 000 000 B"}},
    // The shown video rate stays the one read back before the unit changed.
    {"the video rate shown in Mb",
     {"--video-unit", "Mb"},
     0,
     {"Video-Datenrate: 9,572561 Mb/s", "resultierende Datenmenge: 4 702 999 550 B"}},
    // 4 702 999 550 B / 1 073 741 824 = 4,380 009 7.. GB.
    {"the result shown in GB",
     {"--result-unit", "GB"},
     0,
     {"resultierende Datenmenge: 4,3800097 GB"}},
    {"a medium of the CD list typed in DVD format",
     {"--medium", "700 MB / 80 Min."},
     0,
     {"Ausgabeformat: DVD", "Medium: 700 MB / 80 Min.", "max. Datenmenge: 700 000 000 B"}},
    {"the free format", {"--format", "frei"}, 0, {"Ausgabeformat: frei", "Medium: 4,7 GB"}},
    {"a margin of 2,5 %", {"--margin", "2.5"}, 0, {"Sicherheitsreserve (%): 2,5"}},

    // Names as people write them.
    {"a format name in capitals", {"--format", "DVD"}, 0, {"Ausgabeformat: DVD"}},
    {"a format name in mixed case", {"--format", "Frei"}, 0, {"Ausgabeformat: frei"}},
    {"a medium with a decimal point",
     {"--medium", "4.7 GB"},
     0,
     {"Medium: 4,7 GB", "max. Datenmenge: 4 703 000 000 B"}},
    {"a medium without the space", {"--medium", "8,5GB"}, 0, {"max. Datenmenge: 8 540 000 000 B"}},
    {"a medium with a point and without the space",
     {"--medium", "4.7GB"},
     0,
     {"Medium: 4,7 GB", "max. Datenmenge: 4 703 000 000 B"}},
    {"a medium of whole gigabytes without the space",
     {"--medium", "13GB"},
     0,
     {"Medium: 13 GB", "max. Datenmenge: 13 240 000 000 B"}},
    {"a CD medium without the space",
     {"--medium", "700MB / 80 Min."},
     0,
     {"Medium: 700 MB / 80 Min.", "max. Datenmenge: 700 000 000 B"}},
    // 1 GiB = 8 589 934 592 bit; 192 Kib = 196 608 b/s: (36 974 160 000 - 8 589 934 592)
    // / 3 600 = 7 884 507; (7 884 507 - 196 608) * 0,9991 = 7 680 979.
    {"binary unit names",
     {"--reserve", "1 GiB", "--audio", "192Kib"},
     0,
     {"reservieren: 1 GB", "Audio-Datenrate: 192 Kb/s", "Video-Datenrate: 7 680 979 b/s"}},
    {"a binary unit name for the shown unit",
     {"--video-unit", "Mib"},
     0,
     {"Video-Datenrate: 9,572561 Mb/s"}},

    {"unknown option", {"--bogus"}, 64, {"„--bogus“"}},
    {"missing value", {"--medium"}, 64, {"--medium"}},
    {"an argument without option", {"4,7 GB"}, 64, {"„4,7 GB“"}},
    {"frames and time", {"--frames", "90000", "--time", "1:00:00"}, 64, {"--frames", "--time"}},
    {"a length from a file and in frames",
     {"--length-of", "film.mpg", "--frames", "90000"},
     64,
     {"--length-of", "--frames"}},
    {"a quantity that --value does not know",
     {"--value", "video"},
     64,
     {"„video“", "video-rate, audio-rate, result-size, max-size, reserve, length-seconds, "
                 "length-frames"}},
    {"--value and --json", {"--value", "video-rate", "--json"}, 64, {"--value", "--json"}},
    {"--value twice", {"--value", "video-rate", "--value=audio-rate"}, 64, {"--value"}},
    {"json and explain", {"--json", "--explain"}, 64, {"--json", "--explain"}},
    {"an option twice", {"--medium", "4,7 GB", "--medium=13 GB"}, 64, {"--medium"}},

    {"a number with a letter", {"--audio", "12x"}, 65, {"--audio", "„12x“"}},
    {"two decimal points", {"--max-size", "4.7.1"}, 65, {"--max-size", "„4.7.1“"}},
    {"an unknown unit", {"--reserve", "1 TB"}, 65, {"--reserve", "Einheit"}},
    {"ten decimals", {"--max-size", "0,0000000001 GB"}, 65, {"--max-size"}},
    {"a video rate beyond 32 bits", {"--video", "4294967296"}, 65, {"--video", "4 294 967 295"}},
    {"an audio rate beyond 32 bits in its unit", {"--audio", "1 GB"}, 65, {"--audio"}},
    {"audio tracks adding up beyond 32 bits",
     {"--audio", "4000000000", "--audio", "300000000"},
     65,
     {"--audio", "Summe"}},
    {"a medium that names none",
     {"--medium", "4,8 GB"},
     65,
     {"--medium", "„4,8 GB“",
      "1,4 GB, 2,6 GB, 4,7 GB, 8,5 GB, 9,4 GB, 13 GB, 17 GB, 650 MB / 74 Min., "
      "700 MB / 80 Min., 740 MB / 84 Min., 800 MB / 90 Min., 870 MB / 99 Min.\n"}},
    {"a format the dialog does not offer, in capitals", {"--format", "SVCD"}, 65, {"„SVCD“"}},
    {"a format the dialog does not offer", {"--format", "vcd"}, 65, {"--format", "„vcd“"}},
    {"a margin of 100 %", {"--margin", "100"}, 65, {"--margin", "100 %"}},
    {"frames with a comma", {"--frames", "1,5"}, 65, {"--frames"}},
    {"frames of less than a second", {"--frames", "11"}, 65, {"--frames", "12 Frames"}},
    {"four time parts", {"--time", "1:2:3:4"}, 65, {"--time"}},
    {"a unit name in lower case", {"--video-unit", "kb"}, 65, {"--video-unit", "„kb“"}},
};

// The parameter is a CommandLine; folder_ from TemporaryFolderTest is the folder each run_calc
// call is given.
class CommandLineTest : public TemporaryFolderTest,
                        public ::testing::WithParamInterface<CommandLine> {};

TEST_P(CommandLineTest, GivesTheWorkedOutOutcome) {
    const CommandLine& line = GetParam();
    // run carries the exit status and the full text of standard output and standard error.
    const ProgramRun run = run_calc(line.arguments, folder_);
    // Streaming run.err shows the program's own message when the status differs.
    EXPECT_EQ(run.status, line.status) << run.err;
    // Only statuses 0 and 1 print the summary, so the fragments of any other status are searched
    // on standard error.
    const bool printed = line.status == 0 || line.status == 1;
    const std::string& where = printed ? run.out : run.err;
    for (const std::string& expected : line.expected) {
        // On stdout a fragment must end a line: "Video-Datenrate: 9 841 127 b/s" matches only if
        // the newline follows, so a longer number with the same start fails. On stderr a fragment
        // may sit anywhere.
        EXPECT_NE(where.find(printed ? expected + "\n" : expected), std::string::npos)
            << "expected \"" << expected << "\" in:\n"
            << where;
    }
    // No note means standard error must stay empty, as for "4,8 GB is no medium's size", which
    // fits and is shown as given.
    if (printed && line.note.empty()) {
        EXPECT_EQ(run.err, "");
    } else if (printed) {
        // rfind with start 0 checks only position 0, so the message has to begin with
        // "vidomat-calc: ".
        EXPECT_EQ(run.err.rfind("vidomat-calc: ", 0), 0u) << run.err;
        for (const std::string& expected : line.note) {
            // Fragments are found anywhere in the message; a note that itself ends in "\n" also
            // requires the message to end its line there.
            EXPECT_NE(run.err.find(expected), std::string::npos)
                << "expected \"" << expected << "\" on standard error:\n"
                << run.err;
        }
    } else {
        // An error status prints nothing on standard output, only the prefixed message.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("vidomat-calc: ", 0), 0u) << run.err;
    }
}

// Every byte that is not a letter or digit becomes '_', since test names take only those and the
// underscore: "start-up state" gives "start_up_state", and each byte of a multi-byte character is
// replaced on its own. The cast to unsigned char keeps bytes above 127 valid for isalnum.
std::string case_name(const ::testing::TestParamInfo<CommandLine>& info) {
    std::string name;
    for (const char* c = info.param.what; *c != '\0'; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return name;
}

// One test per table entry, each under the name case_name gives it.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, ::testing::ValuesIn(command_lines), case_name);

// --value prints the quantity alone, as the JSON summary has it, also when it does not fit.
using ValueTest = TemporaryFolderTest;

// Runs with no other arguments, so every value is the start-up state's, printed in bits or bits
// per second whatever unit the summary shows.
TEST_F(ValueTest, PrintsOneBareInteger) {
    // result-size 37 623 996 400 bit is the summary's 4 702 999 550 B * 8, and max-size 37 624 000
    // 000 bit is 4 703 000 000 B * 8.
    const struct {
        const char* name;
        const char* value;
    } values[] = {
        {"video-rate", "10037558"},  {"audio-rate", "224000"}, {"result-size", "37623996400"},
        {"max-size", "37624000000"}, {"reserve", "0"},         {"length-seconds", "3600"},
        {"length-frames", "90000"}};
    // Each quantity is asked for in a run of its own, since asking for --value twice is a usage
    // error (status 64 in the table).
    for (const auto& value : values) {
        const ProgramRun run = run_calc({"--value", value.name}, folder_);
        EXPECT_EQ(run.status, 0) << value.name;
        // Exactly the digits and one newline: no spaces between thousands, no unit, no label.
        EXPECT_EQ(run.out, std::string(value.value) + "\n") << value.name;
        // A fitting run writes nothing at all to standard error.
        EXPECT_EQ(run.err, "") << value.name;
    }
    // 12 000 000 * 10 000 / 9 991 = 12 010 809; + 224 000; * 3 600 + 649 840 000.
    const ProgramRun too_much = run_calc({"--video", "12 000 000", "--value=result-size"}, folder_);
    // The quantity that does not fit still ends with status 1, as in the table's case with the
    // same video rate.
    EXPECT_EQ(too_much.status, 1);
    // 44 695 152 400 bit is the 5 586 894 050 B that case shows, times 8; the bare number is
    // printed even though it exceeds the max. data amount.
    EXPECT_EQ(too_much.out, "44695152400\n");
}

} // namespace

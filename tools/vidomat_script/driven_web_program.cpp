// What the web driver's program keeps, asked of the page in the browser: the calculator's
// state from the core inside the page, the settings file from the page's storage (base64
// under "Vidomat.ini"), and a script's "fail" lines for the page's failure layer over
// that storage (before a start they go with the start).
#include "tools/vidomat_script/driven_dialog.h"

#include "platform/shared/base64.h"
#include "tools/vidomat_script/web_browser.h"
#include "tools/vidomat_script/web_json.h"
#include "tools/vidomat_script/web_text.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

// The last state the page gave, for when there is no page to ask.
DrivenState last_state{};

void fail_next(const char* kind) {
    web_browser_open();
    web_browser_request(std::string("{\"op\":\"fail\",\"kind\":\"") + kind + "\"}");
}

} // namespace

DrivenState driven_state() {
    web_browser_open();
    const JsonValue state = web_browser_request("{\"op\":\"state\"}")["state"];
    if (state.is_null()) {
        return last_state;
    }
    DrivenState out;
    out.mode_flags = static_cast<uint32_t>(state["mode_flags"].as_unsigned());
    out.edit_state = static_cast<uint32_t>(state["edit_state"].as_unsigned());
    out.max_size_bits = state["max_size_bits"].as_unsigned();
    out.reserve_bits = state["reserve_bits"].as_unsigned();
    out.payload_bits = state["payload_bits"].as_signed();
    out.frames_overhead_bits = state["frames_overhead_bits"].as_unsigned();
    out.length_seconds = static_cast<uint32_t>(state["length_seconds"].as_unsigned());
    out.length_frames = state["length_frames"].as_unsigned();
    out.audio_rate = static_cast<uint32_t>(state["audio_rate"].as_unsigned());
    out.audio_rate_shown = static_cast<uint32_t>(state["audio_rate_shown"].as_unsigned());
    out.video_rate = static_cast<uint32_t>(state["video_rate"].as_unsigned());
    out.video_rate_shown = static_cast<uint32_t>(state["video_rate_shown"].as_unsigned());
    out.result_size_bits = state["result_size_bits"].as_unsigned();
    out.video_factor_num = static_cast<uint32_t>(state["video_factor_num"].as_unsigned());
    out.video_factor_den = static_cast<uint32_t>(state["video_factor_den"].as_unsigned());
    out.chapter_count = static_cast<uint32_t>(state["chapter_count"].as_unsigned());
    for (const JsonValue& choice : state["media_choice"].items) {
        out.media_choice.push_back(page_text_to_windows1252(choice.as_string()));
    }
    last_state = out;
    return out;
}

bool driven_settings_file(std::string& bytes) {
    web_browser_open();
    const JsonValue settings = web_browser_request("{\"op\":\"settings\"}")["settings"];
    if (settings.is_null()) {
        return false;
    }
    if (!base64_decode(settings.as_string(), bytes)) {
        // What the page keeps is no file the program could have written: shown as none,
        // and said so.
        std::fprintf(stderr, "vidomat-script: the page's settings entry is no base64\n");
        bytes.clear();
        return false;
    }
    return true;
}

bool driven_write_settings_file(const std::string& bytes) {
    web_browser_open();
    web_browser_request("{\"op\":\"writeSettings\",\"settings\":\"" + base64_encode(bytes) + "\"}");
    return true;
}

void driven_delete_settings_file() {
    web_browser_open();
    web_browser_request("{\"op\":\"writeSettings\",\"settings\":null}");
}

void driven_fail_next_open() {
    fail_next("open");
}

void driven_fail_next_read() {
    fail_next("read");
}

void driven_fail_next_write() {
    fail_next("write");
}

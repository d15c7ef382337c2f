// What the page's automation hooks ask of the program (window.vidomatHooks in
// page/vidomat.js): the calculator's state as JSON, the open list, whether the program
// has ended, and failures of the settings file's next operations.
#include "engine/calculator_state.h"
#include "platform/fault/fault_file_system.h"
#include "platform/shared/dialog_model.h"
#include "platform/web/web_page.h"

#include <emscripten.h>

#include <cstring>
#include <string>

namespace {

// Numbers as decimal strings: JavaScript's numbers hold integers only up to 2^53.
void field(std::string& out, const char* name, const std::string& value) {
    out += std::string(out.size() > 1 ? "," : "") + "\"" + name + "\":\"" + value + "\"";
}

std::string state_json() {
    std::string out = "{";
    field(out, "mode_flags", std::to_string(calc.mode_flags));
    field(out, "edit_state", std::to_string(calc.edit_state));
    field(out, "max_size_bits", std::to_string(calc.max_size_bits));
    field(out, "reserve_bits", std::to_string(calc.reserve_bits));
    field(out, "payload_bits", std::to_string(static_cast<int64_t>(calc.payload_bits)));
    field(out, "frames_overhead_bits", std::to_string(calc.frames_overhead_bits));
    field(out, "length_seconds", std::to_string(calc.length_seconds));
    field(out, "length_frames", std::to_string(calc.length_frames));
    field(out, "audio_rate", std::to_string(calc.audio_rate));
    field(out, "audio_rate_shown", std::to_string(calc.audio_rate_shown));
    field(out, "video_rate", std::to_string(calc.video_rate));
    field(out, "video_rate_shown", std::to_string(calc.video_rate_shown));
    field(out, "result_size_bits", std::to_string(calc.result_size_bits));
    field(out, "video_factor_num", std::to_string(calc.video_factor_num));
    field(out, "video_factor_den", std::to_string(calc.video_factor_den));
    field(out, "chapter_count", std::to_string(calc.chapter_count));
    out += ",\"media_choice\":[";
    for (uint32_t i = 0; i < media_format_count; ++i) {
        char choice[media_choice_size + 1] = {};
        std::memcpy(choice, calc.media_choice[i], media_choice_size);
        out += (i == 0 ? "" : ",") + web_json_text(choice);
    }
    return out + "]}";
}

std::string state_text;

} // namespace

extern "C" {

// Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* web_state_json() {
    state_text = state_json();
    return state_text.c_str();
}

// The control with the focus, or 0: the page's focus follows it after every gesture (a
// press on a button moves the focus without the view hearing of it, as a toolkit's
// button takes the focus itself).
EMSCRIPTEN_KEEPALIVE uint32_t web_focus() {
    const DialogModel& model = dialog_model();
    return dialog_model_user_can_act() ? model.focus.focus : 0;
}

// The control whose drop-down list is open, or 0.
EMSCRIPTEN_KEEPALIVE uint32_t web_list_open() {
    const ModelControl* const control = dialog_model_open_list();
    return control != nullptr ? control->id : 0;
}

// The selected index of the list of the control in `slot` (-1: none), which the page
// marks in its list element whether the list shows or not.
EMSCRIPTEN_KEEPALIVE int32_t web_selection(uint32_t slot) {
    const DialogModel& model = dialog_model();
    return slot < model.control_count ? model.controls[slot].box.selection : -1;
}

// The next operation of a kind on the settings file fails: 0 an open, 1 a read, 2 a
// write. False for any other kind.
EMSCRIPTEN_KEEPALIVE int web_fail_next(uint32_t operation) {
    fault_file_system_wrap();
    switch (operation) {
    case 0:
        fault_fail_next_open();
        return 1;
    case 1:
        fault_fail_next_read();
        return 1;
    case 2:
        fault_fail_next_write();
        return 1;
    default:
        return 0;
    }
}

// The failures asked for and still to come: 1 an open, 2 a read, 4 a write.
EMSCRIPTEN_KEEPALIVE uint32_t web_pending_failures() {
    const FaultPending pending = fault_pending();
    return (pending.open ? 1u : 0u) | (pending.read ? 2u : 0u) | (pending.write ? 4u : 0u);
}

} // extern "C"

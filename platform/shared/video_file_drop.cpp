/*
 * Handles a drop onto the calculator dialog. The uri-list gives the first local file, and the
 * reader program gives its duration. The length text, in the mode shown by the time radio button,
 * is pasted into the length field; otherwise a task-modal message says why not.
 */
#include "platform/shared/video_file_drop.h"

#include "media/video_file_process.h"
#include "platform/platform.h"
#include "platform/shared/dialog_model.h"
#include "platform/shared/dropped_length.h"
#include "platform/shared/uri_list.h"
#include "shell/control_ids.h"

namespace {

void show_problem(const std::string& text) {
    platform_message_box(text.c_str(), dropped_file_caption, box_ok | box_task_modal);
}

} // namespace

bool dialog_takes_drop() {
    const ModelControl* const length = dialog_model_find(field_length);
    return dialog_model_user_can_act() && dialog_model_open_list() == nullptr &&
           length != nullptr && length->enabled;
}

void dialog_drop_files(const std::string& uri_list, const std::string& reader) {
    // This repeats the test of dialog_takes_drop, so a drop at a moment the dialog takes none is
    // ignored without any message.
    if (!dialog_takes_drop()) {
        return;
    }
    const UriListFile dropped = first_file_of_uri_list(uri_list);
    if (!dropped.found) {
        show_problem(dropped_no_file_message(dropped.first));
        return;
    }
    const bool as_time = platform_is_button_checked(radio_time);
    VideoFile file;
    const VideoFileOutcome outcome = read_video_file_in_process(reader, dropped.path, file);
    std::string text;
    if (outcome != video_file_read || !dropped_length_text(file.duration_us, as_time, text)) {
        show_problem(dropped_file_message(dropped.path, outcome, file, as_time, reader));
        return;
    }
    dialog_model_paste(field_length, text.c_str());
}

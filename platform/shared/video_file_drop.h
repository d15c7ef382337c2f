// Files dropped onto the calculator dialog, as a file manager drags them (a
// text/uri-list): the first one is read as a video file, and its duration goes into the
// length field 169 as a paste of the text (dropped_length.h) would put it there, in the
// length mode the dialog shows. The drop does not move the focus, as a drop onto a
// Win32 dialog does not: the field reports the edit (6, 5) and nothing else. A file that
// gives no length leaves the field alone and says why in a message box.
//
// Nothing happens while the user cannot act on the dialog (it has ended) or while a
// drop-down list is open. A front end whose message boxes and About box run while its
// dialog's window stays live takes no drop while one of them is open, as the real boxes
// keep the dialog from taking input.
#ifndef VIDOMAT_PLATFORM_SHARED_VIDEO_FILE_DROP_H
#define VIDOMAT_PLATFORM_SHARED_VIDEO_FILE_DROP_H

#include <string>

// Whether the dialog takes a drop now.
bool dialog_takes_drop();

// The drop of `uri_list`, whose file is read by the program `reader`
// (video_file_process.h; vidomat-video-info, found by video_file_reader()).
void dialog_drop_files(const std::string& uri_list, const std::string& reader);

#endif

/*
 * Turns the outcome of reading a video file into a short reason in German for a message that names
 * the file; only an unreadable file consults the VideoFile, whose errno picks the reason.
 */
#include "media/video_file.h"

#include <cerrno>

std::string video_file_problem(VideoFileOutcome outcome, const VideoFile& file) {
    switch (outcome) {
    case video_file_read:
        return "";
    case video_file_unreadable:
        switch (file.error) {
        case ENOENT:
        case ENOTDIR:
            return "die Datei gibt es nicht";
        case EACCES:
        case EPERM:
            return "die Datei darf nicht gelesen werden";
        case EISDIR:
            return "das ist keine Datei (ein Ordner, eine Pipe oder ein Gerät)";
        default:
            return "die Datei lässt sich nicht öffnen (Fehler " + std::to_string(file.error) + ")";
        }
    case video_file_not_media:
        return "keine Video- oder Audiodatei, die FFmpeg lesen kann";
    case video_file_no_duration:
        return "die Datei gibt ihre Dauer nicht an";
    case video_file_broke_off:
        return "das Lesen der Datei brach ab";
    case video_file_no_reader:
        // Leaves the switch so that no_reader, like any value outside the enum, gets the final
        // message.
        break;
    }
    return "vidomat-video-info, das Videodateien liest, lässt sich nicht starten";
}

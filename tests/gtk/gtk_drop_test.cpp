// Video files dropped onto the calculator's real GTK window on the test display, with
// the whole calculator behind it: a second program offers the file as a file manager
// does ("text/uri-list", vidomat_drag_source), and the X test extension drags it with the
// first button held from there onto the length field. GTK does the XDND exchange between
// the two, as on a desktop. The file is read by vidomat-video-info beside this program;
// the files are those of tests/media/make_media_files.sh.
#include <gtest/gtest.h>

#include "dialog/dialog_procedure.h"
#include "engine/calculator_state.h"
#include "platform/gtk/gtk_platform.h"
#include "platform/platform.h"
#include "platform/posix/posix_file_system.h"
#include "platform/shared/dialog_model.h"
#include "shell/control_ids.h"

#include <gtk/gtk.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Xlib's names (None, True, ...) after everything else.
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

#ifndef VIDOMAT_DRAG_SOURCE
#error "VIDOMAT_DRAG_SOURCE and VIDOMAT_MEDIA_TEST_FILES must be defined by the build"
#endif

namespace {

struct Notification {
    uint32_t id;
    uint32_t code;
    std::string text;
    bool operator==(const Notification& other) const {
        return id == other.id && code == other.code && text == other.text;
    }
};

std::ostream& operator<<(std::ostream& out, const Notification& n) {
    return out << "{" << n.id << ", " << n.code << ", \"" << n.text << "\"}";
}

std::vector<Notification> received;

// The calculator's own procedure, each command noted first.
intptr_t recording(PlatformHandle window, uint32_t message, uintptr_t word, intptr_t extra) {
    if (message == message_command) {
        const uint32_t id = static_cast<uint32_t>(word & 0xFFFF);
        char text[256];
        platform_get_field_text(id, text, sizeof text);
        received.push_back({id, static_cast<uint32_t>(word >> 16), text});
    }
    return dialog_procedure(window, message, word, extra);
}

// As start_calculator, with the recording procedure.
bool start_recorded_calculator() {
    reset_calculator_state();
    calc.time_factors[0] = 60;
    calc.time_factors[1] = 3600;
    calc.main_dialog = platform_create_dialog(recording);
    return calc.main_dialog != no_handle;
}

// Lets GTK handle what comes for `milliseconds`.
void pump(int milliseconds) {
    const gint64 end = g_get_monotonic_time() + milliseconds * 1000;
    do {
        gdk_display_sync(gdk_display_get_default());
        while (gtk_events_pending()) {
            gtk_main_iteration();
        }
        g_usleep(2000);
    } while (g_get_monotonic_time() < end);
}

// The message boxes the drop shows (caption and text, Windows-1252), each answered with
// OK once it is mapped.
std::vector<std::string> boxes;

gboolean answer_box(gpointer) {
    GtkWidget* const box = gtk_platform_open_box();
    if (box == nullptr || !gtk_widget_get_mapped(box)) {
        return G_SOURCE_CONTINUE;
    }
    gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
    return G_SOURCE_REMOVE;
}

// False while a test answers the boxes itself.
bool answer_boxes = true;

void on_message_box(const char* text, const char* caption, uint32_t) {
    boxes.push_back(std::string(caption) + ": " + text);
    if (answer_boxes) {
        g_timeout_add(20, answer_box, nullptr);
    }
}

// The drag source program, started with the list to offer.
class DragSource {
  public:
    explicit DragSource(const std::string& list) {
        const std::string program = VIDOMAT_DRAG_SOURCE;
        const char* argv[] = {program.c_str(), list.c_str(), "650", "300", nullptr};
        GError* error = nullptr;
        started_ = g_spawn_async_with_pipes(nullptr, const_cast<gchar**>(argv), nullptr,
                                            G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid_,
                                            nullptr, &out_, nullptr, &error) != FALSE;
        if (error != nullptr) {
            g_error_free(error);
        }
        if (started_) {
            fcntl(out_, F_SETFL, O_NONBLOCK);
        }
    }
    ~DragSource() {
        if (started_ && !ended_) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (started_) {
            close(out_);
        }
    }
    // Waits (handling our own events meanwhile) for its "ready X Y".
    bool ready(int& x, int& y) {
        const gint64 end = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
        while (started_ && g_get_monotonic_time() < end) {
            read_output();
            if (std::sscanf(output_.c_str(), "ready %d %d", &x, &y) == 2) {
                return true;
            }
            pump(10);
        }
        return false;
    }
    // Waits for its end; its last line ("dropped" or "refused") and exit status.
    std::string ended() {
        const gint64 end = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
        int status = 0;
        while (started_ && !ended_ && g_get_monotonic_time() < end) {
            pump(10);
            ended_ = waitpid(pid_, &status, WNOHANG) == pid_;
        }
        read_output();
        return ended_ ? output_.substr(output_.find('\n') + 1) : "still running";
    }

  private:
    void read_output() {
        char buffer[256];
        ssize_t got = 0;
        while ((got = read(out_, buffer, sizeof buffer)) > 0) {
            output_.append(buffer, static_cast<size_t>(got));
        }
    }
    bool started_ = false;
    bool ended_ = false;
    GPid pid_ = 0;
    int out_ = -1;
    std::string output_;
};

// The middle of a widget in root coordinates.
void middle_of(GtkWidget* widget, int& x, int& y) {
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    GtkWidget* const top = gtk_widget_get_toplevel(widget);
    gtk_widget_translate_coordinates(widget, top, allocation.width / 2, allocation.height / 2, &x,
                                     &y);
    int origin_x = 0;
    int origin_y = 0;
    gdk_window_get_origin(gtk_widget_get_window(top), &origin_x, &origin_y);
    x += origin_x;
    y += origin_y;
}

// The first button pressed at (from_x, from_y), the pointer moved in steps to (to_x,
// to_y) and released there, each step given time to reach both programs.
void drag(int from_x, int from_y, int to_x, int to_y) {
    Display* const display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    const auto move = [display](int x, int y) {
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XFlush(display);
        pump(30);
    };
    move(from_x, from_y);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    pump(50);
    constexpr int steps = 20;
    for (int i = 1; i <= steps; ++i) {
        move(from_x + (to_x - from_x) * i / steps, from_y + (to_y - from_y) * i / steps);
    }
    // A few moves over the target, so that its answer to the last is back before the drop.
    for (int i = 0; i < 4; ++i) {
        move(to_x + (i % 2), to_y);
    }
    pump(300);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

std::string percent_escaped(const std::string& path) {
    std::string out;
    for (const unsigned char c : path) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '/' || c == '.' || c == '_' || c == '-') {
            out += static_cast<char>(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            out += escape;
        }
    }
    return out;
}

class GtkDropTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(gtk_platform_open()) << "no X display";
        gtk_platform_watch(GtkWatcher{on_message_box, nullptr, nullptr});
    }

    void SetUp() override {
        char name[] = "/tmp/vidomat-drop-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder_ = name;
        posix_file_system_set_folder(folder_.c_str());
        ASSERT_TRUE(start_recorded_calculator());
        pump(200);
        received.clear();
        boxes.clear();
        answer_boxes = true;
    }

    void TearDown() override {
        platform_destroy_frame_window();
        pump(50);
        std::system(("rm -rf '" + folder_ + "'").c_str());
    }

  public:
    // Drops the list onto the length field; what the source says at its end.
    static std::string drop_onto_length(const std::string& list) {
        return drop_onto(field_length, list);
    }

    static std::string drop_onto(uint32_t id, const std::string& list) {
        DragSource source(list);
        int from_x = 0;
        int from_y = 0;
        if (!source.ready(from_x, from_y)) {
            return "no drag source";
        }
        int to_x = 0;
        int to_y = 0;
        middle_of(gtk_platform_entry(id), to_x, to_y);
        drag(from_x, from_y, to_x, to_y);
        const std::string end = source.ended();
        pump(300); // the file is read once the drag has ended
        return end;
    }

  protected:
    static std::string length_text() {
        return gtk_entry_get_text(GTK_ENTRY(gtk_platform_entry(field_length)));
    }

    std::string folder_;
};

std::string media_file(const char* name) {
    return std::string(VIDOMAT_MEDIA_TEST_FILES) + "/" + name;
}

struct DropCase {
    const char* file;
    bool as_time;
    const char* text;
    uint64_t frames;
};

// The length goes into the field as a paste of its text: the field reports the edit
// and nothing else, the focus stays where it was, the calculator takes the length.
TEST_F(GtkDropTest, ADroppedVideoFileSetsTheLengthAsAPasteWould) {
    // A name with a space, a comma and an umlaut comes percent-escaped.
    char files[] = "/tmp/vidomat-drop-files-XXXXXX";
    ASSERT_NE(mkdtemp(files), nullptr);
    const std::string named = std::string(files) + "/L\xC3\xA4nge 90,01 s.wav";
    ASSERT_EQ(std::system(("cp '" + media_file("little_longer.wav") + "' '" + named + "'").c_str()),
              0);
    const DropCase cases[] = {
        {"programme.mpg", false, "2 250", 2250},
        {"programme.mpg", true, "0 : 01 : 30", 2250},
        {nullptr, false, "2 251", 2251},      // 90,01 s: 2 250,25 frames
        {nullptr, true, "0 : 01 : 31", 2275}, // 91 s
        {"short.wav", false, "5", 5},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(std::string(c.file != nullptr ? c.file : named) + (c.as_time ? " time" : ""));
        TearDown();
        SetUp();
        if (c.as_time) {
            ASSERT_TRUE(dialog_model_press_button(radio_time));
            dialog_model_release_button(radio_time);
        }
        const uint32_t focus = gtk_platform_focus_owner();
        received.clear();
        const std::string path = c.file != nullptr ? media_file(c.file) : named;
        EXPECT_EQ(drop_onto_length("file://" + percent_escaped(path) + "\r\n"), "dropped\n");
        EXPECT_EQ(length_text(), c.text);
        EXPECT_EQ(received,
                  (std::vector<Notification>{{field_length, notify_edit_update, c.text},
                                             {field_length, notify_edit_change, c.text}}));
        EXPECT_EQ(gtk_platform_focus_owner(), focus);
        EXPECT_EQ(calc.length_frames, c.frames);
        EXPECT_TRUE(boxes.empty()) << boxes.front();
    }
    std::system(("rm -rf '" + std::string(files) + "'").c_str());
}

// A file that gives no length leaves the field as it was and says why; so does a drop
// whose file is no video. The dialog stays usable.
TEST_F(GtkDropTest, AFileWithoutALengthLeavesTheFieldAloneAndSaysWhy) {
    struct Case {
        std::string list;
        std::string box;
    };
    const Case cases[] = {
        {"file://" + media_file("notes.txt") + "\r\n",
         "FEHLER !: Die L\xE4nge von \x84notes.txt\x93 l\xE4sst sich nicht \374bernehmen:\nkeine "
         "Video- oder Audiodatei, die FFmpeg lesen kann."},
        {"file://" + media_file("gone.mpg") + "\r\n",
         "FEHLER !: Die L\xE4nge von \x84gone.mpg\x93 l\xE4sst sich nicht \374bernehmen:\ndie "
         "Datei gibt es nicht."},
        {"http://example.org/film.mpg\r\n",
         "FEHLER !: Die L\xE4nge l\xE4sst sich nur aus einer Videodatei dieses Rechners "
         "\374bernehmen, nicht aus \x84http://example.org/film.mpg\x93."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        boxes.clear();
        received.clear();
        EXPECT_EQ(drop_onto_length(c.list), "dropped\n");
        EXPECT_EQ(length_text(), "90 000");
        EXPECT_EQ(calc.length_frames, 90000u);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], c.box);
        EXPECT_EQ(gtk_platform_open_box(), nullptr);
    }
    // What the dialog heard: the box took the focus (4 of the field that had it) and
    // nothing of the length field.
    for (const Notification& n : received) {
        EXPECT_NE(n.id, field_length) << n;
    }
}

// While a message box is open the dialog takes no drop: the pointer says so over the
// dialog (here over a field the box leaves uncovered), and the drag is refused.
std::string while_box_open;

gboolean drop_while_box_open(gpointer) {
    GtkWidget* const box = gtk_platform_open_box();
    if (box == nullptr || !gtk_widget_get_mapped(box)) {
        return G_SOURCE_CONTINUE;
    }
    while_box_open =
        GtkDropTest::drop_onto(field_video_rate, "file://" + media_file("programme.mpg") + "\r\n");
    gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
    return G_SOURCE_REMOVE;
}

TEST_F(GtkDropTest, NoDropWhileAMessageBoxIsOpen) {
    answer_boxes = false;
    while_box_open.clear();
    g_timeout_add(20, drop_while_box_open, nullptr);
    platform_message_box("Fehler", "FEHLER !", box_ok | box_task_modal);
    pump(300);
    EXPECT_EQ(while_box_open, "refused\n");
    EXPECT_EQ(length_text(), "90 000");
    EXPECT_EQ(boxes.size(), 1u); // only the box of the test itself
}

} // namespace

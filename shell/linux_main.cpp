// The entry point of vidomat, the calculator on GTK: the options, the settings folder,
// the calculator dialog and the loop that runs until the dialog's close posts the quit
// message.
#include "dialog/dialog_procedure.h"
#include "platform/gtk/gtk_program.h"
#include "platform/posix/posix_file_system.h"
#include "shell/settings_folder.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <csignal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void print_help() {
    std::printf(
        "Aufruf: vidomat [--help | --version]\n"
        "\n"
        "Berechnung von Video-Datenraten: aus Medium, L\xC3\xA4nge und Audio-Datenrate die\n"
        "Video-Datenrate, die das Medium f\xC3\xBCllt, und die resultierende Datenmenge.\n"
        "\n"
        "  --help     diese Hilfe zeigen und beenden\n"
        "  --version  die Version zeigen und beenden\n"
        "\n"
        "Die Einstellungen stehen in $XDG_CONFIG_HOME/vidomat/Vidomat.ini (ohne\n"
        "XDG_CONFIG_HOME in ~/.config/vidomat/Vidomat.ini); der Ordner wird beim ersten\n"
        "Speichern angelegt.\n");
}

// What GDK tried when it found no display: the backends GDK_BACKEND allows (without it
// Wayland, then X11) and the displays the environment names for them.
std::string displays_tried() {
    const char* const backends = std::getenv("GDK_BACKEND");
    const std::string allowed = backends != nullptr && *backends != '\0' ? backends : "*";
    const auto allows = [&allowed](const char* name) {
        return allowed.find('*') != std::string::npos || allowed.find(name) != std::string::npos;
    };
    const auto display = [](const char* protocol, const char* variable) {
        const char* const value = std::getenv(variable);
        return value != nullptr && *value != '\0'
                   ? std::string(protocol) + " (" + variable + "=" + value +
                         " nimmt keine Verbindung an)"
                   : std::string(protocol) + " (" + variable + " ist nicht gesetzt)";
    };
    std::string tried;
    if (allows("wayland")) {
        tried = display("Wayland", "WAYLAND_DISPLAY");
    }
    if (allows("x11")) {
        tried += (tried.empty() ? "" : ", ") + display("X11", "DISPLAY");
    }
    if (backends != nullptr && *backends != '\0') {
        tried += (tried.empty() ? "" : ", ") + std::string("nur GDK_BACKEND=") + backends;
    }
    return tried;
}

gboolean end_session(gpointer) {
    gtk_platform_end_session();
    return G_SOURCE_REMOVE;
}

// The close runs apart from the signal's handler: a message box it shows (a settings file
// that cannot be written) waits for its answer, and a second signal then ends that box.
gboolean on_end_signal(gpointer) {
    g_idle_add(end_session, nullptr);
    return G_SOURCE_CONTINUE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        print_help();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("vidomat %s\n", VIDOMAT_VERSION);
        return 0;
    }
    if (argc > 1) {
        std::fprintf(stderr,
                     "vidomat: unbekannte Angabe \"%s\"\n"
                     "Aufruf: vidomat [--help | --version]\n",
                     argv[1]);
        return 2;
    }
    if (!gtk_platform_open()) {
        std::fprintf(stderr, "vidomat: keine grafische Anzeige erreichbar; versucht: %s.\n",
                     displays_tried().c_str());
        return 1;
    }
    // The folder is made when the file is first created.
    const std::string folder = settings_folder();
    if (folder.empty()) {
        std::fprintf(stderr, "vidomat: kein Ordner f\xC3\xBCr die Einstellungen (weder "
                             "XDG_CONFIG_HOME noch HOME ist gesetzt).\n");
        return 1;
    }
    posix_file_system_set_folder(folder.c_str());
    // The end of the session closes the dialog as its close box does.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        g_unix_signal_add(signal, on_end_signal, nullptr);
    }
    // Without the calculator dialog no window would ever end the loop.
    if (!start_calculator()) {
        return 1;
    }
    while (!gtk_platform_quit_posted()) {
        gtk_main_iteration();
    }
    return static_cast<int>(gtk_platform_exit_code());
}

/*
 * Runs the web front end's browser as a child `node` process running page_driver.js, and talks to
 * it over two pipes, one JSON request line out and one JSON answer line back. web_browser_open
 * starts the child once, and web_browser_request writes a request, reads the reply, parses it and
 * checks its ok field. Any failure prints to standard error, ends the child and exits the process,
 * with status 2 while starting and 3 on a request. The child's pid and the two streams are
 * process-wide state shared by these functions, and web_browser_close runs at exit.
 */
#include "tools/vidomat_script/web_browser.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

pid_t child = -1;
FILE* to_browser = nullptr;
FILE* from_browser = nullptr;

// The end of the requests ends the browser program, which closes the browser and removes
// its profile; one that does not end within a few seconds is terminated.
void end_child() {
    if (child <= 0) {
        return;
    }
    if (to_browser != nullptr) {
        std::fclose(to_browser);
        to_browser = nullptr;
    }
    // Polls up to 100 times 50 ms apart, about five seconds, for the child to exit once its input
    // is closed; after that it sends SIGTERM and waits without a limit.
    for (uint32_t waited = 0; waited < 100; ++waited) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            child = -1;
            break;
        }
        usleep(50000);
    }
    if (child > 0) {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        child = -1;
    }
    if (from_browser != nullptr) {
        std::fclose(from_browser);
        from_browser = nullptr;
    }
}

[[noreturn]] void fail(const std::string& message, int status) {
    // Snapshots already written reach standard output before the error message does.
    std::cout.flush();
    std::fprintf(stderr, "vidomat-script: %s\n", message.c_str());
    end_child();
    std::exit(status);
}

bool read_line(std::string& line) {
    line.clear();
    int c = 0;
    // A line cut short by end of file counts as no line at all.
    while ((c = std::fgetc(from_browser)) != EOF) {
        if (c == '\n') {
            return true;
        }
        line += static_cast<char>(c);
    }
    return false;
}

} // namespace

std::string web_page_path() {
    const char* const page = std::getenv("VIDOMAT_WEB_PAGE");
    // An unset or empty VIDOMAT_WEB_PAGE falls back to the page path built into the program.
    return page != nullptr && page[0] != '\0' ? page : VIDOMAT_WEB_PAGE_DEFAULT;
}

void web_browser_open() {
    if (child > 0) {
        return;
    }
    struct stat status;
    const std::string page = web_page_path();
    if (stat(page.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        fail("no web page at " + page + " (make web builds it; VIDOMAT_WEB_PAGE names another)", 2);
    }
    int requests[2];
    int answers[2];
    if (pipe(requests) != 0 || pipe(answers) != 0) {
        fail("cannot make the pipes to the browser", 2);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads requests on standard input and writes answers on standard output, and the
    // parent's ends of both pipes are closed in the child.
    posix_spawn_file_actions_adddup2(&actions, requests[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, requests[1]);
    posix_spawn_file_actions_addclose(&actions, answers[0]);
    const std::string script = std::string(VIDOMAT_WEB_BROWSER_DIR) + "/page_driver.js";
    char node[] = "node";
    std::string script_argument = script;
    char* arguments[] = {node, &script_argument[0], nullptr};
    const int spawned = posix_spawnp(&child, "node", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the child's ends closed here, end of file on the answers means the child has gone.
    close(requests[0]);
    close(answers[1]);
    if (spawned != 0) {
        child = -1;
        fail("cannot start node for the browser (is Node.js installed?)", 2);
    }
    // The browser's end shows as the end of its answers, not as a signal here.
    std::signal(SIGPIPE, SIG_IGN);
    std::atexit(web_browser_close);
    to_browser = fdopen(requests[1], "w");
    from_browser = fdopen(answers[0], "r");
}

JsonValue web_browser_request(const std::string& request) {
    if (child <= 0) {
        fail("the browser is not running", 3);
    }
    if (std::fputs(request.c_str(), to_browser) == EOF || std::fputc('\n', to_browser) == EOF ||
        std::fflush(to_browser) != 0) {
        fail("the browser went away", 3);
    }
    std::string line;
    if (!read_line(line)) {
        fail("the browser went away", 3);
    }
    JsonValue answer;
    if (!json_parse(line, answer)) {
        fail("the browser answered no JSON: " + line.substr(0, 200), 3);
    }
    // An answer whose ok is not truthy ends the run, quoting its error text and up to 200
    // characters of the request.
    if (!answer["ok"].truthy()) {
        fail("the browser: " + answer["error"].as_string() + " (on " + request.substr(0, 200) + ")",
             3);
    }
    return answer;
}

void web_browser_close() {
    end_child();
}

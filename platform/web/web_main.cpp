// The start of the calculator in the web page: the settings file in the browser's
// storage under the failure layer, then the calculator dialog. The page calls web_start
// once its script has set up (page/vidomat.js); the program's end is the quit message
// the dialog's close posts, which the page shows in place of the dialog.
#include "dialog/dialog_procedure.h"
#include "platform/fault/fault_file_system.h"
#include "platform/web/web_page.h"

#include <emscripten.h>

extern "C" {

// False when the dialog cannot be created.
EMSCRIPTEN_KEEPALIVE int web_start() {
    fault_file_system_wrap();
    const bool started = start_calculator();
    web_report_quit();
    return started ? 1 : 0;
}

// The failure layer is in use before the start, so that the page can fail the start's
// own file operations.
EMSCRIPTEN_KEEPALIVE void web_prepare() {
    fault_file_system_wrap();
}

// After every gesture: the page hears of the quit message once it is posted.
EMSCRIPTEN_KEEPALIVE void web_check_quit() {
    web_report_quit();
}

} // extern "C"

int main() {
    return 0;
}

/*
 * Closing goes through the failure layer, which is put in use first.
 */
#include "platform/memory/memory_fault_hookup.h"

#include "platform/fault/fault_file_system.h"

void memory_close_files() {
    fault_file_system_wrap();
    fault_close_files();
}

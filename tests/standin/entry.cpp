/*
 * Gives the tests the entry function linked into this program.
 */
#include "host/linked.h"
#include "tests/support/Plugin.h"

host::Entry pluginEntry() { return marrowtideMain; }

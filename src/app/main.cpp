/*
 * Runs the app unless parsing the command line already gave an exit code.
 */
#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    Options options;
    if (int code = ParseCommandLine(argc, argv, options); code >= 0) return code;
    return RunApp(options);
}

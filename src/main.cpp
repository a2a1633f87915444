#include <cstdlib>

#include "platform/gui/runtime.h"
#include "window/main_window.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

int main(int argc, char** argv) {
    CreateProgramGlobals();
    // Every exit releases the globals, also the one that a missing item catalogue takes.
    std::atexit(ReleaseProgramGlobals);
    platform::gui::Application application(argc, argv);
    const auto window = CreateMainWindow();
    MainWindow.RunMessageLoop();
    return 0;
}

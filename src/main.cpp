#include "platform/gui/runtime.h"
#include "window/main_window.h"
#include "window/main_window_form.h"

int main(int argc, char** argv) {
    platform::gui::Application application(argc, argv);
    const auto window = CreateMainWindow();
    return MainWindow.RunMessageLoop();
}

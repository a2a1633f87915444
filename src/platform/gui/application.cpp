/*
 * Keeps the QApplication inside Application's private Impl, built from argc and argv and destroyed
 * along with it.
 */
#include <QApplication>

#include "platform/gui/runtime.h"

namespace platform::gui {

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {}

Application::~Application() = default;

}  // namespace platform::gui
